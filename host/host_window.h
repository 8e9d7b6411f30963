#pragma once

#include <QPointer>
#include <QWidget>

namespace vexlow::host {

// The one top-level window: owns the frame, its placement and the embedded application view.
class HostWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HostWindow)

public:
    explicit HostWindow(const QString& title);

    // Embeds the application's view as the only content, filling the client area.
    void setContent(QWidget* content);
    // Sizes the window for the primary screen's DPI and centres it on its available area.
    void placeOnPrimaryScreen();
    // Shows the window (restoring it when minimised), raises it and gives it the keyboard.
    void bringToFront();

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QWidget> m_content;
};

} // namespace vexlow::host
