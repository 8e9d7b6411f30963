/*
 * Reads PDF bytes back by writing them to a temporary file and running a poppler command-line tool
 * over it. It returns the tool's standard output as text. Failures to write, finish or exit with 0
 * are recorded as GoogleTest expectations and do not stop the test.
 */
#include "support/pdf_read_back.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Runs a poppler tool over the document written to a file and returns what it printed.
QString runOver(const QByteArray& pdf, const QString& program, QStringList arguments) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("document.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    // The path goes after any options. pdftotext also takes an output name, and "-" sends its text
    // to standard output so it can be read here.
    arguments << path;
    if (program == QStringLiteral("pdftotext"))
        arguments << QStringLiteral("-");
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QByteArray& pdf, bool layout) {
    return runOver(pdf, QStringLiteral("pdftotext"),
                   layout ? QStringList{QStringLiteral("-layout")} : QStringList{});
}

QString pdfFonts(const QByteArray& pdf) {
    return runOver(pdf, QStringLiteral("pdffonts"), {});
}

QString pdfImages(const QByteArray& pdf) {
    return runOver(pdf, QStringLiteral("pdfimages"), {QStringLiteral("-list")});
}

int pageCount(const QString& text) {
    // Counts form feeds, which pdftotext writes at the end of each page, so a two-page document
    // gives 2.
    return static_cast<int>(text.count(QLatin1Char('\f')));
}

void expectInOrder(const QString& text, std::initializer_list<const char*> parts) {
    qsizetype from = 0;
    for (const char* utf8 : parts) {
        const QString part = QString::fromUtf8(utf8);
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            ADD_FAILURE() << "\"" << part.toStdString() << "\" not found in order in:\n"
                          << text.toStdString();
            return;
        }
        // The next search starts after this match, so parts may not overlap: in "abc", "ab"
        // followed by "bc" fails.
        from = at + part.size();
    }
}

} // namespace vexlow::test
