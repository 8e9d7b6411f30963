// Feeds arbitrary bytes to the update client's appcast reader, as if a feed server sent them.
// Whatever it reads, every release has a version and links only to web addresses.
#include "platform/appcast_feed.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlow;
    const AppcastFeed feed =
        parseAppcast(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!feed.ok()) {
        if (!feed.releases.isEmpty())
            std::abort();
        return 0;
    }
    for (const AppcastRelease& release : feed.releases) {
        if (release.version.isEmpty())
            std::abort();
        if (!release.page.isEmpty() && release.page.scheme() != QLatin1String("https") &&
            release.page.scheme() != QLatin1String("http"))
            std::abort();
    }
    if (const std::optional<AppcastRelease> newest = newestRelease(feed.releases))
        for (const AppcastRelease& release : feed.releases)
            if (compareVersions(release.version, newest->version) > 0)
                std::abort();
    return 0;
}
