#pragma once

class QWidget;

namespace vexlow {
class PlatformServices;

// Runs the start-up sequence and returns the root view of the interface.
QWidget* startApplication(PlatformServices& services);

} // namespace vexlow
