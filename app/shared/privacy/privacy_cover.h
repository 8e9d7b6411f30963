#pragma once

#include <functional>

#include <QWidget>

class QLabel;
class QPushButton;

namespace vexlow {

// The opaque navy layer with the eye-off icon, the title and either the hint or the "OPEN" button. It fills
// its parent and keeps every key to itself, so nothing underneath (a dialog's Escape, Tab into its
// fields) reacts while it is up.
class PrivacyCover final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrivacyCover)

public:
    explicit PrivacyCover(QWidget* parent);

    void setOpenShown(bool shown);
    // Focuses the "OPEN" button when shown, else the cover itself.
    void takeFocus(Qt::FocusReason reason);
    QPushButton* openButton() const { return m_open; }
    // Fades the cover in; `shown` runs once it is fully opaque.
    void fadeIn(std::function<void()> shown);

signals:
    void openClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Enter or Return on the shown button (which a plain push button ignores) opens, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QLabel* m_hint;
    QPushButton* m_open;
};

} // namespace vexlow
