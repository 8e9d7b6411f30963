/*
 * Checks the subcontractor list at three levels: the query that picks the rows, the model that
 * formats the cells, and the screen's search box and count label. listedNames() calls loadRows
 * directly for the fixture's company, so the query is tested without any widget. The model test
 * feeds the same rows into SubcontractorListModel. The search test drives a shown screen with real
 * keystrokes.
 */
#include "subcontractor_fixture.h"

#include "features/subcontractors/subcontractor_list_model.h"
#include "features/subcontractors/subcontractor_list_queries.h"
#include "features/subcontractors/subcontractor_list_screen.h"
#include "shared/controls/vx_text_field.h"
#include "support/company_setup.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace vexlow::test {
namespace {

class SubcontractorListTest : public SubcontractorFixture {
protected:
    // Returns display names in the query's own order, which the tests compare exactly.
    QStringList listedNames() {
        QStringList names;
        for (const SubcontractorListRow& row : subcontractor_list_queries::loadRows(db(), m_companyId))
            names.append(row.displayName());
        return names;
    }
};

// Una has no link, Rex has only a retired link, and Olly is linked to another company, so none of
// them is listed. Ian is inactive but still has a current link, so he is listed.
TEST_F(SubcontractorListTest, ListsTheSubcontractorsEngagedByTheCompanyOnly) {
    link(store(soleTrader(QStringLiteral("Zoe"), QStringLiteral("Young"))), 20);
    Subcontractor firm;
    firm.entityType = QStringLiteral("limited_company");
    firm.businessName = QStringLiteral("Brick & Co");
    firm.firstName = QStringLiteral("Ann");
    link(store(firm), 300);
    Subcontractor inactive = soleTrader(QStringLiteral("Ian"), QStringLiteral("Idle"));
    inactive.isActive = false;
    link(store(inactive), 20);
    store(soleTrader(QStringLiteral("Una"), QStringLiteral("Linked"))); // no link at all
    const Subcontractor retired = store(soleTrader(QStringLiteral("Rex"), QStringLiteral("Old")));
    link(retired, 20, {}, 0, QDateTime(QDate(2023, 1, 2), QTime(0, 0)), false);
    const qint64 other = addActiveCompany(state, QStringLiteral("Other Ltd"));
    link(store(soleTrader(QStringLiteral("Olly"), QStringLiteral("Elsewhere"))), 20, {}, other);

    // Ordered by last name, then business name; a firm without a last name comes first. The inactive one is
    // read too, for the list's status choice.
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("Brick & Co"), QStringLiteral("Ian Idle"),
                                          QStringLiteral("Zoe Young")}));
}

// Public liability has 60 days left and professional indemnity 10. The insurance cell shows
// "Expiring", the worse of the two. The rate of 1250 and the link's hourly type combine into
// "£1,250.00 / hourly".
TEST_F(SubcontractorListTest, RowsShowTheWorstCoverAndTheRate) {
    Subcontractor s = soleTrader(QStringLiteral("Pat"), QStringLiteral("Lee"));
    const QDate today = QDate::currentDate();
    s.publicLiabilityExpiry = QDateTime(today.addDays(60), QTime(0, 0));
    s.professionalIndemnityExpiry = QDateTime(today.addDays(10), QTime(0, 0));
    s.vatRegistered = true;
    link(store(s), 1250, QStringLiteral("Plasterer"));
    SubcontractorListModel model;
    model.setRows(subcontractor_list_queries::loadRows(db(), m_companyId));
    const auto cell = [&model](int column) { return model.index(0, column).data().toString(); };
    EXPECT_EQ(cell(SubcontractorListModel::NameColumn), QStringLiteral("Pat Lee"));
    EXPECT_EQ(cell(SubcontractorListModel::TradeColumn), QStringLiteral("Plasterer"));
    EXPECT_EQ(cell(SubcontractorListModel::RateColumn), QStringLiteral("£1,250.00 / hourly"));
    EXPECT_EQ(cell(SubcontractorListModel::InsuranceColumn), QStringLiteral("Expiring"));
    EXPECT_EQ(cell(SubcontractorListModel::VatColumn), QStringLiteral("Yes"));
}

// The search matches name or trade without regard to case. "ROOF" finds the trade Roofer, "ell"
// finds Ella, and "o" finds Roper and Mason but not Watts or Electrician. "plumber" finds nobody,
// and clearing the box restores all three. The count label follows each result and pluralises 0.
TEST_F(SubcontractorListTest, SearchFiltersOnNameOrTradeAndTheCountFollows) {
    link(store(soleTrader(QStringLiteral("Sam"), QStringLiteral("Roper"))), 20, QStringLiteral("Roofer"));
    link(store(soleTrader(QStringLiteral("Ella"), QStringLiteral("Watts"))), 30,
         QStringLiteral("Electrician"));
    link(store(soleTrader(QStringLiteral("Bob"), QStringLiteral("Mason"))), 25);
    SubcontractorListScreen screen(context());
    screen.show();
    // The screen loads after show(), so the test waits for all three rows before searching.
    ASSERT_TRUE(QTest::qWaitFor([&screen] { return screen.shownCount() == 3; }));
    const auto count = [&screen] {
        return screen.findChild<QLabel*>(QStringLiteral("subcontractor-count"))->text();
    };
    EXPECT_EQ(count(), QStringLiteral("3 subcontractors"));

    const struct {
        const char* search;
        int shown;
        const char* count;
    } cases[] = {
        {"ROOF", 1, "1 subcontractor"},     {"ell", 1, "1 subcontractor"}, {"o", 2, "2 subcontractors"},
        {"plumber", 0, "0 subcontractors"}, {"", 3, "3 subcontractors"},
    };
    for (const auto& c : cases) {
        QLineEdit* edit = screen.searchField()->lineEdit();
        edit->selectAll();
        // An empty search cannot be typed, so the selected text is cleared with Backspace instead.
        if (*c.search)
            QTest::keyClicks(edit, QString::fromLatin1(c.search));
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(screen.shownCount(), c.shown) << c.search;
        EXPECT_EQ(count(), QString::fromLatin1(c.count)) << c.search;
    }
}

} // namespace
} // namespace vexlow::test
