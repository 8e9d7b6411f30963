#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace vexlow {

// The window's transient message: a dark blue bar floating over the bottom of the content, with an
// optional "Open" link and a close button. A new message replaces the one shown and restarts the timer.
class NoticeBar final : public QWidget {
    Q_OBJECT

public:
    // How long a notice stays: a confirmation, a wizard step's hint, the usual message or error, a saved
    // document (with time to press "Open"), and a failure with a longer text to read.
    static constexpr int kShortMs = 2000;
    static constexpr int kStepMs = 3000;
    static constexpr int kStandardMs = 4000;
    static constexpr int kDocumentMs = 5000;
    static constexpr int kLongMs = 8000;

    // The bar of `widget`'s window, created on first use: one per window.
    static NoticeBar* of(QWidget* widget);

    explicit NoticeBar(QWidget* window);

    using QWidget::show;
    // Shows `text` for `durationMs` (0 keeps it until closed); `openAction` adds the "Open" link.
    void show(const QString& text, int durationMs, std::function<void()> openAction = {});
    void dismiss();
    QString text() const { return m_fullText; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void elideText();

    QLabel* m_text;
    QPushButton* m_open;
    QToolButton* m_close;
    QTimer m_timer;
    QString m_fullText;
    std::function<void()> m_openAction;
};

} // namespace vexlow
