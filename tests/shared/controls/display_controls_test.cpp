/*
 * Checks three display widgets through what they show. These are StatusBadge's upper-case text and
 * colour for each status, CostBreakdownTable's formatted amounts, total row and alternating row
 * marks, and LoadStatePages showing an error as plain text. Children are found by object name or
 * by the costRow property, so those are part of each widget's contract.
 */
#include "shared/controls/cost_breakdown_table.h"
#include "shared/controls/load_state_pages.h"
#include "shared/controls/status_badge.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

TEST(StatusBadge, ShowsTheStatusInCapitalsOnItsColour) {
    struct Case {
        const char* status;
        const char* text;
        QRgb colour;
    };
    // Matching ignores case and treats an underscore like a space, so on_hold and On Hold both
    // give ON HOLD. A camel-case status such as expiringSoon gains no space.
    const Case cases[] = {
        {"Active", "ACTIVE", AppTheme::kGreen},
        {"inactive", "INACTIVE", AppTheme::kHintGrey},
        {"archived", "ARCHIVED", AppTheme::kHintGrey},
        {"expired", "EXPIRED", AppTheme::kError},
        {"expiringSoon", "EXPIRINGSOON", AppTheme::kAmber},
        {"completed", "COMPLETED", AppTheme::kBrandBlue},
        {"on_hold", "ON HOLD", AppTheme::kAmber},
        {"On Hold", "ON HOLD", AppTheme::kAmber},
        {"pending", "PENDING", AppTheme::kSecondaryText},
    };
    for (const Case& c : cases) {
        const StatusBadge badge(QString::fromUtf8(c.status));
        EXPECT_EQ(badge.text(), QString::fromUtf8(c.text)) << c.status;
        EXPECT_EQ(badge.colour(), QColor(c.colour)) << c.status;
    }
}

// Returns the texts of the labels under widget that have the given object name, in findChildren
// order; an empty name matches every label.
QStringList texts(const QWidget& widget, const QString& name) {
    QStringList result;
    for (const QLabel* label : widget.findChildren<QLabel*>(name))
        result << label->text();
    return result;
}

TEST(CostBreakdownTable, ShowsEveryLineInOrderAndTheTotalRow) {
    // Amounts get a pound sign, thousands separators and two decimals, and a negative keeps its
    // minus after the sign: -12.0 shows as £-12.00. The total is passed in, and here it equals
    // 24960 + 2497.5 - 12 = 27445.5.
    const CostBreakdownTable table({{QStringLiteral("Base pay"), 24960.0},
                                    {QStringLiteral("Employer NI"), 2497.5},
                                    {QStringLiteral("SSP adjustment"), -12.0}},
                                   27445.5);
    EXPECT_EQ(
        texts(table, QStringLiteral("cost-amount")),
        (QStringList{QStringLiteral("£24,960.00"), QStringLiteral("£2,497.50"), QStringLiteral("£-12.00")}));

    const auto* totalRow = table.findChild<QWidget*>(QStringLiteral("cost-total-row"));
    ASSERT_NE(totalRow, nullptr);
    EXPECT_EQ(texts(*totalRow, QString()),
              (QStringList{QStringLiteral("TOTAL TRUE COST"), QStringLiteral("£27,445.50")}));

    // Rows carry a costRow property. The data rows alternate starting with even, and the last row
    // is marked total.
    QStringList rowKinds;
    for (const QWidget* row : table.findChildren<QWidget*>()) {
        if (row->property("costRow").isValid())
            rowKinds << row->property("costRow").toString();
    }
    EXPECT_EQ(rowKinds, (QStringList{QStringLiteral("even"), QStringLiteral("odd"), QStringLiteral("even"),
                                     QStringLiteral("total")}));
}

// A failure's message can quote a stored name: it shows as written, never as a heading.
TEST(LoadStatePages, ShowsTheErrorAsPlainText) {
    LoadStatePages pages(QStringLiteral("panel"));
    // The markup in the message must stay as literal text.
    pages.showError(QStringLiteral("Could not load <h1>Big</h1>"));
    const auto* error = pages.findChild<QLabel*>(QStringLiteral("panel-error"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(pages.currentWidget(), error);
    EXPECT_EQ(error->text(), QStringLiteral("Could not load <h1>Big</h1>"));
    EXPECT_EQ(error->textFormat(), Qt::PlainText);
}

} // namespace
} // namespace vexlow
