/*
 * Implements the busy test on SQLite result codes and the choice of display text for any caught
 * exception.
 */
#include "core/errors.h"

#include <sqlite3.h>

namespace vexlow {

bool DatabaseError::isBusy() const {
    return m_sqliteCode == SQLITE_BUSY || m_sqliteCode == SQLITE_LOCKED;
}

QString errorMessage(const std::exception& error) {
    if (const auto* own = dynamic_cast<const VexlowError*>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}

} // namespace vexlow
