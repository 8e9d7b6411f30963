/*
 * Checks that the employee detail screen and the add-employee wizard each show a busy indicator
 * while their first load runs, that the indicator really gets painted, and that it then gives way
 * to the content. Each test shows its screen and finds the indicator by object name. It attaches a
 * paint-counting event filter and asserts the loading layout. Then it waits for the content and
 * asserts that the indicator got at least one paint and is now hidden.
 */
#include "add_employee_fixture.h"
#include "employee_detail_fixture.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QTest>

namespace vexlow::test {
namespace {

// Counts the paints a widget receives: a loading state that is replaced before its first paint was never
// seen, however briefly it was the current page.
class PaintCounter final : public QObject {
public:
    // Giving the widget as parent makes Qt delete the counter with it, so the bare new in the
    // tests needs no delete. The filter sees each event before the widget does.
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Only counts, and returns the base result, so the paint itself goes ahead as usual.
        return QObject::eventFilter(watched, event);
    }
};

class DetailLoadingTest : public EmployeeDetailFixture {};

TEST_F(DetailLoadingTest, TheTitleEmployeeAndTheBusyIndicatorShowUntilTheFirstLoadHasRun) {
    m_screen = std::make_unique<EmployeeDetailScreen>(context(), m_employeeId);
    m_screen->show();
    auto* loading = find<QWidget>("detail-loading");
    ASSERT_NE(loading, nullptr);
    // Attached straight after show() and before the event loop runs, so the indicator's first
    // paint is counted.
    const auto* painted = new PaintCounter(loading);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(find<QLabel>("detail-title")->text(), QStringLiteral("Employee"));
    EXPECT_FALSE(find<QWidget>("detail-tab-bar")->isVisible());
    EXPECT_FALSE(find<QWidget>("detail-edit")->isVisible());

    // qWaitFor spins the event loop, which lets the first load and any pending paints run. It
    // fails after its default timeout if the tab bar never appears.
    ASSERT_TRUE(QTest::qWaitFor([this] { return find<QWidget>("detail-tab-bar")->isVisible(); }));
    // Shows the indicator reached the screen rather than being swapped out before its first paint.
    EXPECT_GE(painted->paints, 1);
    EXPECT_FALSE(loading->isVisible());
    EXPECT_EQ(find<QLabel>("detail-title")->text(), QStringLiteral("Ada Stone"));
    EXPECT_TRUE(find<QWidget>("detail-edit")->isVisible());
}

class WizardLoadingTest : public AddEmployeeFixture {};

TEST_F(WizardLoadingTest, TheBodyIsOnlyTheBusyIndicatorUntilTheFormIsPrefilled) {
    m_screen = new AddEmployeeScreen(context());
    // m_window owns the screen from here on, and m_screen stays a plain pointer for the calls
    // below.
    m_window.reset(m_screen);
    m_screen->show();
    auto* loading = m_screen->findChild<QWidget*>(QStringLiteral("add-employee-loading"));
    ASSERT_NE(loading, nullptr);
    const auto* painted = new PaintCounter(loading);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_FALSE(m_screen->isInitialised());
    // Until initialisation the form does not exist at all, so findChild returns null rather than a
    // hidden widget.
    EXPECT_EQ(m_screen->findChild<QWidget*>(QStringLiteral("add-employee-form")), nullptr);

    waitUntilInitialised();
    EXPECT_GE(painted->paints, 1);
    EXPECT_FALSE(loading->isVisible());
    EXPECT_TRUE(m_screen->findChild<QWidget*>(QStringLiteral("add-employee-form"))->isVisible());
    EXPECT_EQ(button("wizard-save")->text(), QStringLiteral("Save Employee"));
}

} // namespace
} // namespace vexlow::test
