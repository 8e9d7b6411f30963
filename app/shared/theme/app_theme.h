#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;
class QPushButton;
class QWidget;

namespace vexlow {

// The one look of the application: classic desktop, square corners, flat grey faces, bevelled panels.
// Sizes of type are logical pixels, so the layout matches at every scale factor.
class AppTheme final {
public:
    static constexpr QRgb kBrandBlue = 0xFF0054A6;
    static constexpr QRgb kBrandBluePressed = 0xFF003A8C;
    static constexpr QRgb kNavy = 0xFF0A246A;
    static constexpr QRgb kFrameGrey = 0xFFD4D0C8;
    static constexpr QRgb kPanelFace = 0xFFECE9D8;
    static constexpr QRgb kWindowBackground = 0xFFF0F0F0;
    static constexpr QRgb kBorderGrey = 0xFF808080;
    static constexpr QRgb kBevelShadow = 0xFF404040;
    static constexpr QRgb kError = 0xFFCC0000;
    static constexpr QRgb kErrorPressed = 0xFF990000;
    static constexpr QRgb kAmber = 0xFFB8860B;
    static constexpr QRgb kGreen = 0xFF006400;
    static constexpr QRgb kHintGrey = 0xFF888888;
    static constexpr QRgb kSecondaryText = 0xFF444444;
    static constexpr QRgb kAlternateRow = 0xFFF5F5F5;
    static constexpr QRgb kTooltip = 0xFFFFFFE1;
    static constexpr QRgb kNotice = 0xFF1F3864;
    static constexpr QRgb kWhite = 0xFFFFFFFF;
    static constexpr QRgb kBlack = 0xFF000000;

    static constexpr int kTooltipDelayMs = 800;
    static constexpr int kBodyPixelSize = 12;

    enum class TextStyle {
        DisplayLarge,
        DisplayMedium,
        DisplaySmall,
        Headline,
        HeadlineSmall,
        Body,
        BodySmall,
        Caption,
        Label
    };
    enum class ButtonKind { Outlined, Filled, Danger, Text };

    // Fusion style, palette, application font, style sheet and the hand pointer over clickable controls.
    static void apply(QApplication& application);

    static QPalette palette();
    static QString styleSheet();
    static QString uiFontFamily();
    static QString monospaceFontFamily();
    static QFont uiFont(int pixelSize, bool bold = false);
    static QFont monospaceFont(int pixelSize, bool bold = false);
    static QString cssColor(QRgb rgb);

    static void setTextStyle(QWidget* widget, TextStyle style);
    static void setButtonKind(QPushButton* button, ButtonKind kind);
    // Sets a property the style sheet selects on and redraws the widget with it.
    static void setStyleProperty(QWidget* widget, const char* name, const QVariant& value);
};

} // namespace vexlow
