/*
 * Builds the shared setup for the employee detail screen tests. SetUp lets DatabaseFixture prepare
 * the database, adds one company with its defaults through AppState, and inserts one employee row
 * directly, keeping both ids for the helpers. salaryVersion and store create and save employment
 * records for that employee and company, addAudit writes audit rows for them, and openScreen
 * builds the screen for the stored employee id. find, openTab, click, visibleEmptyMessage and
 * notice all read through m_screen, so openScreen must run before any of them.
 */
#include "employee_detail_fixture.h"

#include "core/database/record_writer.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_solid_tab_bar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace vexlow::test {

namespace employee_detail_support {
// Turns a calendar day into a date-time at 00:00, the form the model's date fields are set in.
QDateTime midnight(const QDate& day) {
    return QDateTime(day, QTime(0, 0));
}

} // namespace employee_detail_support

void EmployeeDetailFixture::SetUp() {
    // The base fixture runs first so db() is ready before any row is written.
    DatabaseFixture::SetUp();
    Company company;
    company.name = QStringLiteral("Acme Builders");
    CompanyDefaults defaults;
    defaults.niSecondaryThreshold = 5000;
    defaults.employerNiRate = 15;
    defaults.pensionLowerThreshold = 6240;
    defaults.pensionUpperThreshold = 50270;
    defaults.effectiveDate = employee_detail_support::midnight(QDate(2020, 1, 1));
    state.addCompany(company, defaults);
    // The id is read back from the active company after addCompany and dereferenced unchecked, so
    // a company must be active at this point.
    m_companyId = *state.activeCompany()->id;
    db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES ('Ada', 'Stone')"));
    // lastInsertId gives the id of the INSERT just above, so no other write may come between the
    // two lines.
    m_employeeId = db().lastInsertId();
}

void EmployeeDetailFixture::TearDown() {
    // The screen is destroyed before the base fixture tears down the database it reads from.
    m_screen.reset();
    DatabaseFixture::TearDown();
}

// Fills every field except id. The caller picks the effective date and whether this is the current
// version; for example, salaryVersion(QDate(2021, 4, 6), false) gives a superseded one.
EmploymentRecord EmployeeDetailFixture::salaryVersion(const QDate& effective, bool isCurrent) const {
    EmploymentRecord record;
    record.employeeId = m_employeeId;
    record.companyId = m_companyId;
    record.jobTitle = QStringLiteral("Site Manager");
    record.payType = QStringLiteral("salary");
    record.payRate = 31200;
    record.payPeriod = QStringLiteral("annual");
    record.contractedHoursPerWeek = 37.5;
    record.workingDaysPerWeek = 5;
    record.holidayEntitlement = 28;
    record.holidayCalcMethod = QStringLiteral("fixed_days");
    record.employerPensionPct = 5;
    record.pensionBasis = QStringLiteral("total");
    record.startDate = employee_detail_support::midnight(QDate(2020, 1, 6));
    record.effectiveDate = employee_detail_support::midnight(effective);
    record.isCurrent = isCurrent;
    return record;
}

EmploymentRecord EmployeeDetailFixture::store(EmploymentRecord record) {
    // The record is taken by value, so the returned copy carries the id from insertRow and the
    // caller's original does not.
    record.id = insertRow(db(), QStringLiteral("employment_records"), record.toMap());
    return record;
}

void EmployeeDetailFixture::addAudit(const QString& entityType, const QString& action,
                                     const QString& createdAt) {
    // Binds the fixture's employee and company ids. The notes are the action with " notes" added,
    // so "created" is stored with "created notes".
    db().execute(
        QStringLiteral("INSERT INTO audit_log (entity_type, entity_id, company_id, action, notes, "
                       "created_at) VALUES (?, ?, ?, ?, ?, ?)"),
        {entityType, m_employeeId, m_companyId, action, action + QStringLiteral(" notes"), createdAt});
}

EmployeeDetailScreen& EmployeeDetailFixture::openScreen() {
    m_screen = std::make_unique<EmployeeDetailScreen>(context(), m_employeeId);
    m_screen->resize(960, 620);
    m_screen->show();
    // The first load runs once the loading state has been drawn.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !find<QWidget>("detail-loading")->isVisible(); }));
    return *m_screen;
}

void EmployeeDetailFixture::openTab(EmployeeDetailScreen::Tab tab) {
    // Tab buttons are named solid-tab-N, where N is the tab's enum value, so each enum value maps
    // to one button.
    QTest::mouseClick(find<QAbstractButton>(QStringLiteral("solid-tab-%1").arg(tab).toLatin1().constData()),
                      Qt::LeftButton);
    // Handles the pending events so the switch is finished before the test reads the tab.
    QApplication::processEvents();
}

void EmployeeDetailFixture::click(const char* buttonName) const {
    auto* button = find<QAbstractButton>(buttonName);
    // ASSERT_NE returns only from this helper, so the calling test goes on after a missing button.
    // The button's name is streamed into the failure message.
    ASSERT_NE(button, nullptr) << buttonName;
    QTest::mouseClick(button, Qt::LeftButton);
}

QString EmployeeDetailFixture::visibleEmptyMessage() const {
    // Several tabs may each own an empty-message label; the first visible one is the one the user
    // sees.
    for (const QLabel* label : m_screen->findChildren<QLabel*>(QStringLiteral("empty-message"))) {
        if (label->isVisible())
            return label->text();
    }
    // Empty when no such label is visible.
    return {};
}

QString EmployeeDetailFixture::notice() const {
    const auto* bar = m_screen->findChild<NoticeBar*>();
    // Empty when the screen has no notice bar child.
    return bar ? bar->text() : QString();
}

} // namespace vexlow::test
