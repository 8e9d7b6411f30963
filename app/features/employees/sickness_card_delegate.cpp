/*
 * Paints each sickness record as a bordered card with a bold title, a subtitle, a capped number of
 * note lines and Edit and Delete icon buttons at the right. The geometry helpers (cardRect,
 * buttonRect, buttonRects, buttonAt) give the rectangles that painting, sizing, hover and tooltips
 * all share. Mouse moves over an item record the card and button under the pointer, leaving the
 * viewport clears them, and each change repaints. Clicks are left to the list.
 */
#include "features/employees/sickness_card_delegate.h"

#include "features/employees/sickness_list_model.h"
#include "shared/controls/card_list.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace vexlow {
namespace {

constexpr int kPadding = 8;
// Space below each card, inside its item, so cards line up with the panels above the list.
constexpr int kCardGap = 6;
constexpr int kLineGap = 2;
constexpr int kButtonGap = 4;
constexpr int kButtonIconSize = 16;
constexpr int kTitlePixels = 12;
constexpr int kTextPixels = 11;

QFont titleFont() {
    return AppTheme::uiFont(kTitlePixels, true);
}

QFont textFont() {
    return AppTheme::uiFont(kTextPixels);
}

// At most kMaxNoteLines lines; the last one shown ends in "…" when more were cut.
QStringList noteLines(const QString& notes) {
    // Without this check, splitting an empty string would give one blank line, and sizeHint would
    // reserve room for it.
    if (notes.isEmpty())
        return {};
    QStringList lines = notes.split(QLatin1Char('\n'));
    // With a limit of 3, a five-line note keeps its first three lines and the third gains "…".
    if (lines.size() > SicknessCardDelegate::kMaxNoteLines) {
        lines = lines.mid(0, SicknessCardDelegate::kMaxNoteLines);
        lines.last() += QStringLiteral("…");
    }
    return lines;
}

QString tooltipOf(SicknessCardDelegate::CardButton button) {
    return button == SicknessCardDelegate::CardButton::Edit ? QStringLiteral("Edit sickness record")
                                                            : QStringLiteral("Delete sickness record");
}

QIcon iconOf(SicknessCardDelegate::CardButton button) {
    using CardButton = SicknessCardDelegate::CardButton;
    static const QIcon edit(
        icons::tinted(icons::editOutline(), kButtonIconSize, QColor(AppTheme::kBrandBlue)));
    static const QIcon remove(
        icons::tinted(icons::trashOutline(), kButtonIconSize, QColor(AppTheme::kError)));
    return button == CardButton::Edit ? edit : remove;
}

} // namespace

SicknessCardDelegate::SicknessCardDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view), m_view(view) {
    // Mouse tracking delivers moves with no button pressed, so editorEvent sees hovers. The
    // viewport filter catches Leave, which no item event reports.
    view->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
}

bool SicknessCardDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave)
        setHovered({}, std::nullopt);
    return QStyledItemDelegate::eventFilter(watched, event);
}

void SicknessCardDelegate::setHovered(const QModelIndex& card, std::optional<CardButton> button) {
    // Mouse moves arrive constantly, so the repaint runs only when the hovered card or button
    // actually changes.
    if (m_hoveredCard == QPersistentModelIndex(card) && m_hoveredButton == button)
        return;
    m_hoveredCard = card;
    m_hoveredButton = button;
    m_view->viewport()->update();
}

QRect SicknessCardDelegate::cardRect(const QRect& itemRect) {
    // Keeps kCardGap pixels free below the card. It also trims one pixel right and bottom so the
    // outline drawn by drawRect stays inside the item.
    return itemRect.adjusted(0, 0, -1, -1 - kCardGap);
}

QRect SicknessCardDelegate::buttonRect(const QRect& itemRect, CardButton button) {
    const QRect card = cardRect(itemRect);
    // Delete sits kPadding from the card's right edge, and Edit sits one button plus kButtonGap
    // further left. For example, with the right edge at 299 and a button size of 24, Delete spans
    // 268–291 and Edit 240–263, each centred vertically.
    const int right = card.right() - kPadding - (button == CardButton::Edit ? kButtonSize + kButtonGap : 0);
    const int top = card.top() + (card.height() - kButtonSize) / 2;
    return QRect(right - kButtonSize + 1, top, kButtonSize, kButtonSize);
}

QStringList SicknessCardDelegate::buttonNames() {
    return {tooltipOf(CardButton::Edit), tooltipOf(CardButton::Delete)};
}

QList<QRect> SicknessCardDelegate::buttonRects(const QRect& itemRect) {
    return {buttonRect(itemRect, CardButton::Edit), buttonRect(itemRect, CardButton::Delete)};
}

std::optional<SicknessCardDelegate::CardButton> SicknessCardDelegate::buttonAt(const QRect& itemRect,
                                                                               const QPoint& position) {
    const std::optional<int> button = CardList::buttonAt(buttonRects(itemRect), position);
    // The index follows buttonRects' order, Edit then Delete, and is cast straight to CardButton,
    // so that order and the enum's order must agree.
    return button ? std::optional(static_cast<CardButton>(*button)) : std::nullopt;
}

void SicknessCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    painter->save();
    const QRect card = cardRect(option.rect);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    painter->fillRect(card, QColor(AppTheme::kWhite));
    painter->setPen(QColor(focused ? AppTheme::kBrandBlue : AppTheme::kBorderGrey));
    painter->drawRect(card);

    const int textLeft = card.left() + kPadding + 2;
    // Text ends kPadding before the Edit button, the leftmost of the two. Subtitle and note lines
    // are elided to that width.
    const int textWidth = buttonRect(option.rect, CardButton::Edit).left() - kPadding - textLeft;
    int y = card.top() + kPadding;
    painter->setFont(titleFont());
    painter->setPen(QColor(AppTheme::kBlack));
    const QFontMetrics titleMetrics(titleFont());
    painter->drawText(QRect(textLeft, y, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    y += titleMetrics.height() + kLineGap;

    painter->setFont(textFont());
    painter->setPen(QColor(AppTheme::kSecondaryText));
    const QFontMetrics textMetrics(textFont());
    QStringList lines{index.data(SicknessListModel::SubtitleRole).toString()};
    lines += noteLines(index.data(SicknessListModel::NotesRole).toString());
    for (const QString& line : lines) {
        painter->drawText(QRect(textLeft, y, textWidth, textMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          textMetrics.elidedText(line, Qt::ElideRight, textWidth));
        y += textMetrics.height() + kLineGap;
    }
    paintButton(painter, option.rect, index, CardButton::Edit);
    paintButton(painter, option.rect, index, CardButton::Delete);
    painter->restore();
}

void SicknessCardDelegate::paintButton(QPainter* painter, const QRect& itemRect, const QModelIndex& index,
                                       CardButton button) const {
    const QRect area = buttonRect(itemRect, button);
    if (m_hoveredCard == index && m_hoveredButton == button) {
        painter->fillRect(area, QColor(AppTheme::kFrameGrey));
        painter->setPen(QColor(AppTheme::kBorderGrey));
        painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
    const QRect icon(area.center() - QPoint(kButtonIconSize / 2 - 1, kButtonIconSize / 2 - 1),
                     QSize(kButtonIconSize, kButtonIconSize));
    iconOf(button).paint(painter, icon);
}

QSize SicknessCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The height must count the lines paint draws: the subtitle plus noteLines. For example, a
    // title 15 pixels high, text 13 high and two note lines give 15 + 3×(13+2) = 60, then 60 + 16
    // + 6 = 82. The button size sets a floor, and kCardGap is added back because cardRect removes
    // it.
    const int lines =
        1 + static_cast<int>(noteLines(index.data(SicknessListModel::NotesRole).toString()).size());
    const int textHeight =
        QFontMetrics(titleFont()).height() + lines * (QFontMetrics(textFont()).height() + kLineGap);
    const int height = qMax(textHeight, kButtonSize) + 2 * kPadding + kCardGap;
    return QSize(option.rect.width(), height);
}

bool SicknessCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Clicks on the buttons go to the list's CardList; here only the hover look follows the mouse.
    if (event->type() == QEvent::MouseMove)
        setHovered(index, buttonAt(option.rect, static_cast<QMouseEvent*>(event)->position().toPoint()));
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool SicknessCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip) {
        // Over a button, this shows that button's own tooltip and reports the event handled.
        // Elsewhere it hides any tooltip before the default handling runs.
        if (const std::optional<CardButton> button = buttonAt(option.rect, event->pos())) {
            QToolTip::showText(event->globalPos(), tooltipOf(*button), view->viewport());
            return true;
        }
        QToolTip::hideText();
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace vexlow
