/*
 * Widget tests for the companies tab. Each test seeds companies through the settings fixture,
 * pushes a CompaniesTab onto the fixture's stack, and drives it with real mouse clicks. Rows are
 * read back through the list view's model, so the checks see the names that model reports rather
 * than the raw database rows. Clicks aim at the button rectangle the row delegate computes, so
 * they land wherever that delegate places each button.
 */
#include "core/database/database_helper.h"
#include "features/settings/add_company_screen.h"
#include "features/settings/companies_tab.h"
#include "features/settings/company_list_model.h"
#include "features/settings/company_row_delegate.h"
#include "settings_fixture.h"
#include "shared/controls/vx_text_field.h"

#include <QLabel>
#include <QListView>
#include <QTest>

namespace vexlow::test {
namespace {

class CompaniesTabTest : public SettingsFixture {
protected:
    // The returned tab is the widget the Edit test expects to be current on the stack again once
    // the company page closes.
    CompaniesTab* showTab() { return push(new CompaniesTab(context())); }

    void clickRow(CompaniesTab* tab, int row, CompanyRowDelegate::Button button) {
        QListView* list = tab->listView();
        // visualRect gives the row's area in viewport coordinates, which is why the click goes to
        // the viewport rather than the list; buttonRect then narrows that row area to the one
        // button.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          CompanyRowDelegate::buttonRect(rect, button).center());
    }
    // Reads the display text of column 0 for each row in model order, so the expected lists below
    // also fix the order in which rows are sorted.
    QStringList rows(CompaniesTab* tab) {
        QStringList names;
        const QAbstractItemModel* model = tab->listView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data().toString());
        return names;
    }
};

TEST_F(CompaniesTabTest, ListsTheCompaniesAndSwitchesTheActiveOne) {
    // Alpha gets a third string, and the list shows that string, "Alpha Roofing", instead of
    // "Alpha Ltd"; Beta, given none, shows its own name.
    const qint64 alpha = addCompany(QStringLiteral("Alpha Ltd"), {}, QStringLiteral("Alpha Roofing"));
    addCompany(QStringLiteral("Beta Ltd"));
    CompaniesTab* tab = showTab();
    EXPECT_EQ(rows(tab), (QStringList{QStringLiteral("Alpha Roofing"), QStringLiteral("Beta Ltd")}));

    // Row 0 is Alpha by the order just checked, so switching it must make Alpha the active company
    // and set ActiveRole on that row only.
    clickRow(tab, 0, CompanyRowDelegate::Button::Switch);
    EXPECT_EQ(state.activeCompany()->id, alpha);
    const QAbstractItemModel* model = tab->listView()->model();
    EXPECT_TRUE(model->index(0, 0).data(CompanyListModel::ActiveRole).toBool());
    EXPECT_FALSE(model->index(1, 0).data(CompanyListModel::ActiveRole).toBool());
}

TEST_F(CompaniesTabTest, EditOpensTheCompanyPageAndClosingItReloadsTheCompanies) {
    addCompany(QStringLiteral("Alpha Ltd"));
    const qint64 beta = addCompany(QStringLiteral("Beta Ltd"));
    CompaniesTab* tab = showTab();
    clickRow(tab, 1, CompanyRowDelegate::Button::Edit);
    // Edit on row 1, Beta, makes an AddCompanyScreen the current page, titled for editing and
    // prefilled with Beta's name.
    auto* page = qobject_cast<AddCompanyScreen*>(stack->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find<QLabel>(QStringLiteral("add-company-title"), page)->text(),
              QStringLiteral("Edit Company"));
    EXPECT_EQ(find<VxTextField>(QStringLiteral("company-name"), page)->text(), QStringLiteral("Beta Ltd"));

    // A change made behind the state's back shows once the page closes, however it closes.
    DatabaseHelper::instance().database().execute(
        QStringLiteral("UPDATE companies SET name = 'Gamma Ltd' WHERE id = ?"), {QVariant::fromValue(beta)});
    // Cancel saves nothing, so "Gamma Ltd" can reach the rows only if the list is read again from
    // the database when the tab comes back.
    click(QStringLiteral("company-cancel"), page);
    EXPECT_EQ(stack->currentWidget(), tab);
    EXPECT_EQ(rows(tab), (QStringList{QStringLiteral("Alpha Ltd"), QStringLiteral("Gamma Ltd")}));
}

TEST_F(CompaniesTabTest, WithoutCompaniesTheEmptyStateOffersToAddOne) {
    CompaniesTab* tab = showTab();
    // With no companies the list view is hidden, and the empty-state label and action are shown
    // instead.
    EXPECT_FALSE(tab->listView()->isVisible());
    EXPECT_EQ(find<QLabel>(QStringLiteral("empty-message"))->text(), QStringLiteral("No companies yet"));
    // The empty-state action opens the same AddCompanyScreen that Edit opens, but titled for
    // adding.
    click(QStringLiteral("empty-action"));
    auto* page = qobject_cast<AddCompanyScreen*>(stack->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find<QLabel>(QStringLiteral("add-company-title"), page)->text(), QStringLiteral("Add Company"));
}

} // namespace
} // namespace vexlow::test
