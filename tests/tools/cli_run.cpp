/*
 * Runs the built vexlow-cli at VEXLOW_CLI_PATH as a child process, writes the given text to its
 * standard input, collects its exit code and both output streams, and checks the shape of a
 * refusal.
 */
#include "cli_run.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace vexlow::test {

CliRun runCli(const QStringList& arguments, const std::string& input) {
    QProcess process;
    process.start(QString::fromUtf8(VEXLOW_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted(10000));
    process.write(input.data(), static_cast<qint64>(input.size()));
    // Closing the write channel ends standard input, so a command that reads to the end of its
    // input can finish.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    CliRun run;
    // After a crash exitCode keeps its default of -1.
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput().toStdString();
    run.errors = process.readAllStandardError().toStdString();
    return run;
}

void expectRefusal(const CliRun& run, const std::string& message) {
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "vexlow-cli: " + message + "\n");
}

} // namespace vexlow::test
