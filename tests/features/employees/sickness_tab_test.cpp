/*
 * Tests SicknessTab, an employee's list of sickness records, over the fixture's database. Each
 * test stores records through the fixture and opens the tab at a fixed size. It then reads the
 * list model's display, subtitle and notes roles, the totals label, or the text of the stacked
 * page shown in place of the list. Dialogs the tab opens are answered by whenModal handlers
 * registered before the click that opens them. A signal spy on recordsChanged counts how often the
 * tab tells its host that records changed.
 */
#include "sickness_fixture.h"

#include "core/database/database_helper.h"
#include "features/employees/sickness_card_delegate.h"
#include "features/employees/sickness_list_model.h"
#include "features/employees/sickness_tab.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_date_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace vexlow {
namespace {

using test::whenModal;

using Button = SicknessCardDelegate::CardButton;

const QDate kMonday(2026, 4, 6);
const QDate kFriday(2026, 4, 10);

class SicknessTabTest : public test::SicknessFixture {
protected:
    // The spy is made after the tab has loaded, so only changes after opening are counted.
    void open() {
        tab = std::make_unique<SicknessTab>(context(), employeeId);
        // A fixed size gives the list real geometry, so clicks can hit the buttons at their card
        // rectangles.
        tab->resize(900, 600);
        tab->show();
        changes = std::make_unique<QSignalSpy>(tab.get(), &SicknessTab::recordsChanged);
    }
    QListView* list() const { return tab->findChild<QListView*>(QStringLiteral("sickness-list")); }
    QAbstractItemModel* model() const { return list()->model(); }
    QString card(int row, int role = Qt::DisplayRole) const {
        return model()->index(row, 0).data(role).toString();
    }
    // The text shown in place of the list: an empty state's message or the retry button.
    QString pageText() const {
        QWidget* page = tab->findChild<QStackedWidget*>()->currentWidget();
        if (auto* message = page->findChild<QLabel*>(QStringLiteral("empty-message"));
            message && message->isVisible())
            return message->text();
        // With no visible message the page's push button is read instead, as on the load-failure
        // page.
        auto* button = page->findChild<QPushButton*>();
        return button ? button->text() : QString();
    }
    // Clicks a card's button; the dialog it opens runs before this returns.
    void clickCard(int row, Button button) {
        const QRect cardRect = list()->visualRect(model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          SicknessCardDelegate::buttonRect(cardRect, button).center());
        // processEvents runs anything the click queued rather than ran at once.
        QCoreApplication::processEvents();
    }
    // Queues the answer to the next confirmation: click its confirm button, or press Escape on its
    // focused widget to cancel.
    void confirmDeletion(bool confirm) {
        whenModal([confirm](QWidget* dialog) {
            if (confirm)
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("confirm-delete")),
                                  Qt::LeftButton);
            else
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        });
    }

    std::unique_ptr<SicknessTab> tab;
    std::unique_ptr<QSignalSpy> changes;
};

TEST_F(SicknessTabTest, ListsTheRecordsNewestFirstWithTotals) {
    storeStandard(kMonday, kFriday, QStringLiteral("paid"));
    storeManualPaid(QDate(2026, 5, 4), QDate(2026, 5, 8), 1350,
                    QStringLiteral("Payroll ref 7\nFit note seen"));
    storeStandard(QDate(2026, 6, 1), QDate(2026, 6, 3));
    open();

    // 5 + 5 + 3 = 13 days. Paid is 123.25 + 1,350 = 1,473.25. The unpaid estimate is the three-day
    // record, 3 × 24.65 = 73.95.
    EXPECT_EQ(tab->findChild<QLabel*>(QStringLiteral("sickness-totals"))->text(),
              QStringLiteral(
                  "13 working days absent    •    SSP paid: £1,473.25    •    Estimated, unpaid: £73.95"));
    ASSERT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(card(0), QStringLiteral("01/06/2026 – 03/06/2026"));
    EXPECT_EQ(card(0, SicknessListModel::SubtitleRole),
              QStringLiteral("3 working days absent • 3 SSP days • Estimate £73.95"));
    // The manual record was stored without SSP dates, so its subtitle omits the SSP day count.
    EXPECT_EQ(card(1, SicknessListModel::SubtitleRole),
              QStringLiteral("5 working days absent • Paid £1,350.00"))
        << "no SSP days were recorded";
    EXPECT_EQ(card(1, SicknessListModel::NotesRole), QStringLiteral("Payroll ref 7\nFit note seen"));
    EXPECT_EQ(card(2), QStringLiteral("06/04/2026 – 10/04/2026"));
    EXPECT_TRUE(list()->isVisible());
}

TEST_F(SicknessTabTest, FollowsTheActiveCompany) {
    storeStandard(kMonday, kFriday);
    open();
    EXPECT_EQ(model()->rowCount(), 1);
    EXPECT_TRUE(list()->isVisible());

    Company other;
    other.name = QStringLiteral("Another Ltd");
    // Adding a company makes it the active one, where this employee has no records.
    state.addCompany(other, CompanyDefaults{});
    ASSERT_NE(state.activeCompany()->id, companyId);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(pageText(), QStringLiteral("No sickness dates recorded."));

    // With no company active at all, the tab shows a different empty message.
    DatabaseHelper::instance().database().execute(QStringLiteral("UPDATE companies SET is_active = 0"));
    state.loadCompanies();
    EXPECT_EQ(pageText(), QStringLiteral("Select a company to record sickness."));
}

TEST_F(SicknessTabTest, ALoadFailureOffersARetry) {
    // Dropping the table makes the first load fail, which shows the retry page.
    DatabaseHelper::instance().database().execute(QStringLiteral("DROP TABLE employee_sickness"));
    open();
    EXPECT_EQ(pageText(), QStringLiteral("Could not load sickness records. Retry"));

    // Recreating the table and storing a record lets Retry load it.
    DatabaseHelper::createSicknessTable(DatabaseHelper::instance().database());
    storeStandard(kMonday, kFriday);
    QTest::mouseClick(tab->findChild<QPushButton*>(QStringLiteral("sickness-retry")), Qt::LeftButton);
    EXPECT_EQ(model()->rowCount(), 1);
    EXPECT_TRUE(list()->isVisible());
}

TEST_F(SicknessTabTest, AddingThroughTheDialogReloadsAndTellsTheHost) {
    open();
    EXPECT_EQ(pageText(), QStringLiteral("No sickness dates recorded."));
    // The handler fills in and saves the dialog. Each pickDate inside it registers its own answer
    // for the calendar, which opens while the dialog is still running.
    whenModal([](QWidget* dialog) {
        pickDate(dialog->findChild<VxDateField*>(QStringLiteral("sickness-start")), kMonday);
        pickDate(dialog->findChild<VxDateField*>(QStringLiteral("sickness-end")), kFriday);
        dialog->findChild<QCheckBox*>(QStringLiteral("sickness-confirm"))->click();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("sickness-save")), Qt::LeftButton);
    });
    QTest::mouseClick(tab->findChild<QPushButton*>(QStringLiteral("sickness-add")), Qt::LeftButton);

    ASSERT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(card(0, SicknessListModel::SubtitleRole),
              QStringLiteral("5 working days absent • 5 SSP days • Estimate £123.25"));
    // One save signals the host exactly once.
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(SicknessTabTest, EditingWithoutChangesSavesNothing) {
    storeStandard(kMonday, kFriday);
    open();
    bool saveEnabled = true;
    QString title;
    // The title and save state are captured inside the handler, while the dialog is still open.
    whenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        dialog->findChild<QCheckBox*>(QStringLiteral("sickness-confirm"))->click();
        saveEnabled = dialog->findChild<QPushButton*>(QStringLiteral("sickness-save"))->isEnabled();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("sickness-cancel")), Qt::LeftButton);
    });
    clickCard(0, Button::Edit);
    EXPECT_EQ(title, QStringLiteral("Edit sickness & SSP"));
    EXPECT_FALSE(saveEnabled);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(SicknessTabTest, DeleteAsksFirst) {
    storeStandard(kMonday, kFriday);
    storeStandard(QDate(2026, 6, 1), QDate(2026, 6, 3));
    open();

    // Escape cancels, so both records and the change count stay as they were.
    confirmDeletion(false);
    clickCard(1, Button::Delete);
    EXPECT_EQ(storedRows().size(), 2) << "Escape keeps the record";
    EXPECT_EQ(changes->count(), 0);

    bool asked = false;
    whenModal([&asked](QWidget* dialog) {
        asked = dialog->objectName() == QStringLiteral("confirm-delete-dialog");
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    // Activating the window and focusing the list lets the simulated key press reach the list, and
    // the current index chooses the record being asked about.
    QApplication::setActiveWindow(tab.get());
    list()->setFocus();
    list()->setCurrentIndex(model()->index(0, 0));
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_TRUE(asked) << "the Delete key asks too";
    EXPECT_EQ(storedRows().size(), 2);

    confirmDeletion(true);
    // Row 1 is the earlier absence because rows list the newest first, so the later one must
    // remain.
    clickCard(1, Button::Delete);
    ASSERT_EQ(storedRows().size(), 1);
    EXPECT_EQ(storedRows().at(0).value(QStringLiteral("start_date")).toString(),
              QStringLiteral("2026-06-01T00:00:00.000Z"))
        << "the card clicked is the one removed";
    EXPECT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(SicknessTabTest, AFailedDeleteSaysSoAndShowsWhatIsStored) {
    storeStandard(kMonday, kFriday);
    open();
    // The row is removed behind the tab's back, so the tab's delete fails. The tab then reloads
    // and shows that nothing is stored.
    DatabaseHelper::instance().database().execute(QStringLiteral("DELETE FROM employee_sickness"));
    confirmDeletion(true);
    clickCard(0, Button::Delete);
    EXPECT_EQ(NoticeBar::of(tab.get())->text(), QStringLiteral("Could not delete sickness record."));
    EXPECT_EQ(pageText(), QStringLiteral("No sickness dates recorded."));
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(SicknessTabTest, GuidanceLinkOpensTheGovernmentPage) {
    open();
    // The link goes through the fake platform services, which record each request instead of
    // opening it.
    QTest::mouseClick(tab->findChild<QPushButton*>(QStringLiteral("ssp-guidance-link")), Qt::LeftButton);
    EXPECT_EQ(platform.requests, QStringList{QStringLiteral("https://www.gov.uk/employers-sick-pay")});
}

TEST_F(SicknessTabTest, GuidanceNamesTheSspRateInForceAtTheActiveCompany) {
    // Raises the weekly rate in the company's defaults with an effective date a day ahead, and the
    // guidance must name the raised rate.
    CompanyDefaults raised = *state.getCompanyDefaults(companyId);
    raised.sspWeeklyRate = 130;
    raised.effectiveDate = QDateTime::currentDateTime().addDays(1);
    state.updateCompanyDefaults(raised);
    open();
    const auto* rules = tab->findChild<QLabel*>(QStringLiteral("ssp-guidance-text"));
    EXPECT_TRUE(
        rules->text().startsWith(QStringLiteral("From 6 April 2026: the lower of £130.00/week or 80%")))
        << rules->text().toStdString();

    // A new company with default values becomes active, and the guidance switches to its rate of
    // £123.25.
    Company other;
    other.name = QStringLiteral("Another Ltd");
    state.addCompany(other, CompanyDefaults{});
    EXPECT_TRUE(rules->text().startsWith(QStringLiteral("From 6 April 2026: the lower of £123.25/week")))
        << rules->text().toStdString();
}

} // namespace
} // namespace vexlow
