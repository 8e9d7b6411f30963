#include "shared/controls/scroll_page.h"

#include <QScrollArea>

namespace vexlow {

QWidget* scrollPage(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus, and scroll into view
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

QWidget* verticalScrollPage(QWidget* content) {
    auto* area = static_cast<QScrollArea*>(scrollPage(content));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

} // namespace vexlow
