#include "app_entry.h"

#include "startup.h"

#include <QDebug>
#include <exception>

extern "C" QWidget* vexlow_create_view(const char* const* /*argv*/, int /*argc*/,
                                       vexlow::PlatformServices* services) {
    // The application takes nothing from the command line.
    if (!services)
        return nullptr;
    try {
        return vexlow::startApplication(*services);
    } catch (const std::exception& error) {
        qWarning() << "start-up failed:" << error.what();
        return nullptr;
    }
}
