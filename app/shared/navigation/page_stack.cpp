/*
 * Holds full-window pages in a QStackedWidget whose last widget is the one shown; closing a page
 * closes every page above it too. Close callbacks are stored per page in m_onClosed and taken out
 * as each page goes, so each runs at most once.
 */
#include "shared/navigation/page_stack.h"

namespace vexlow {

PageStack::PageStack(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("page-stack"));
}

void PageStack::push(QWidget* page, std::function<void()> onClosed) {
    if (onClosed)
        m_onClosed.insert(page, std::move(onClosed));
    setCurrentIndex(addWidget(page));
    page->setFocus(Qt::OtherFocusReason);
}

void PageStack::closePage(QWidget* page) {
    const int index = indexOf(page);
    if (index < 0)
        return;
    // Pages close from the top down, callbacks included. With pages 0 to 3, closing page 1 removes
    // 3, then 2, then 1.
    for (int i = count() - 1; i >= index; --i) {
        QWidget* closing = widget(i);
        removeWidget(closing);
        closing->hide();
        // Deleted later, so a page that closes itself from its own slot is not destroyed while
        // that slot is still running.
        closing->deleteLater();
        if (const auto callback = m_onClosed.take(closing))
            callback();
    }
    if (QWidget* below = currentWidget())
        below->setFocus(Qt::OtherFocusReason);
}

PageStack* PageStack::of(const QWidget* widget) {
    // The search starts at the parent, so a PageStack passed in itself is not taken as its own
    // stack.
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (auto* stack = qobject_cast<PageStack*>(parent))
            return stack;
    return nullptr;
}

void PageStack::close(QWidget* widget) {
    PageStack* stack = of(widget);
    if (!stack)
        return;
    // Find the page of the stack that contains `widget`.
    QWidget* page = widget;
    // Walks up until it reaches the direct child of the stack, which is the page itself.
    while (page && page->parentWidget() != stack)
        page = page->parentWidget();
    if (page)
        stack->closePage(page);
}

} // namespace vexlow
