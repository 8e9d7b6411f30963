// The subcontractor screens over a demo company holding values no reader accepts, and over a file whose
// subcontractor links cannot be read at all.
#include "core/database/record_queries.h"
#include "core/models/subcontractor.h"
#include "core/state/app_state.h"
#include "features/subcontractors/subcontractor_insurance_tab.h"
#include "features/subcontractors/subcontractor_list_model.h"
#include "features/subcontractors/subcontractor_list_screen.h"
#include "shared/app_context.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/list_table_view.h"
#include "support/database_fixture.h"
#include "support/table_moved_aside.h"
#include "support/unreadable_values.h"
#include "support/widgets/fake_platform_services.h"
#include "support/widgets/load_error_checks.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vexlow::test {
namespace {

// SetUp installs the damaged demo company, then shows a list screen over it and waits until the
// window is exposed. processEvents() then lets the first load run before any test reads the view.
class SubcontractorScreensDamagedDataTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        m_damaged = installDamagedDemoCompany(state);
        screen = std::make_unique<SubcontractorListScreen>(AppContext{state, platform});
        screen->resize(900, 500);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        QCoreApplication::processEvents();
    }

    // Names come from the view's model, that is, from what the screen actually shows.
    QStringList listedNames() const {
        const QAbstractItemModel* rows = screen->findChild<ListTableView*>()->model();
        QStringList names;
        for (int row = 0; row < rows->rowCount(); ++row)
            names.append(rows->index(row, SubcontractorListModel::NameColumn).data().toString());
        return names;
    }

    // Counts by plain SQL the active subcontractors with a current link to the active company.
    // This is the set the list shows, and each one is counted once even if it has several links.
    qint64 engaged() const {
        return count(QStringLiteral("SELECT COUNT(DISTINCT s.id) FROM subcontractors s JOIN "
                                    "subcontractor_company_links l ON l.subcontractor_id = s.id "
                                    "WHERE l.company_id = ? AND l.is_current = 1 AND s.is_active = 1"),
                     {*state.activeCompany()->id});
    }

    FakePlatformServices platform;
    AppState state{nullptr};
    DamagedRows m_damaged;
    std::unique_ptr<SubcontractorListScreen> screen;
};

// Reading the damaged subcontractor must not fail. The list shows no load error, and it shows
// every engaged subcontractor, including the damaged one. Built directly, the insurance tab marks
// the bad expiry as "Unreadable date".
TEST_F(SubcontractorScreensDamagedDataTest, TheListShowsEveryoneAndTheInsuranceTabSaysWhichDateCannotBeRead) {
    const std::optional<Subcontractor> damaged = record_queries::first<Subcontractor>(
        db(), QStringLiteral("SELECT * FROM subcontractors WHERE id = ?"), {m_damaged.subcontractorId});
    ASSERT_TRUE(damaged.has_value());

    EXPECT_EQ(shownLoadError(screen.get()), QString());
    // The count must be above one, so the list is checked with the damaged row alongside others.
    ASSERT_GT(engaged(), 1);
    EXPECT_EQ(listedNames().size(), engaged());
    EXPECT_TRUE(listedNames().contains(damaged->displayName())) << damaged->displayName().toStdString();

    // The tab is built on its own with the current time, which it uses to judge expiry status.
    const SubcontractorInsuranceTab tab(*damaged, QDateTime::currentDateTime());
    QStringList expiries;
    for (const DetailRow* row : tab.findChildren<DetailRow*>()) {
        if (row->label() == QStringLiteral("Expiry"))
            expiries.append(row->value());
    }
    EXPECT_TRUE(expiries.contains(QStringLiteral("Unreadable date"))) << expiries.join(u'|').toStdString();
}

// TableMovedAside takes the links table out of reach, so the reload fails with a "no such table"
// error. The screen must show that error and an empty list, never the empty-company placeholder.
// After restore(), Retry loads the full list again.
TEST_F(SubcontractorScreensDamagedDataTest, AListThatCannotBeReadSaysWhyAndRetries) {
    TableMovedAside links(db(), QStringLiteral("subcontractor_company_links"));
    screen->reload();

    EXPECT_TRUE(shownLoadError(screen.get()).contains(QStringLiteral("no such table"))) << "no error shown";
    EXPECT_TRUE(listedNames().isEmpty());
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("subcontractors-empty")), nullptr)
        << "a failed load passed off as a company without subcontractors";

    links.restore();
    pressRetry(screen.get());
    EXPECT_EQ(shownLoadError(screen.get()), QString());
    EXPECT_EQ(listedNames().size(), engaged());
}

} // namespace
} // namespace vexlow::test
