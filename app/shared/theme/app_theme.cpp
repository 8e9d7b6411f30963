/*
 * Turns AppTheme's constants into the application-wide look: apply() installs a VexlowStyle, then
 * the palette, the default font and the style sheet, in that order. Font families are looked up
 * once among preferred names and cached. The enum-to-string helpers give the property values that
 * the style sheet's selectors match, and setStyleProperty repolishes a widget so that a changed
 * value takes effect.
 */
#include "shared/theme/app_theme.h"

#include "shared/theme/vexlow_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QStyle>

namespace vexlow {
namespace {

// Returns the first candidate the font database lists, compared without regard to case but given
// back in the candidate's own spelling. With none installed it falls back to the platform's system
// font of the given kind. With DejaVu Sans installed but neither Tahoma nor Liberation Sans, the
// UI family is "DejaVu Sans".
QString firstInstalledFamily(const QStringList& candidates, QFontDatabase::SystemFont fallback) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QFontDatabase::systemFont(fallback).family();
}

QLatin1String textStyleName(AppTheme::TextStyle style) {
    switch (style) {
    case AppTheme::TextStyle::DisplayLarge:
        return QLatin1String("displayLarge");
    case AppTheme::TextStyle::DisplayMedium:
        return QLatin1String("displayMedium");
    case AppTheme::TextStyle::DisplaySmall:
        return QLatin1String("displaySmall");
    case AppTheme::TextStyle::Headline:
        return QLatin1String("headline");
    case AppTheme::TextStyle::HeadlineSmall:
        return QLatin1String("headlineSmall");
    case AppTheme::TextStyle::Body:
        return QLatin1String("body");
    case AppTheme::TextStyle::BodySmall:
        return QLatin1String("bodySmall");
    case AppTheme::TextStyle::Caption:
        return QLatin1String("caption");
    case AppTheme::TextStyle::Label:
        return QLatin1String("label");
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an int; such
    // a value is styled as body text.
    return QLatin1String("body");
}

QLatin1String buttonKindName(AppTheme::ButtonKind kind) {
    switch (kind) {
    case AppTheme::ButtonKind::Outlined:
        return QLatin1String("outlined");
    case AppTheme::ButtonKind::Filled:
        return QLatin1String("filled");
    case AppTheme::ButtonKind::Danger:
        return QLatin1String("danger");
    case AppTheme::ButtonKind::Text:
        return QLatin1String("text");
    }
    // As above, an out-of-range kind falls back to "outlined", which no rule in the style sheet
    // selects, so the button keeps the plain QPushButton look.
    return QLatin1String("outlined");
}

} // namespace

// The application takes ownership of the new style object. Setting the font to kBodyPixelSize
// makes 12-pixel text the default wherever no rule or text style says otherwise.
void AppTheme::apply(QApplication& application) {
    application.setStyle(new VexlowStyle);
    application.setPalette(palette());
    application.setFont(uiFont(kBodyPixelSize));
    application.setStyleSheet(styleSheet());
}

QPalette AppTheme::palette() {
    QPalette palette;
    // QPalette::All sets the Active, Inactive and Disabled groups in one call; the Disabled
    // entries set after this lambda's uses override only that group.
    const auto both = [&palette](QPalette::ColorRole role, QRgb rgb) {
        palette.setColor(QPalette::All, role, QColor(rgb));
    };
    both(QPalette::Window, kWindowBackground);
    both(QPalette::WindowText, kBlack);
    both(QPalette::Base, kWhite);
    both(QPalette::AlternateBase, kAlternateRow);
    both(QPalette::Text, kBlack);
    both(QPalette::Button, kPanelFace);
    both(QPalette::ButtonText, kBlack);
    both(QPalette::BrightText, kWhite);
    both(QPalette::Light, kWhite);
    both(QPalette::Midlight, kFrameGrey);
    both(QPalette::Mid, kBorderGrey);
    both(QPalette::Dark, kBorderGrey);
    both(QPalette::Shadow, kBevelShadow);
    both(QPalette::Highlight, kBrandBlue);
    both(QPalette::HighlightedText, kWhite);
    both(QPalette::Link, kBrandBlue);
    both(QPalette::LinkVisited, kNavy);
    both(QPalette::ToolTipBase, kTooltip);
    both(QPalette::ToolTipText, kBlack);
    both(QPalette::PlaceholderText, kBorderGrey);
    // Greys out disabled text and gives disabled inputs the window background, the same colours as
    // the style sheet's :disabled rules for fields.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(kBorderGrey));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(kWindowBackground));
    return palette;
}

QString AppTheme::uiFontFamily() {
    // A function-local static, so the font database is searched on the first call only; a font
    // installed later does not change the result.
    static const QString family = firstInstalledFamily(
        {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
        QFontDatabase::GeneralFont);
    return family;
}

QString AppTheme::monospaceFontFamily() {
    static const QString family = firstInstalledFamily(
        {QStringLiteral("Consolas"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")},
        QFontDatabase::FixedFont);
    return family;
}

QFont AppTheme::uiFont(int pixelSize, bool bold) {
    QFont font(uiFontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont AppTheme::monospaceFont(int pixelSize, bool bold) {
    QFont font(monospaceFontFamily());
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// 0xFF0054A6 becomes "#0054A6": HexRgb leaves out the alpha byte, and toUpper gives the upper-case
// form the style sheet uses.
QString AppTheme::cssColor(QRgb rgb) {
    return QColor(rgb).name(QColor::HexRgb).toUpper();
}

void AppTheme::setTextStyle(QWidget* widget, TextStyle style) {
    setStyleProperty(widget, "textStyle", QString(textStyleName(style)));
}

void AppTheme::setButtonKind(QPushButton* button, ButtonKind kind) {
    setStyleProperty(button, "kind", QString(buttonKindName(kind)));
}

void AppTheme::setStyleProperty(QWidget* widget, const char* name, const QVariant& value) {
    widget->setProperty(name, value);
    // Selectors are matched when a widget is polished; a changed property needs a fresh polish.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

} // namespace vexlow
