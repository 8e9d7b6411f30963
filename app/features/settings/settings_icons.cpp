/*
 * Builds settings icons from SVG path data. Each public function passes its path to pathIcon,
 * which wraps the path in a 24-unit SVG document with black fill, decodes it through Qt's image
 * reader and returns the rendered image as an icon.
 */
#include "features/settings/settings_icons.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

namespace vexlow::icons {
namespace {

constexpr int kRenderSize = 48;

// Renders a 24-unit outline path; the toolbar buttons tint it to their label colour.
QIcon pathIcon(const char* path) {
    const QByteArray svg =
        QByteArrayLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" )"
                          R"(viewBox="0 0 24 24" fill="#000000"><path d=")") +
        QByteArray(path) + QByteArrayLiteral(R"("/></svg>)");
    QBuffer buffer;
    buffer.setData(svg);
    QImageReader reader(&buffer, "svg");
    // Rendered at 48 pixels, twice the viewBox, rather than at the 24-pixel size the SVG declares.
    reader.setScaledSize(QSize(kRenderSize, kRenderSize));
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

QIcon edit() {
    return pathIcon("M3 17.25V21h3.75L17.81 9.94l-3.75-3.75L3 17.25zM20.71 7.04a1 1 0 0 0 0-1.41l-2.34-2.34"
                    "a1 1 0 0 0-1.41 0l-1.83 1.83 3.75 3.75 1.83-1.83z");
}

QIcon save() {
    return pathIcon(
        "M17 3H5a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2V7l-4-4zm-5 16a3 3 0 1 1 0-6 3 3 0 0 1 0 6z"
        "m3-10H5V5h10v4z");
}

QIcon info() {
    return pathIcon("M12 2a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm1 15h-2v-6h2v6zm0-8h-2V7h2v2z");
}

QIcon image() {
    return pathIcon(
        "M21 19V5a2 2 0 0 0-2-2H5a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2zM8.5 13.5l2.5 3.01"
        "L14.5 12l4.5 6H5l3.5-4.5z");
}

} // namespace vexlow::icons
