#include "bundle_fixture.h"

#include "core/bundle/bundle_service.h"
#include "core/database/record_writer.h"
#include "core/models/employee.h"
#include "core/utils/date_time.h"

#include <QRegularExpression>

namespace vexlow::test {
namespace {

// Second Ltd with Finn Doe (one pay version, one absence), the subcontractor Sub Ltd and a saved calculation.
Json secondCompany() {
    Json entry = emptyCompanyEntry({{"id", 2}, {"name", "Second Ltd"}});
    entry["defaults"].push_back({{"id", 1}, {"effective_date", "2025-04-06T00:00:00.000"}});
    entry["employees"].push_back(
        {{"employee",
          {{"id", 1}, {"first_name", "Finn"}, {"last_name", "Doe"}, {"date_of_birth", "1990-05-17"}}},
         {"employment_records", Json::array({{{"id", 10},
                                              {"job_title", "Joiner"},
                                              {"pay_type", "hourly"},
                                              {"pay_rate", 15.5},
                                              {"working_days_per_week", 5},
                                              {"start_date", "2024-01-01"},
                                              {"effective_date", "2024-01-01"}}})},
         {"bonuses", Json::array()},
         {"sickness", Json::array({{{"id", 1},
                                    {"start_date", "2025-01-06T00:00:00.000Z"},
                                    {"end_date", "2025-01-10T00:00:00.000Z"},
                                    {"qualifying_weekdays", "1,2,3,4,5"},
                                    {"qualifying_days", 5},
                                    {"amount", 0},
                                    {"status", "estimate"}}})},
         {"notes", Json::array()},
         {"documents", Json::array()}});
    entry["subcontractors"].push_back({{"subcontractor",
                                        {{"id", 3},
                                         {"entity_type", "limited_company"},
                                         {"business_name", "Sub Ltd"},
                                         {"public_liability_expiry", "2026-01-31T00:00:00.000"}}},
                                       {"links", Json::array()},
                                       {"notes", Json::array()},
                                       {"documents", Json::array()}});
    entry["quick_calculations"].push_back({{"id", 1}, {"label", "Second joiner"}, {"pay_rate", 15.0}});
    return entry;
}

using BundleImportValuesTest = BundleFixture;

// "Most recently updated first" compares the stored texts; an imported row must be stamped as the
// application stamps its own, or it sorts among them by the form of its stamp rather than by its time.
TEST_F(BundleImportValuesTest, ImportedRowsAreStampedInTheApplicationsOwnForm) {
    Employee eve;
    eve.firstName = QStringLiteral("Eve");
    eve.lastName = QStringLiteral("Early");
    Row earlier = eve.toMap();
    earlier.insert(QStringLiteral("updated_at"), toIsoLocal(QDateTime::currentDateTime().addSecs(-60)));
    insertRow(db(), QStringLiteral("employees"), earlier);

    BundleService::importBundle(db(), documentWith(Json::array({secondCompany()})));

    const QRegularExpression localIso(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}$)"));
    for (const char* table : {"companies", "employees", "subcontractors"}) {
        const QString stamp =
            onlyRow(QStringLiteral("SELECT updated_at FROM %1 WHERE id = (SELECT MAX(id) FROM %1)")
                        .arg(QLatin1String(table)))
                .value(QStringLiteral("updated_at"))
                .toString();
        EXPECT_TRUE(localIso.match(stamp).hasMatch()) << table << ": " << stamp.toStdString();
        const std::optional<QDateTime> stamped = parseIsoDateTime(stamp);
        ASSERT_TRUE(stamped.has_value());
        EXPECT_LE(qAbs(stamped->secsTo(QDateTime::currentDateTime())), 30) << table;
    }
    EXPECT_EQ(onlyRow(QStringLiteral("SELECT first_name FROM employees ORDER BY updated_at DESC LIMIT 1"))
                  .value(QStringLiteral("first_name")),
              QStringLiteral("Finn"));
}

} // namespace
} // namespace vexlow::test
