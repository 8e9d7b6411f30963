/*
 * Tests the full dashboard screen. Data is seeded through the fixture helpers, the screen is
 * shown, and the test reads what the user sees through label texts, chip texts, accessibility
 * names and signals. DashboardScreenTest adds helpers for the alert chips. DashboardNewsTest
 * serves canned feeds from a local FeedServer, so the news panel's order, limits, failure handling
 * and link opening can be checked without the network.
 */
#include "dashboard_fixture.h"
#include "feed_server.h"

#include "features/dashboard/alert_chips_view.h"
#include "features/dashboard/workforce_cost_chart.h"
#include "shared/accessibility/accessibility.h"
#include "shared/charts/bar_chart.h"
#include "support/table_moved_aside.h"
#include "support/unreadable_values.h"
#include "support/widgets/accessible_tree.h"
#include "support/widgets/load_error_checks.h"
#include "support/widgets/visible_texts.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace vexlow::test {
namespace {

// Builds an RSS 2.0 channel with `count` items titled "<prefix> 1" to "<prefix> <count>". For
// example, rssOf(2, "Gov") yields the titles "Gov 1" and "Gov 2".
QByteArray rssOf(int count, const QByteArray& prefix) {
    QByteArray items;
    for (int i = 1; i <= count; ++i)
        items += "<item><title>" + prefix + ' ' + QByteArray::number(i) +
                 "</title><link>https://news.example/" + prefix + QByteArray::number(i) + "</link></item>";
    return "<rss version=\"2.0\"><channel>" + items + "</channel></rss>";
}

// Turns UTF-8 literals into a QStringList, so expectations can be written as brace lists.
QStringList list(std::initializer_list<const char*> texts) {
    QStringList strings;
    for (const char* text : texts)
        strings.append(QString::fromUtf8(text));
    return strings;
}

// What the user reads: picture-only labels left out.
QStringList texts(QWidget* widget) {
    QStringList shown = visibleLabelTexts(widget);
    shown.removeAll(QString());
    return shown;
}

class DashboardScreenTest : public DashboardFixture {
protected:
    // The cast assumes the widget named "alert-chips" is an AlertChipsView; part returns null,
    // after a recorded failure, when no such widget is visible.
    AlertChipsView* chips() const {
        return static_cast<AlertChipsView*>(part(QStringLiteral("alert-chips")));
    }

    // Chip texts in layout order, which the tests compare with whole lists.
    QStringList chipTexts() const {
        QStringList shown;
        for (int chip = 0; chip < chips()->chipCount(); ++chip)
            shown.append(chips()->chipText(chip));
        return shown;
    }

    void clickChip(int chip) {
        // chipRect is in the view's own coordinates, which is where mouseClick expects the point.
        QTest::mouseClick(chips(), Qt::LeftButton, {}, chips()->chipRect(chip).center());
    }
};

// Built directly, with no wait: without an active company there is nothing to load, and the
// refresh button is not even created.
TEST_F(DashboardScreenTest, WithoutACompanyOnlyTheEmptyStateShows) {
    screen = std::make_unique<DashboardScreen>(context(), NewsSettings{});
    screen->show();
    EXPECT_TRUE(
        texts(screen.get()).contains(QStringLiteral("No company selected. Add a company in Settings.")));
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("dashboard-refresh")), nullptr);
}

// Two employees paid 30 and 12, one active and one quoted project, and a subcontractor whose cover
// ends in 10 days. Only the active project is counted, and Ann's higher rate puts her first among
// the cost entries. The only alert is the insurance chip, since both pay rates are above the
// seeded minimum wage rates.
TEST_F(DashboardScreenTest, ShowsCountsListsChartAndAlertsThatLeadToTheirScreens) {
    const qint64 company = addCompany(QStringLiteral("Acme Build"));
    const qint64 ann = addEmployee(QStringLiteral("Ann"), QStringLiteral("Archer"), company, 30);
    addEmployee(QStringLiteral("Bob"), QStringLiteral("Baker"), company, 12);
    const qint64 project = addProject(QStringLiteral("Riverside"), company, QStringLiteral("active"));
    addProject(QStringLiteral("Quarry"), company, QStringLiteral("quoted"));
    addInsuredSubcontractor(QStringLiteral("Slater"), company, 10);
    QSignalSpy navigation(&state, &AppState::navigationRequested);

    DashboardScreen& dashboard = showDashboard();

    EXPECT_EQ(texts(part(QStringLiteral("stat-employees"))), list({"2", "Active Employees"}));
    EXPECT_EQ(texts(part(QStringLiteral("stat-subcontractors"))), list({"1", "Subcontractors"}));
    EXPECT_EQ(texts(part(QStringLiteral("stat-projects"))), list({"1", "Active Projects"}));
    EXPECT_TRUE(texts(part(QStringLiteral("recent-employees"))).contains(QStringLiteral("Site Manager")));
    EXPECT_TRUE(texts(part(QStringLiteral("recent-projects"))).contains(QStringLiteral("Riverside")));
    auto* chart = static_cast<WorkforceCostChart*>(part(QStringLiteral("workforce-cost-chart")));
    EXPECT_NE(chart->chart(), nullptr);
    ASSERT_EQ(dashboard.data()->costEntries.size(), 2);
    EXPECT_EQ(dashboard.data()->costEntries[0].name, QStringLiteral("Ann Archer"));
    EXPECT_EQ(texts(part(QStringLiteral("alerts-panel"))), list({"Alerts & Insights"}));
    EXPECT_EQ(chipTexts(), list({"Insurance expiring: Sam Slater"}));

    // Each click emits navigationRequested with its own argument, in click order: projects give 3,
    // employees give 1 and the insurance chip gives 2.
    click(part(QStringLiteral("stat-projects")));
    click(part(QStringLiteral("stat-employees")));
    clickChip(0);
    ASSERT_EQ(navigation.size(), 3);
    EXPECT_EQ(navigation[0][0].toInt(), 3);
    EXPECT_EQ(navigation[1][0].toInt(), 1);
    EXPECT_EQ(navigation[2][0].toInt(), 2);

    // Recent rows do not emit navigationRequested; they emit screen signals carrying the row's
    // employee or project id.
    QSignalSpy employees(&dashboard, &DashboardScreen::employeeOpened);
    QSignalSpy projects(&dashboard, &DashboardScreen::projectOpened);
    click(part(QStringLiteral("recent-employee-%1").arg(ann)));
    click(part(QStringLiteral("recent-project-%1").arg(project)));
    ASSERT_EQ(employees.size(), 1);
    EXPECT_EQ(employees[0][0].toLongLong(), ann);
    ASSERT_EQ(projects.size(), 1);
    EXPECT_EQ(projects[0][0].toLongLong(), project);
}

// A screen reader finds every piece by what it says, and presses the ones that lead somewhere.
TEST_F(DashboardScreenTest, AssistiveTechnologyNamesAndPressesEveryPiece) {
    // Installed before any widget is built, so that the dashboard's accessible interfaces are the
    // application's own.
    accessibility::install();
    const qint64 company = addCompany(QStringLiteral("Acme Build"));
    const qint64 ann = addEmployee(QStringLiteral("Ann"), QStringLiteral("Archer"), company, 30);
    addEmployee(QStringLiteral("Bob"), QStringLiteral("Baker"), company, 12);
    addProject(QStringLiteral("Riverside"), company, QStringLiteral("active"));
    addInsuredSubcontractor(QStringLiteral("Slater"), company, 10);
    QSignalSpy navigation(&state, &AppState::navigationRequested);
    DashboardScreen& dashboard = showDashboard();
    QSignalSpy employees(&dashboard, &DashboardScreen::employeeOpened);

    // Compared as a string so that, on failure, the report lists every unnamed actionable piece.
    EXPECT_EQ(unnamedActionables(&dashboard).join(QLatin1Char('\n')).toStdString(), "");
    struct Expected {
        const char* name;
        QAccessible::Role role;
    };
    // Each name joins the visible texts: a stat gives its number and caption, a recent row gives
    // its name and detail, and a chip gives its text.
    for (const Expected& expected : {Expected{"2 Active Employees", QAccessible::Button},
                                     Expected{"1 Active Projects", QAccessible::Button},
                                     Expected{"Ann Archer, Site Manager", QAccessible::Button},
                                     Expected{"Riverside, Active", QAccessible::Button},
                                     Expected{"Insurance expiring: Sam Slater", QAccessible::Button}}) {
        QAccessibleInterface* object = accessibleNamed(&dashboard, QString::fromUtf8(expected.name));
        ASSERT_NE(object, nullptr) << expected.name;
        EXPECT_EQ(object->role(), expected.role) << expected.name;
    }
    // The chart's accessible name summarises it (how many employees, who costs most), and it has
    // one child per employee, each starting with that employee's name and base pay.
    const QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(
        part(QStringLiteral("workforce-cost-chart"))->findChild<BarChart*>());
    EXPECT_TRUE(chart->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Workforce true cost, 2 employees, highest Ann Archer £")))
        << chart->text(QAccessible::Name).toStdString();
    ASSERT_EQ(chart->childCount(), 2);
    EXPECT_TRUE(
        chart->child(0)->text(QAccessible::Name).startsWith(QStringLiteral("Ann Archer: Base Pay £")));

    // Pressing through accessibility must reach the same signals as clicking: employees give 1,
    // the chip gives 2, and Ann's row opens her id.
    pressAccessible(accessibleNamed(&dashboard, QStringLiteral("2 Active Employees")));
    pressAccessible(accessibleNamed(&dashboard, QStringLiteral("Insurance expiring: Sam Slater")));
    pressAccessible(accessibleNamed(&dashboard, QStringLiteral("Ann Archer, Site Manager")));
    ASSERT_EQ(navigation.size(), 2);
    EXPECT_EQ(navigation[0][0].toInt(), 1);
    EXPECT_EQ(navigation[1][0].toInt(), 2);
    ASSERT_EQ(employees.size(), 1);
    EXPECT_EQ(employees[0][0].toLongLong(), ann);
}

// The company is made without default rates, so no cost entries can be worked out and the chart
// gives way to its hint. The stats still count both employees.
TEST_F(DashboardScreenTest, ACompanyWithoutDefaultsHasFiguresButNoChartAndAQuietGreenChip) {
    const qint64 company = addCompany(QStringLiteral("Bare Ltd"), false);
    addEmployee(QStringLiteral("Cy"), QStringLiteral("Cole"), company);
    addEmployee(QStringLiteral("Di"), QStringLiteral("Dale"), company);
    QSignalSpy navigation(&state, &AppState::navigationRequested);

    DashboardScreen& dashboard = showDashboard();

    EXPECT_EQ(texts(part(QStringLiteral("stat-employees"))).value(0), QStringLiteral("2"));
    EXPECT_TRUE(dashboard.data()->costEntries.isEmpty());
    EXPECT_NE(part(QStringLiteral("workforce-cost-hint")), nullptr);
    EXPECT_EQ(texts(part(QStringLiteral("recent-projects"))), list({"Recent Projects", "No projects"}));
    EXPECT_EQ(chipTexts(), QStringList{QStringLiteral("No alerts at this time")});
    const QImage drawn = chips()->grab().toImage();
    // Sampling the chip's top-left corner in a grab of the view checks the colour actually drawn,
    // not only a style setting.
    EXPECT_EQ(drawn.pixelColor(chips()->chipRect(0).topLeft()), QColor(0x00, 0x64, 0x00)); // the green border
    // Neither a click nor Return on the all-clear chip may request navigation.
    clickChip(0);
    chips()->setFocus();
    QTest::keyClick(chips(), Qt::Key_Return);
    EXPECT_TRUE(navigation.isEmpty());
}

TEST_F(DashboardScreenTest, RefreshReadsAgainAndAFailedReadSaysWhyInsteadOfAnAllClear) {
    const qint64 company = addCompany(QStringLiteral("Acme Build"));
    addEmployee(QStringLiteral("Ann"), QStringLiteral("Archer"), company);
    DashboardScreen& dashboard = showDashboard();
    // Bob is added after the first load, so only a refresh can make the count reach 2.
    addEmployee(QStringLiteral("Bob"), QStringLiteral("Baker"), company);

    click(part(QStringLiteral("dashboard-refresh")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dashboard.isLoading(); }, 10000));
    EXPECT_EQ(texts(part(QStringLiteral("stat-employees"))).value(0), QStringLiteral("2"));

    {
        // While this scope lasts, the projects table cannot be read. Its end restores the table
        // before the retry.
        TableMovedAside projects(db(), QStringLiteral("projects"));
        click(part(QStringLiteral("dashboard-refresh")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dashboard.isLoading(); }, 10000));
        EXPECT_TRUE(shownLoadError(&dashboard).contains(QStringLiteral("no such table"))) << "no error shown";
        // A failed read must hide both the all-clear chip and the stats, so that stale or empty
        // figures are not shown as though they were true.
        EXPECT_FALSE(texts(&dashboard).contains(QStringLiteral("No alerts at this time")));
        EXPECT_FALSE(texts(&dashboard).contains(QStringLiteral("Active Employees")));
    }
    pressRetry(&dashboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dashboard.isLoading(); }, 10000));
    EXPECT_EQ(shownLoadError(&dashboard), QString());
    EXPECT_EQ(texts(part(QStringLiteral("stat-employees"))).value(0), QStringLiteral("2"));
    EXPECT_EQ(dashboard.data()->costEntries.size(), 2);
}

// A company holding values no reader accepts still shows all its people in its figures and chart.
TEST_F(DashboardScreenTest, UnreadableValuesCostOnlyThemselves) {
    installDamagedDemoCompany(state);
    // The expected head count comes from the database itself, independent of the dashboard's
    // reading code, so an employee skipped over a bad value would show up as a mismatch.
    const qint64 staff =
        count(QStringLiteral("SELECT COUNT(DISTINCT e.id) FROM employees e JOIN employment_records r ON "
                             "r.employee_id = e.id WHERE r.company_id = ? AND r.is_current = 1 AND "
                             "e.is_active = 1"),
              {*state.activeCompany()->id});
    DashboardScreen& dashboard = showDashboard();
    EXPECT_EQ(shownLoadError(&dashboard), QString());
    EXPECT_EQ(texts(part(QStringLiteral("stat-employees"))).value(0), QString::number(staff));
    EXPECT_EQ(dashboard.data()->costEntries.size(), staff);
}

class DashboardNewsTest : public DashboardFixture {
protected:
    // Every test gets an active company and four canned answers. The Atom feed has one
    // HTML-escaped title and one non-web link. The RSS feeds hold 6 and 12 items. /slow.rss is
    // answered with its last flag set, and the cases below count it among feeds that fail. Any
    // other path, such as /missing.rss, is unanswered.
    void SetUp() override {
        DashboardFixture::SetUp();
        addCompany(QStringLiteral("Acme Build"));
        server.answer(
            "/gov.atom",
            {200,
             "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>&lt;b&gt;Pay&lt;/b&gt; rules"
             "</title><link href=\"https://www.gov.uk/pay\"/></entry><entry><title>Bad link</title>"
             "<link href=\"javascript:alert(1)\"/></entry></feed>",
             {},
             false},
            "application/atom+xml; charset=utf-8");
        server.answer("/twelve.rss", {200, rssOf(12, "Biz"), {}, false});
        server.answer("/six.rss", {200, rssOf(6, "Gov"), {}, false});
        server.answer("/slow.rss", {200, {}, {}, true});
    }

    // Titles are read from each label's tooltip. LinesShowPlainTextAndOpenOnlyWebLinks checks only
    // the start of a label's text.
    QStringList titlesShown() {
        QStringList titles;
        for (QLabel* title :
             part(QStringLiteral("news-panel"))->findChildren<QLabel*>(QStringLiteral("news-title")))
            titles.append(title->toolTip());
        return titles;
    }

    NewsSettings feeds(const QByteArray& first, const QByteArray& second) {
        return {{server.url(first), server.url(second)}, 300};
    }

    FeedServer server;
};

TEST_F(DashboardNewsTest, TwoFeedsGiveEightLinesInFeedOrder) {
    // Each feed contributes at most four lines, in the order of the settings, even though the
    // second feed has twelve items.
    showDashboard(feeds("/six.rss", "/twelve.rss"));
    const QStringList titles = titlesShown();
    EXPECT_EQ(titles, list({"Gov 1", "Gov 2", "Gov 3", "Gov 4", "Biz 1", "Biz 2", "Biz 3", "Biz 4"}));
    EXPECT_EQ(part(QStringLiteral("news-panel"))->findChild<QLabel*>(QStringLiteral("news-source"))->text(),
              QStringLiteral("127.0.0.1"));
}

TEST_F(DashboardNewsTest, AFeedThatFailsAddsNothing) {
    const struct {
        const char* name;
        QByteArray first;
        QByteArray second;
        QStringList titles;
    } cases[] = {
        {"slow first feed", "/slow.rss", "/six.rss", list({"Gov 1", "Gov 2", "Gov 3", "Gov 4"})},
        {"missing feed", "/six.rss", "/missing.rss", list({"Gov 1", "Gov 2", "Gov 3", "Gov 4"})},
        {"both down", "/missing.rss", "/slow.rss", {}},
    };
    // showDashboard replaces the screen on each pass, so every case starts with a fresh news
    // panel.
    for (const auto& c : cases) {
        showDashboard(feeds(c.first, c.second));
        EXPECT_EQ(titlesShown(), c.titles) << c.name;
        // findChildren instead of part, because for two of the cases no empty-state widget is
        // expected; it must exist exactly when no titles are shown.
        EXPECT_EQ(screen->findChildren<QWidget*>(QStringLiteral("news-empty")).isEmpty(), !c.titles.isEmpty())
            << c.name;
    }
}

TEST_F(DashboardNewsTest, LinesShowPlainTextAndOpenOnlyWebLinks) {
    showDashboard(feeds("/gov.atom", "/missing.rss"));
    const QList<QWidget*> rows =
        part(QStringLiteral("news-panel"))->findChildren<QWidget*>(QStringLiteral("news-row"));
    ASSERT_EQ(rows.size(), 2);
    auto* title = rows[0]->findChild<QLabel*>(QStringLiteral("news-title"));
    // Plain text format is why the escaped markup in the feed shows as literal "<b>Pay</b>" rather
    // than as bold text.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_TRUE(title->text().startsWith(QStringLiteral("<b>Pay</b>")));

    click(rows[0]);
    click(rows[1]);
    // Only the https link reaches the platform; clicking the row with the javascript: link
    // requests nothing.
    EXPECT_EQ(platform.requests, QStringList{QStringLiteral("https://www.gov.uk/pay")});
}

TEST_F(DashboardNewsTest, NewsArrivingAfterTheScreenHasGoneIsDropped) {
    screen = std::make_unique<DashboardScreen>(context(), feeds("/slow.rss", "/six.rss"));
    screen->show();
    // The count is one while the slow feed is still pending.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requestCount() == 1; }, 5000));
    screen.reset();
    QTest::qWait(500);
    // A second request after the screen has been destroyed would mean loading carried on without
    // it.
    EXPECT_EQ(server.requestCount(), 1);
}

} // namespace
} // namespace vexlow::test
