/*
 * The live printer registers itself in g_current, and the callback from commandProgress forwards
 * to it, so services never hold a printer. Destruction clears the pointer and erases any drawn
 * line. show draws nothing before a second has passed, and redraws a line with the same status at
 * most every 100 ms.
 */
#include "cli_progress.h"

#include <ostream>

namespace vexlow::cli {
namespace {

// Progress before this many milliseconds is not drawn at all.
constexpr qint64 kQuietMs = 1000;
// A terminal redrawn more often than this only flickers.
constexpr qint64 kRedrawMs = 100;
// Carriage return back to the start of the line; "erase to the end of the line" after the text.
constexpr char kLineStart = '\r';
constexpr const char* kEraseRest = "\x1b[K";

// Holds a single printer: a later constructor replaces it, and any destructor sets it back to
// null.
ProgressPrinter* g_current = nullptr;

std::string lineOf(const Progress& progress) {
    std::string line = progress.status.toStdString();
    // The percentage is integer division, e.g. done 45 of total 100 gives " 45%". A total of 0
    // leaves the percentage out, so nothing is divided by zero.
    if (progress.total > 0)
        line += " " + std::to_string(progress.done * 100 / progress.total) + "%";
    return line;
}

} // namespace

ProgressPrinter::ProgressPrinter(std::ostream& errors, bool isTerminal, Clock clock)
    : m_errors(errors), m_isTerminal(isTerminal), m_clock(std::move(clock)) {
    m_started.start();
    if (!m_clock)
        m_clock = [this] { return m_started.elapsed(); };
    g_current = this;
}

ProgressPrinter::~ProgressPrinter() {
    g_current = nullptr;
    // The line is erased only when something was drawn.
    if (!m_line.empty())
        m_errors << kLineStart << kEraseRest << std::flush;
}

void ProgressPrinter::show(const Progress& progress) {
    if (!m_isTerminal)
        return;
    const qint64 now = m_clock();
    if (now < kQuietMs)
        return;
    const std::string line = lineOf(progress);
    // The last line starting with this status means only the percentage changed. Only that case is
    // held back by kRedrawMs, so a new status is drawn at once.
    const bool sameStatus = !m_line.empty() && m_line.rfind(progress.status.toStdString(), 0) == 0;
    if (line == m_line || (sameStatus && now - m_lineShownAt < kRedrawMs))
        return;
    m_errors << kLineStart << line << kEraseRest << std::flush;
    m_line = line;
    m_lineShownAt = now;
}

ProgressCallback commandProgress() {
    return [](const Progress& progress) {
        if (g_current)
            g_current->show(progress);
    };
}

} // namespace vexlow::cli
