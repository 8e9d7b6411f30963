/*
 * Provides the project tests' setup: each test gets a fresh database with one active company, and
 * rows are stored straight into its tables. The add and assign helpers tie every row to that
 * company and return the new row's id, so a test can link projects, employees and subcontractors
 * without going through any screen. `show` puts a page at the bottom of a page stack in a new
 * window and waits until the window is exposed. `notice` then reads that page's notice bar, so
 * `show` must run before it.
 */
#include "project_fixture.h"

#include "core/utils/date_time.h"
#include "shared/controls/notice_bar.h"
#include "shared/navigation/page_stack.h"
#include "support/company_setup.h"

#include <QTest>
#include <QVBoxLayout>

namespace vexlow::test {

void ProjectFixture::SetUp() {
    // The base fixture runs first so that the database exists before the company row is written
    // into it.
    DatabaseFixture::SetUp();
    m_companyId = addActiveCompany(state, QStringLiteral("Acme Builders"));
}

void ProjectFixture::TearDown() {
    // The window and its pages are destroyed while the database is still open, before the base
    // fixture tears it down.
    m_window.reset();
    DatabaseFixture::TearDown();
}

qint64 ProjectFixture::addProject(const QString& name, const std::optional<QString>& client,
                                  const QString& status, const QString& updatedAt,
                                  std::optional<double> quotedLabourCost) {
    // A missing client or quoted cost is stored as NULL through a default QVariant, so tests can
    // check how screens handle projects without them.
    db().execute(QStringLiteral("INSERT INTO projects (company_id, project_name, client_name, status, "
                                "quoted_labour_cost, updated_at) VALUES (?, ?, ?, ?, ?, ?)"),
                 {m_companyId, name, client ? QVariant(*client) : QVariant(), status,
                  quotedLabourCost ? QVariant(*quotedLabourCost) : QVariant(), updatedAt});
    return db().lastInsertId();
}

qint64 ProjectFixture::addEmployee(const QString& firstName, const QString& payType, double payRate,
                                   const QString& payPeriod) {
    // The last name and date of birth are fixed, so only the first name tells test employees
    // apart.
    db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name, date_of_birth) "
                                "VALUES (?, 'Stone', '1985-03-14')"),
                 {firstName});
    const qint64 employeeId = db().lastInsertId();
    // The record is current, and it starts and takes effect on 2020-01-06, so it is in force for
    // any later assignment or forecast date.
    db().execute(
        QStringLiteral("INSERT INTO employment_records (employee_id, company_id, job_title, pay_type, "
                       "pay_rate, pay_period, contracted_hours_per_week, working_days_per_week, "
                       "holiday_entitlement, holiday_calc_method, employer_pension_pct, "
                       "pension_basis, start_date, effective_date, is_current) VALUES (?, ?, "
                       "'Joiner', ?, ?, ?, 40, 5, 28, 'fixed_days', 3, 'qualifying', ?, ?, 1)"),
        {employeeId, m_companyId, payType, payRate, payPeriod, toIsoLocal(QDate(2020, 1, 6)),
         toIsoLocal(QDate(2020, 1, 6))});
    return employeeId;
}

qint64 ProjectFixture::addSubcontractor(const QString& businessName, bool currentLink) {
    db().execute(
        QStringLiteral("INSERT INTO subcontractors (entity_type, business_name, first_name, last_name) "
                       "VALUES ('limited_company', ?, 'Bob', 'Mason')"),
        {businessName});
    const qint64 id = db().lastInsertId();
    // The link's rate is 25 from 2023-01-01, and `currentLink` sets is_current to 1 or 0.
    db().execute(QStringLiteral("INSERT INTO subcontractor_company_links (subcontractor_id, company_id, "
                                "rate_amount, effective_date, is_current) VALUES (?, ?, 25, ?, ?)"),
                 {id, m_companyId, toIsoLocal(QDate(2023, 1, 1)), currentLink ? 1 : 0});
    return id;
}

qint64 ProjectFixture::assignEmployee(qint64 projectId, qint64 employeeId, double hours) {
    // Each assignment starts on 2024-03-01. `hours` is stored as the actual hours worked, which
    // cost figures can read.
    db().execute(
        QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, company_id, "
                       "assigned_from, actual_hours) VALUES (?, ?, ?, ?, ?)"),
        {projectId, employeeId, m_companyId, toIsoLocal(QDate(2024, 3, 1)), hours});
    return db().lastInsertId();
}

qint64 ProjectFixture::assignSubcontractor(qint64 projectId, qint64 subcontractorId, double actualCost) {
    // `actualCost` is stored as the assignment's actual cost, and the row starts on 2024-03-01.
    db().execute(
        QStringLiteral("INSERT INTO project_subcontractor_assignments (project_id, subcontractor_id, "
                       "company_id, assigned_from, actual_cost) VALUES (?, ?, ?, ?, ?)"),
        {projectId, subcontractorId, m_companyId, toIsoLocal(QDate(2024, 3, 1)), actualCost});
    return db().lastInsertId();
}

void ProjectFixture::show(QWidget* page) {
    // Replacing the pointer destroys any window left by an earlier call, together with its stack
    // and pages.
    m_window = std::make_unique<QWidget>();
    m_window->resize(960, 620);
    auto* layout = new QVBoxLayout(m_window.get());
    // Zero margins let the stack fill the window, so the page gets the full 960 by 620 size.
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout reparents the stack to the window, so the window owns it and `m_stack` is only a
    // borrowed pointer.
    m_stack = new PageStack;
    layout->addWidget(m_stack);
    m_stack->push(page);
    m_window->show();
    // `processEvents` then runs any work that was queued while the window was being shown.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    QCoreApplication::processEvents();
}

QString ProjectFixture::notice() const {
    // A hidden bar counts as no notice, so a stale text left in it is never reported.
    NoticeBar* bar = NoticeBar::of(m_stack->currentWidget());
    return bar->isVisible() ? bar->text() : QString();
}

} // namespace vexlow::test
