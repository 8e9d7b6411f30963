// The employee cost comparison: the selection rules, what the list and the comparison show, and opening
// the page from the employee list.
#include "features/employees/employee_compare_screen.h"

#include "employee_list_fixture.h"
#include "features/employees/employee_compare_list.h"
#include "features/employees/employee_compare_selection.h"
#include "features/employees/employee_pages.h"
#include "shared/charts/bar_chart.h"
#include "shared/navigation/page_stack.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace vexlow::test {
namespace {

// Ids 1 to count with zero costs; only the ids and their order matter for the selection test.
QList<CmpEntry> entriesWithIds(int count) {
    QList<CmpEntry> entries;
    for (int id = 1; id <= count; ++id)
        entries.append({id, QStringLiteral("Person %1").arg(id), {}, 0, 0, 0, 0, 0});
    return entries;
}

TEST(CompareSelectionTest, HoldsAtMostFiveInListOrder) {
    CompareSelection selection;
    for (qint64 id : {5, 3, 1, 2, 4})
        EXPECT_TRUE(selection.toggle(id));
    EXPECT_TRUE(selection.isFull());
    EXPECT_FALSE(selection.toggle(6)) << "a sixth is ignored";
    EXPECT_FALSE(selection.contains(6));
    QList<qint64> order;
    for (const CmpEntry& entry : selection.inListOrder(entriesWithIds(6)))
        order.append(entry.id);
    // inListOrder follows the order of the entries passed in, not the click order (5, 3, 1, 2, 4).
    EXPECT_EQ(order, (QList<qint64>{1, 2, 3, 4, 5}));
    // Toggling an already-selected id removes it even when the selection is full, which frees room
    // for 6.
    EXPECT_TRUE(selection.toggle(3));
    EXPECT_FALSE(selection.isFull());
    EXPECT_TRUE(selection.toggle(6));
}

class EmployeeCompareTest : public EmployeeListFixture {
protected:
    EmployeeCompareScreen* open() {
        m_screen = std::make_unique<EmployeeCompareScreen>(context());
        m_screen->resize(960, 620);
        m_screen->show();
        // A timeout is only recorded as a failure here; the screen is still returned.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_screen->isLoading(); }));
        return m_screen.get();
    }
    CompareListModel* model() const { return m_screen->listModel(); }
    QLabel* label(const char* name) const { return m_screen->findChild<QLabel*>(QString::fromLatin1(name)); }
    // True only for a label visible within the screen whose text matches exactly.
    bool shows(const QString& text) const {
        for (const QLabel* shown : m_screen->findChildren<QLabel*>()) {
            if (shown->isVisibleTo(m_screen.get()) && shown->text() == text)
                return true;
        }
        return false;
    }
    QStringList barLabels() const {
        const auto* chart = m_screen->findChild<BarChart*>();
        // Returns an empty list when no chart exists.
        return chart ? chart->categoryLabels() : QStringList();
    }

    std::unique_ptr<EmployeeCompareScreen> m_screen;
};

TEST_F(EmployeeCompareTest, ComparesTheSelectedEmployeesInListOrderWhateverTheClickOrder) {
    addCompany(QStringLiteral("Acme Ltd"));
    TestEmployment untitled;
    untitled.jobTitle.clear();
    addEmployee(QStringLiteral("Ada"), QStringLiteral("Archer"));
    addEmployee(QStringLiteral("Cher"), QString(), untitled);
    addEmployee(QStringLiteral("Bea"), QStringLiteral("Baker"));
    open();
    ASSERT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(model()->index(0).data().toString().trimmed(), QStringLiteral("Cher"));
    EXPECT_TRUE(shows(QStringLiteral("Select employees on the left to compare costs.")));

    const int ada = 1, bea = 2; // by last name: Cher (none), Archer, Baker
    model()->toggle(bea);
    model()->toggle(ada);

    // Each bar label is the first name in bold, followed by the last-name initial on its own line.
    EXPECT_EQ(barLabels(),
              (QStringList{QStringLiteral("<b>Ada</b><br>A."), QStringLiteral("<b>Bea</b><br>B.")}));
    const auto* table = m_screen->findChild<QTableView*>(QStringLiteral("compare-summary"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ada"));
    EXPECT_EQ(table->model()->index(5, 0).data().toString(), QStringLiteral("TOTAL (annual)"));
    const CmpEntry& adaEntry = model()->entries()[ada];
    // The summary table gives the annual total in whole pounds. The list shows it in thousands
    // with one decimal, so a total of 24,375 would read "£24.4k".
    EXPECT_EQ(table->model()->index(5, 1).data().toString(),
              QStringLiteral("£") + QString::number(adaEntry.total(), 'f', 0));
    EXPECT_EQ(model()->index(ada).data(CompareListModel::TotalRole).toString(),
              QStringLiteral("£") + QString::number(adaEntry.total() / 1000, 'f', 1) + QStringLiteral("k"));
    EXPECT_GT(adaEntry.total(), 20000);

    model()->toggle(0); // the one-word name has no initial line
    EXPECT_EQ(barLabels().first(), QStringLiteral("<b>Cher</b>"));
    // An employee with no job title gets an empty job title role.
    EXPECT_TRUE(model()->index(0).data(CompareListModel::JobTitleRole).toString().isEmpty());
}

TEST_F(EmployeeCompareTest, AtFiveTheListSaysSoAndIgnoresASixth) {
    addCompany(QStringLiteral("Acme Ltd"));
    for (int i = 0; i < 6; ++i)
        addEmployee(QStringLiteral("Worker"), QStringLiteral("W%1").arg(i));
    open();
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(model()->toggle(row));
    // The limit label appears once five rows are selected.
    EXPECT_TRUE(label("compare-limit")->isVisible());
    EXPECT_EQ(label("compare-limit")->text(), QStringLiteral("Maximum 5 employees selected."));

    auto* view = m_screen->findChild<CompareListView*>();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model()->index(5)).center());
    // A real click on the sixth row through the view leaves it unselected and keeps five bars.
    EXPECT_FALSE(model()->index(5).data(CompareListModel::SelectedRole).toBool());
    EXPECT_EQ(barLabels().size(), 5);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model()->index(0)).center());
    // Clicking a selected row deselects it, which hides the limit label and leaves four bars.
    EXPECT_FALSE(label("compare-limit")->isVisible());
    EXPECT_EQ(barLabels().size(), 4);
}

TEST_F(EmployeeCompareTest, WithoutDefaultsEveryoneCostsNothing) {
    const qint64 company = addCompany(QStringLiteral("Acme Ltd"));
    addEmployee(QStringLiteral("Ada"), QStringLiteral("Archer"));
    // Once the company's defaults are removed, totals drop to zero: "£0.0k" in the list and a
    // single zero part in the bar.
    removeCompanyDefaults(company);
    open();
    EXPECT_EQ(model()->index(0).data(CompareListModel::TotalRole).toString(), QStringLiteral("£0.0k"));
    model()->toggle(0);
    EXPECT_EQ(m_screen->findChild<BarChart*>()->partValues(0), QList<double>{0});
}

TEST_F(EmployeeCompareTest, TheEmployeeListOpensTheComparisonOnThePageStack) {
    addCompany(QStringLiteral("Acme Ltd"));
    PageStack stack;
    QWidget* list = employee_pages::createScreen(context());
    stack.push(list);
    stack.show();
    // The compare-costs button on the employee list pushes the comparison screen, which becomes
    // the stack's current widget.
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("compare-costs")), Qt::LeftButton);
    auto* compare = qobject_cast<EmployeeCompareScreen*>(stack.currentWidget());
    ASSERT_NE(compare, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !compare->isLoading(); }));
    EXPECT_TRUE(compare->findChildren<QLabel*>().size() > 0);
}

} // namespace
} // namespace vexlow::test
