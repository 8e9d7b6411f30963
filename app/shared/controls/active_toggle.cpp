/*
 * Gives the wording of the active/inactive button and the confirm-then-write step behind it.
 */
#include "shared/controls/active_toggle.h"

#include "core/errors.h"
#include "shared/controls/confirm_delete_dialog.h"
#include "shared/controls/notice_bar.h"

namespace vexlow {

QString activeToggleText(bool active) {
    return active ? QStringLiteral("Make Inactive") : QStringLiteral("Make Active");
}

bool changeActive(QWidget* host, const QString& name, bool makeActive, const std::function<void()>& write) {
    // Only making a record inactive asks first; declining returns false before write runs.
    if (!makeActive && !showConfirmDeleteDialog(
                           host, QStringLiteral("Make Inactive"),
                           QStringLiteral("Make ") + name +
                               QStringLiteral(" inactive? It keeps its history but is no longer offered "
                                              "for new work."),
                           QStringLiteral("Make Inactive")))
        return false;
    try {
        write();
        return true;
    } catch (const std::exception& error) {
        NoticeBar::of(host)->show(QStringLiteral("Could not change the status: ") + errorMessage(error),
                                  NoticeBar::kStandardMs);
        return false;
    }
}

} // namespace vexlow
