/*
 * Builds the application's style sheet text from a template whose colours and monospace face are
 * written as @tokens, and fills them from AppTheme's constants. Many rules select on dynamic
 * properties (textStyle, kind, error, tall, band, costRow, current) that AppTheme::setTextStyle,
 * setButtonKind and setStyleProperty put on widgets. Other rules select on class names written
 * with "--" in place of "::", so vexlow--StatusBar matches vexlow::StatusBar. A focused field or
 * button trades one pixel of padding for each pixel of extra border so its contents stay put: a
 * QLineEdit's 1px border plus 2px padding becomes 2px plus 1px, three pixels either way.
 */
#include "shared/theme/app_theme.h"

#include <utility>

namespace vexlow {
namespace {

// Written with @tokens for the colours and faces so the rules stay readable; see substitutions below.
constexpr char kStyleSheet[] = R"QSS(
QDialog { background: @window; }
QToolTip { color: #000000; background: @tooltip; border: 1px solid @border; font-size: 11px; padding: 2px; }

*[textStyle="displayLarge"] { font-size: 20px; font-weight: bold; }
*[textStyle="displayMedium"] { font-size: 16px; font-weight: bold; }
*[textStyle="displaySmall"] { font-size: 14px; font-weight: bold; }
*[textStyle="headline"] { font-size: 13px; font-weight: bold; }
*[textStyle="headlineSmall"] { font-size: 12px; font-weight: bold; }
*[textStyle="body"] { font-size: 12px; }
*[textStyle="bodySmall"] { font-size: 11px; }
*[textStyle="caption"] { font-size: 10px; color: @secondary; }
*[textStyle="label"] { font-size: 12px; font-weight: bold; }

QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox, QDoubleSpinBox {
    background: #FFFFFF; color: #000000; border: 1px solid @border; border-radius: 0;
    padding: 2px 4px; font-size: 12px; selection-background-color: @brand; selection-color: #FFFFFF;
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus {
    border: 2px solid @brand; padding: 1px 3px;
}
QLineEdit[error="true"], QPlainTextEdit[error="true"] { border: 1px solid @error; }
QLineEdit[error="true"]:focus, QPlainTextEdit[error="true"]:focus { border: 2px solid @error; }
QLineEdit:disabled, QPlainTextEdit:disabled { background: @window; color: @border; }
QLineEdit[tall="true"] { min-height: 24px; }

QPushButton {
    background: @face; color: #000000; border: 1px solid @border; border-radius: 0;
    padding: 3px 12px; min-height: 16px; font-size: 12px;
}
QPushButton:focus { border: 2px solid @navy; padding: 2px 11px; }
QPushButton:pressed { background: @frame; border-color: @shadow; }
QPushButton:disabled { color: @border; }
QPushButton[kind="filled"] { background: @brand; color: #FFFFFF; border: 1px solid @brandPressed; }
QPushButton[kind="filled"]:focus { border: 2px solid #000000; }
QPushButton[kind="filled"]:pressed { background: @brandPressed; }
QPushButton[kind="filled"]:disabled { background: @border; color: #FFFFFF; border-color: @shadow; }
QPushButton[kind="danger"] { background: @error; color: #FFFFFF; border: 1px solid @errorPressed; }
QPushButton[kind="danger"]:focus { border: 2px solid #000000; }
QPushButton[kind="danger"]:pressed { background: @errorPressed; }
QPushButton[kind="danger"]:disabled { background: @border; color: #FFFFFF; border-color: @shadow; }
QPushButton[kind="text"] { background: transparent; color: @brand; border: 1px solid transparent; padding: 2px 4px; }
QPushButton[kind="text"]:focus { border: 1px dotted @brand; }
QPushButton[kind="text"]:pressed { color: @navy; }
QToolButton { background: transparent; border: 1px solid transparent; padding: 1px; }
QToolButton:focus { border: 1px dotted @shadow; }
QToolButton:pressed { background: @frame; }

QCheckBox, QRadioButton { spacing: 6px; font-size: 11px; }
QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid @border; background: #FFFFFF; }
QCheckBox::indicator:checked { background: @brand; border-color: @brand; image: url(:/vexlow/icons/check.svg); }
QCheckBox::indicator:disabled { background: @window; }
QCheckBox::indicator:checked:disabled { background: @border; border-color: @border; }
QCheckBox:focus, QRadioButton:focus { color: @navy; }
QRadioButton::indicator { width: 12px; height: 12px; border: 1px solid @border; border-radius: 7px; background: #FFFFFF; }
QRadioButton::indicator:checked {
    border-color: @brand;
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 @brand, stop:0.5 @brand, stop:0.6 #FFFFFF, stop:1 #FFFFFF);
}

QComboBox {
    background: #FFFFFF; color: #000000; border: 1px solid @border; border-radius: 0;
    padding: 2px 4px; min-height: 16px; font-size: 12px; combobox-popup: 0;
}
QComboBox:focus { border: 2px solid @brand; padding: 1px 3px; }
QComboBox:disabled { background: @window; color: @border; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 16px; border-left: 1px solid @border; background: @face; }
QComboBox::down-arrow { image: url(:/vexlow/icons/arrow_down.svg); width: 8px; height: 8px; }
QComboBox QAbstractItemView {
    background: #FFFFFF; border: 1px solid @border; outline: 0;
    selection-background-color: @brand; selection-color: #FFFFFF;
}
QComboBox QAbstractItemView::item { min-height: 20px; padding: 0 6px 0 4px; }

QTabWidget::pane { border: none; border-top: 1px solid @border; }
QTabBar::tab { background: transparent; color: @secondary; border: none; border-bottom: 2px solid transparent; padding: 6px 12px; font-size: 12px; }
QTabBar::tab:selected { color: #000000; font-weight: bold; border-bottom: 2px solid @brand; }

QTableView, QTreeView, QListView {
    background: #FFFFFF; border: 1px solid @border; gridline-color: @frame; font-size: 11px;
    alternate-background-color: @alternate; selection-background-color: @brand; selection-color: #FFFFFF;
}
QHeaderView::section {
    background: @frame; color: #000000; font-weight: bold; font-size: 11px;
    border: none; border-right: 1px solid @border; border-bottom: 1px solid @border; padding: 3px 6px;
}
QTableCornerButton::section { background: @frame; border: none; border-right: 1px solid @border; border-bottom: 1px solid @border; }

QMenu { background: #FFFFFF; border: 1px solid @border; }
QMenu::item { padding: 3px 20px; }
QMenu::item:selected { background: @brand; color: #FFFFFF; }
QFrame[frameShape="4"], QFrame[frameShape="5"] { color: @border; }
QProgressBar { border: 1px solid @border; background: #FFFFFF; text-align: center; }
QProgressBar::chunk { background: @brand; }

QCalendarWidget QWidget#qt_calendar_navigationbar { background: @brand; }
QCalendarWidget QToolButton { color: #FFFFFF; font-weight: bold; }
QCalendarWidget QToolButton:pressed { background: @brandPressed; }
QCalendarWidget QToolButton::menu-indicator { image: none; width: 0; }
QCalendarWidget QAbstractItemView { selection-background-color: @brand; selection-color: #FFFFFF; border: none; }

*[band="navy"] { background: @navy; }
*[band="navy"] QLabel { color: #FFFFFF; }
*[band="frame"] { background: @frame; border-top: 1px solid @border; }

vexlow--SectionHeader QLabel { font-size: 12px; font-weight: bold; }
vexlow--FieldGroup QFrame#field-group-box { background: #FFFFFF; border: 1px solid @border; }
vexlow--FormRow QLabel#form-label { font-size: 11px; color: #000000; }
vexlow--VxTextField QLabel#field-error { font-size: 11px; color: @error; }
vexlow--StatusBar { background: @frame; border-top: 1px solid @border; }
vexlow--StatusBar QLabel { font-size: 10px; color: @secondary; }
vexlow--EmptyState QLabel#empty-message { font-size: 12px; color: @secondary; }
vexlow--MaskedField QLabel#masked-value { font-family: "@mono"; font-size: 12px; }

vexlow--VxSolidTabBar { background: @frame; border-bottom: 1px solid @border; }
vexlow--VxSolidTabBar QPushButton { background: @border; color: #000000; border: 1px solid @shadow; padding: 4px 14px; font-size: 11px; }
vexlow--VxSolidTabBar QPushButton:checked { background: @brand; color: #FFFFFF; font-weight: bold; }
vexlow--VxSolidTabBar QPushButton:focus { border: 1px dotted #FFFFFF; }

vexlow--WizardSteps { background: @frame; border-bottom: 1px solid @border; }
vexlow--WizardSteps QPushButton { background: transparent; color: @secondary; border: 1px solid transparent; padding: 6px; font-size: 12px; }
vexlow--WizardSteps QPushButton[current="true"] { color: @brand; font-weight: bold; }
vexlow--WizardSteps QPushButton:focus { border: 1px dotted @secondary; }

vexlow--CostBreakdownTable QLabel { font-size: 11px; }
vexlow--CostBreakdownTable QLabel#cost-amount, vexlow--CostBreakdownTable QLabel#cost-total-amount { font-family: "@mono"; }
vexlow--CostBreakdownTable QWidget[costRow="even"] { background: #FFFFFF; }
vexlow--CostBreakdownTable QWidget[costRow="odd"] { background: @alternate; }
vexlow--CostBreakdownTable QWidget[costRow="total"] { background: @frame; border-top: 1px solid @border; }
vexlow--CostBreakdownTable QWidget[costRow="total"] QLabel { font-weight: bold; }

vexlow--NoticeBar { background: @notice; }
vexlow--NoticeBar QLabel { color: #FFFFFF; font-size: 12px; }
vexlow--NoticeBar QPushButton#notice-open { background: transparent; color: #FFFFFF; border: 1px solid transparent; text-decoration: underline; font-weight: bold; padding: 2px 4px; }
vexlow--NoticeBar QPushButton#notice-open:focus { border: 1px dotted #FFFFFF; }
vexlow--NoticeBar QToolButton:focus { border: 1px dotted #FFFFFF; }
)QSS";

} // namespace

// Builds the text afresh on each call; AppTheme::apply calls it once and hands the result to the
// application. Any token in the template without an entry in the table below stays in the text
// exactly as written, so a new @token used in a rule needs its own entry. A new entry also needs a
// place in the table that respects the prefix order. The result carries colours only as #RRGGBB,
// so nothing in the sheet has partial transparency except the rules that say transparent
// themselves.
QString AppTheme::styleSheet() {
    // Each colour passes through cssColor, which turns 0xFF0054A6 into "#0054A6" with the alpha
    // byte dropped. "@mono" becomes the first installed family from monospaceFontFamily; the
    // template already wraps it in quotes, so a family with spaces such as "Liberation Mono" stays
    // one name in font-family. The array is ordered, and that order decides the result, because
    // each replacement runs on the output of the one before it.
    const std::pair<QLatin1String, QString> substitutions[] = {
        {QLatin1String("@brandPressed"), cssColor(kBrandBluePressed)},
        {QLatin1String("@brand"), cssColor(kBrandBlue)},
        {QLatin1String("@navy"), cssColor(kNavy)},
        {QLatin1String("@frame"), cssColor(kFrameGrey)},
        {QLatin1String("@face"), cssColor(kPanelFace)},
        {QLatin1String("@window"), cssColor(kWindowBackground)},
        {QLatin1String("@border"), cssColor(kBorderGrey)},
        {QLatin1String("@shadow"), cssColor(kBevelShadow)},
        {QLatin1String("@errorPressed"), cssColor(kErrorPressed)},
        {QLatin1String("@error"), cssColor(kError)},
        {QLatin1String("@secondary"), cssColor(kSecondaryText)},
        {QLatin1String("@alternate"), cssColor(kAlternateRow)},
        {QLatin1String("@tooltip"), cssColor(kTooltip)},
        {QLatin1String("@notice"), cssColor(kNotice)},
        {QLatin1String("@mono"), monospaceFontFamily()},
    };
    // Were "@brand" replaced first, every "@brandPressed" would turn into "#0054A6Pressed" and no
    // later entry would match it; "@error" and "@errorPressed" share the same hazard, which is why
    // each longer token sits above its prefix in the table. QString::replace is case-sensitive by
    // default and rewrites every occurrence in one call.
    QString sheet = QString::fromUtf8(kStyleSheet);
    // Longer tokens come before their prefixes ("@brandPressed" before "@brand").
    for (const auto& [token, value] : substitutions)
        sheet.replace(token, value);
    // After the fifteen passes no @token from the table is left. Each pass can change the sheet's
    // length, since a colour such as "#0A246A" is longer than "@navy" and shorter than
    // "@brandPressed".
    return sheet;
}

} // namespace vexlow
