#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace vexlow {

struct AppContext;

// The employees area as the shell shows it: the list, with the wizard and the detail page it opens.
namespace employee_pages {
QWidget* createScreen(const AppContext& context);
// Shows the employee's detail page (with its edit wizard) over `opener`; `onClosed` runs once it closes.
void openDetail(QWidget* opener, const AppContext& context, qint64 employeeId,
                std::function<void()> onClosed);
} // namespace employee_pages

} // namespace vexlow
