/*
 * Fixture support for the AddEmployeeScreen wizard tests. The seeding helpers write a company with
 * its defaults, and an employee with a full employment record and two bonuses. open places a new
 * wizard in a plain window and waits until it has initialised; the other helpers search that
 * wizard, so open must come first. Controls are found by object names prefixed "employee-". Text
 * fields get real key presses, while the date and dropdown helpers set the value and emit the
 * control's signal themselves. TearDown deletes the window, and with it the wizard, before the
 * database fixture tears down.
 */
#include "add_employee_fixture.h"

#include "core/database/record_writer.h"
#include "core/models/employment_record.h"
#include "core/utils/date_time.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace vexlow::test {
namespace {

// Records a failure that does not stop the test when nothing is found, and returns null to the
// caller.
template <typename Widget> Widget* find(const QWidget* root, const QString& name) {
    auto* widget = root->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// Wizard controls are named with this prefix, so "x" is looked up as "employee-x".
QString employeeName(const char* name) {
    return QStringLiteral("employee-") + QLatin1String(name);
}

} // namespace

void AddEmployeeFixture::TearDown() {
    m_window.reset();
    DatabaseFixture::TearDown();
}

qint64 AddEmployeeFixture::addCompany(const QString& name, const CompanyDefaults& defaults) {
    Company company;
    company.name = name;
    state.addCompany(company, defaults);
    // State's addCompany makes the new company active, so its id can be read back here.
    const qint64 id = *state.activeCompany()->id;
    // A company's first version starts without overheads; a later version carries them.
    CompanyDefaults version = defaults;
    // The copy is tied to the new company and dated now, so it becomes the current version.
    version.companyId = id;
    version.effectiveDate = QDateTime::currentDateTime();
    state.updateCompanyDefaults(version);
    return id;
}

qint64 AddEmployeeFixture::addEmployee(qint64 companyId) {
    db().execute(QStringLiteral(
        "INSERT INTO employees (first_name, last_name, town) VALUES ('Ada', 'Stone', 'Leeds')"));
    const qint64 employeeId = db().lastInsertId();
    EmploymentRecord record;
    record.employeeId = employeeId;
    record.companyId = companyId;
    record.jobTitle = QStringLiteral("Joiner");
    record.payType = QStringLiteral("hourly");
    record.payRate = 12.5;
    record.payPeriod = QStringLiteral("monthly");
    record.contractedHoursPerWeek = 37.5;
    record.holidayEntitlement = 28;
    record.holidayCalcMethod = QStringLiteral("fixed_days");
    record.workingDaysPerWeek = 5;
    record.employerPensionPct = 3;
    record.pensionBasis = QStringLiteral("qualifying");
    record.startDate = QDateTime(QDate(2024, 9, 2), QTime(0, 0));
    record.effectiveDate = QDateTime(QDate(2025, 4, 6), QTime(0, 0));
    const qint64 recordId = insertRow(db(), QStringLiteral("employment_records"), record.toMap());
    const QString effective = toIsoLocal(record.effectiveDate);
    // ?1 to ?4 are numbered parameters, reused in both rows, so the two bonuses share one record,
    // employee, company and effective date.
    db().execute(
        QStringLiteral("INSERT INTO employee_bonuses (employment_record_id, employee_id, company_id, "
                       "bonus_type, bonus_amount, bonus_percentage, bonus_frequency, effective_date) VALUES "
                       "(?1, ?2, ?3, 'fixed', 500, NULL, 'annual', ?4), "
                       "(?1, ?2, ?3, 'percentage', NULL, 10, 'quarterly', ?4)"),
        {recordId, employeeId, companyId, effective});
    return employeeId;
}

AddEmployeeScreen& AddEmployeeFixture::open(std::optional<qint64> employeeId) {
    // Replacing the window deletes any earlier one along with its wizard.
    m_window = std::make_unique<QWidget>();
    m_window->resize(960, 620);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout passes the wizard to the window, which owns it from then on; m_screen only points
    // at it.
    m_screen = new AddEmployeeScreen(context(), employeeId);
    layout->addWidget(m_screen);
    m_window->show();
    waitUntilInitialised();
    return *m_screen;
}

void AddEmployeeFixture::waitUntilInitialised() const {
    // qWaitFor's default timeout applies, and a wizard that never initialises fails the test
    // without stopping it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_screen->isInitialised(); }));
}

VxTextField* AddEmployeeFixture::field(const char* name) const {
    return find<VxTextField>(m_screen, employeeName(name));
}

VxDropdown* AddEmployeeFixture::dropdown(const char* name) const {
    return find<VxDropdown>(m_screen, employeeName(name));
}

QAbstractButton* AddEmployeeFixture::button(const char* objectName) const {
    return find<QAbstractButton>(m_screen, QLatin1String(objectName));
}

void AddEmployeeFixture::type(const char* name, const QString& text) {
    // Keys go to the line edit inside the field, one character at a time, as typing would.
    QTest::keyClicks(field(name)->lineEdit(), text);
}

void AddEmployeeFixture::erase(const char* name) {
    QLineEdit* edit = field(name)->lineEdit();
    // Selecting all first means one Backspace empties the field, whatever it held.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

void AddEmployeeFixture::pickDate(const char* name, const QDate& date) {
    // The picker is a modal calendar; what it reports when a day is picked is what the wizard sees.
    VxDateField* control = find<VxDateField>(m_screen, employeeName(name));
    // setDate changes the value shown, and the emitted signal is what the wizard reacts to.
    control->setDate(date);
    emit control->dateChosen(date);
}

void AddEmployeeFixture::choose(const char* name, const QVariant& value) {
    VxDropdown* control = dropdown(name);
    const int index = control->findData(value);
    // A value the dropdown does not offer fails the test at this point and returns before any
    // index is set.
    ASSERT_GE(index, 0) << value.toString().toStdString();
    control->setCurrentIndex(index);
    // Emitted by hand so the wizard reacts as it would to a user's pick; setting the index alone
    // is not treated as one.
    emit control->activated(index);
}

void AddEmployeeFixture::click(const char* objectName) {
    QTest::mouseClick(button(objectName), Qt::LeftButton);
}

QString AddEmployeeFixture::notice() const {
    NoticeBar* bar = NoticeBar::of(m_screen);
    // A hidden bar may still hold old text, so only a visible bar's text counts.
    return bar->isVisible() ? bar->text() : QString();
}

} // namespace vexlow::test
