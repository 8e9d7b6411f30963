#pragma once

#include "core/spreadsheet/sheet_table.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;
class QuaZip;

namespace vexlow {

// The zip package of a workbook, read part by part. Every part is expanded in bounded steps and refused
// once it, or everything read so far, passes the limits, whatever sizes the archive claims.
class XlsxPackage {
public:
    // Reads the archive held by `device`, which must outlive the package. Throws InvalidArgumentError
    // when it is not a readable zip archive.
    XlsxPackage(QIODevice* device, const SpreadsheetLimits& limits);
    ~XlsxPackage();
    XlsxPackage(const XlsxPackage&) = delete;
    XlsxPackage& operator=(const XlsxPackage&) = delete;

    bool has(const QString& partName);
    // The part's bytes; InvalidArgumentError when it is missing, damaged or too large.
    QByteArray read(const QString& partName);

private:
    std::unique_ptr<QuaZip> m_zip;
    SpreadsheetLimits m_limits;
    qint64 m_expanded = 0;
};

} // namespace vexlow
