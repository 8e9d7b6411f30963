#include "after_first_frame.h"
#include "app_entry.h"
#include "app_library_location.h"
#include "command_line.h"
#include "host_window.h"
#include "platform/desktop_platform_services.h"
#include "single_instance.h"

#include <QApplication>
#include <QIcon>
#include <QLibrary>
#include <cstdio>
#include <memory>

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
const QString kDesktopId = QStringLiteral("uk.co.orvane.Vexlow");

int failToStart() {
    std::fputs("Failed to create view controller.\n", stderr);
    return kExitFailure;
}

bool loadApplicationLibrary(QLibrary& library) {
    const QStringList candidates =
        vexlow::host::applicationLibraryCandidates(QCoreApplication::applicationDirPath());
    for (const QString& candidate : candidates) {
        library.setFileName(candidate);
        if (library.load())
            return true;
    }
    return false;
}

// The installed theme icon where the desktop has one, else the copy inside the executable.
QIcon applicationIcon() {
    QIcon bundled;
    for (const int size : {16, 32, 48, 64, 128, 256})
        bundled.addFile(QStringLiteral(":/vexlow-host/icon-%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(kDesktopId, bundled);
}

QWidget* createApplicationView(QLibrary& library, const std::vector<std::string>& arguments,
                               vexlow::PlatformServices& services) {
    if (!loadApplicationLibrary(library))
        return nullptr;
    const auto entry = reinterpret_cast<AppEntryPoint>(library.resolve(kAppEntryPointName));
    if (!entry)
        return nullptr;
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    return entry(argv.data(), static_cast<int>(argv.size()), &services);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Vexlow"));
    QApplication::setApplicationVersion(QStringLiteral("1.6.0"));
    QGuiApplication::setDesktopFileName(kDesktopId);

    // Checked before the application library loads: a second start opens no database and no window.
    vexlow::host::SingleInstance instance(vexlow::host::SingleInstance::serverNameForCurrentUser());
    if (instance.handOverToRunningInstance())
        return kExitSuccess;

    vexlow::DesktopPlatformServices services;
    QLibrary library;
    auto window = std::make_unique<vexlow::host::HostWindow>(QStringLiteral("Vexlow. by Orvane"));

    QWidget* view = createApplicationView(library, vexlow::host::applicationArguments(argc, argv), services);
    if (!view) {
        window.reset();
        return failToStart();
    }
    window->setContent(view);
    window->placeOnPrimaryScreen();
    window->show();
    // Finding the icon (the icon theme, the image readers) took a tenth of the time to the first frame;
    // a window manager takes the icon as well once the window is up.
    vexlow::host::afterFirstFrame(window->windowHandle(),
                                  [] { QApplication::setWindowIcon(applicationIcon()); });
    QObject::connect(&instance, &vexlow::host::SingleInstance::activationRequested, window.get(),
                     &vexlow::host::HostWindow::bringToFront);
    const int code = application.exec();
    window.reset(); // the view's code lives in the library: destroy it while the library is loaded
    return code;
}
