/*
 * Maps each named icon function to an SVG under the :/vexlow/icons/ resource prefix, and supplies
 * the logo pixmap and a helper that recolours an icon's shape. Each function builds a new QIcon
 * from its resource path on every call and keeps no cache. tinted() draws one of these icons at a
 * size and floods its shape with one colour.
 */
#include "shared/theme/app_icons.h"

#include <QPainter>

namespace vexlow::icons {
namespace {

// Rendered from the SVG at each size asked for, so every size stays sharp.
QIcon resourceIcon(const char* name) {
    // The name goes in as %1 exactly as given, so "arrow_left" resolves to
    // :/vexlow/icons/arrow_left.svg; it must match the resource file's name character for
    // character, underscores included.
    return QIcon(QStringLiteral(":/vexlow/icons/%1.svg").arg(QLatin1String(name)));
}

} // namespace

QIcon arrowLeft() {
    return resourceIcon("arrow_left");
}
QIcon arrowRight() {
    return resourceIcon("arrow_right");
}
QIcon calendar() {
    return resourceIcon("calendar");
}
QIcon eye() {
    return resourceIcon("eye");
}
QIcon eyeOff() {
    return resourceIcon("eye_off");
}
QIcon warning() {
    return resourceIcon("warning");
}
QIcon close() {
    return resourceIcon("close");
}
QIcon dashboard() {
    return resourceIcon("dashboard");
}
QIcon people() {
    return resourceIcon("people");
}
QIcon engineering() {
    return resourceIcon("engineering");
}
QIcon projects() {
    return resourceIcon("projects");
}
QIcon calculator() {
    return resourceIcon("calculator");
}
QIcon document() {
    return resourceIcon("document");
}
QIcon business() {
    return resourceIcon("business");
}
QIcon addBusiness() {
    return resourceIcon("add_business");
}
QIcon settings() {
    return resourceIcon("settings");
}
QIcon dataset() {
    return resourceIcon("dataset");
}
QIcon add() {
    return resourceIcon("add");
}
QIcon addLarge() {
    return resourceIcon("add_large");
}
QIcon edit() {
    return resourceIcon("edit");
}
QIcon editOutline() {
    return resourceIcon("edit_outline");
}
QIcon save() {
    return resourceIcon("save");
}
QIcon trash() {
    return resourceIcon("trash");
}
QIcon trashOutline() {
    return resourceIcon("trash_outline");
}
QIcon deleteForever() {
    return resourceIcon("delete_forever");
}
QIcon upload() {
    return resourceIcon("upload");
}
QIcon uploadOutline() {
    return resourceIcon("upload_outline");
}
QIcon uploadFile() {
    return resourceIcon("upload_file");
}
QIcon download() {
    return resourceIcon("download");
}
QIcon backup() {
    return resourceIcon("backup");
}
QIcon history() {
    return resourceIcon("history");
}
QIcon refresh() {
    return resourceIcon("refresh");
}
QIcon lock() {
    return resourceIcon("lock");
}
QIcon image() {
    return resourceIcon("image");
}
QIcon file() {
    return resourceIcon("file");
}
QIcon folder() {
    return resourceIcon("folder");
}
QIcon inbox() {
    return resourceIcon("inbox");
}
QIcon info() {
    return resourceIcon("info");
}
QIcon person() {
    return resourceIcon("person");
}
QIcon personAdd() {
    return resourceIcon("person_add");
}
QIcon barChart() {
    return resourceIcon("bar_chart");
}
QIcon pieChart() {
    return resourceIcon("pie_chart");
}
QIcon exitToApp() {
    return resourceIcon("exit_to_app");
}
QIcon list() {
    return resourceIcon("list");
}
QIcon domain() {
    return resourceIcon("domain");
}
QIcon personOff() {
    return resourceIcon("person_off");
}
// Unlike the other entries, the file name here is not the function's name written in snake case.
QIcon folderSpecial() {
    return resourceIcon("folder_starred");
}
QIcon healthAndSafety() {
    return resourceIcon("health_and_safety");
}
QIcon graduationCap() {
    return resourceIcon("graduation_cap");
}
QIcon medical() {
    return resourceIcon("medical");
}
QIcon noteAdd() {
    return resourceIcon("note_add");
}
QIcon checkCircleOutline() {
    return resourceIcon("check_circle_outline");
}
QIcon removeCircleOutline() {
    return resourceIcon("remove_circle_outline");
}
QIcon warningOutline() {
    return resourceIcon("warning_outline");
}
QIcon cancelOutline() {
    return resourceIcon("cancel_outline");
}

// Reads the PNG on every call and scales it to fit inside a size-by-size square without
// distortion, so a source twice as wide as tall gives 64×32 for a size of 64. Smooth
// transformation keeps the downscaled edges soft.
QPixmap logo(int size) {
    return QPixmap(QStringLiteral(":/vexlow/images/vexlow-logo.png"))
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap tinted(const QIcon& icon, int size, const QColor& colour) {
    QPixmap pixmap = icon.pixmap(size, size);
    // A null pixmap goes back as it is, because a QPainter cannot paint on a null device.
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    // SourceIn keeps each pixel's own opacity and replaces only its colour, so a black edge pixel
    // at 50% alpha becomes the given colour at 50% alpha, and transparent areas stay empty.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour);
    return pixmap;
}

} // namespace vexlow::icons
