#pragma once

#include <QString>
#include <QStringList>

namespace vexlow::host {

// Where the application library may be, without its platform suffix, in the order to try: beside the
// executable as the build tree lays it out, then in the private library folder of an installed tree.
QStringList applicationLibraryCandidates(const QString& executableDir);

} // namespace vexlow::host
