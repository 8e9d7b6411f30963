#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;

namespace vexlow {

struct AppContext;

// The projects area as the shell shows it: the list, with the form and the detail page it opens.
namespace project_pages {
QWidget* createScreen(const AppContext& context);
// Shows the project's detail page (with its edit form) over `opener`; `onClosed` runs once it closes.
// A project that is no longer stored opens nothing.
void openDetail(QWidget* opener, const AppContext& context, qint64 projectId, std::function<void()> onClosed);
} // namespace project_pages

} // namespace vexlow
