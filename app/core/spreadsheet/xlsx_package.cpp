/*
 * Reads named parts out of a workbook's zip archive through QuaZip. Each read streams its part in
 * 256 KiB chunks and adds them to m_expanded. That total lasts for the life of the package, so all
 * parts read through one package count together toward maxExpandedBytes.
 */
#include "core/spreadsheet/xlsx_package.h"

#include "core/errors.h"
#include "core/spreadsheet/sheet_rows.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace vexlow {
namespace {

constexpr qint64 kChunkBytes = 256 * 1024;

[[noreturn]] void refuseDamaged(const QString& partName) {
    throw InvalidArgumentError(
        QStringLiteral("The workbook is damaged: its part %1 cannot be read.").arg(partName));
}

} // namespace

XlsxPackage::XlsxPackage(QIODevice* device, const SpreadsheetLimits& limits)
    : m_zip(std::make_unique<QuaZip>(device)), m_limits(limits) {
    if (!m_zip->open(QuaZip::mdUnzip))
        throw InvalidArgumentError(
            QStringLiteral("The file is not an Excel workbook (.xlsx) that can be read."));
}

// Defined here, where QuaZip is a complete type, because the unique_ptr's deleter needs the full
// type.
XlsxPackage::~XlsxPackage() = default;

bool XlsxPackage::has(const QString& partName) {
    return m_zip->setCurrentFile(partName);
}

QByteArray XlsxPackage::read(const QString& partName) {
    if (!m_zip->setCurrentFile(partName))
        throw InvalidArgumentError(
            QStringLiteral("The file is not an Excel workbook (.xlsx): it has no %1.").arg(partName));
    QuaZipFile part(m_zip.get());
    if (!part.open(QIODevice::ReadOnly))
        refuseDamaged(partName);
    QByteArray bytes;
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    while (true) {
        const qint64 got = part.read(chunk.data(), chunk.size());
        if (got < 0)
            refuseDamaged(partName);
        if (got == 0)
            break;
        m_expanded += got;
        // Checked before appending, so the buffer never holds more than maxPartBytes. With the
        // default limits the message names 128 MB, the smaller of the two caps.
        if (bytes.size() + got > m_limits.maxPartBytes || m_expanded > m_limits.maxExpandedBytes)
            refuseTooLarge(
                QStringLiteral("its part %1 expands past %2 MB")
                    .arg(partName)
                    .arg(std::min(m_limits.maxPartBytes, m_limits.maxExpandedBytes) / (1024 * 1024)));
        bytes.append(chunk.constData(), got);
    }
    part.close();
    // Errors that the archive library reports only when the part is closed still mark the part as
    // damaged.
    if (part.getZipError() != UNZ_OK)
        refuseDamaged(partName);
    return bytes;
}

} // namespace vexlow
