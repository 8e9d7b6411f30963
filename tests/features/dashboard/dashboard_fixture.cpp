/*
 * Fixture support for the dashboard tests. SetUp seeds minimum wage rates and turns off any proxy,
 * and the add helpers write companies, employees, projects and insured subcontractors straight
 * into the test database. showDashboard builds a DashboardScreen from the shared AppState and fake
 * platform services, then waits for its load to finish. part and click let tests find and press
 * named pieces of that screen. TearDown destroys the screen before the base fixture's teardown
 * runs.
 */
#include "dashboard_fixture.h"

#include "core/database/record_writer.h"
#include "core/models/employee.h"
#include "core/utils/date_time.h"
#include "support/company_setup.h"
#include "support/employment_record_builder.h"
#include "support/minimum_wage_setup.h"

#include <QNetworkProxy>
#include <QTest>

namespace vexlow::test {

void DashboardFixture::SetUp() {
    DatabaseFixture::SetUp();
    // Everyone the tests employ is paid above these, and the coming April's rates are entered: the minimum
    // wage raises no alert unless a test asks for one.
    enterSteadyMinimumWageRates(db(), 10, 8, 6, 6);
    // Loopback requests must reach the test server, whatever proxy the machine is told to use.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void DashboardFixture::TearDown() {
    // The screen goes first, while everything the base fixture set up still exists.
    screen.reset();
    DatabaseFixture::TearDown();
}

qint64 DashboardFixture::addCompany(const QString& name, bool withDefaults) {
    // With defaults, the shared helper makes the company. Otherwise only the name is inserted, so
    // the company has no default rates.
    if (withDefaults)
        return addActiveCompany(state, name);
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES (?)"), {name});
    const qint64 id = db().lastInsertId();
    // The state's company list was read before the insert, so it is reloaded before the new row
    // can be found and selected; if no id matched, nothing is selected.
    state.loadCompanies();
    for (const Company& company : state.companies())
        if (company.id == id)
            state.selectCompany(company);
    return id;
}

qint64 DashboardFixture::addEmployee(const QString& first, const QString& last, qint64 companyId, double rate,
                                     const QString& dateOfBirth) {
    Employee employee;
    employee.firstName = first;
    employee.lastName = last;
    employee.dateOfBirth = parseIsoDateTime(dateOfBirth);
    // The employee row is written first because the employment record needs its id.
    const qint64 id = insertRow(db(), QStringLiteral("employees"), employee.toMap());
    EmploymentRecord record = hourlyVersion(id, companyId, rate, QDate(2024, 1, 1), true);
    // The dashboard's recent-employees list shows this job title, and the screen tests look for
    // it.
    record.jobTitle = QStringLiteral("Site Manager");
    storedVersion(db(), record);
    return id;
}

qint64 DashboardFixture::addProject(const QString& name, qint64 companyId, const QString& status) {
    return insertRow(db(), QStringLiteral("projects"),
                     {{QStringLiteral("company_id"), companyId},
                      {QStringLiteral("project_name"), name},
                      {QStringLiteral("status"), status}});
}

// The expiry date is today plus `days`, so a small count puts it inside the dashboard's
// insurance-expiring alert. The screen tests use 10.
qint64 DashboardFixture::addInsuredSubcontractor(const QString& last, qint64 companyId, int days) {
    const qint64 id = insertRow(
        db(), QStringLiteral("subcontractors"),
        {{QStringLiteral("entity_type"), QStringLiteral("sole_trader")},
         {QStringLiteral("first_name"), QStringLiteral("Sam")},
         {QStringLiteral("last_name"), last},
         {QStringLiteral("public_liability_expiry"), toIsoLocal(QDate::currentDate().addDays(days))}});
    // Without this link row, which is marked current, the subcontractor belongs to no company and
    // the dashboard would not count it.
    insertRow(db(), QStringLiteral("subcontractor_company_links"),
              {{QStringLiteral("subcontractor_id"), id},
               {QStringLiteral("company_id"), companyId},
               {QStringLiteral("trade"), QStringLiteral("Roofer")},
               {QStringLiteral("rate_type"), QStringLiteral("day_rate")},
               {QStringLiteral("rate_amount"), 200},
               {QStringLiteral("effective_date"), QStringLiteral("2025-01-01")},
               {QStringLiteral("is_current"), 1}});
    return id;
}

DashboardScreen& DashboardFixture::showDashboard(const NewsSettings& news) {
    // Assigning a new screen frees any earlier one, so tests that call this in a loop get a fresh
    // dashboard each time. The new screen is built before the old one is deleted.
    screen = std::make_unique<DashboardScreen>(context(), news);
    screen->resize(900, 1400);
    screen->show();
    // EXPECT rather than ASSERT: a load that never ends fails the test, but the checks that follow
    // still run.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !screen->isLoading(); }, 10000));
    // Lets events posted during the final load step be handled before the test reads the widgets.
    QCoreApplication::processEvents();
    return *screen;
}

// Returns the first child with this name that is visible relative to the screen. A hidden child
// left over from an earlier layout is passed over.
QWidget* DashboardFixture::part(const QString& name) const {
    // A redraw leaves the page it replaced hidden until it is deleted.
    for (QWidget* found : screen->findChildren<QWidget*>(name))
        if (found->isVisibleTo(screen.get()))
            return found;
    // This failure does not stop the test, and the caller receives null.
    ADD_FAILURE() << "no visible " << name.toStdString();
    return nullptr;
}

void DashboardFixture::click(QWidget* widget) {
    // The point is in the widget's own coordinates, so the click lands at its centre whatever its
    // position on screen.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace vexlow::test
