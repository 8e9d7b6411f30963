#include "shared/controls/vx_solid_tab_bar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>

namespace vexlow {

VxSolidTabBar::VxSolidTabBar(const QStringList& labels, QStackedWidget* controller, QWidget* parent)
    : QWidget(parent), m_buttons(new QButtonGroup(this)) {
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(2);
    for (int index = 0; index < labels.size(); ++index) {
        auto* tab = new QPushButton(labels[index]);
        tab->setObjectName(QStringLiteral("solid-tab-%1").arg(index));
        tab->setCheckable(true);
        m_buttons->addButton(tab, index);
        layout->addWidget(tab);
    }
    layout->addStretch(1);
    connect(m_buttons, &QButtonGroup::idClicked, this, &VxSolidTabBar::setCurrentIndex);
    showCurrent(0);
    setController(controller);
}

void VxSolidTabBar::setController(QStackedWidget* controller) {
    disconnect(m_subscription);
    m_controller = controller;
    if (!controller)
        return;
    m_subscription = connect(controller, &QStackedWidget::currentChanged, this, [this](int index) {
        showCurrent(index);
        emit currentChanged(index);
    });
    showCurrent(controller->currentIndex());
}

void VxSolidTabBar::setCurrentIndex(int index) {
    if (m_controller) {
        m_controller->setCurrentIndex(index);
        // The stack reports its own change; this keeps the strip right if it refused the index.
        showCurrent(m_controller->currentIndex());
        return;
    }
    if (index == m_current)
        return;
    showCurrent(index);
    emit currentChanged(index);
}

void VxSolidTabBar::showCurrent(int index) {
    m_current = index;
    if (QAbstractButton* tab = m_buttons->button(index))
        tab->setChecked(true);
}

} // namespace vexlow
