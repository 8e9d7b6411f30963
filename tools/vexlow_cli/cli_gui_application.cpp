/*
 * Starts a QGuiApplication for PDF layout, choosing the offscreen platform unless QT_QPA_PLATFORM
 * is already set.
 */
#include "cli_gui_application.h"

namespace vexlow::cli {

std::unique_ptr<QGuiApplication> startGuiApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because Qt needs argc and argv to stay valid while the application lives.
    static int argc = 1;
    static char name[] = "vexlow-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace vexlow::cli
