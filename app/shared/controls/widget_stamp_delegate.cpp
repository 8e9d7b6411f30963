/*
 * Paints item view cells by rendering one shared widget into cached pixmaps. paint draws the plain
 * cell background, then fetches a picture for the cell's text and places it by the alignment
 * inside padded bounds; sizeHint uses the same picture at ratio 1. picture keys its cache by text
 * and pixel ratio, so each distinct text is rendered once per ratio, and the cache only grows.
 */
#include "shared/controls/widget_stamp_delegate.h"

#include "shared/controls/status_badge.h"
#include "shared/theme/app_theme.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPushButton>

namespace vexlow {
namespace {

constexpr int kStampPadding = 4;

} // namespace

void paintCellBackground(QPainter* painter, QStyleOptionViewItem option) {
    // Clearing text and icon leaves the style drawing only the background, selection and focus
    // state.
    option.text.clear();
    option.icon = QIcon();
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);
}

WidgetStampDelegate::WidgetStampDelegate(std::unique_ptr<QWidget> stamp, Prepare prepare,
                                         Qt::Alignment alignment, QObject* parent)
    : QStyledItemDelegate(parent), m_stamp(std::move(stamp)), m_prepare(std::move(prepare)),
      m_alignment(alignment) {}

WidgetStampDelegate::~WidgetStampDelegate() = default;

void WidgetStampDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    paintCellBackground(painter, cell);
    const QPixmap image = picture(index.data().toString(), painter->device()->devicePixelRatioF());
    const QRect area = cell.rect.adjusted(kStampPadding, 0, -kStampPadding, 0);
    // deviceIndependentSize divides out the ratio, so alignment works in logical pixels.
    const QSize size = image.deviceIndependentSize().toSize();
    painter->drawPixmap(QStyle::alignedRect(cell.direction, m_alignment, size, area).topLeft(), image);
}

QSize WidgetStampDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const {
    return picture(index.data().toString(), 1).size() + QSize(2 * kStampPadding, 0);
}

QPixmap WidgetStampDelegate::picture(const QString& text, qreal ratio) const {
    // The ratio is part of the key, so one text shown at ratios 1 and 2 is rendered twice.
    const QString key = text + QLatin1Char('@') + QString::number(ratio);
    const auto cached = m_pictures.constFind(key);
    if (cached != m_pictures.constEnd())
        return *cached;
    // The shared stamp is re-prepared and resized to its hint for every new text.
    m_prepare(text);
    m_stamp->ensurePolished();
    m_stamp->resize(m_stamp->sizeHint());
    // A 60×20 stamp at ratio 2 gives a 120×40 pixmap that still draws at 60×20 logical pixels.
    QPixmap image(m_stamp->size() * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    m_stamp->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    m_pictures.insert(key, image);
    return image;
}

WidgetStampDelegate* statusBadgeDelegate(QObject* parent) {
    auto badge = std::make_unique<StatusBadge>(QString());
    // The raw pointer stays valid in the lambda because the delegate owns the badge for as long as
    // it keeps the lambda.
    StatusBadge* stamp = badge.get();
    return new WidgetStampDelegate(
        std::move(badge), [stamp](const QString& text) { stamp->setStatus(text); },
        Qt::AlignLeft | Qt::AlignVCenter, parent);
}

WidgetStampDelegate* textButtonDelegate(QObject* parent) {
    auto button = std::make_unique<QPushButton>();
    QPushButton* stamp = button.get();
    AppTheme::setButtonKind(stamp, AppTheme::ButtonKind::Text);
    return new WidgetStampDelegate(
        std::move(button), [stamp](const QString& text) { stamp->setText(text); }, Qt::AlignCenter, parent);
}

} // namespace vexlow
