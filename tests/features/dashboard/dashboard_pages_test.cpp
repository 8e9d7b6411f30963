/*
 * Checks the dashboard as a page in a PageStack. The dashboard is created through
 * dashboard_pages::createScreen and pushed onto the stack, and the test waits for it to load.
 * Clicking a recent project's row must push a ProjectDetailScreen, and closing that screen must
 * leave the dashboard on top again.
 */
#include "dashboard_fixture.h"

#include "features/dashboard/dashboard_pages.h"
#include "features/projects/project_detail_screen.h"
#include "shared/navigation/page_stack.h"

#include <QTest>

namespace vexlow::test {
namespace {

using DashboardPagesTest = DashboardFixture;

TEST_F(DashboardPagesTest, ARecentProjectOpensItsDetailPageAndClosingItComesBack) {
    // No feed is reachable: the news panel settles at once instead of going out to the network.
    qputenv("VEXLOW_NEWS_FEEDS", "http://127.0.0.1:9/gov http://127.0.0.1:9/business");
    const qint64 company = addCompany(QStringLiteral("Acme Build"));
    const qint64 project = addProject(QStringLiteral("Riverside"), company, QStringLiteral("active"));
    PageStack stack;
    // The cast relies on createScreen returning a DashboardScreen, which the test needs in order
    // to call isLoading.
    auto* dashboard = static_cast<DashboardScreen*>(dashboard_pages::createScreen(context()));
    stack.push(dashboard);
    stack.resize(900, 1400);
    stack.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dashboard->isLoading(); }, 10000));

    // Rows are named after the project id, so the row for this project can be found directly.
    QWidget* row = dashboard->findChild<QWidget*>(QStringLiteral("recent-project-%1").arg(project));
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
    // qobject_cast yields null if the row pushed anything other than a project detail screen, and
    // the next assertion catches that.
    auto* detail = qobject_cast<ProjectDetailScreen*>(stack.currentWidget());
    ASSERT_NE(detail, nullptr);
    PageStack::close(detail);
    EXPECT_EQ(stack.currentWidget(), dashboard);
    qunsetenv("VEXLOW_NEWS_FEEDS");
}

} // namespace
} // namespace vexlow::test
