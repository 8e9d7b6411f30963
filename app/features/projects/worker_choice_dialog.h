#pragma once

#include "features/projects/project_assignment_queries.h"
#include "shared/controls/dialog_frame.h"

#include <functional>
#include <optional>

namespace vexlow {

class VxDropdown;

// "Assign Employee to Project": one drop-down of the employees (nothing chosen at first), "Cancel" and
// "Assign", which is enabled once someone is chosen and hands the id to `write`; a failure stays on the
// dialog.
class WorkerChoiceDialog final : public DialogFrame {
    Q_OBJECT

public:
    using Write = std::function<void(qint64 workerId)>;

    WorkerChoiceDialog(const QList<AssignableWorker>& choices, Write write, QWidget* parent = nullptr);

    VxDropdown* chooser() const { return m_chooser; }

private:
    Write m_write;
    VxDropdown* m_chooser;
};

} // namespace vexlow
