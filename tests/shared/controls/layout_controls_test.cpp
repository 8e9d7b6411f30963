/*
 * Checks FieldGroup, FormRow and the accessible names FormRow gives its control. columnHeight
 * measures how much height a widget adds between two fixed blocks in a vertical layout. That lets
 * an empty FieldGroup be compared with having no widget at all.
 */
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/vx_text_field.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

// Height of a column holding a fixed 20-pixel block, `middle`, and another block.
int columnHeight(QWidget* middle) {
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // With spacing 10 and two 20-pixel blocks, a missing middle gives 20 + 10 + 20 = 50. A visible
    // middle widget adds its own height plus another 10 of spacing.
    for (QWidget* widget : {static_cast<QWidget*>(new QLabel), middle, static_cast<QWidget*>(new QLabel)}) {
        // A null middle is skipped, which gives the baseline column.
        if (widget)
            layout->addWidget(widget);
    }
    // Only the direct label children are fixed at 20, so labels inside the middle widget keep
    // their own height.
    for (QLabel* block : column.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        block->setFixedHeight(20);
    column.show();
    return column.sizeHint().height();
}

TEST(FieldGroup, WithoutRowsTakesNoSpaceAtAll) {
    auto* empty = new FieldGroup(QStringLiteral("Bank"), {});
    EXPECT_TRUE(empty->isEmpty());
    // Equal heights mean the empty group adds neither height nor spacing to the layout.
    EXPECT_EQ(columnHeight(empty), columnHeight(nullptr));
}

TEST(FieldGroup, WithRowsShowsTheTitleAboveThem) {
    auto* row = new QLabel(QStringLiteral("Sort code"));
    FieldGroup group(QStringLiteral("Bank"), {row});
    group.show();
    EXPECT_FALSE(group.isEmpty());
    EXPECT_TRUE(row->isVisible());
    auto* title = group.findChild<QLabel*>(QStringLiteral("section-title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Bank"));
    EXPECT_LT(title->mapTo(&group, QPoint()).y(), row->mapTo(&group, QPoint()).y());
}

TEST(FormRow, MarksRequiredFieldsAndKeepsItsWidths) {
    struct Case {
        bool required;
        int labelWidth;
        const char* expectedLabel;
    };
    // A required field gets " *" after its label, and the label width passed in is kept exactly in
    // both cases.
    for (const Case c : {Case{false, FormRow::kDefaultLabelWidth, "Hourly rate"},
                         Case{true, FormRow::kCompactLabelWidth, "Hourly rate *"}}) {
        auto* edit = new QLineEdit;
        FormRow row(QStringLiteral("Hourly rate"), edit, c.required, c.labelWidth);
        row.resize(900, 30);
        row.show();
        EXPECT_EQ(row.label()->text(), QString::fromUtf8(c.expectedLabel));
        EXPECT_EQ(row.label()->width(), c.labelWidth);
        // In a 900-pixel row the line edit stops at kMaxControlWidth. It starts right after the
        // label plus the layout's spacing.
        EXPECT_EQ(edit->width(), FormRow::kMaxControlWidth) << "a wide row gives the control its cap";
        EXPECT_EQ(edit->x(), row.label()->geometry().right() + 1 + row.layout()->spacing()) << "left-aligned";
    }
}

// A screen reader reads the visible label on the text box itself, not on the frame around it, and the
// label outranks the field's grey hint.
TEST(FormRow, NamesThePartOfTheControlThatTakesTheFocus) {
    // The field is given a hint, and the row label must still take over as its accessible name.
    auto* field = new VxTextField(QString(), QStringLiteral("e.g. 37.5"));
    FormRow row(QStringLiteral("Hours per week"), field, true);
    // The interface is queried on the inner line edit, which takes the focus, not on the
    // VxTextField around it.
    const QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(field->lineEdit());
    EXPECT_EQ(edit->text(QAccessible::Name), QStringLiteral("Hours per week"));
    EXPECT_EQ(edit->text(QAccessible::Description), QStringLiteral("Required"));
    // Without a FormRow, the hint is the only name a search field gets.
    VxTextField search(QString(), QStringLiteral("Search name or job title..."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(search.lineEdit())->text(QAccessible::Name),
              QStringLiteral("Search name or job title..."));
}

TEST(FormRow, KeepsANarrowerControlAtItsOwnWidth) {
    auto* combo = new QComboBox;
    combo->setFixedWidth(120);
    // A control already narrower than the cap keeps its fixed 120 pixels.
    FormRow row(QStringLiteral("Status"), combo);
    row.resize(900, 30);
    row.show();
    EXPECT_EQ(combo->width(), 120);
}

} // namespace
} // namespace vexlow
