#pragma once

#include <QString>

namespace vexlow {
class AppState;
}

namespace vexlow::test {

// Adds a company named `name` with default rates in force from 6 April 2024, through the application
// state as the Companies screen does, and returns its id; it becomes the active company.
qint64 addActiveCompany(AppState& state, const QString& name);

} // namespace vexlow::test
