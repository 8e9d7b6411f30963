#include "shared/controls/scroll_page.h"

#include <QScrollArea>

namespace vexlow {

QWidget* verticalScrollPage(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

} // namespace vexlow
