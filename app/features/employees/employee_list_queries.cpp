#include "features/employees/employee_list_queries.h"

#include "core/errors.h"
#include "core/state/app_state.h"

#include <QDebug>

namespace vexlow::employee_list_queries {

std::optional<QList<EmployeeCostRow>>
loadActiveCompanyEmployees(SqliteConnection& connection, const AppState& state, const QString& period) {
    const std::optional<Company>& company = state.activeCompany();
    if (!company || !company->id)
        return std::nullopt;
    try {
        return EmployeeCostRows::load(connection, *company->id, state.getCompanyDefaults(*company->id),
                                      period, QDate::currentDate());
    } catch (const VexlowError& error) {
        qWarning() << "Employee list not loaded:" << error.message();
        return QList<EmployeeCostRow>{};
    }
}

} // namespace vexlow::employee_list_queries
