#pragma once

#include <QHash>
#include <QStackedWidget>
#include <functional>

namespace vexlow {

// Full-window pages over the main window: the shell at the bottom, wizards, detail screens and the
// settings page above it. A page closes itself with PageStack::close(this).
class PageStack final : public QStackedWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageStack)

public:
    explicit PageStack(QWidget* parent = nullptr);

    // Shows `page` on top; `onClosed` runs after it has been closed.
    void push(QWidget* page, std::function<void()> onClosed = {});
    // Removes `page` (and anything above it), shows what lies below and runs its callback.
    void closePage(QWidget* page);

    // The stack that holds `widget`, if any.
    static PageStack* of(const QWidget* widget);
    // Closes the page that contains `widget`.
    static void close(QWidget* widget);

private:
    QHash<QWidget*, std::function<void()>> m_onClosed;
};

} // namespace vexlow
