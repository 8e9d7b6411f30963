#pragma once

namespace vexlow {

// Stored dates are local times, and every one read builds a local QDateTime. While TZ is unset, glibc
// re-checks the zone file (a stat of /etc/localtime) on each such conversion, which was a third of the
// time of reading a large company. Naming that same file in TZ makes the C library read it once: the
// zone in use does not change, only a change of the system zone is seen at the next start rather than
// at once. Call early, before the application starts threads of its own; a TZ already set is left alone.
void readLocalTimeZoneOnce();

} // namespace vexlow
