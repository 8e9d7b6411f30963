#pragma once

#include "core/reporting/dashboard_alerts.h"
#include "shared/accessibility/painted_parts.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

namespace vexlow {

// The alert chips, flowing left to right and wrapping, drawn by one widget: a large company can have
// hundreds of birthdays in a month, and a widget per chip made the dashboard take seconds to appear.
// A chip with a target is clicked, or chosen with the arrow keys and Enter or Space, to hand the target
// to `navigate`, and a chip for an employee to hand the employee's id to `openEmployee`; a chip too wide for
// the panel is shortened with "…" and shows its whole text as a tip. Assistive technology sees each chip
// as an object: a button when it opens something, else a text.
class AlertChipsView final : public QWidget, public PaintedParts {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertChipsView)

public:
    AlertChipsView(QList<Alert> alerts, std::function<void(int index)> navigate,
                   std::function<void(qint64 employeeId)> openEmployee = {}, QWidget* parent = nullptr);

    int chipCount() const { return static_cast<int>(m_alerts.size()); }
    QString chipText(int chip) const { return m_alerts.value(chip).text; }
    // Where the chip is drawn at the current width.
    QRect chipRect(int chip) const { return rects().value(chip); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int partCount() const override { return chipCount(); }
    QString partName(int part) const override { return chipText(part); }
    bool isPartPressable(int part) const override { return isClickable(part); }
    QRect partRect(int part) const override { return chipRect(part); }
    void pressPart(int part) override;
    int focusedPart() const override { return m_current; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The chips' places when laid out at `width`; the last entry's bottom is the height used.
    QList<QRect> arrange(int width) const;
    // The places at the current width, worked out again when the width has changed.
    const QList<QRect>& rects() const;
    const QList<int>& textWidths() const;
    int chipAt(const QPoint& point) const;
    int chipHeight() const;
    bool isClickable(int chip) const {
        return chip >= 0 && (m_alerts.value(chip).target || m_alerts.value(chip).employeeId);
    }
    // The next clickable chip after `from` in the direction of `step`, or `from` when there is none.
    int nextClickable(int from, int step) const;
    void activate(int chip);
    void moveTo(int chip);
    void paintChip(QPainter& painter, int chip) const;

    QList<Alert> m_alerts;
    std::function<void(int)> m_navigate;
    std::function<void(qint64)> m_openEmployee;
    mutable QList<int> m_textWidths; // layout runs on every width change; measuring is kept apart
    mutable QFont m_measuredFont;
    mutable QList<QRect> m_rects;
    mutable int m_rectsWidth = -1;
    int m_current = -1; // the chip the keyboard is on
};

} // namespace vexlow
