#include "core/utils/local_time_zone.h"

#include <QFileInfo>
#include <QtGlobal>
#include <ctime>

namespace vexlow {

void readLocalTimeZoneOnce() {
#ifdef Q_OS_LINUX
    static const char kSystemZoneFile[] = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(kSystemZoneFile)))
        return;
    // The leading colon names a zone file rather than a POSIX rule; Qt's own zone look-up reads it the
    // same way.
    qputenv("TZ", QByteArray(":") + kSystemZoneFile);
    tzset();
#endif
}

} // namespace vexlow
