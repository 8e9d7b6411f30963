#pragma once

#include <QPushButton>
#include <QTimer>

namespace vexlow {

// A push button that shows a small spinning indicator in place of its label and icon while busy. Its
// size does not change, so the row around it stays put; what a click does while busy is the owner's call.
class BusyButton final : public QPushButton {
    Q_OBJECT

public:
    explicit BusyButton(const QString& label, QWidget* parent = nullptr);

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawSpinner(QPainter& painter) const;

    QTimer m_timer;
    int m_angle = 0;
    bool m_busy = false;
};

} // namespace vexlow
