/*
 * A status label beside a small progress bar, hidden until show() is first called. show() sets the
 * text and either a determinate range from the done and total counts, or a zero range that puts
 * the bar in its busy animation when total is not positive. progressTo() wraps the line in a
 * callback that other threads can call. Each report is queued to the line's thread and dropped if
 * the line was destroyed in between.
 */
#include "shared/controls/progress_line.h"

#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <limits>

namespace vexlow {
namespace {

constexpr int kBarWidth = 120;
constexpr int kBarHeight = 8;

} // namespace

ProgressLine::ProgressLine(QWidget* parent) : QWidget(parent), m_status(new QLabel), m_bar(new QProgressBar) {
    setObjectName(QStringLiteral("progress-line"));
    m_status->setObjectName(QStringLiteral("progress-status"));
    AppTheme::setTextStyle(m_status, AppTheme::TextStyle::Caption);
    m_bar->setObjectName(QStringLiteral("progress-bar"));
    m_bar->setTextVisible(false);
    m_bar->setFixedSize(kBarWidth, kBarHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_bar);
    layout->addWidget(m_status, 1);
    QWidget::hide();
}

void ProgressLine::show(const Progress& progress) {
    m_status->setText(progress.status);
    if (progress.total > 0) {
        // The bar counts in int; a step count beyond that is scaled to thousandths.
        const bool scaled = progress.total > std::numeric_limits<int>::max();
        // Example: total 5,000,000,000 and done 2,500,000,000 give a range of 0..1000 and a value
        // of 2.5e12 / 5e9 = 500.
        m_bar->setRange(0, scaled ? 1000 : static_cast<int>(progress.total));
        m_bar->setValue(scaled ? static_cast<int>(progress.done * 1000 / progress.total)
                               : static_cast<int>(progress.done));
    } else {
        // A range of 0..0 turns the bar into a busy indicator when total is zero or negative.
        m_bar->setRange(0, 0);
    }
    // The call is qualified because show(const Progress&) hides the base show() by name.
    QWidget::show();
}

void ProgressLine::clear() {
    m_status->clear();
    QWidget::hide();
}

QString ProgressLine::status() const {
    // A hidden line reports no status, whatever its label holds.
    return isHidden() ? QString() : m_status->text();
}

ProgressCallback progressTo(ProgressLine* line) {
    // The QPointer is checked here to skip queuing, and checked again in the queued call, because
    // the line may be deleted before that call runs.
    return [line = QPointer<ProgressLine>(line)](const Progress& progress) {
        if (ProgressLine* target = line.data())
            QMetaObject::invokeMethod(
                target,
                [line, progress] {
                    if (line)
                        line->show(progress);
                },
                Qt::QueuedConnection);
    };
}

} // namespace vexlow
