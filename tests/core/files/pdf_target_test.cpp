/*
 * Tests how a PDF's target path is worked out and written. A report title gives a file-name stem,
 * which is joined to a millisecond time. The .pdf extension is added when missing, and the save
 * dialog's answer becomes a path or none. Writing makes missing folders, replaces a whole file,
 * and fails with the path of the folder it could not make.
 */
#include "core/files/pdf_target.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

using Outcome = pdf_target::DialogAnswer::Outcome;

// Gives an empty array when the file cannot be opened, so a missing file fails the comparison
// instead of stopping the test.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Letters are lowered, and each run of anything but ASCII letters and digits becomes one
// underscore, including runs at either end. So "Café Überblick" loses é and Ü with the space
// between them as one run: "caf_berblick". An empty title gives an empty stem.
TEST(PdfTargetTest, StemsAreLowerCaseWithEachRunOfOtherCharactersOneUnderscore) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sickness & SSP Costs", "sickness_ssp_costs"},
        {"Employee Cost Report", "employee_cost_report"},
        {"Cost Breakdown Pie", "cost_breakdown_pie"},
        {"  Team -- 2024/25 ", "_team_2024_25_"},
        {"Café Überblick", "caf_berblick"},
        {"", ""},
    };
    for (const auto& [title, stem] : cases)
        EXPECT_EQ(pdf_target::fileNameStem(QString::fromUtf8(title)), QString::fromUtf8(stem)) << title;
    // The suggested name is the stem, an underscore, the milliseconds and ".pdf".
    EXPECT_EQ(pdf_target::suggestedFileName(QStringLiteral("Employee List"), 1765700000123),
              QStringLiteral("employee_list_1765700000123.pdf"));
}

// The check for ".pdf" ignores case and needs the dot, so "/tmp/pdf" and "/tmp/report.txt" both
// get ".pdf" added.
TEST(PdfTargetTest, PdfIsAppendedUnlessThePathEndsInItInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/report", "/tmp/report.pdf"},         {"/tmp/report.PDF", "/tmp/report.PDF"},
        {"/tmp/report.Pdf", "/tmp/report.Pdf"},     {"/tmp/report.pdf", "/tmp/report.pdf"},
        {"/tmp/report.txt", "/tmp/report.txt.pdf"}, {"/tmp/pdf", "/tmp/pdf.pdf"},
    };
    for (const auto& [chosen, target] : cases)
        EXPECT_EQ(pdf_target::withPdfExtension(QString::fromUtf8(chosen)), QString::fromUtf8(target))
            << chosen;
}

// A chosen path gets the extension, and a cancel gives an empty path. When no dialog could be
// shown, the suggested name goes under vexlow/reports in the user's documents folder.
TEST(PdfTargetTest, TheDialogsAnswerDecidesTheTarget) {
    const QString name = QStringLiteral("team_cost_report_1.pdf");
    EXPECT_EQ(pdf_target::resolve({Outcome::Chosen, QStringLiteral("/tmp/mine")}, name),
              QStringLiteral("/tmp/mine.pdf"));
    EXPECT_TRUE(pdf_target::resolve({Outcome::Cancelled, {}}, name).isEmpty());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(pdf_target::resolve({Outcome::Unavailable, {}}, name),
              QDir(documents).filePath(QStringLiteral("vexlow/reports/team_cost_report_1.pdf")));
}

// The second content is shorter than the first, so equal contents show nothing of the first is
// left over. The folder listing shows no other file is left beside the report.
TEST(PdfTargetTest, WritingMakesTheMissingFoldersAndReplacesAWholeFile) {
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("a/b/report.pdf"));
    pdf_target::write(path, "%PDF-first");
    pdf_target::write(path, "%PDF-2");
    EXPECT_EQ(contentsOf(path), QByteArray("%PDF-2"));
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("a/b"))).entryList(QDir::Files),
              QStringList{QStringLiteral("report.pdf")});
}

// The expected message names blocker/sub, the first folder that could not be made, not the
// report's full path. The blocking file must keep its content.
TEST(PdfTargetTest, AFolderThatCannotBeMadeIsAFailureWithItsPath) {
    QTemporaryDir root;
    const QString blocker = root.filePath(QStringLiteral("blocker"));
    pdf_target::write(blocker, "a file where the folder should be");
    try {
        pdf_target::write(blocker + QStringLiteral("/sub/report.pdf"), "%PDF");
        ADD_FAILURE() << "wrote below a file";
    } catch (const StateError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Could not create the folder ") + blocker + QStringLiteral("/sub"));
    }
    EXPECT_EQ(contentsOf(blocker), QByteArray("a file where the folder should be"));
}

} // namespace
} // namespace vexlow::test
