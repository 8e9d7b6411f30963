#pragma once

#include <QtGlobal>

class QWidget;

namespace vexlow {
class PlatformServices;
}

#if defined(VEXLOW_APP_LIBRARY)
#define VEXLOW_APP_EXPORT Q_DECL_EXPORT
#else
#define VEXLOW_APP_EXPORT Q_DECL_IMPORT
#endif

// Name under which the host looks the entry point up.
inline constexpr const char* kAppEntryPointName = "vexlow_create_view";

// The entry point of the application library. `argv` holds `argc` UTF-8 arguments (the program
// path already dropped); `services` outlives the view. Returns the view to embed in the host's
// window, or null when the application could not start.
using AppEntryPoint = QWidget* (*)(const char* const* argv, int argc, vexlow::PlatformServices* services);

extern "C" VEXLOW_APP_EXPORT QWidget* vexlow_create_view(const char* const* argv, int argc,
                                                         vexlow::PlatformServices* services);
