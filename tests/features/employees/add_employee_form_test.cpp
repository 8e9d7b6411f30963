/*
 * Unit-tests the add-employee form model without any widgets. Each table case starts from a fully
 * valid draft, applies one change through a lambda, and checks what validateAll or validateStep
 * reports. validateAll gives the first failing rule as a message plus the wizard step to send the
 * user to. validateStep gives only a message for the step it is asked about, and a date message
 * takes priority over the generic field-rule message. Further tests check that the dirty flag
 * stays off through prefilling and follows the draft's value after finishInitialising, and that
 * loadDefaults turns company defaults, or built-in values when there are none, into draft text.
 */
#include "features/employees/add_employee_form.h"

#include <functional>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

using Text = EmployeeText;

// A form that passes every check: names, dates, a company, job title and pay.
AddEmployeeForm validForm() {
    // A plain form rather than one after loadDefaults, so every field not set below keeps the
    // draft's starting value. The "valid" case expecting no issue shows that those starting
    // values, such as working days, pass every rule.
    AddEmployeeForm form;
    EmployeeDraft& draft = form.draft();
    draft.text(Text::FirstName) = QStringLiteral("Ada");
    draft.text(Text::LastName) = QStringLiteral("Stone");
    draft.text(Text::JobTitle) = QStringLiteral("Joiner");
    draft.text(Text::PayRate) = QStringLiteral("12.50");
    // The "last day" cases are measured against this start: 2025-03-31 is one day earlier and
    // fails, while 2025-04-01 is the same day and passes.
    draft.startDate = QDate(2025, 4, 1);
    draft.payEffectiveFrom = QDate(2025, 4, 6);
    // Having a company is what makes job title, pay rate and pay effective date required; the "no
    // company" case clears all three and still passes.
    draft.companyId = 1;
    return form;
}

// One table row shared by both validation tests. In the first test, step is the expected step and
// is ignored when message is empty. In the second test, step is the step handed to validateStep.
struct IssueCase {
    const char* name;
    std::function<void(EmployeeDraft&)> change;
    const char* message; // empty: the form passes
    int step;
};

// One message covers several rules: a zero pay rate, working days of 7.5 or 0 (outside 1–7), a
// non-numeric entitlement, a negative overhead and infinite hours. Those cases can only show that
// some amount rule failed, not which one.
const char* const kAmountsMessage =
    "Enter valid non-negative amounts, a positive pay rate and 1–7 working days.";

TEST(AddEmployeeFormTest, ValidateAllNamesTheFirstFailingRuleAndItsStep) {
    const IssueCase cases[] = {
        {"valid", [](EmployeeDraft&) {}, "", 0},
        {"blank first name", [](EmployeeDraft& d) { d.text(Text::FirstName) = QStringLiteral("  "); },
         "First and last name are required.", 0},
        {"no start date", [](EmployeeDraft& d) { d.startDate.reset(); },
         "Enter a valid employment start/end date.", 0},
        {"last day before start", [](EmployeeDraft& d) { d.lastDayOfEmployment = QDate(2025, 3, 31); },
         "Enter a valid employment start/end date.", 0},
        {"last day on the start date", [](EmployeeDraft& d) { d.lastDayOfEmployment = QDate(2025, 4, 1); },
         "", 0},
        {"no job title", [](EmployeeDraft& d) { d.text(Text::JobTitle).clear(); },
         "Job title and pay effective from date are required.", 1},
        {"no pay effective date", [](EmployeeDraft& d) { d.payEffectiveFrom.reset(); },
         "Job title and pay effective from date are required.", 1},
        {"zero pay rate", [](EmployeeDraft& d) { d.text(Text::PayRate) = QStringLiteral("0"); },
         kAmountsMessage, 1},
        {"7 working days", [](EmployeeDraft& d) { d.text(Text::WorkingDays) = QStringLiteral("7"); }, "", 0},
        {"7.5 working days", [](EmployeeDraft& d) { d.text(Text::WorkingDays) = QStringLiteral("7.5"); },
         kAmountsMessage, 1},
        {"0 working days", [](EmployeeDraft& d) { d.text(Text::WorkingDays) = QStringLiteral("0"); },
         kAmountsMessage, 1},
        {"hidden entitlement not a number",
         [](EmployeeDraft& d) {
             // In percentage mode the entitlement field is hidden, yet validateAll still rejects a
             // non-numeric value left in it.
             d.holidayCalcMethod = QStringLiteral("percentage");
             d.text(Text::HolidayEntitlement) = QStringLiteral("lots");
         },
         kAmountsMessage, 1},
        {"negative overhead", [](EmployeeDraft& d) { d.text(Text::Travel) = QStringLiteral("-1"); },
         kAmountsMessage, 1},
        {"infinite hours", [](EmployeeDraft& d) { d.text(Text::HoursPerWeek) = QStringLiteral("inf"); },
         kAmountsMessage, 1},
        {"recruitment cost is not checked",
         [](EmployeeDraft& d) { d.text(Text::RecruitmentCost) = QStringLiteral("x"); }, "", 0},
        {"no company needs no job or pay",
         [](EmployeeDraft& d) {
             // With no company, the job and pay requirements drop away together, so clearing all
             // three still yields no issue.
             d.companyId.reset();
             d.text(Text::JobTitle).clear();
             d.text(Text::PayRate).clear();
             d.payEffectiveFrom.reset();
         },
         "", 0},
        {"empty bonus line", [](EmployeeDraft& d) { d.bonuses.append(BonusEntry{}); },
         "Enter a positive amount for each bonus, or remove the empty line.", 3},
        {"empty bonus line without a company",
         [](EmployeeDraft& d) {
             // The bonus rule still applies without a company and still points to step 3.
             d.companyId.reset();
             d.bonuses.append(BonusEntry{});
         },
         "Enter a positive amount for each bonus, or remove the empty line.", 3},
    };
    // Every case builds a fresh valid form, so changes from earlier rows never carry into later
    // ones.
    for (const IssueCase& c : cases) {
        SCOPED_TRACE(c.name);
        AddEmployeeForm form = validForm();
        c.change(form.draft());
        const std::optional<FormIssue> issue = form.validateAll();
        // An empty expected message means no issue. The streamed text is only evaluated when the
        // expectation fails, which is exactly when issue holds a value.
        if (*c.message == '\0') {
            EXPECT_FALSE(issue) << issue->message.toStdString();
            continue;
        }
        // ASSERT_TRUE returns from the whole test, so a missing issue also skips every remaining
        // case in the table.
        ASSERT_TRUE(issue);
        EXPECT_EQ(issue->message, QString::fromUtf8(c.message));
        EXPECT_EQ(issue->step, c.step);
    }
}

TEST(AddEmployeeFormTest, NextIsHeldByMissingDatesThenByFieldRules) {
    const IssueCase cases[] = {
        {"valid personal", [](EmployeeDraft&) {}, "", AddEmployeeForm::PersonalStep},
        {"no start date", [](EmployeeDraft& d) { d.startDate.reset(); }, "Start date is required.",
         AddEmployeeForm::PersonalStep},
        {"last day a day early", [](EmployeeDraft& d) { d.lastDayOfEmployment = QDate(2025, 3, 31); },
         "Last day of employment cannot be before the start date.", AddEmployeeForm::PersonalStep},
        {"blank last name", [](EmployeeDraft& d) { d.text(Text::LastName).clear(); },
         "Please fix the highlighted field(s) before continuing.", AddEmployeeForm::PersonalStep},
        {"date message wins over field rules",
         [](EmployeeDraft& d) {
             // Both a blank last name and a missing start date: the specific date message is
             // reported instead of the generic field message.
             d.text(Text::LastName).clear();
             d.startDate.reset();
         },
         "Start date is required.", AddEmployeeForm::PersonalStep},
        {"no pay effective date", [](EmployeeDraft& d) { d.payEffectiveFrom.reset(); },
         "Pay effective from date is required.", AddEmployeeForm::EmploymentStep},
        {"pay rate not a number", [](EmployeeDraft& d) { d.text(Text::PayRate) = QStringLiteral("."); },
         "Please fix the highlighted field(s) before continuing.", AddEmployeeForm::EmploymentStep},
        {"overheads have no rules", [](EmployeeDraft& d) { d.text(Text::Tools) = QStringLiteral("x"); }, "",
         AddEmployeeForm::OverheadsStep},
    };
    for (const IssueCase& c : cases) {
        SCOPED_TRACE(c.name);
        AddEmployeeForm form = validForm();
        c.change(form.draft());
        // value_or maps "no message" to an empty string, so the empty-message rows compare equal.
        EXPECT_EQ(form.validateStep(c.step).value_or(QString()), QString::fromUtf8(c.message));
    }
    // fieldError is static and per field: an empty pay rate is "Required", "0" is "Must be > 0",
    // and a whitespace-only first name counts as empty.
    EXPECT_EQ(AddEmployeeForm::fieldError(Text::PayRate, QString()), QStringLiteral("Required"));
    EXPECT_EQ(AddEmployeeForm::fieldError(Text::PayRate, QStringLiteral("0")), QStringLiteral("Must be > 0"));
    EXPECT_EQ(AddEmployeeForm::fieldError(Text::FirstName, QStringLiteral(" ")), QStringLiteral("Required"));
}

TEST(AddEmployeeFormTest, DirtyOnlyAfterInitialisingAndUntilEveryChangeIsReverted) {
    AddEmployeeForm form = validForm();
    // validForm writes to the draft before finishInitialising is called, so those edits are not
    // counted as changes.
    EXPECT_FALSE(form.isDirty()) << "prefilling does not count";
    form.finishInitialising();
    EXPECT_FALSE(form.isDirty());

    // Each lambda touches a different kind of member: text, an optional date, an optional id, a
    // flag, a pending photo path and the bonus list.
    const std::function<void(EmployeeDraft&)> changes[] = {
        [](EmployeeDraft& d) { d.text(Text::OtherNotes) = QStringLiteral("x"); },
        [](EmployeeDraft& d) { d.lastDayOfEmployment = QDate(2026, 1, 1); },
        [](EmployeeDraft& d) { d.companyId.reset(); },
        [](EmployeeDraft& d) { d.photoRemoved = true; },
        [](EmployeeDraft& d) { d.pendingPhoto = QStringLiteral("/tmp/me.png"); },
        [](EmployeeDraft& d) { d.bonuses.append(BonusEntry{}); },
    };
    for (const auto& change : changes) {
        // Restoring this copy by plain assignment must clear dirtiness, so isDirty is checked
        // against the draft's value and not against a flag set on edit.
        const EmployeeDraft before = form.draft();
        change(form.draft());
        EXPECT_TRUE(form.isDirty());
        form.draft() = before;
        EXPECT_FALSE(form.isDirty());
    }
}

// Whole amounts from defaults are shown with one decimal (250 becomes "250.0"), fractional ones as
// they are (37.5 stays "37.5"), and the entitlement reads "28.0" without being set here.
TEST(AddEmployeeFormTest, DefaultsArePrefilledInShortestDecimalForm) {
    CompanyDefaults defaults;
    defaults.defaultWeeklyHours = 37.5;
    defaults.defaultWorkingDaysPerWeek = 4.5;
    defaults.defaultHolidayCalcMethod = QStringLiteral("percentage");
    defaults.defaultTraining = 250;
    defaults.defaultOvertimeMultiplier = 2;
    AddEmployeeForm form;
    form.loadDefaults(defaults);
    EXPECT_EQ(form.draft().text(Text::HoursPerWeek), QStringLiteral("37.5"));
    EXPECT_EQ(form.draft().text(Text::WorkingDays), QStringLiteral("4.5"));
    EXPECT_EQ(form.draft().text(Text::HolidayEntitlement), QStringLiteral("28.0"));
    EXPECT_EQ(form.draft().text(Text::Training), QStringLiteral("250.0"));
    EXPECT_EQ(form.draft().holidayCalcMethod, QStringLiteral("percentage"));
    // The multiplier stays at 1.5 even though the defaults give 2.
    EXPECT_EQ(form.draft().overtimeMultiplier, QStringLiteral("1.5")) << "the default multiplier is not used";

    AddEmployeeForm withoutDefaults;
    // With no defaults, the built-in fallbacks appear without a decimal ("40", "0"), unlike values
    // taken from company defaults.
    withoutDefaults.loadDefaults(std::nullopt);
    EXPECT_EQ(withoutDefaults.draft().text(Text::HoursPerWeek), QStringLiteral("40"));
    EXPECT_EQ(withoutDefaults.draft().text(Text::UniformPpe), QStringLiteral("0"));
}

} // namespace
} // namespace vexlow
