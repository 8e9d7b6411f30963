/*
 * Quotes text using nlohmann's JSON string escaping; invalid UTF-8 is replaced instead of
 * throwing.
 */
#include "cli_text.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {

QString quoted(const std::string& text) {
    return QString::fromStdString(
        nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

QString quoted(const QString& text) {
    return quoted(text.toStdString());
}

} // namespace vexlow::cli
