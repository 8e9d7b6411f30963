/*
 * Checks how ProgressPrinter turns what reportProgress sends through commandProgress() into text
 * on standard error, using a clock the test sets by hand. On a terminal it keeps one line,
 * rewriting it with a carriage return and clearing to the end with an escape sequence, then wipes
 * it when the printer goes out of scope. When standard error is not a terminal, or every step
 * falls within the first second, the printer writes nothing.
 */
#include "vexlow_cli/cli_progress.h"

#include <gtest/gtest.h>
#include <sstream>

namespace vexlow::cli {
namespace {

// A command's progress as the services report it, on a clock the test moves.
struct PrintedRun {
    std::ostringstream errors;
    qint64 nowMs = 0;

    std::string show(bool isTerminal, std::initializer_list<std::pair<qint64, Progress>> steps) {
        {
            // The printer lives only inside this block, so its destructor writes the final wipe
            // before the report made after the command. That later report must add nothing to the
            // output.
            ProgressPrinter printer(errors, isTerminal, [this] { return nowMs; });
            for (const auto& [at, progress] : steps) {
                nowMs = at;
                reportProgress(commandProgress(), progress.status, progress.done, progress.total);
            }
        }
        reportProgress(commandProgress(), QStringLiteral("after the command"));
        return errors.str();
    }
};

const QString kImporting = QStringLiteral("Importing employees");

TEST(CliProgressTest, ATerminalSeesOneLineRewrittenAfterTheFirstSecondAndWipedAtTheEnd) {
    PrintedRun run;
    // The step at 200 ms is not shown. 500 of 2000 reads 25 %, and Writing with a total of 0 gets
    // no percentage. Writing appears only 50 ms after the 50 % line, while the update to 600 of
    // 2000 at 1250 ms is held back.
    const std::string shown = run.show(true, {{200, {QStringLiteral("Reading the file")}},
                                              {1200, {kImporting, 500, 2000}},
                                              {1250, {kImporting, 600, 2000}}, // too soon after the last
                                              {1400, {kImporting, 1000, 2000}},
                                              {1450, {QStringLiteral("Writing"), 0, 0}}});
    EXPECT_EQ(shown, "\rImporting employees 25%\x1b[K\rImporting employees 50%\x1b[K\rWriting\x1b[K\r\x1b[K");
}

TEST(CliProgressTest, NothingIsPrintedWhenStandardErrorIsNotATerminalOrTheCommandIsQuick) {
    EXPECT_EQ(PrintedRun().show(false, {{5000, {kImporting, 1, 2}}, {9000, {kImporting, 2, 2}}}), "");
    EXPECT_EQ(PrintedRun().show(true, {{10, {kImporting, 1, 2}}, {900, {kImporting, 2, 2}}}), "");
}

} // namespace
} // namespace vexlow::cli
