/*
 * Hands screens the connection held by the DatabaseHelper singleton.
 */
#include "shared/app_context.h"

#include "core/database/database_helper.h"

namespace vexlow {

SqliteConnection& AppContext::database() const {
    return DatabaseHelper::instance().database();
}

} // namespace vexlow
