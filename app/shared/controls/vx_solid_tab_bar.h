#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QStackedWidget;

namespace vexlow {

// Strip of solid tabs that drives a stacked widget: clicking a tab moves the stack to that page, and the
// strip follows whenever the stack's page changes, whoever changed it.
class VxSolidTabBar final : public QWidget {
    Q_OBJECT

public:
    explicit VxSolidTabBar(const QStringList& labels, QStackedWidget* controller = nullptr,
                           QWidget* parent = nullptr);

    // Follows `controller` from now on and no longer the previous one; null detaches.
    void setController(QStackedWidget* controller);
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // Gives the keyboard focus to the selected tab.
    void focusCurrent();

signals:
    void currentChanged(int index);

private:
    void showCurrent(int index);
    // Moves to the next tab (step 1) or the previous (-1), round the ends, and puts the focus on it.
    void turn(int step);

    QButtonGroup* m_buttons;
    QPointer<QStackedWidget> m_controller;
    QMetaObject::Connection m_subscription;
    int m_current = 0;
};

} // namespace vexlow
