#pragma once

#include "core/utils/progress.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace vexlow {

// What long work is doing, under the button that started it: a short status text beside a thin bar that
// fills as the work reports its steps (or runs back and forth while their number is unknown). Hidden
// until the first report; clear() hides it again.
class ProgressLine final : public QWidget {
    Q_OBJECT

public:
    explicit ProgressLine(QWidget* parent = nullptr);

    void show(const Progress& progress);
    void clear();
    QString status() const;

private:
    QLabel* m_status;
    QProgressBar* m_bar;
};

// A callback for work on another thread: each report reaches `line` on its own thread, in order, and is
// dropped once the line is gone.
ProgressCallback progressTo(ProgressLine* line);

} // namespace vexlow
