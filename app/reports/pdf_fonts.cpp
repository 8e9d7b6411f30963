#include "reports/pdf_fonts.h"

#include "core/errors.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <mutex>

// Resources of a static library are registered by hand, outside any namespace.
static void registerReportResources() {
    Q_INIT_RESOURCE(report_fonts);
}

namespace vexlow {
namespace {

struct LoadedFaces {
    QString family;
    QString error;
};

// Adds one face and returns its family name, or an empty name with `error` set.
QString addFace(const QString& resource, QString& error) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Could not load the report typeface ") + resource;
        return {};
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        error = QStringLiteral("Could not load the report typeface ") + resource;
        return {};
    }
    return families.first();
}

const LoadedFaces& loadedFaces() {
    static LoadedFaces faces;
    static std::once_flag once;
    std::call_once(once, [] {
        registerReportResources();
        faces.family = addFace(QStringLiteral(":/vexlow/reports/fonts/OpenSans-Regular.ttf"), faces.error);
        if (faces.error.isEmpty())
            addFace(QStringLiteral(":/vexlow/reports/fonts/OpenSans-Bold.ttf"), faces.error);
    });
    return faces;
}

} // namespace

QFont pdfFont(qreal pointSize, bool bold) {
    const LoadedFaces& faces = loadedFaces();
    if (!faces.error.isEmpty())
        throw StateError(faces.error);
    QFont font(faces.family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Metrics at the exact point size: hinting would round widths to the writer's coarse resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Plain glyphs without ligatures, so that text copied or searched in the file reads as written.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace vexlow
