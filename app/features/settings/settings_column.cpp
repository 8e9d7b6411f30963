/*
 * Puts the given group widgets in a vertical layout with equal margins and spacing, pushes them to
 * the top with a trailing stretch, and returns them inside a frameless scroll area.
 */
#include "features/settings/settings_column.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace vexlow {

QWidget* scrollingGroupColumn(const QList<QWidget*>& groups, int gap) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);
    for (QWidget* group : groups)
        column->addWidget(group);
    column->addStretch(1);

    auto* area = new QScrollArea;
    area->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus, and scroll into view
    area->setWidget(content);
    // The content takes the viewport's size, so the stretch fills any spare height below the
    // groups.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace vexlow
