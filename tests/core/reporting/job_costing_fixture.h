#pragma once

#include "core/models/employment_record.h"
#include "support/ssp_fixture.h"

#include <QDate>
#include <optional>

namespace vexlow::test {

// A company with the standard rates in force (40 hours over 5 days), and helpers to staff it with hourly
// employees and engage subcontractors.
class JobCostingFixture : public SspFixture {
protected:
    void SetUp() override;

    // An active employee "First Stone" on an hourly record at 40 hours with 28 days' holiday and no
    // overheads.
    qint64 addEmployee(const QString& firstName, const QString& jobTitle, double rate,
                       std::optional<qint64> companyId = std::nullopt);
    // An active limited company with a current link at the fixture's company; its public liability cover
    // expires on `expiry` when given.
    qint64 addSubcontractor(const QString& name, const QString& trade, const QString& rateType, double rate,
                            double travelExpenses = 0, std::optional<QDate> expiry = std::nullopt);
};

} // namespace vexlow::test
