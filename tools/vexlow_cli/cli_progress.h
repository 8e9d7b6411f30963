#pragma once

#include "core/utils/progress.h"

#include <QElapsedTimer>
#include <functional>
#include <iosfwd>

namespace vexlow::cli {

// A long command's progress on standard error, for a person watching a terminal: one line rewritten in
// place ("Importing employees 45%"), shown only once the command has run for a second (most are done by
// then) and never when standard error is not a terminal, so scripts and logs get the result alone.
// While one exists, commandProgress() reports to it.
class ProgressPrinter {
public:
    // Milliseconds since the command started.
    using Clock = std::function<qint64()>;

    ProgressPrinter(std::ostream& errors, bool isTerminal, Clock clock = {});
    ~ProgressPrinter();
    ProgressPrinter(const ProgressPrinter&) = delete;
    ProgressPrinter& operator=(const ProgressPrinter&) = delete;

    void show(const Progress& progress);

private:
    std::ostream& m_errors;
    bool m_isTerminal;
    QElapsedTimer m_started;
    Clock m_clock;
    std::string m_line;
    qint64 m_lineShownAt = 0;
};

// What a command hands to the services: reports to the printer of the running command, if any.
ProgressCallback commandProgress();

} // namespace vexlow::cli
