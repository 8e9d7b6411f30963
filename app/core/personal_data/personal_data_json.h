#pragma once

#include "core/personal_data/personal_data_report.h"

#include <QByteArray>

namespace vexlow::personal_data_json {

// The report in machine-readable form, indented UTF-8 JSON: "format", "generated_at", "subject", then
// "records" with one array of rows per table (every column, values as stored) and "files" with each kept
// file and where its copy is.
QByteArray encode(const PersonalDataReport& report);

} // namespace vexlow::personal_data_json
