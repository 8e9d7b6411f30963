/*
 * Inserting the new page at the index pushes the old one along. The old page is then removed,
 * detached and deleted later.
 */
#include "shared/controls/stack_pages.h"

#include <QStackedWidget>

namespace vexlow {

void replaceStackPage(QStackedWidget* stack, int index, QWidget* page) {
    QWidget* old = stack->widget(index);
    stack->insertWidget(index, page);
    stack->removeWidget(old);
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
}

} // namespace vexlow
