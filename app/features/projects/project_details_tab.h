#pragma once

#include "core/models/project.h"

#include <QWidget>

namespace vexlow {

// The "Details" tab of a project: its facts, and the financial ones only when a quoted value or a target
// labour cost is set.
class ProjectDetailsTab final : public QWidget {
    Q_OBJECT

public:
    explicit ProjectDetailsTab(const Project& project, QWidget* parent = nullptr);
};

} // namespace vexlow
