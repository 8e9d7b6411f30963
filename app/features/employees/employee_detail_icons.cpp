/*
 * Turns each glyph into a one-colour icon by filling an SVG document with the glyph's path data
 * and the given colour, then loading it through Qt's SVG image reader into a pixmap. pathOf maps
 * each enumerator to its outline path in a 24-unit box, and glyphIcon wraps that path and is the
 * only entry point.
 */
#include "features/employees/employee_detail_icons.h"

#include <QPixmap>

namespace vexlow::employee_detail {
namespace {

// The icon is drawn at 48 pixels against the 24-unit view box, so every path is scaled by two.
constexpr int kRenderSize = 48;

const char* pathOf(Glyph glyph) {
    switch (glyph) {
    case Glyph::Edit:
        return "M3 17.25V21h3.75L17.81 9.94l-3.75-3.75L3 17.25zM20.71 7.04a1 1 0 0 0 0-1.41l-2.34-2.34"
               "a1 1 0 0 0-1.41 0l-1.83 1.83 3.75 3.75 1.83-1.83z";
    case Glyph::Add:
        return "M19 13h-6v6h-2v-6H5v-2h6V5h2v6h6v2z";
    case Glyph::Delete:
        return "M6 19a2 2 0 0 0 2 2h8a2 2 0 0 0 2-2V7H6v12zM19 4h-3.5l-1-1h-5l-1 1H5v2h14V4z";
    case Glyph::Inbox:
        return "M19 3H5a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2V5a2 2 0 0 0-2-2zm0 12h-4"
               "a3 3 0 0 1-6 0H5V5h14v10z";
    case Glyph::Folder:
        return "M10 4H4a2 2 0 0 0-2 2v12a2 2 0 0 0 2 2h16a2 2 0 0 0 2-2V8a2 2 0 0 0-2-2h-8l-2-2z";
    case Glyph::UploadFile:
        return "M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8l-6-6zm4 18H6V4h7v5h5v11z"
               "M8 15l1.41 1.41L11 14.83V19h2v-4.17l1.59 1.58L16 15l-4-4-4 4z";
    case Glyph::File:
        return "M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8l-6-6zm2 16H8v-2h8v2zm0-4H8v-2h8v2z"
               "m-3-5V3.5L18.5 9H13z";
    case Glyph::Lock:
        return "M18 8h-1V6A5 5 0 0 0 7 6v2H6a2 2 0 0 0-2 2v10a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V10a2 2 0 0 "
               "0-2-2z"
               "m-6 9a2 2 0 1 1 0-4 2 2 0 0 1 0 4zm3.1-9H8.9V6a3.1 3.1 0 0 1 6.2 0v2z";
    case Glyph::History:
        return "M13 3a9 9 0 0 0-9 9H1l3.89 3.89L9 12H6a7 7 0 1 1 2.06 4.94l-1.42 1.42A9 9 0 1 0 13 3z"
               "m-1 5v5l4.28 2.54.72-1.21-3.5-2.08V8H12z";
    case Glyph::Info:
        return "M12 2a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm1 15h-2v-6h2v6zm0-8h-2V7h2v2z";
    }
    // Reached only for a value outside the enumerators, so the function returns on every path.
    return "";
}

} // namespace

QIcon glyphIcon(Glyph glyph, const QColor& colour) {
    // The first arg fills both %1 markers with the size. The second call fills %2 with the colour
    // as #rrggbb, which drops any alpha, and fills %3 with the path.
    const QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%1' "
                                       "viewBox='0 0 24 24'><path fill='%2' d='%3'/></svg>")
                            .arg(kRenderSize)
                            .arg(colour.name(), QLatin1String(pathOf(glyph)));
    QPixmap pixmap;
    // If no SVG reader is available or the data fails to parse, the pixmap stays null and the
    // returned icon is empty.
    pixmap.loadFromData(svg.toUtf8(), "SVG");
    return QIcon(pixmap);
}

} // namespace vexlow::employee_detail
