/*
 * Builds a page with a single fixed-width progress bar centred in it; the caller takes ownership
 * of the returned page.
 */
#include "shared/controls/busy_indicator.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kBarWidth = 160;

} // namespace

QWidget* busyIndicator(const QString& objectName) {
    auto* page = new QWidget;
    page->setObjectName(objectName);
    auto* bar = new QProgressBar;
    // A range of 0 to 0 makes Qt show an endless busy animation instead of a fill level.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(kBarWidth);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(bar, 0, Qt::AlignCenter);
    return page;
}

} // namespace vexlow
