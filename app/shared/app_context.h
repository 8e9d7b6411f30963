#pragma once

namespace vexlow {

class AppState;
class PlatformServices;

// What every screen is handed: the one application state and the platform's services.
struct AppContext {
    AppState& state;
    PlatformServices& platform;
};

} // namespace vexlow
