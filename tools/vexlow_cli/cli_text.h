#pragma once

#include <QString>
#include <string>

namespace vexlow::cli {

// Outside text as a quoted, escaped JSON string, so a message stays one readable line whatever it holds.
QString quoted(const std::string& text);
QString quoted(const QString& text);

} // namespace vexlow::cli
