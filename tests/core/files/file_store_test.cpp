/*
 * Tests how the file store names stored copies and how it copies into a folder it creates. The
 * copy and the new folders must be readable by their owner only. Failures must come back as
 * StateError worded with the caller's own texts.
 */
#include "core/files/file_store.h"

#include "core/errors.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// The stored name is the milliseconds, an underscore, then the source's file name without its
// folder. Each of : ? * " < > | and backslash becomes an underscore: "a:b?c" becomes "a_b_c".
TEST(FileStoreTest, StoredNamesAreTheMillisecondsAndTheSanitisedFileName) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1717000000123);
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ada/me.jpg", "1717000000123_me.jpg"},
        {"/tmp/a:b?c*d\"e<f>g|h.png", "1717000000123_a_b_c_d_e_f_g_h.png"},
        {"/tmp/back\\slash.jpeg", "1717000000123_back_slash.jpeg"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(file_store::storedFileName(QString::fromUtf8(source), at.toMSecsSinceEpoch()),
                  QString::fromUtf8(expected))
            << source;
}

// copyInto makes the missing folders a and a/b, and names the copy with the given number in place
// of milliseconds. The ? in scan?.pdf becomes an underscore.
TEST(FileStoreTest, CopiesIntoAFolderItMakesAndSaysInTheStoresWordsWhatFailed) {
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("scan?.pdf"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pdf");
    file.close();
    // The second text takes the copy's path for %1; the error message starts with it, which is all
    // the test checks.
    const file_store::FailureTexts texts{QStringLiteral("No folder "), QStringLiteral("No copy at %1: ")};

    // Others are given read access on the source, so the permission checks below show the copy
    // does not inherit it.
    ASSERT_TRUE(QFile::setPermissions(source, QFile::permissions(source) | QFileDevice::ReadOther));
    const QString folder = root.filePath(QStringLiteral("a/b"));
    const QString copy = file_store::copyInto(folder, source, 42, texts);
    EXPECT_EQ(copy, folder + QStringLiteral("/42_scan_.pdf"));
    EXPECT_TRUE(QFile::exists(copy));
    // A copied document or photo, and the folders made for it, are for their owner only, whatever the
    // original allowed.
    const QFileDevice::Permissions othersAndGroup = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Both the made folder a/b and its parent a are checked, not only the innermost one.
    for (const QString& path : {copy, folder, root.filePath(QStringLiteral("a"))})
        EXPECT_EQ(QFile::permissions(path) & othersAndGroup, QFileDevice::Permissions())
            << path.toStdString();

    try {
        file_store::copyInto(folder, source, 42, texts); // the same name again: the copy cannot be made
        ADD_FAILURE() << "no error";
    } catch (const StateError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("No copy at ") + copy + QStringLiteral(": ")))
            << error.what();
    }
    // The folder would have to sit below an ordinary file, so it cannot be made and copyInto
    // throws.
    EXPECT_THROW(file_store::copyInto(source + QStringLiteral("/inside"), source, 1, texts), StateError)
        << "a file where the folder should be";
}

} // namespace
} // namespace vexlow::test
