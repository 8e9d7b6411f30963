/*
 * Builds on the database fixture with one company inserted per test, a complete employee draft,
 * and add and edit wrappers that save through EmployeeSaveService with the fixed kNow clock. add
 * passes no stored employee and no record. edit first loads the employee row and its current
 * employment record at the fixture's company, so the service saves over the stored state.
 */
#include "support/employee_save_fixture.h"

#include "core/files/photo_store.h"

#include <QDir>
#include <QFileInfo>

namespace vexlow::test {

void EmployeeSaveFixture::SetUp() {
    DatabaseFixture::SetUp();
    // Ids start again with each database, so the photo folders go with it.
    QDir(QFileInfo(PhotoStore::employeeDirectory(0)).path()).removeRecursively();
    // The company is inserted with raw SQL, with only its name set, rather than through the
    // application state.
    db().execute(QStringLiteral("INSERT INTO companies (name) VALUES ('Acme Builders')"));
    m_companyId = db().lastInsertId();
}

EmployeeDraft EmployeeSaveFixture::validDraft() const {
    EmployeeDraft draft;
    // The texts as they would be typed in the form; the first name keeps its surrounding spaces.
    const std::pair<EmployeeText, const char*> texts[] = {{EmployeeText::FirstName, " Ada "},
                                                          {EmployeeText::LastName, "Stone"},
                                                          {EmployeeText::JobTitle, "Joiner"},
                                                          {EmployeeText::PayRate, "12.5"},
                                                          {EmployeeText::HoursPerWeek, "37.5"},
                                                          {EmployeeText::WorkingDays, "5"},
                                                          {EmployeeText::RegularOvertimeHours, "0"},
                                                          {EmployeeText::HolidayEntitlement, "28"},
                                                          {EmployeeText::EmployerPension, "3"},
                                                          {EmployeeText::UniformPpe, "120"},
                                                          {EmployeeText::Training, "0"},
                                                          {EmployeeText::Tools, "0"},
                                                          {EmployeeText::Travel, "0"},
                                                          {EmployeeText::OtherOverhead, "0"}};
    for (const auto& [field, text] : texts)
        draft.text(field) = QString::fromUtf8(text);
    // Work starts on 2 September 2024, and the pay rate takes effect later, on 6 April 2025.
    draft.startDate = QDate(2024, 9, 2);
    draft.payEffectiveFrom = QDate(2025, 4, 6);
    draft.companyId = m_companyId;
    draft.bonuses = {BonusEntry{QStringLiteral("fixed"), QStringLiteral("500"), QStringLiteral("annual")}};
    return draft;
}

EmployeeSaveResult EmployeeSaveFixture::add(const EmployeeDraft& draft) {
    // Both nullopt arguments mean there is no stored employee and no current record, so the
    // service saves a new employee.
    return EmployeeSaveService::save(db(), draft, std::nullopt, std::nullopt, kNow);
}

EmployeeSaveResult EmployeeSaveFixture::edit(qint64 employeeId, const EmployeeDraft& draft) {
    const Employee employee =
        Employee::fromMap(onlyRow(QStringLiteral("SELECT * FROM employees WHERE id = ?"), {employeeId}));
    return EmployeeSaveService::save(db(), draft, employee, currentRecord(employeeId), kNow);
}

std::optional<EmploymentRecord> EmployeeSaveFixture::currentRecord(qint64 employeeId) {
    // Only the record marked current at the fixture's company counts; with none, the result is
    // nullopt.
    const Rows rows = db().query(QStringLiteral("SELECT * FROM employment_records WHERE employee_id = ? AND "
                                                "company_id = ? AND is_current = 1"),
                                 {employeeId, m_companyId});
    return rows.isEmpty() ? std::nullopt
                          : std::optional<EmploymentRecord>(EmploymentRecord::fromMap(rows.first()));
}

} // namespace vexlow::test
