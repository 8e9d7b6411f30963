/*
 * Checks that the shell's quick calculator entry builds a calculator screen and that, once a rate
 * is typed into that screen inside the fixture window, asking for a report posts a notice instead
 * of producing one.
 */
#include "calculator_fixture.h"
#include "features/shell/navigation_entries.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_text_field.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace vexlow::test {
namespace {

using CalculatorPagesTest = CalculatorFixture;

// Until the estimate document is wired in, asking for it says so rather than doing nothing.
TEST_F(CalculatorPagesTest, TheShellsQuickCalculatorEntryOpensTheCalculator) {
    QWidget* screen = createNavigationScreen(kQuickCalculatorIndex, context());
    ASSERT_NE(qobject_cast<CalculatorScreen*>(screen), nullptr);
    // The screen is put into the window's layout so that the notice bar searched for under the
    // window lies in the same widget tree as the screen.
    auto* layout = new QVBoxLayout(m_window.get());
    layout->addWidget(screen);
    m_window->show();

    QTest::keyClicks(screen->findChild<VxTextField*>(QStringLiteral("pay-rate"))->lineEdit(),
                     QStringLiteral("12"));
    QTest::mouseClick(screen->findChild<QAbstractButton*>(QStringLiteral("generate-report")), Qt::LeftButton);
    EXPECT_EQ(m_window->findChild<NoticeBar*>()->text(),
              QStringLiteral("Report generation is not available yet."));
}

} // namespace
} // namespace vexlow::test
