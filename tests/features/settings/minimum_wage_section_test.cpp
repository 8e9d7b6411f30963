/*
 * Widget tests for the minimum wage section of the statutory rates tab. The rates table's model is
 * read cell by cell into one string per row. The add dialog is driven by a whenModal callback
 * registered before the add button is clicked. The add test also makes writes fail with failWrites
 * and then removes that by dropping the fail_writes trigger inside the dialog, so one dialog
 * session covers a validation error, a database error and a successful save.
 */
#include "features/settings/minimum_wage_rates_table.h"
#include "features/settings/statutory_rates_tab.h"
#include "settings_fixture.h"
#include "shared/controls/dialog_frame.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"
#include "support/widgets/modal_fixture.h"

#include <QLabel>
#include <QTest>

namespace vexlow::test {
namespace {

class MinimumWageSectionTest : public SettingsFixture {
protected:
    // The tab draws itself again when shown; the page it replaced goes, as the event loop would let it.
    StatutoryRatesTab* showTab() {
        addCompany(QStringLiteral("Acme"));
        StatutoryRatesTab* tab = push(new StatutoryRatesTab(context()));
        // Only deferred deletes are flushed, so widgets scheduled with deleteLater are destroyed
        // here and a lookup by object name finds the new tab's table only.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return tab;
    }

    QStringList shownRows(const QWidget* tab) {
        QStringList rows;
        auto* table = find<MinimumWageRatesTable>(QStringLiteral("minimum-wage-rates"), tab);
        // A missing table gives no rows, so the comparison fails instead of dereferencing null.
        if (!table)
            return rows;
        const QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            // Cells are joined with " | ", so each row reads as the date followed by the four
            // rates.
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }

    void typeRates(QWidget* dialog, const QStringList& rates) {
        const QStringList fields{QStringLiteral("minimum-wage-adult"), QStringLiteral("minimum-wage-youth"),
                                 QStringLiteral("minimum-wage-under-18"),
                                 QStringLiteral("minimum-wage-apprentice")};
        // rates.value(i) gives an empty string past the end of the list, so a shorter list clears
        // the remaining fields; three rates leave the apprentice field empty.
        for (qsizetype i = 0; i < fields.size(); ++i)
            type(fields[i], rates.value(i), dialog);
    }
};

TEST_F(MinimumWageSectionTest, ListsThePublishedRatesLatestFirstWithTheOneInForceMarked) {
    const StatutoryRatesTab* tab = showTab();
    // Newest first, with dates shown day first and rates in pounds with two decimals.
    EXPECT_EQ(shownRows(tab), (QStringList{
                                  QStringLiteral("01/04/2026 | £12.71 | £10.85 | £8.00 | £8.00"),
                                  QStringLiteral("01/04/2025 | £12.21 | £10.00 | £7.55 | £7.55"),
                                  QStringLiteral("01/04/2024 | £11.44 | £8.60 | £6.40 | £6.40"),
                              }));
    const QAbstractItemModel* model =
        find<MinimumWageRatesTable>(QStringLiteral("minimum-wage-rates"), tab)->model();
    EXPECT_TRUE(model->index(0, 0).data(MinimumWageRatesModel::IsInForceRole).toBool());
    EXPECT_FALSE(model->index(1, 0).data(MinimumWageRatesModel::IsInForceRole).toBool());
}

// The dialog starts on the April after the latest set; a failed write keeps it open with the reason and what
// was typed, and the stored set then heads the list with one audit row.
TEST_F(MinimumWageSectionTest, AddingRatesAsksForAllFourAndStoresThemWithAnAuditRow) {
    StatutoryRatesTab* tab = showTab();
    // Before any set is entered the section shows a minimum-wage-unentered label, which must be
    // gone after the save.
    EXPECT_NE(tab->findChild<QLabel*>(QStringLiteral("minimum-wage-unentered")), nullptr);
    const int auditBefore = count(QStringLiteral("audit_log"));
    // Inserts into minimum_wage_rates fail with "disk full" until the trigger is dropped inside
    // the dialog.
    failWrites(QStringLiteral("INSERT"), QStringLiteral("minimum_wage_rates"), QStringLiteral("disk full"));
    QString dateShown;
    QString missingRate;
    QString failure;
    whenModal([&](QWidget* dialog) {
        dateShown = find<VxDateField>(QStringLiteral("minimum-wage-from"), dialog)->text();
        // Only three rates are given, so the first submit is refused for the missing apprentice
        // rate before any write.
        typeRates(dialog, {QStringLiteral("13.20"), QStringLiteral("11.40"), QStringLiteral("8.50")});
        click(QStringLiteral("dialog-primary"), dialog);
        missingRate = find<VxTextField>(QStringLiteral("minimum-wage-apprentice"), dialog)->errorText();
        typeRates(dialog, {QStringLiteral("13.20"), QStringLiteral("11.40"), QStringLiteral("8.50"),
                           QStringLiteral("8.45")});
        // With all four rates the write reaches the trigger, and the dialog stays open showing the
        // database message.
        click(QStringLiteral("dialog-primary"), dialog);
        failure = static_cast<DialogFrame*>(dialog)->errorText();
        db().execute(QStringLiteral("DROP TRIGGER fail_writes"));
        // With the trigger gone, the same dialog, which still holds the typed values, saves.
        click(QStringLiteral("dialog-primary"), dialog);
    });
    click(QStringLiteral("minimum-wage-add"), tab);

    // 01/04/2027 is the April after 01/04/2026, the latest listed set.
    EXPECT_EQ(dateShown, QStringLiteral("01/04/2027"));
    EXPECT_EQ(missingRate, QStringLiteral("Enter the rate per hour"));
    EXPECT_EQ(failure, QStringLiteral("Error saving: disk full"));
    // The three listed sets plus the new one: the failed insert left no row, and only the
    // successful save wrote an audit row.
    EXPECT_EQ(count(QStringLiteral("minimum_wage_rates")), 4);
    EXPECT_EQ(count(QStringLiteral("audit_log")), auditBefore + 1);
    EXPECT_EQ(lastRow(QStringLiteral("audit_log")).value(QStringLiteral("entity_type")).toString(),
              QStringLiteral("minimum_wage_rates"));
    EXPECT_EQ(noticeText(), QStringLiteral("Minimum wage rates added"));
    EXPECT_EQ(tab->findChild<QLabel*>(QStringLiteral("minimum-wage-unentered")), nullptr);
    const QStringList rows = shownRows(tab);
    ASSERT_EQ(rows.size(), 4);
    // The new set heads the list with its date and the four typed rates.
    EXPECT_TRUE(rows.first().startsWith(QStringLiteral("01/04/2027")));
    EXPECT_TRUE(rows.first().endsWith(QStringLiteral("£13.20 | £11.40 | £8.50 | £8.45")));
}

} // namespace
} // namespace vexlow::test
