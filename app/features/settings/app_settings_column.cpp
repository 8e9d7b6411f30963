/*
 * Stacks setting groups in a column with 12-pixel margins and spacing, inside a frameless scroll
 * area.
 */
#include "features/settings/app_settings_column.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace vexlow {

QWidget* scrollingGroupColumn(const QList<QWidget*>& groups) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    for (QWidget* group : groups)
        column->addWidget(group);
    // The stretch takes the spare height, keeping the groups at the top.
    column->addStretch(1);

    auto* area = new QScrollArea;
    area->setWidget(content);
    // Lets the content fill the area, scrolling only when the groups need more room than the area
    // has.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace vexlow
