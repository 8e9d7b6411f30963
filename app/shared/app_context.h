#pragma once

namespace vexlow {

class AppState;
class PlatformServices;
class SqliteConnection;

// What every screen is handed: the one application state, the platform's services and the way to the
// database, so that no widget reaches for the connection's owner itself.
struct AppContext {
    AppState& state;
    PlatformServices& platform;

    // The application's open connection (opened on first use); throws DatabaseError when it cannot open.
    SqliteConnection& database() const;
};

} // namespace vexlow
