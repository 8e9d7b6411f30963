#pragma once

#include "core/employment/employee_save_service.h"
#include "support/database_fixture.h"

#include <QDate>
#include <gtest/gtest.h>

namespace vexlow::test {

// A fresh database with one company per test, and a draft that passes every check of the wizard.
class EmployeeSaveFixture : public DatabaseFixture {
protected:
    void SetUp() override;

    // Ada Stone, joiner at the fixture's company at £12.50 an hour from 6 April 2025, one £500 annual bonus.
    EmployeeDraft validDraft() const;
    // Saves `draft` as a new employee; returns the stored employee and its current record.
    EmployeeSaveResult add(const EmployeeDraft& draft);
    // Saves `draft` over the stored employee and its current record at the fixture's company.
    EmployeeSaveResult edit(qint64 employeeId, const EmployeeDraft& draft);
    std::optional<EmploymentRecord> currentRecord(qint64 employeeId);

    static inline const QDateTime kNow{QDate(2025, 5, 1), QTime(9, 30)};
    qint64 m_companyId = 0;
};

} // namespace vexlow::test
