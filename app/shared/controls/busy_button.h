#pragma once

#include <QPushButton>
#include <QTimer>

namespace vexlow {

// A push button that shows a small spinning indicator while busy: in place of its label and icon, or,
// for a button whose busy label says what is happening, in place of its icon only. Its size does not
// change, so the row around it stays put; what a click does while busy is the owner's call.
class BusyButton final : public QPushButton {
    Q_OBJECT

public:
    enum class SpinnerPlace { Label, Icon };

    explicit BusyButton(const QString& label, SpinnerPlace place = SpinnerPlace::Label,
                        QWidget* parent = nullptr);

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap spinnerIcon() const;
    void drawSpinner(QPainter& painter, const QPointF& centre) const;

    QTimer m_timer;
    SpinnerPlace m_place;
    int m_angle = 0;
    bool m_busy = false;
};

} // namespace vexlow
