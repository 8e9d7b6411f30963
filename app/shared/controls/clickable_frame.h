#pragma once

#include <QFrame>

namespace vexlow {

// A dashboard piece that acts as one button: a click, Enter or Space on it emits clicked(). Only a frame
// that leads somewhere takes the focus and shows the hand pointer.
class ClickableFrame final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableFrame)

public:
    explicit ClickableFrame(bool clickable, QWidget* parent = nullptr);

    bool isClickable() const { return m_clickable; }
    // What a click does (assistive technology presses it so).
    void press();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_clickable;
};

} // namespace vexlow
