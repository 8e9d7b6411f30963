/*
 * Tests for former_employees::dueAt and statusOf, and for retention_period. An employee is due for
 * erasure at a company once the retention period has passed since the later of their leaving date
 * and their last change. The period defaults to six years and can be set between 1 and 100. Anyone
 * who still has an open employment version at another company is never due. Results come sorted by
 * due date, oldest first. Writing an audit row with kErasedAction takes a person off the list.
 */
#include "personal_data_fixture.h"

#include "support/text_lists.h"

#include "core/database/audit_writer.h"
#include "core/personal_data/former_employees.h"
#include "core/personal_data/retention_period.h"

#include <QSet>
#include <algorithm>

namespace vexlow::test {
namespace {

using FormerEmployeesTest = PersonalDataFixture;

// The fixed day against which every due date is measured.
const QDate kToday(2026, 6, 15);

TEST_F(FormerEmployeesTest, DueWhenTheRetentionPeriodHasPassedSinceTheLaterOfLeavingAndTheLastChange) {
    const qint64 company = insertCompany(QStringLiteral("Quarrymoor Builders Ltd"));
    const qint64 elsewhere = insertCompany(QStringLiteral("Lydwell Joinery Ltd"));
    // With six years, due means today is on or after the later date plus six: 15/06/2020 gives
    // 15/06/2026 and is due, while 16/06/2020 is not; a 2025 change pushes a 2012 leaver to 2031;
    // an inactive person with no end date counts from their last change.
    const struct {
        const char* name;
        std::optional<QDate> end;
        QDate lastChange;
        bool active;
        bool stillWorksElsewhere;
        bool due;
    } cases[] = {
        {"Current", std::nullopt, QDate(2015, 1, 1), true, false, false},
        {"Left seven years ago", QDate(2019, 5, 31), QDate(2019, 5, 31), true, false, true},
        {"Left on the day six years ago", QDate(2020, 6, 15), QDate(2020, 6, 15), true, false, true},
        {"Left the day after", QDate(2020, 6, 16), QDate(2020, 6, 1), true, false, false},
        {"Left long ago, changed last year", QDate(2012, 1, 1), QDate(2025, 1, 1), true, false, false},
        {"Inactive, changed seven years ago", std::nullopt, QDate(2019, 1, 1), false, false, true},
        {"Left here, works elsewhere", QDate(2012, 1, 1), QDate(2012, 1, 1), true, true, false},
        {"End date still to come", QDate(2026, 12, 31), QDate(2012, 1, 1), true, false, false},
    };
    QStringList expected;
    for (const auto& item : cases) {
        const qint64 id = insertEmployee(QString::fromUtf8(item.name), QStringLiteral("Test"));
        // Clears the preferred name so the listed name comes from the first and last names given
        // here, as the expected list assumes.
        db().execute(QStringLiteral("UPDATE employees SET preferred_name = NULL, is_active = ? WHERE id = ?"),
                     {item.active ? 1 : 0, id});
        // A missing end date makes the version open-ended, so only an end date or inactivity makes
        // someone a leaver.
        insertCurrentVersion(id, company, item.end);
        if (item.stillWorksElsewhere)
            insertCurrentVersion(id, elsewhere);
        setLastChange(id, item.lastChange);
        if (item.due)
            expected << QString::fromUtf8(item.name) + QStringLiteral(" Test");
    }

    const QList<FormerEmployee> formers = former_employees::dueAt(db(), company, kToday);
    QStringList due;
    for (const FormerEmployee& former : formers)
        due << former.name;
    // Compared as sets, because the returned order follows the due date, not insertion.
    EXPECT_EQ(QSet<QString>(due.begin(), due.end()), QSet<QString>(expected.begin(), expected.end()));
    // The longest overdue first.
    EXPECT_TRUE(
        std::is_sorted(formers.begin(), formers.end(),
                       [](const FormerEmployee& a, const FormerEmployee& b) { return a.dueOn < b.dueOn; }));
    // The only person with a version at the other company still works there, so nothing is due for
    // it.
    EXPECT_TRUE(former_employees::dueAt(db(), elsewhere, kToday).isEmpty());

    // Id 7 is the seventh person inserted, the one still working elsewhere; statusOf reports them
    // as not a leaver and names the company they still work at.
    const LeaverStatus working = *former_employees::statusOf(db(), 7, kToday);
    EXPECT_FALSE(working.isLeaver);
    EXPECT_EQ(working.employedAt, strings({"Lydwell Joinery Ltd"}));
}

TEST_F(FormerEmployeesTest, PeriodComesFromTheSettingsAndErasedPeopleAreNoLongerListed) {
    const qint64 company = insertCompany(QStringLiteral("Quarrymoor Builders Ltd"));
    const qint64 id = insertEmployee();
    insertCurrentVersion(id, company, QDate(2022, 3, 31));
    // Left on 31/03/2022: with six years they are due 31/03/2028, after the fixed day; with four
    // years, 31/03/2026, before it.
    setLastChange(id, QDate(2022, 3, 31));
    EXPECT_EQ(retention_period::years(db()), 6);
    EXPECT_TRUE(former_employees::dueAt(db(), company, kToday).isEmpty());

    retention_period::setYears(db(), 4);
    EXPECT_EQ(retention_period::years(db()), 4);
    const QList<FormerEmployee> due = former_employees::dueAt(db(), company, kToday);
    ASSERT_EQ(due.size(), 1);
    EXPECT_EQ(due.first().name, QStringLiteral("Hattie Quennell"));
    EXPECT_EQ(due.first().jobTitle, QStringLiteral("Site Carpenter"));
    EXPECT_EQ(due.first().leftOn, QDate(2022, 3, 31));
    EXPECT_EQ(due.first().dueOn, QDate(2026, 3, 31));

    // An audit row with the erased action for this employee is enough to take them off the list.
    writeAudit(db(), {former_employees::kErasedAction, QStringLiteral("employee"), id, std::nullopt, {}});
    EXPECT_TRUE(former_employees::dueAt(db(), company, kToday).isEmpty());
    // 0 and 101 lie just outside 1 to 100; both are refused with the same message, and the stored
    // period stays at 4.
    for (const int years : {0, 101})
        EXPECT_EQ(errorOf([&] { retention_period::setYears(db(), years); }),
                  QStringLiteral("The retention period must be between 1 and 100 years."));
    EXPECT_EQ(retention_period::years(db()), 4);
}

} // namespace
} // namespace vexlow::test
