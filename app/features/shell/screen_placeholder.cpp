/*
 * Shows one EmptyState whose text is the title plus a fixed note, such as "Reports is not
 * available in this version yet."
 */
#include "features/shell/screen_placeholder.h"

#include "shared/controls/empty_state.h"

#include <QVBoxLayout>

namespace vexlow {

ScreenPlaceholder::ScreenPlaceholder(const QString& title, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new EmptyState(title + QStringLiteral(" is not available in this version yet."),
                                     QIcon(), {}, {}, this));
}

} // namespace vexlow
