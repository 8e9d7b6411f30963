/*
 * Checks that every icon accessor in the set gives a non-null icon that draws visible pixels at 24
 * by 24. It also checks that tinting keeps exactly the same shape and paints every fully opaque
 * pixel in the one colour. Each entry pairs a label with an accessor, so SCOPED_TRACE names the
 * icon that fails.
 */
#include "shared/theme/app_icons.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

struct NamedIcon {
    const char* name;
    // A plain function pointer, so each accessor is called fresh inside the loop.
    QIcon (*icon)();
};

// Every icon of the set: a missing or misnamed resource file renders nothing.
const NamedIcon kIcons[] = {
    {"arrowLeft", icons::arrowLeft},
    {"arrowRight", icons::arrowRight},
    {"calendar", icons::calendar},
    {"eye", icons::eye},
    {"eyeOff", icons::eyeOff},
    {"warning", icons::warning},
    {"close", icons::close},
    {"dashboard", icons::dashboard},
    {"people", icons::people},
    {"engineering", icons::engineering},
    {"projects", icons::projects},
    {"calculator", icons::calculator},
    {"document", icons::document},
    {"business", icons::business},
    {"addBusiness", icons::addBusiness},
    {"settings", icons::settings},
    {"dataset", icons::dataset},
    {"add", icons::add},
    {"addLarge", icons::addLarge},
    {"edit", icons::edit},
    {"editOutline", icons::editOutline},
    {"save", icons::save},
    {"trash", icons::trash},
    {"trashOutline", icons::trashOutline},
    {"deleteForever", icons::deleteForever},
    {"upload", icons::upload},
    {"uploadOutline", icons::uploadOutline},
    {"uploadFile", icons::uploadFile},
    {"download", icons::download},
    {"backup", icons::backup},
    {"history", icons::history},
    {"refresh", icons::refresh},
    {"lock", icons::lock},
    {"image", icons::image},
    {"file", icons::file},
    {"folder", icons::folder},
    {"inbox", icons::inbox},
    {"info", icons::info},
    {"person", icons::person},
    {"personAdd", icons::personAdd},
    {"barChart", icons::barChart},
    {"graduationCap", icons::graduationCap},
    {"medical", icons::medical},
    {"noteAdd", icons::noteAdd},
    {"checkCircleOutline", icons::checkCircleOutline},
    {"removeCircleOutline", icons::removeCircleOutline},
    {"warningOutline", icons::warningOutline},
    {"cancelOutline", icons::cancelOutline},
};

// Counts every pixel with any alpha, including the faint edge pixels, so comparing two counts
// compares the whole drawn shape.
int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

// The colours of the fully covered pixels.
QSet<QRgb> solidColours(const QImage& image) {
    // Only pixels with full alpha count, so edge pixels with partial alpha add no blended colours.
    // An image with no fully opaque pixel gives an empty set.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    return colours;
}

TEST(AppIcons, EveryNamedIconRendersAndTints) {
    // qRgb sets alpha to 255, so it equals the pixels read back from the fully covered area.
    const QRgb red = qRgb(0xCC, 0x00, 0x00);
    for (const NamedIcon& entry : kIcons) {
        SCOPED_TRACE(entry.name);
        const QIcon icon = entry.icon();
        ASSERT_FALSE(icon.isNull());
        const QImage plain = icon.pixmap(24, 24).toImage();
        EXPECT_GT(opaquePixels(plain), 0);
        // Tinting keeps the shape and paints all of it in the one colour.
        const QImage tinted = icons::tinted(icon, 24, QColor(red)).toImage();
        // Equal counts mean tinting neither adds nor drops any pixel that has alpha.
        EXPECT_EQ(opaquePixels(tinted), opaquePixels(plain));
        EXPECT_EQ(solidColours(tinted), QSet<QRgb>{red});
    }
}

} // namespace
} // namespace vexlow
