/*
 * Checks NoticeBar, the one message bar per window that NoticeBar::of returns. The tests cover
 * where it sits, how a new message replaces an old one and its timer, the optional Open action and
 * the close button, and how long or markup-like text is cut and shown as typed. Each test uses the
 * fixture's shown 640x400 window and a child content widget inside it.
 */
#include "shared/controls/notice_bar.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

// What a tooltip shows: Qt renders it as rich text whenever it looks like markup.
QString shownToolTip(const QString& tip) {
    // Text that does not look like markup is shown as it is. Otherwise the tip is parsed as HTML
    // and read back as plain text, so comparing it with the message shows whether markup survives
    // as typed.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

class NoticeBarTest : public ::testing::Test {
protected:
    // The window is shown before each test so geometry and visibility checks see real sizes.
    void SetUp() override {
        m_window.resize(640, 400);
        m_content = new QWidget(&m_window);
        m_window.show();
    }

    QWidget m_window;
    QWidget* m_content = nullptr;
};

TEST_F(NoticeBarTest, IsOnePerWindowAndFloatsOverTheBottom) {
    // The same bar comes back whether it is asked for from the child content or from the window
    // itself.
    NoticeBar* bar = NoticeBar::of(m_content);
    EXPECT_EQ(NoticeBar::of(&m_window), bar);
    EXPECT_EQ(bar->objectName(), QStringLiteral("notice-bar"));
    bar->show(QStringLiteral("Defaults saved"), 2000);
    EXPECT_TRUE(bar->isVisible());
    // The bar must sit in the lower half of the window without going past its bottom edge.
    EXPECT_GT(bar->y(), m_window.height() / 2);
    EXPECT_LE(bar->geometry().bottom(), m_window.height());

    m_window.resize(800, 500);
    EXPECT_GT(bar->width(), 700) << "follows the window's size";
}

TEST_F(NoticeBarTest, ANewerMessageReplacesTheOlderAndItsTimer) {
    NoticeBar* bar = NoticeBar::of(m_content);
    // The first message would hide after 30 ms. Waiting 120 ms shows its timer was cancelled when
    // the 400 ms message replaced it.
    bar->show(QStringLiteral("Calculation saved"), 30);
    bar->show(QStringLiteral("Error saving: disk full"), 400);
    EXPECT_EQ(bar->text(), QStringLiteral("Error saving: disk full"));
    QTest::qWait(120);
    EXPECT_TRUE(bar->isVisible()) << "the older message's timer must not hide the newer one";
    EXPECT_TRUE(QTest::qWaitFor([bar] { return !bar->isVisible(); }, 2000)) << "hides itself after its time";
}

TEST_F(NoticeBarTest, OffersOpenOnlyWithAnActionAndClosesOnRequest) {
    NoticeBar* bar = NoticeBar::of(m_content);
    int opened = 0;
    // The third argument is the Open callback, and passing one makes the Open button visible.
    bar->show(QStringLiteral("Report saved to /tmp/r.pdf"), 5000, [&opened] { ++opened; });
    auto* open = bar->findChild<QPushButton*>(QStringLiteral("notice-open"));
    ASSERT_TRUE(open->isVisible());
    EXPECT_EQ(open->text(), QStringLiteral("Open"));
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(opened, 1);

    bar->show(QStringLiteral("Failed to save report: denied"), 5000);
    EXPECT_FALSE(open->isVisible()) << "a message without a file has no link";

    QTest::mouseClick(bar->findChild<QToolButton*>(QStringLiteral("notice-close")), Qt::LeftButton);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(NoticeBarTest, CutsALongMessageToTheBar) {
    NoticeBar* bar = NoticeBar::of(m_content);
    const QString longText = QStringLiteral("Report saved to ") + QString(300, QLatin1Char('x'));
    bar->show(longText, 5000);
    // Lets queued layout and eliding run before the label is read.
    QCoreApplication::processEvents();
    auto* label = bar->findChild<QLabel*>(QStringLiteral("notice-text"));
    // text() keeps the full message, while the label holds a shortened copy that ends in an
    // ellipsis and fits the bar.
    EXPECT_EQ(bar->text(), longText);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    EXPECT_LE(label->sizeHint().width(), bar->width());
}

TEST_F(NoticeBarTest, StoredTextInAMessageShowsAsTypedInTheBarAndInTheTooltipOfTheCutMessage) {
    NoticeBar* bar = NoticeBar::of(m_content);
    auto* label = bar->findChild<QLabel*>(QStringLiteral("notice-text"));
    // A tag, already-escaped entities and a bare ampersand must each appear literally, both in the
    // plain-text label and in the tooltip that carries the whole cut message.
    for (const QString& name : {QStringLiteral("<b>Bold</b> Ltd"), QStringLiteral("Tom &lt;Tim&gt;"),
                                QStringLiteral("Smith & Sons")}) {
        const QString text = QStringLiteral("Could not open file: ") + name + QString(300, QLatin1Char('x'));
        bar->show(text, 5000);
        QCoreApplication::processEvents();
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(shownToolTip(label->toolTip()), text) << name.toStdString();
    }
}

} // namespace
} // namespace vexlow
