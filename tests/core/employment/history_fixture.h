#pragma once

#include "core/models/employment_record.h"
#include "support/database_fixture.h"

#include <QDate>
#include <gtest/gtest.h>

namespace vexlow::test {

// A fresh database file per test, with one company and one employee to hang pay versions on.
class HistoryFixture : public DatabaseFixture {
protected:
    void SetUp() override;

    // A pay version of the fixture's employee; not yet stored.
    EmploymentRecord version(double payRate, const QDate& effective, bool isCurrent = false) const;
    // Stores the version and returns it with its new id.
    EmploymentRecord store(EmploymentRecord record);
    qint64 addBonus(qint64 recordId, bool isCurrent = true);

    qint64 m_companyId = 0;
    qint64 m_employeeId = 0;
};

} // namespace vexlow::test
