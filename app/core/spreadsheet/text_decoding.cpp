/*
 * Turns the bytes of a CSV file into text by trying, in order, a UTF-8 byte-order mark, a UTF-16
 * one, strict UTF-8, and last Windows-1252, which accepts any byte.
 */
#include "core/spreadsheet/text_decoding.h"

#include <QStringDecoder>
#include <array>

namespace vexlow {
namespace {

// Windows-1252 differs from Latin-1 in 0x80-0x9F only; the five unassigned bytes keep their Latin-1 value.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray& bytes) {
    // One character per byte, and each one is written below.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Bytes outside 0x80-0x9F keep their Latin-1 value; 0x85, for one, is looked up at index 5
        // of the table.
        const auto value = static_cast<unsigned char>(byte);
        *out++ = value >= 0x80 && value <= 0x9F ? QChar(kWindows1252High[value - 0x80])
                                                : QChar(static_cast<char16_t>(value));
    }
    return text;
}

bool startsWith(const QByteArray& bytes, const char* mark, int length) {
    return bytes.size() >= length && bytes.startsWith(QByteArray::fromRawData(mark, length));
}

} // namespace

QString decodeSpreadsheetText(const QByteArray& bytes) {
    if (startsWith(bytes, "\xEF\xBB\xBF", 3))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (startsWith(bytes, "\xFF\xFE", 2) || startsWith(bytes, "\xFE\xFF", 2)) {
        QStringDecoder decoder(QStringConverter::Utf16, QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // One invalid sequence anywhere sends the whole file to Windows-1252. Plain ASCII reads the
    // same either way.
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

bool looksBinary(const QByteArray& bytes) {
    // UTF-16 text of ASCII characters has a zero byte in every other position, so it is excused
    // before the NUL test.
    if (startsWith(bytes, "\xFF\xFE", 2) || startsWith(bytes, "\xFE\xFF", 2))
        return false;
    return bytes.contains('\0');
}

} // namespace vexlow
