#pragma once

#include <QAbstractButton>
#include <QIcon>

namespace vexlow {

// One 28-pixel row of the sidebar: a 14-pixel icon and the label; highlighted when selected. From the
// keyboard, Up and Down move between the rows and Enter or Space opens one.
class SidebarItem final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarItem)

public:
    SidebarItem(const QIcon& icon, const QString& label, QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QIcon m_icon;
    bool m_selected = false;
};

} // namespace vexlow
