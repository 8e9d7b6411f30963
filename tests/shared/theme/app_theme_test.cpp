/*
 * Tests the application theme and localization. The style sheet must have every token replaced,
 * and applying the theme to qApp must set the palette, the font, the tooltip delay and the
 * cursors. Danger buttons must change colour when disabled, and the localization must be English
 * with Monday as the first day. Each test that depends on the theme calls apply() itself instead
 * of relying on an earlier test.
 */
#include "shared/theme/app_localizations.h"
#include "shared/theme/app_theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

TEST(AppTheme, StyleSheetHasEveryTokenReplaced) {
    const QString sheet = AppTheme::styleSheet();
    // An '@' left in the sheet marks a token that was not replaced. The message, built only when
    // the check fails, prints 40 characters from that point.
    EXPECT_FALSE(sheet.contains(QLatin1Char('@')))
        << qPrintable(sheet.mid(sheet.indexOf(QLatin1Char('@')), 40));
    EXPECT_TRUE(sheet.contains(QStringLiteral("#0054A6")));
    EXPECT_TRUE(sheet.contains(AppTheme::monospaceFontFamily()));
}

TEST(AppTheme, AppliesTheClassicLookToTheApplication) {
    AppTheme::apply(*qApp);
    EXPECT_EQ(qApp->palette().color(QPalette::Highlight), QColor(AppTheme::kBrandBlue));
    EXPECT_EQ(qApp->palette().color(QPalette::Window), QColor(AppTheme::kWindowBackground));
    // Any of the three families is accepted, since which one is used depends on the fonts
    // installed.
    EXPECT_TRUE((QStringList{QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                             QStringLiteral("DejaVu Sans")})
                    .contains(qApp->font().family()));
    EXPECT_EQ(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), AppTheme::kTooltipDelayMs);

    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Save"), &window);
    auto* checkbox = new QCheckBox(QStringLiteral("Active"), &window);
    auto* dropdown = new QComboBox(&window);
    auto* label = new QLabel(QStringLiteral("Name"), &window);
    auto* ownCursor = new QPushButton(QStringLiteral("Drag"), &window);
    ownCursor->setCursor(Qt::SizeAllCursor);
    window.show();
    // Buttons, check boxes and drop-down lists get the pointing hand; a label keeps the arrow, and
    // a cursor set on a widget is not overridden.
    for (QWidget* clickable :
         {static_cast<QWidget*>(button), static_cast<QWidget*>(checkbox), static_cast<QWidget*>(dropdown)})
        EXPECT_EQ(clickable->cursor().shape(), Qt::PointingHandCursor)
            << clickable->metaObject()->className();
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(ownCursor->cursor().shape(), Qt::SizeAllCursor);
}

TEST(AppTheme, DangerButtonsGreyOutWhenDisabled) {
    AppTheme::apply(*qApp);
    for (const bool enabled : {true, false}) {
        QPushButton button(QStringLiteral("Delete"));
        AppTheme::setButtonKind(&button, AppTheme::ButtonKind::Danger);
        button.setEnabled(enabled);
        button.resize(120, 28);
        // grab() renders the button. The pixel at (6, 6), just inside its top-left edge, must be
        // kError when enabled and kBorderGrey when disabled.
        EXPECT_EQ(button.grab().toImage().pixelColor(6, 6),
                  QColor(enabled ? AppTheme::kError : AppTheme::kBorderGrey))
            << (enabled ? "enabled" : "disabled");
    }
}

TEST(AppLocalizations, IsEnglishWithMondayFirst) {
    EXPECT_EQ(AppLocalizations::locale().firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(AppLocalizations::firstDayOfWeek(), Qt::Monday);
    // English for the United States is supported and French for France is not.
    EXPECT_TRUE(AppLocalizations::isSupported(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_FALSE(AppLocalizations::isSupported(QLocale(QLocale::French, QLocale::France)));
}

} // namespace
} // namespace vexlow
