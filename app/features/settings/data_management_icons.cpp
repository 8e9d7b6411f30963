/*
 * Builds icons from SVG path data. Each path is wrapped in a 24-unit SVG document with a black
 * fill, rendered through QImageReader's svg format and held in a QIcon. The fill is black, so
 * callers tint the icon. Each public function builds a new icon on every call.
 */
#include "features/settings/data_management_icons.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

namespace vexlow::icons {
namespace {

constexpr int kRenderSize = 48;

// A filled 24-unit path, rendered large so that every size scales down cleanly.
QIcon pathIcon(const char* path) {
    // The caller's path text goes straight into the d attribute, so it must be plain path data
    // with no double quote.
    QByteArray svg = QByteArrayLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)"
                                       R"(<path fill="#000000" d=")") +
                     QByteArray(path) + QByteArrayLiteral(R"("/></svg>)");
    QBuffer buffer(&svg);
    // The buffer is a view over svg, which has to outlive the read below.
    QImageReader reader(&buffer, "svg");
    // Scaling in the reader makes the SVG draw at 48 pixels, not as a 24-pixel bitmap that is
    // later blown up.
    reader.setScaledSize(QSize(kRenderSize, kRenderSize));
    // A failed read gives a null image, and so an empty icon.
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

QIcon backup() {
    return pathIcon(
        "M19.35 10.04A7.49 7.49 0 0 0 12 4C9.11 4 6.6 5.64 5.35 8.04A5.994 5.994 0 0 0 0 14"
        "c0 3.31 2.69 6 6 6h13c2.76 0 5-2.24 5-5 0-2.64-2.05-4.78-4.65-4.96zM14 13v4h-4v-4H7l5-5 5 5h-3z");
}

QIcon restore() {
    return pathIcon(
        "M13 3a9 9 0 0 0-9 9H1l3.89 3.89.07.14L9 12H6c0-3.87 3.13-7 7-7s7 3.13 7 7-3.13 7-7 7"
        "c-1.93 0-3.68-.79-4.94-2.06l-1.42 1.42A8.954 8.954 0 0 0 13 21a9 9 0 0 0 0-18zm-1 5v5l4.28 2.54"
        ".72-1.21-3.5-2.08V8H12z");
}

QIcon download() {
    return pathIcon("M19 9h-4V3H9v6H5l7 7 7-7zM5 18v2h14v-2H5z");
}

QIcon lock() {
    return pathIcon("M18 8h-1V6A5 5 0 0 0 7 6v2H6a2 2 0 0 0-2 2v10a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V10"
                    "a2 2 0 0 0-2-2zm-6 9a2 2 0 1 1 0-4 2 2 0 0 1 0 4zm3.1-9H8.9V6a3.1 3.1 0 0 1 6.2 0v2z");
}

QIcon upload() {
    return pathIcon("M9 16h6v-6h4l-7-7-7 7h4v6zm-4 2h14v2H5v-2z");
}

QIcon deleteForever() {
    return pathIcon(
        "M6 19a2 2 0 0 0 2 2h8a2 2 0 0 0 2-2V7H6v12zm2.46-7.12 1.41-1.41L12 12.59l2.12-2.12"
        " 1.41 1.41L13.41 14l2.12 2.12-1.41 1.41L12 15.41l-2.12 2.12-1.41-1.41L10.59 14l-2.13-2.12z"
        "M15.5 4l-1-1h-5l-1 1H5v2h14V4h-3.5z");
}

} // namespace vexlow::icons
