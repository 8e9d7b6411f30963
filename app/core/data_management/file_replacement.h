#pragma once

#include <QString>

namespace vexlow {

// Renames `source` over `target` in one step, replacing a file already there, so a reader sees either
// the old or the new file and never a half-written one. Both must lie on the same volume (callers put
// their temporary files beside the target). InvalidArgumentError with the platform's message on failure.
void replaceFile(const QString& source, const QString& target);

// True when both paths name one existing file (after resolving links and relative parts).
bool isSameExistingFile(const QString& first, const QString& second);

} // namespace vexlow
