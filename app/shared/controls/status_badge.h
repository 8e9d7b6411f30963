#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace vexlow {

struct BadgeLook {
    QString text;
    QColor colour;
};

// Text and colour of a status: the status in capitals on the colour its meaning carries.
BadgeLook statusBadgeLook(const QString& status);

// Paints the badge of `status` with its top-left corner at `topLeft`, for item delegates that cannot
// hold a widget; statusBadgeHeight() is its height.
void paintStatusBadge(QPainter* painter, const QPoint& topLeft, const QString& status);
int statusBadgeHeight();

// Small filled label for a status such as "active", "expired" or "on_hold".
class StatusBadge final : public QWidget {
    Q_OBJECT

public:
    explicit StatusBadge(const QString& status, QWidget* parent = nullptr);

    void setStatus(const QString& status);
    QString text() const { return m_look.text; }
    QColor colour() const { return m_look.colour; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BadgeLook m_look;
};

} // namespace vexlow
