/*
 * Paints a list of alerts as wrapping chips inside one widget and gives them mouse, keyboard,
 * tooltip and assistive-focus behaviour. textWidths measures each alert's text once per font and
 * caches it. rects lays the chips out through arrange for the current width and lays them out
 * again only when the width or the measurements change. Painting, hit-testing and tooltips all
 * index m_rects after calling rects(), so that call must come first. m_current holds the
 * keyboard's chip, and activate hands a chip's employee id to openEmployee or its target to
 * navigate.
 */
#include "features/dashboard/alert_chips_view.h"

#include "features/dashboard/alerts_panel.h"
#include "features/dashboard/dashboard_icons.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace vexlow {
namespace {

constexpr int kIconSize = 14;
constexpr int kGap = 6; // between chips, across and down
constexpr int kPaddingLeft = 6;
constexpr int kPaddingRight = 8;
constexpr int kPaddingVertical = 3;
constexpr int kIconTextGap = 5;
// Share of the alert colour kept in a chip's face: each channel moves 8% of the way from white
// toward it, so 0 becomes 234 and 200 becomes 250.
constexpr double kTintShare = 0.08;

// Check, and any kind not listed here, fall through to the check icon.
QPixmap iconOf(Alert::Icon icon, const QColor& colour) {
    switch (icon) {
    case Alert::Icon::Warning:
        return dashboard_icons::warning(kIconSize, colour);
    case Alert::Icon::Cake:
        return dashboard_icons::cake(kIconSize, colour);
    case Alert::Icon::Check:
        break;
    }
    return dashboard_icons::check(kIconSize, colour);
}

// The colour laid thinly over white, for the chip's face.
QColor tintOf(const QColor& colour) {
    const auto mix = [](int channel) { return static_cast<int>(255 - (255 - channel) * kTintShare); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// Everything a chip needs besides its text: a 1-pixel border on each side, both paddings, the icon
// and the gap after it, 1+6+14+5+8+1 = 35 pixels.
int chromeWidth() {
    return 1 + kPaddingLeft + kIconSize + kIconTextGap + kPaddingRight + 1;
}

} // namespace

// Focus is taken only when some chip is clickable; with none, nextClickable(-1, 1) returns -1. The
// height-for-width policy makes layouts ask heightForWidth for the wrapped height.
AlertChipsView::AlertChipsView(QList<Alert> alerts, std::function<void(int)> navigate,
                               std::function<void(qint64)> openEmployee, QWidget* parent)
    : QWidget(parent), m_alerts(std::move(alerts)), m_navigate(std::move(navigate)),
      m_openEmployee(std::move(openEmployee)) {
    setObjectName(QStringLiteral("alert-chips"));
    setAccessibleName(QStringLiteral("Alerts"));
    setMouseTracking(true);
    if (nextClickable(-1, 1) >= 0)
        setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QList<QRect> AlertChipsView::arrange(int width) const {
    const int chipHeight = this->chipHeight();
    // The width used is never less than a chip holding just "…", so even a very narrow widget
    // leaves room for the ellipsis.
    const int available =
        std::max(width, chromeWidth() + fontMetrics().horizontalAdvance(QStringLiteral("…")));
    QList<QRect> rects;
    int x = 0;
    int y = 0;
    for (const int textWidth : textWidths()) {
        const int chipWidth = std::min(chromeWidth() + textWidth, available);
        // Wraps only when the chip is not first on its line, so a chip capped at the full width
        // starts a new line instead of leaving an empty line before it. Example at 200 wide: chips
        // of 120 and 100 give x = 0 then 126, and 126 + 100 > 200 moves the second chip down by
        // chipHeight + 6.
        if (x > 0 && x + chipWidth > available) {
            x = 0;
            y += chipHeight + kGap;
        }
        rects.append(QRect(x, y, chipWidth, chipHeight));
        x += chipWidth + kGap;
    }
    return rects;
}

// The taller of icon and text line, plus padding above and below and a 1-pixel border each side; a
// 16-pixel font line gives 16 + 6 + 2 = 24.
int AlertChipsView::chipHeight() const {
    return std::max(kIconSize, fontMetrics().height()) + 2 * kPaddingVertical + 2;
}

int AlertChipsView::heightForWidth(int width) const {
    const QList<QRect> rects = arrange(width);
    // QRect::bottom is inclusive, hence + 1; with no alerts the height is 0.
    return rects.isEmpty() ? 0 : rects.last().bottom() + 1;
}

QSize AlertChipsView::sizeHint() const {
    // Asks for at least 300 pixels even before the widget has been given a width.
    const int width = std::max(this->width(), 300);
    return {width, heightForWidth(width)};
}

// One chip's size: the height at any width comes from heightForWidth, and a minimum of every chip on a
// line of its own would make the page around it that tall.
QSize AlertChipsView::minimumSizeHint() const {
    return {chromeWidth(), chipHeight()};
}

// Measured again only when the font changes (the style sheet sets it when the widget is polished).
const QList<int>& AlertChipsView::textWidths() const {
    // Measured again when the font differs from the one last measured, or when the cache does not
    // hold one width per alert.
    if (m_textWidths.size() != m_alerts.size() || m_measuredFont != font()) {
        m_textWidths.clear();
        // Rounded up, with a pixel to spare: a text given exactly its rounded width is shortened.
        const QFontMetricsF metrics(font());
        for (const Alert& alert : m_alerts)
            m_textWidths.append(static_cast<int>(std::ceil(metrics.horizontalAdvance(alert.text))) + 1);
        m_measuredFont = font();
        // Forces rects() to lay the chips out again with the new widths.
        m_rectsWidth = -1;
    }
    return m_textWidths;
}

const QList<QRect>& AlertChipsView::rects() const {
    // Called first so that a font change resets m_rectsWidth before the width is compared.
    textWidths();
    if (m_rectsWidth != width()) {
        m_rects = arrange(width());
        m_rectsWidth = width();
    }
    return m_rects;
}

void AlertChipsView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int chip = 0; chip < rects().size(); ++chip) {
        // Only chips touching the exposed area are drawn, which keeps repaints cheap with hundreds
        // of chips.
        if (m_rects[chip].intersects(event->rect()))
            paintChip(painter, chip);
    }
}

void AlertChipsView::paintChip(QPainter& painter, int chip) const {
    const Alert& alert = m_alerts[chip];
    const QColor colour = alertColour(alert.kind);
    const QRect box = m_rects[chip];
    painter.fillRect(box, tintOf(colour));
    painter.setPen(colour);
    // Shrunk by one so the 1-pixel outline falls inside the chip's box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QRect inner =
        box.adjusted(1 + kPaddingLeft, 1 + kPaddingVertical, -1 - kPaddingRight, -1 - kPaddingVertical);
    const QPixmap icon = iconOf(alert.icon, colour);
    painter.drawPixmap(inner.left(), inner.top() + (inner.height() - kIconSize) / 2, icon);
    const QRect textBox = inner.adjusted(kIconSize + kIconTextGap, 0, 0, 0);
    // Text is elided only when the chip was capped at the available width, since an uncapped chip
    // gives the text its measured width.
    const QString text = fontMetrics().elidedText(alert.text, Qt::ElideRight, textBox.width());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    // The focus frame marks the keyboard's chip only while the widget has focus, inset by 2 pixels
    // inside the border.
    if (chip == m_current && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = box.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

int AlertChipsView::chipAt(const QPoint& point) const {
    for (int chip = 0; chip < rects().size(); ++chip) {
        if (m_rects[chip].contains(point))
            return chip;
    }
    return -1;
}

bool AlertChipsView::event(QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // On gaining or losing focus with no current chip, the keyboard is put on the first
        // clickable one.
        if (m_current < 0)
            m_current = nextClickable(-1, 1);
        update(); // the focus mark comes and goes
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                this, [this] { accessibility::partFocused(this, m_current); }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int chip = chipAt(help->pos());
        // A tip shows only when the chip's natural width exceeds its laid-out width, that is when
        // its text was shortened. The event is always taken so no other tip appears.
        if (chip >= 0 && chromeWidth() + textWidths()[chip] > m_rects[chip].width())
            QToolTip::showText(help->globalPos(), m_alerts[chip].text, this, m_rects[chip]);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void AlertChipsView::mouseMoveEvent(QMouseEvent* event) {
    setCursor(isClickable(chipAt(event->position().toPoint())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void AlertChipsView::mouseReleaseEvent(QMouseEvent* event) {
    const int chip = chipAt(event->position().toPoint());
    // A left release over a clickable chip makes it current and activates it; anything else goes
    // to QWidget.
    if (event->button() == Qt::LeftButton && isClickable(chip)) {
        m_current = chip;
        activate(chip);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// Walks from the chip after `from` in the direction of `step`. With clickable chips 0 and 2, from
// 0 and step 1 gives 2, and from 2 gives 2 again, so at either end the keyboard stays where it is.
int AlertChipsView::nextClickable(int from, int step) const {
    for (int chip = from + step; chip >= 0 && chip < m_alerts.size(); chip += step) {
        if (isClickable(chip))
            return chip;
    }
    return from;
}

void AlertChipsView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveTo(nextClickable(m_current, 1));
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        // With no current chip, Left and Up go to the first clickable chip, because walking back
        // from -1 would stop at once.
        moveTo(m_current < 0 ? nextClickable(-1, 1) : nextClickable(m_current, -1));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With no usable current chip, Enter or Space falls back to the first clickable one; if
        // none exists, nothing happens.
        if (!isClickable(m_current))
            m_current = nextClickable(-1, 1);
        if (isClickable(m_current))
            activate(m_current);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void AlertChipsView::moveTo(int chip) {
    m_current = chip;
    update();
    accessibility::partFocused(this, chip);
}

void AlertChipsView::pressPart(int part) {
    if (isClickable(part))
        activate(part);
}

// Every caller checks isClickable first, so when there is no employee id the target is present. An
// employee id wins over a target, and an empty callback is skipped.
void AlertChipsView::activate(int chip) {
    update();
    const Alert& alert = m_alerts[chip];
    if (alert.employeeId) {
        if (m_openEmployee)
            m_openEmployee(*alert.employeeId);
    } else if (m_navigate) {
        m_navigate(*alert.target);
    }
}

} // namespace vexlow
