/*
 * Draws each company as a bordered card: a tinted icon, the name with an "active" badge, up to two
 * detail lines, and two text buttons at the right edge. All geometry comes from the constants
 * below. buttonRect is static, so code that handles clicks can work out the same rectangles that
 * paint uses. sizeHint and paintTexts both count lines through detailLines, so a row's height
 * always fits its text. paint saves the painter, then draws the frame, the texts and the buttons
 * in that order, then restores it.
 */
#include "features/settings/company_row_delegate.h"

#include "features/settings/company_list_model.h"
#include "shared/controls/status_badge.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QPainter>

namespace vexlow {
namespace {

constexpr int kPadding = 8;
constexpr int kIconSize = 24;
constexpr int kNameHeight = 18;
constexpr int kDetailHeight = 15;
constexpr int kMinimumHeight = 44;
constexpr int kButtonHeight = 24;
constexpr int kEditWidth = 48;
constexpr int kSwitchWidth = 64;
constexpr int kBadgeRoom = 60; // kept free after the name for the "active" badge
constexpr QRgb kActiveBackground = 0xFFEEF4FB;

// Builds zero to two lines, industry first and then "Reg: " plus the registration; an empty value
// drops its line.
QStringList detailLines(const QModelIndex& index) {
    QStringList lines;
    if (const QString industry = index.data(CompanyListModel::IndustryRole).toString(); !industry.isEmpty())
        lines.append(industry);
    if (const QString registration = index.data(CompanyListModel::RegistrationRole).toString();
        !registration.isEmpty())
        lines.append(QStringLiteral("Reg: ") + registration);
    return lines;
}

} // namespace

CompanyRowDelegate::CompanyRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect CompanyRowDelegate::buttonRect(const QRect& itemRect, Button button) {
    // The buttons are centred vertically; for an item spanning y 0 to 43, center().y() is 21, so
    // top is 21 - 12 = 9.
    const int top = itemRect.center().y() - kButtonHeight / 2;
    // Edit sits kPadding in from the right edge, and Switch touches it on its left with no gap;
    // for right() = 399, Edit starts at 343 and Switch at 279.
    const QRect edit(itemRect.right() - kPadding - kEditWidth, top, kEditWidth, kButtonHeight);
    if (button == Button::Edit)
        return edit;
    return {edit.left() - kSwitchWidth, top, kSwitchWidth, kButtonHeight};
}

QList<QRect> CompanyRowDelegate::buttonRects(const QRect& itemRect) {
    // The order here, Switch then Edit, matches the order of the labels from buttonNames.
    return {buttonRect(itemRect, Button::Switch), buttonRect(itemRect, Button::Edit)};
}

QStringList CompanyRowDelegate::buttonNames(const QModelIndex& index) {
    const bool active = index.data(CompanyListModel::ActiveRole).toBool();
    // The active company's first button reads "Current" instead of "Switch"; paintButtons picks
    // the same label again.
    return {active ? QStringLiteral("Current") : QStringLiteral("Switch"), QStringLiteral("Edit")};
}

QSize CompanyRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // With both detail lines, 16 + 18 + 30 = 64; with none, 34 is raised to the 44 minimum.
    const int height = 2 * kPadding + kNameHeight + int(detailLines(index).size()) * kDetailHeight;
    return {option.rect.width(), qMax(height, kMinimumHeight)};
}

void CompanyRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const bool active = index.data(CompanyListModel::ActiveRole).toBool();
    // Saved and restored so the fonts and pens set by the steps below don't carry over to the next
    // item.
    painter->save();
    paintFrame(painter, option.rect, active);
    paintTexts(painter, option.rect, index);
    paintButtons(painter, option.rect, active);
    painter->restore();
}

void CompanyRowDelegate::paintFrame(QPainter* painter, const QRect& rect, bool active) const {
    // The whole rect is filled with the border colour, then an inset fill covers all but a 2-pixel
    // edge for the active company or a 1-pixel edge otherwise.
    const int border = active ? 2 : 1;
    painter->fillRect(rect, QColor(active ? AppTheme::kBrandBlue : AppTheme::kBorderGrey));
    painter->fillRect(rect.adjusted(border, border, -border, -border),
                      QColor(active ? kActiveBackground : AppTheme::kWhite));
}

void CompanyRowDelegate::paintTexts(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
    const QColor iconColour(index.data(CompanyListModel::ActiveRole).toBool() ? AppTheme::kBrandBlue
                                                                              : AppTheme::kSecondaryText);
    painter->drawPixmap(rect.left() + kPadding, rect.center().y() - kIconSize / 2,
                        icons::tinted(icons::business(), kIconSize, iconColour));

    const int textLeft = rect.left() + 2 * kPadding + kIconSize;
    // The text column stops kPadding short of the Switch button, so long names never run under the
    // buttons.
    const int textRight = buttonRect(rect, Button::Switch).left() - kPadding;
    const QStringList details = detailLines(index);
    // Centres the name plus its details; with center().y() 31 and two details the block is 48
    // high, so top is 7.
    int top = rect.center().y() - (kNameHeight + int(details.size()) * kDetailHeight) / 2;

    const QFont nameFont = AppTheme::uiFont(12, true);
    painter->setFont(nameFont);
    painter->setPen(QColor(AppTheme::kBlack));
    // kBadgeRoom is taken from the eliding width even for inactive rows, so names cut off at the
    // same point either way.
    const QString name = QFontMetrics(nameFont).elidedText(index.data().toString(), Qt::ElideRight,
                                                           textRight - textLeft - kBadgeRoom);
    const QRect nameRect(textLeft, top, textRight - textLeft, kNameHeight);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    if (index.data(CompanyListModel::ActiveRole).toBool())
        paintStatusBadge(painter,
                         QPoint(textLeft + QFontMetrics(nameFont).horizontalAdvance(name) + kPadding,
                                top + (kNameHeight - statusBadgeHeight()) / 2),
                         QStringLiteral("active"));

    painter->setFont(AppTheme::uiFont(11));
    painter->setPen(QColor(AppTheme::kSecondaryText));
    // Details start right under the name row, one kDetailHeight apart.
    top += kNameHeight;
    for (const QString& line : details) {
        painter->drawText(QRect(textLeft, top, textRight - textLeft, kDetailHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, line);
        top += kDetailHeight;
    }
}

void CompanyRowDelegate::paintButtons(QPainter* painter, const QRect& rect, bool active) const {
    painter->setFont(AppTheme::uiFont(12));
    painter->setPen(QColor(AppTheme::kBrandBlue));
    painter->drawText(buttonRect(rect, Button::Switch), Qt::AlignCenter,
                      active ? QStringLiteral("Current") : QStringLiteral("Switch"));
    painter->drawText(buttonRect(rect, Button::Edit), Qt::AlignCenter, QStringLiteral("Edit"));
}

} // namespace vexlow
