#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace vexlow {

class PrivacyCover;

// Wraps the window's pages and, after a spell without pointer or keyboard activity, lays an opaque
// cover over them and over every other window of the application (dialogs, file choosers). Not a lock:
// the first activity shows "OPEN" on every cover, and any of them removes them all and gives each
// window its focus back.
class PrivacyScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrivacyScreen)

public:
    PrivacyScreen(QWidget* content, QWidget* parent = nullptr);
    ~PrivacyScreen() override;

    // A timeout of zero switches the cover off. Any change starts a fresh full-length wait.
    void setTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds timeout() const { return m_timeout; }

    bool isCovered() const { return m_covered; }
    bool isOpenShown() const { return m_openShown; }
    QWidget* content() const { return m_content; }

    // Runs the cover step at once (as the timer would).
    void cover();
    // What the "OPEN" button does.
    void open();
    // The application came back to the foreground.
    void handleResume();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A window of its own (a dialog, a file chooser) with the cover laid over it.
    struct CoveredWindow {
        QPointer<PrivacyCover> cover;
        QPointer<QWidget> focus; // what had the window's focus before the cover
    };

    bool isEnabledCover() const { return m_timeout.count() > 0; }
    void restartTimer();
    void noteActivity();
    bool handleKey(QEvent* event);
    bool focusIsInsideACover() const;
    bool needsOwnCover(const QWidget* topLevel) const;
    void coverWindow(QWidget* topLevel);
    void keepCoveredWindowsEnabled();
    bool isDisabledOnlyByTheCover(const QWidget* topLevel) const;
    void removeCovers();
    void focusCoversAfterFrame();

    QWidget* m_content;
    PrivacyCover* m_cover;
    QList<CoveredWindow> m_windowCovers;
    QTimer m_timer;
    QElapsedTimer m_sinceActivity;
    std::chrono::milliseconds m_timeout{0};
    QPointer<QWidget> m_rememberedFocus;
    bool m_covered = false;
    bool m_openShown = false;
};

} // namespace vexlow
