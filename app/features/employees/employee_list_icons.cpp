/*
 * Builds the employee list's extra icons from inline SVG markup. Each public function returns a
 * new QIcon that holds one pixmap rendered for each listed size. The markup is decoded by Qt's
 * image reader in the svg format, which depends on the SVG image format plugin at run time.
 */
#include "features/employees/employee_list_icons.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

namespace vexlow::icons {
namespace {

constexpr char kPersonAdd[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><circle cx="15" cy="8" r="4"/>)"
    R"(<path d="M7 20c0-3.3 3.6-6 8-6s8 2.7 8 6z"/><path d="M4 7h2v3h3v2H6v3H4v-3H1v-2h3z"/></svg>)";
constexpr char kBarChart[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M4 10h4v10H4zM10 4h4v16h-4z)"
    R"(M16 13h4v7h-4z"/><path d="M2 21h20v1.5H2z"/></svg>)";
constexpr char kInfoCircle[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill-rule="evenodd" )"
    R"(d="M2 12a10 10 0 1 0 20 0a10 10 0 1 0-20 0zM11 10h2v7h-2zM11 6.5h2v2h-2z"/></svg>)";
constexpr char kGraduationCap[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M5 13.2v4L12 21l7-3.8v-4L12 17z)"
    R"(M12 3L1 9l11 6 9-4.9V17h2V9z"/></svg>)";

// Rendered once per size the screens ask for, so every size stays sharp.
QIcon svgIcon(const char* svg) {
    QIcon icon;
    for (const int size : {14, 16, 24, 28, 32, 48, 96}) {
        // A reader consumes its device, so the data, the buffer and the reader are made again for
        // each size.
        QByteArray data(svg);
        QBuffer buffer(&data);
        QImageReader reader(&buffer, "svg");
        // Setting the scaled size makes the SVG render directly at that size instead of scaling a
        // bitmap.
        reader.setScaledSize(QSize(size, size));
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

// Every call renders all seven sizes again, so a caller that uses an icon often can keep the
// returned QIcon.
QIcon personAdd() {
    return svgIcon(kPersonAdd);
}
QIcon barChart() {
    return svgIcon(kBarChart);
}
QIcon infoCircle() {
    return svgIcon(kInfoCircle);
}
QIcon graduationCap() {
    return svgIcon(kGraduationCap);
}

} // namespace vexlow::icons
