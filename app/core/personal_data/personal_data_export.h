#pragma once

#include "core/personal_data/personal_data_report.h"
#include "core/utils/progress.h"

#include <QByteArray>
#include <QString>
#include <functional>

// Writes a subject access export: one folder holding the report as PDF and as JSON, and copies of the
// person's stored documents and photo. Every file in it is readable by its owner only. Touches no database,
// so it runs on a worker.
namespace vexlow::personal_data_export {

inline const QString kPdfName = QStringLiteral("personal_data_report.pdf");
inline const QString kJsonName = QStringLiteral("personal_data.json");

// The PDF of a report, laid out by the documents layer.
using PdfRenderer = std::function<QByteArray(const PersonalDataReport& report)>;

// "personal_data_employee_12_20250601_143000": the folder made for one export.
QString folderName(const PersonalDataReport& report);

// Makes folderName() inside `parentFolder`, copies the kept files into it ("documents/", "photo/"), noting in
// each of the report's files where its copy went or why there is none, then writes the JSON and the PDF of
// the report as it then stands. Returns the folder's path. Throws StateError when `parentFolder` cannot be
// written to or a write fails; nothing of the export is left behind then.
QString write(const QString& parentFolder, PersonalDataReport& report, const PdfRenderer& renderPdf,
              const ProgressCallback& progress = {});

} // namespace vexlow::personal_data_export
