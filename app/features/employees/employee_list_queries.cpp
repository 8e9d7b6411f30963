/*
 * Reads the employee list's data for the active company. Both functions return an empty result
 * when no company with an id is active; otherwise they pass that id and today's date to the
 * costing or minimum wage service. The cost rows also take the company defaults from the app state
 * and the chosen period.
 */
#include "features/employees/employee_list_queries.h"

#include "core/state/app_state.h"

namespace vexlow::employee_list_queries {

std::optional<QList<EmployeeCostRow>>
loadActiveCompanyEmployees(SqliteConnection& connection, const AppState& state, const QString& period) {
    const std::optional<Company>& company = state.activeCompany();
    // Returns nullopt rather than an empty list, so the caller can tell no company apart from a
    // company without staff.
    if (!company || !company->id)
        return std::nullopt;
    return EmployeeCostRows::load(connection, *company->id, state.getCompanyDefaults(*company->id), period,
                                  QDate::currentDate());
}

QHash<qint64, MinimumWageFlag> loadMinimumWageFlags(SqliteConnection& connection, const AppState& state) {
    const std::optional<Company>& company = state.activeCompany();
    if (!company || !company->id)
        return {};
    return employee_minimum_wage_flags::flagsOf(
        MinimumWageService::checkCompany(connection, *company->id, QDate::currentDate()));
}

} // namespace vexlow::employee_list_queries
