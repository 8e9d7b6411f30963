/*
 * Uses the trading name when it is present and not empty, else the name.
 */
#include "features/shell/company_display.h"

namespace vexlow {

QString companyDisplayName(const Company& company) {
    if (company.tradingName && !company.tradingName->isEmpty())
        return *company.tradingName;
    return company.name;
}

} // namespace vexlow
