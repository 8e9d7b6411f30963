/*
 * Tests UpdateDialog, built from an outcome and a function that opens a web address. It finds the
 * heading, message and buttons by object name. It checks their text and which buttons exist, and
 * how a download click behaves when opening fails and then succeeds.
 */
#include "platform/update_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

UpdateCheckOutcome available(const QString& page) {
    UpdateCheckOutcome outcome;
    outcome.kind = UpdateCheckOutcome::Kind::UpdateAvailable;
    outcome.runningVersion = QStringLiteral("1.6.0");
    outcome.release = AppcastRelease{QStringLiteral("1.7.0.12"), QStringLiteral("1.7.0"), QUrl(page)};
    return outcome;
}

// A missing label gives "<missing>", so the comparison fails with readable text rather than a null
// dereference.
QString labelText(const QDialog& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// A download button is expected only for an available release with a web page. An empty or file
// page adds a line to the message instead. A close button is expected in every case.
TEST(UpdateDialogTest, SaysWhatTheCheckFound) {
    UpdateCheckOutcome upToDate;
    upToDate.kind = UpdateCheckOutcome::Kind::UpToDate;
    upToDate.runningVersion = QStringLiteral("1.6.0");
    UpdateCheckOutcome failed;
    failed.reason = QStringLiteral("Connection refused");
    const struct {
        UpdateCheckOutcome outcome;
        const char* heading;
        const char* message;
        bool download;
    } cases[] = {
        {upToDate, "You're up to date", "Vexlow 1.6.0 is the newest version available.", false},
        {available(QStringLiteral("https://orvane.example/1.7")), "A new version of Vexlow is available",
         "Vexlow 1.7.0 is available. You have version 1.6.0.", true},
        {available({}), "A new version of Vexlow is available",
         "Vexlow 1.7.0 is available. You have version 1.6.0.\nThe update feed gives no web page to download "
         "it from.",
         false},
        {available(QStringLiteral("file:///etc/passwd")), "A new version of Vexlow is available",
         "Vexlow 1.7.0 is available. You have version 1.6.0.\nThe update feed gives no web page to download "
         "it from.",
         false},
        {failed, "Could not check for updates", "Connection refused", false},
    };
    for (const auto& [outcome, heading, message, download] : cases) {
        // The opener is not invoked here, since nothing is clicked.
        UpdateDialog dialog(outcome, [](const QUrl&) { return PlatformResult::success(); });
        EXPECT_EQ(labelText(dialog, "update-heading"), QString::fromUtf8(heading));
        EXPECT_EQ(labelText(dialog, "update-message"), QString::fromUtf8(message));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("update-download")) != nullptr, download)
            << heading;
        EXPECT_NE(dialog.findChild<QPushButton*>(QStringLiteral("update-close")), nullptr);
    }
}

// The feed is outside text: a version written as markup shows as written, not as a heading.
TEST(UpdateDialogTest, ShowsTheFeedsTextAsPlainText) {
    UpdateCheckOutcome outcome = available(QStringLiteral("https://orvane.example/1.7"));
    // The message is built from displayVersion, so that is the field given markup.
    outcome.release->displayVersion = QStringLiteral("<h1>9.9</h1>");
    UpdateDialog dialog(outcome, [](const QUrl&) { return PlatformResult::success(); });
    const auto* message = dialog.findChild<QLabel*>(QStringLiteral("update-message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("Vexlow <h1>9.9</h1> is available. You have version 1.6.0."));
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
}

TEST(UpdateDialogTest, TheDownloadButtonOpensTheReleasePage) {
    QList<QUrl> opened;
    PlatformResult answer = PlatformResult::failure(QStringLiteral("No browser."));
    UpdateDialog dialog(available(QStringLiteral("https://orvane.example/1.7")), [&](const QUrl& url) {
        opened.append(url);
        return answer;
    });
    dialog.show();
    auto* download = dialog.findChild<QPushButton*>(QStringLiteral("update-download"));
    ASSERT_NE(download, nullptr);

    // A failed open leaves the dialog visible and puts the address and the opener's message in the
    // message label.
    QTest::mouseClick(download, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(labelText(dialog, "update-message"),
              QStringLiteral("Could not open https://orvane.example/1.7. No browser."));

    // The opener captures answer by reference, so the second click succeeds, is recorded too, and
    // closes the dialog as accepted.
    answer = PlatformResult::success();
    QTest::mouseClick(download, Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>(2, QUrl(QStringLiteral("https://orvane.example/1.7"))));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace vexlow
