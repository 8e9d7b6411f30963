/*
 * Paints each saved calculation as a fixed-height row laid out from the right: the delete button,
 * then the date, then the totals column, with the label and description filling what is left.
 * deleteButtonRect is static, and the saved tab's CardList uses it too, so the painted button and
 * the area that takes clicks are the same rectangle.
 */
#include "features/calculator/saved_calculation_delegate.h"

#include "features/calculator/saved_calculation_model.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QPainter>

namespace vexlow {
namespace {

constexpr int kPadding = 8;
constexpr int kIconSize = 16;
constexpr int kDateWidth = 110;
constexpr int kTotalsWidth = 150;
constexpr int kLineHeight = 16;

} // namespace

SavedCalculationDelegate::SavedCalculationDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect SavedCalculationDelegate::deleteButtonRect(const QRect& itemRect) {
    // Pinned to the right edge and centred vertically: for a row 400 wide at x 0, y 0 and 48 high,
    // right() is 399, so x = 399 - 8 - 24 = 367, and a centre y of 23 gives y = 11.
    return {itemRect.right() - kPadding - kButtonSize, itemRect.center().y() - kButtonSize / 2, kButtonSize,
            kButtonSize};
}

QSize SavedCalculationDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& /*index*/) const {
    // Every row is kRowHeight tall and as wide as the view offers.
    return {option.rect.width(), kRowHeight};
}

void SavedCalculationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    painter->save();
    const QRect rect = option.rect;
    // Even row indices are painted white and odd ones in the alternate colour.
    painter->fillRect(rect, QColor(index.row() % 2 == 0 ? AppTheme::kWhite : AppTheme::kAlternateRow));
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QColor(AppTheme::kBrandBlue));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }

    const QRect button = deleteButtonRect(rect);
    // In the 400-wide row above, the date starts at 367 - 8 - 110 = 249 and the totals at 249 - 8
    // - 150 = 91, which leaves the text 91 - 8 - 8 = 75 pixels from x 8.
    const QRect date(button.left() - kPadding - kDateWidth, rect.top(), kDateWidth, rect.height());
    const QRect totals(date.left() - kPadding - kTotalsWidth, rect.top(), kTotalsWidth, rect.height());
    const int textLeft = rect.left() + kPadding;
    const int textWidth = totals.left() - kPadding - textLeft;
    const QString description = index.data(SavedCalculationModel::DescriptionRole).toString();
    // With a description, the label line and the description line sit just above and below the
    // centre; without one, the label's single line is centred.
    const int top = rect.center().y() - (description.isEmpty() ? kLineHeight / 2 : kLineHeight);

    const QFont labelFont = AppTheme::uiFont(12, true);
    painter->setFont(labelFont);
    painter->setPen(QColor(AppTheme::kBlack));
    painter->drawText(QRect(textLeft, top, textWidth, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(labelFont).elidedText(index.data().toString(), Qt::ElideRight, textWidth));
    const QFont smallFont = AppTheme::uiFont(11);
    painter->setFont(smallFont);
    painter->setPen(QColor(AppTheme::kSecondaryText));
    if (!description.isEmpty()) {
        // One line of it: the summary dialog shows the whole text.
        const QString firstLine = description.section(QLatin1Char('\n'), 0, 0);
        painter->drawText(QRect(textLeft, top + kLineHeight, textWidth, kLineHeight),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(smallFont).elidedText(firstLine, Qt::ElideRight, textWidth));
    }

    painter->setFont(AppTheme::monospaceFont(11));
    painter->setPen(QColor(AppTheme::kBlack));
    // The monthly and annual lines straddle the row's centre whether or not there is a
    // description.
    const int totalsTop = rect.center().y() - kLineHeight;
    painter->drawText(QRect(totals.left(), totalsTop, kTotalsWidth, kLineHeight),
                      Qt::AlignRight | Qt::AlignVCenter,
                      index.data(SavedCalculationModel::MonthlyRole).toString());
    painter->drawText(QRect(totals.left(), totalsTop + kLineHeight, kTotalsWidth, kLineHeight),
                      Qt::AlignRight | Qt::AlignVCenter,
                      index.data(SavedCalculationModel::AnnualRole).toString());

    painter->setFont(smallFont);
    painter->setPen(QColor(AppTheme::kSecondaryText));
    painter->drawText(date, Qt::AlignRight | Qt::AlignVCenter,
                      index.data(SavedCalculationModel::SavedAtRole).toString());

    // QRect::center rounds down on even sizes, so the offset is 7 rather than 8: the 24-wide
    // button starting at 367 has centre 378, and the icon then spans 371 to 386, centred in 367 to
    // 390.
    const QRect icon(button.center() - QPoint(kIconSize / 2 - 1, kIconSize / 2 - 1),
                     QSize(kIconSize, kIconSize));
    painter->drawPixmap(icon, icons::tinted(icons::trashOutline(), kIconSize, QColor(AppTheme::kError)));
    // Restoring undoes the font and pen changes, so the next item painted starts from the
    // painter's earlier state.
    painter->restore();
}

} // namespace vexlow
