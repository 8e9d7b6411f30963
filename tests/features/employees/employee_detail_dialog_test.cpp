/*
 * Tests HistoricalRecordDialog on its own, outside the detail screen. Each test builds a dialog
 * from the fixture's employee, company and a current record, fills its named fields and calls
 * save. It then inspects a field's error text, the notice bar, or the EmploymentRecord that result
 * returns; an empty result means save refused the input. Passing a record as editing switches the
 * dialog from adding a new version to editing that one.
 */
#include "employee_detail_fixture.h"

#include "features/employees/historical_record_dialog.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"

namespace vexlow::test {
namespace {

using employee_detail_support::midnight;

// Fixture whose current record carries terms the form does not show, such as department, travel
// and recruitment source, and no overtime multiplier. This lets tests check what an added version
// inherits.
class HistoricalRecordDialogTest : public EmployeeDetailFixture {
protected:
    EmploymentRecord current() const {
        EmploymentRecord record = salaryVersion(QDate(2024, 4, 6));
        // A set id marks this as a stored record; an added version must still come back with no
        // id.
        record.id = 7;
        record.department = QStringLiteral("Operations");
        record.regularOvertimeHoursPerWeek = 4;
        // With no multiplier on the current record, the dialog shows 1.5, as the first test
        // expects.
        record.overtimeRateMultiplier = std::nullopt;
        record.travel = 900;
        record.recruitmentSource = QStringLiteral("Agency");
        return record;
    }
    // Builds a fresh dialog per call; without an editing record the dialog is in add mode.
    std::unique_ptr<HistoricalRecordDialog> dialog(std::optional<EmploymentRecord> editing = std::nullopt) {
        return std::make_unique<HistoricalRecordDialog>(
            HistoricalRecordDialog::Setup{m_employeeId, m_companyId, current(), std::move(editing)});
    }
    // Looks a text field up by object name and returns nullptr if there is no such child, which
    // would crash the calling test.
    static VxTextField* field(QWidget& dialog, const char* name) {
        return dialog.findChild<VxTextField*>(QString::fromLatin1(name));
    }
    static VxDateField* date(QWidget& dialog, const char* name) {
        return dialog.findChild<VxDateField*>(QString::fromLatin1(name));
    }
    // Returns the notice bar text, or an empty string if the dialog has no NoticeBar.
    static QString noticeOf(QWidget& dialog) {
        const auto* bar = dialog.findChild<NoticeBar*>();
        return bar ? bar->text() : QString();
    }
};

// In add mode, job title and hours come from the current record. The pay rate starts at 0.00 and
// both dates are empty, so the user must enter them.
TEST_F(HistoricalRecordDialogTest, AddingStartsFromTheCurrentJobAndHoursWithNoRateAndNoDates) {
    auto added = dialog();
    EXPECT_EQ(added->windowTitle(), QStringLiteral("Add Historical Pay Record"));
    EXPECT_EQ(field(*added, "job-title")->text(), QStringLiteral("Site Manager"));
    EXPECT_EQ(field(*added, "pay-rate")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(field(*added, "hours")->text(), QStringLiteral("37.5"));
    EXPECT_EQ(field(*added, "overtime-hours")->text(), QStringLiteral("4"));
    EXPECT_EQ(field(*added, "overtime-multiplier")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(added->findChild<VxDropdown*>(QStringLiteral("pay-type"))->selectedValue(),
              QStringLiteral("salary"));
    EXPECT_FALSE(date(*added, "effective-date")->date().has_value());
    EXPECT_FALSE(date(*added, "to-date")->date().has_value());

    // With no current record at all, the dialog uses its own defaults: 40 hours, 5 working days
    // and hourly pay.
    HistoricalRecordDialog blank({m_employeeId, m_companyId, std::nullopt, std::nullopt});
    EXPECT_EQ(field(blank, "job-title")->text(), QString());
    EXPECT_EQ(field(blank, "hours")->text(), QStringLiteral("40"));
    EXPECT_EQ(field(blank, "working-days")->text(), QStringLiteral("5"));
    EXPECT_EQ(blank.findChild<VxDropdown*>(QStringLiteral("pay-type"))->selectedValue(),
              QStringLiteral("hourly"));
}

TEST_F(HistoricalRecordDialogTest, EachFieldValidatorRefusesItsBadInput) {
    struct Case {
        const char* field;
        QString text;
        QString message;
    } const cases[] = {
        {"job-title", QStringLiteral("   "), QStringLiteral("Required")},
        {"pay-rate", QStringLiteral("0.00"), QStringLiteral("Enter a valid rate")},
        {"pay-rate", QString(), QStringLiteral("Enter a valid rate")},
        {"overtime-hours", QString(), QStringLiteral("Enter zero or more")},
        {"overtime-multiplier", QStringLiteral("0"), QStringLiteral("Enter a valid multiplier")},
        {"overtime-multiplier", QStringLiteral("."), QStringLiteral("Enter a valid multiplier")},
    };
    // Each case uses a new dialog holding a valid rate and effective date, so only the field under
    // test can make save fail. The pay-rate cases then overwrite the valid rate.
    for (const Case& sample : cases) {
        auto form = dialog();
        field(*form, "pay-rate")->setText(QStringLiteral("12.50"));
        date(*form, "effective-date")->setDate(QDate(2023, 4, 6));
        field(*form, sample.field)->setText(sample.text);
        form->save();
        EXPECT_EQ(field(*form, sample.field)->errorText(), sample.message) << sample.field;
        EXPECT_FALSE(form->result().has_value()) << sample.field;
    }
}

// The rate is valid but no effective date is set, so the first save stops at the date check.
TEST_F(HistoricalRecordDialogTest, DatesAreCheckedAfterTheFields) {
    auto form = dialog();
    field(*form, "pay-rate")->setText(QStringLiteral("12.50"));
    form->save();
    EXPECT_EQ(noticeOf(*form), QStringLiteral("Pay effective from date is required."));

    date(*form, "effective-date")->setDate(QDate(2023, 4, 6));
    // A to date one day before the effective date is refused, and save still returns no record.
    date(*form, "to-date")->setDate(QDate(2023, 4, 5));
    form->save();
    EXPECT_EQ(noticeOf(*form), QStringLiteral("To date cannot be before the effective date."));
    EXPECT_FALSE(form->result().has_value());

    // An open-ended version is allowed: clearing the to date lets save succeed with no end date.
    date(*form, "to-date")->setDate(std::nullopt);
    form->save();
    ASSERT_TRUE(form->result().has_value());
    EXPECT_FALSE(form->result()->endDate.has_value());
}

TEST_F(HistoricalRecordDialogTest, AnAddedVersionCopiesTheHiddenTermsAndStartsOnItsEffectiveDate) {
    auto form = dialog();
    // The title is trimmed, and an emptied hours field falls back to 40.
    field(*form, "job-title")->setText(QStringLiteral("  Foreman "));
    field(*form, "pay-rate")->setText(QStringLiteral("28000"));
    field(*form, "hours")->setText(QString()); // falls back to 40
    date(*form, "effective-date")->setDate(QDate(2023, 4, 6));
    date(*form, "to-date")->setDate(QDate(2024, 4, 5));
    form->save();
    ASSERT_TRUE(form->result().has_value());
    const EmploymentRecord& added = *form->result();
    // An added version has no id and is not current. Fields missing from the form are copied from
    // the current record, and the multiplier shown as 1.5 is stored.
    EXPECT_FALSE(added.id.has_value());
    EXPECT_FALSE(added.isCurrent);
    EXPECT_EQ(added.employeeId, m_employeeId);
    EXPECT_EQ(added.jobTitle, QStringLiteral("Foreman"));
    EXPECT_EQ(added.payRate, 28000);
    EXPECT_EQ(added.contractedHoursPerWeek, 40);
    EXPECT_EQ(added.overtimeRateMultiplier, 1.5);
    EXPECT_EQ(added.department, QStringLiteral("Operations"));
    EXPECT_EQ(added.travel, 900);
    EXPECT_EQ(added.pensionBasis, QStringLiteral("total"));
    EXPECT_EQ(added.recruitmentSource, QStringLiteral("Agency"));
    // Dates are stored at midnight, and the start date of an added version equals its effective
    // date.
    EXPECT_EQ(added.effectiveDate, midnight(QDate(2023, 4, 6)));
    EXPECT_EQ(added.startDate, added.effectiveDate);
    EXPECT_EQ(added.endDate, midnight(QDate(2024, 4, 5)));
}

TEST_F(HistoricalRecordDialogTest, EditingKeepsTheIdAndStartDateAndShowsThePeriodOnlyForSalary) {
    // A past hourly version with id 3 and an end date. Its start date comes from salaryVersion and
    // must survive the edit.
    EmploymentRecord past = salaryVersion(QDate(2022, 4, 6), false);
    past.id = 3;
    past.payType = QStringLiteral("hourly");
    past.payRate = 14.5;
    past.endDate = midnight(QDate(2023, 4, 5));
    auto form = dialog(past);
    // show() is needed because isVisible is false for any widget whose window has not been shown,
    // which would make the visibility checks meaningless.
    form->show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Edit Historical Pay Record"));
    EXPECT_EQ(field(*form, "pay-rate")->text(), QStringLiteral("14.50"));
    EXPECT_EQ(date(*form, "effective-date")->date(), QDate(2022, 4, 6));
    EXPECT_EQ(date(*form, "to-date")->date(), QDate(2023, 4, 5));
    auto* payType = form->findChild<VxDropdown*>(QStringLiteral("pay-type"));
    auto* period = form->findChild<VxDropdown*>(QStringLiteral("pay-period"));
    // The pay period dropdown is hidden while the pay type is hourly.
    EXPECT_FALSE(period->isVisible());
    // Index 1 selects salary, as the saved payType shows; activated is emitted by hand since
    // setCurrentIndex does not send it.
    payType->setCurrentIndex(1);
    emit payType->activated(1);
    EXPECT_TRUE(period->isVisible());

    field(*form, "pay-rate")->setText(QStringLiteral("15"));
    form->save();
    ASSERT_TRUE(form->result().has_value());
    // Editing keeps the record's id and start date and takes the new pay type and rate.
    EXPECT_EQ(form->result()->id, 3);
    EXPECT_EQ(form->result()->payType, QStringLiteral("salary"));
    EXPECT_EQ(form->result()->payRate, 15);
    EXPECT_EQ(form->result()->startDate, past.startDate);
}

} // namespace
} // namespace vexlow::test
