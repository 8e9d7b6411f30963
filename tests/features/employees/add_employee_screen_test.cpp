/*
 * Checks the add/edit employee wizard as the user sees it: which defaults and stored values the
 * fields show, when Save is enabled, how Next validates and marks fields, which rows hide, the
 * live annual pay figure, jumping between steps with a read-back review, and choosing a photo. The
 * helpers below test visibility relative to the window, so a widget counts as shown when it would
 * be visible once its window shows.
 */
#include "add_employee_fixture.h"

#include "shared/controls/bonus_entry_row.h"
#include "shared/controls/form_row.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace vexlow::test {
namespace {

// Collects only labels with this object name that are visible within the window, so review values
// on hidden rows are left out.
QStringList visibleTexts(const QWidget* root, const QString& objectName) {
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>(objectName))
        if (label->isVisibleTo(root->window()))
            texts.append(label->text());
    return texts;
}

// Checks the control's parent, its row, because hiding a row hides the whole row rather than the
// control inside it.
bool rowVisible(const QWidget* control) {
    return control->parentWidget()->isVisibleTo(control->window());
}

// The annual equivalent shown under the pay rate, empty when none is shown.
QString annualPay(const QWidget* root) {
    const auto* label = root->findChild<QLabel*>(QStringLiteral("annual-pay"));
    // A missing label and a hidden label both read as an empty string.
    return label && label->isVisibleTo(root->window()) ? label->text() : QString();
}

TEST_F(AddEmployeeFixture, AddModeTakesTheActiveCompanysDefaultsAndStartsClean) {
    CompanyDefaults defaults;
    defaults.defaultWeeklyHours = 40;
    defaults.defaultWorkingDaysPerWeek = 4.5;
    defaults.defaultUniformPpe = 75;
    const qint64 companyId = addCompany(QStringLiteral("Acme Builders"), defaults);
    AddEmployeeScreen& screen = open();

    EXPECT_FALSE(screen.isEditing());
    EXPECT_EQ(m_screen->findChild<QLabel*>(QStringLiteral("page-title"))->text(),
              QStringLiteral("Add Employee"));
    // Values from company defaults appear with one decimal, so 40 shows as "40.0".
    EXPECT_EQ(field("hours_per_week")->text(), QStringLiteral("40.0"));
    EXPECT_EQ(field("working_days")->text(), QStringLiteral("4.5"));
    EXPECT_EQ(field("uniform_ppe")->text(), QStringLiteral("75.0"));
    EXPECT_EQ(field("regular_overtime_hours")->text(), QStringLiteral("0"));
    // The company dropdown starts on the company just added.
    EXPECT_EQ(dropdown("company")->selectedValue().toLongLong(), companyId);
    // Save starts disabled because nothing differs from what was loaded.
    EXPECT_FALSE(button("wizard-save")->isEnabled());
}

TEST_F(AddEmployeeFixture, SaveIsOfferedOnlyWhileTheFormDiffersFromWhatWasLoaded) {
    addCompany(QStringLiteral("Acme Builders"));
    open();
    type("first_name", QStringLiteral("Ada"));
    EXPECT_TRUE(button("wizard-save")->isEnabled());
    erase("first_name");
    EXPECT_FALSE(button("wizard-save")->isEnabled()) << "typing and deleting again leaves the form clean";

    choose("pay_type", QStringLiteral("salary"));
    EXPECT_TRUE(button("wizard-save")->isEnabled());
    // Going back to hourly, the starting pay type, makes the form clean again.
    choose("pay_type", QStringLiteral("hourly"));
    EXPECT_FALSE(button("wizard-save")->isEnabled());
}

TEST_F(AddEmployeeFixture, EditModeShowsTheEmployeeTheCurrentRecordAndItsBonusLines) {
    const qint64 companyId = addCompany(QStringLiteral("Acme Builders"));
    AddEmployeeScreen& screen = open(addEmployee(companyId));

    EXPECT_TRUE(screen.isEditing());
    EXPECT_EQ(m_screen->findChild<QLabel*>(QStringLiteral("page-title"))->text(),
              QStringLiteral("Edit Employee"));
    EXPECT_EQ(field("first_name")->text(), QStringLiteral("Ada"));
    EXPECT_EQ(field("town")->text(), QStringLiteral("Leeds"));
    EXPECT_EQ(field("job_title")->text(), QStringLiteral("Joiner"));
    // Stored values show without trailing zeros ("12.5"), while pension shows "3.0" and bonus
    // amounts show two decimals.
    EXPECT_EQ(field("pay_rate")->text(), QStringLiteral("12.5"));
    EXPECT_EQ(field("hours_per_week")->text(), QStringLiteral("37.5"));
    EXPECT_EQ(field("employer_pension")->text(), QStringLiteral("3.0"));
    EXPECT_EQ(dropdown("overtime_multiplier")->currentText(), QStringLiteral("1.5x"));

    const QList<BonusEntryRow*> rows = m_screen->findChildren<BonusEntryRow*>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->findChild<VxTextField*>(QStringLiteral("bonus-amount"))->text(),
              QStringLiteral("500.00"));
    EXPECT_EQ(rows[1]->findChild<VxDropdown*>(QStringLiteral("bonus-type"))->currentText(),
              QStringLiteral("% salary"));
    EXPECT_EQ(rows[1]->findChild<VxTextField*>(QStringLiteral("bonus-amount"))->text(),
              QStringLiteral("10.00"));
    EXPECT_EQ(rows[1]->findChild<VxDropdown*>(QStringLiteral("bonus-frequency"))->currentText(),
              QStringLiteral("Quarterly"));
    // Edit mode also opens clean, so Save stays disabled until something changes.
    EXPECT_FALSE(button("wizard-save")->isEnabled());
}

TEST_F(AddEmployeeFixture, NextMarksTheFieldsAndStaysOnTheStep) {
    addCompany(QStringLiteral("Acme Builders"));
    AddEmployeeScreen& screen = open();
    click("wizard-next");
    // Next on an empty personal step stays on step 0; the date message fills the notice while
    // first name is marked "Required".
    EXPECT_EQ(screen.currentStep(), 0);
    EXPECT_EQ(notice(), QStringLiteral("Start date is required."));
    EXPECT_EQ(field("first_name")->errorText(), QStringLiteral("Required"));

    type("first_name", QStringLiteral("Ada"));
    type("last_name", QStringLiteral("Stone"));
    pickDate("start_date", QDate(2025, 4, 1));
    pickDate("last_day", QDate(2025, 3, 31));
    click("wizard-next");
    EXPECT_EQ(notice(), QStringLiteral("Last day of employment cannot be before the start date."));
    // A last day equal to the start date is allowed, so Next now moves to step 1 and clears the
    // earlier marks.
    pickDate("last_day", QDate(2025, 4, 1));
    click("wizard-next");
    EXPECT_EQ(screen.currentStep(), 1);
    EXPECT_TRUE(field("first_name")->errorText().isEmpty());

    type("pay_rate", QStringLiteral("abc"));
    // The currency field drops letters, so "abc" leaves it empty.
    EXPECT_EQ(field("pay_rate")->text(), QString()) << "the currency field keeps only an amount";
    click("wizard-next");
    EXPECT_EQ(notice(), QStringLiteral("Pay effective from date is required."));
    // The pay date message takes the notice, while both empty required fields get their own marks.
    EXPECT_EQ(field("pay_rate")->errorText(), QStringLiteral("Required"));
    EXPECT_EQ(field("job_title")->errorText(), QStringLiteral("Required"));
}

TEST_F(AddEmployeeFixture, PayPeriodAndEntitlementShowOnlyWhenTheyApplyButKeepTheirValues) {
    addCompany(QStringLiteral("Acme Builders"));
    AddEmployeeScreen& screen = open();
    click("wizard-step-1");
    EXPECT_FALSE(rowVisible(dropdown("pay_period")));
    choose("pay_type", QStringLiteral("salary"));
    EXPECT_TRUE(rowVisible(dropdown("pay_period")));
    choose("pay_period", QStringLiteral("weekly"));
    choose("pay_type", QStringLiteral("hourly"));
    EXPECT_FALSE(rowVisible(dropdown("pay_period")));
    // Hiding the pay period row keeps its value in the draft.
    EXPECT_EQ(screen.draft().payPeriod, QStringLiteral("weekly"));

    EXPECT_TRUE(rowVisible(field("holiday_entitlement")));
    choose("holiday_method", QStringLiteral("percentage"));
    // In percentage mode the entitlement row hides.
    EXPECT_FALSE(rowVisible(field("holiday_entitlement")));
}

TEST_F(AddEmployeeFixture, ThePayRatesAnnualEquivalentFollowsThePayTermsAsTheyAreTyped) {
    addCompany(QStringLiteral("Acme Builders"));
    open();
    click("wizard-step-1");
    EXPECT_EQ(annualPay(m_screen), QString()) << "nothing while no rate is typed";

    choose("pay_type", QStringLiteral("salary"));
    type("pay_rate", QStringLiteral("100000"));
    // A monthly salary is multiplied by 12: 100,000 × 12 = £1,200,000.00.
    EXPECT_EQ(annualPay(m_screen), QStringLiteral("= £1,200,000.00 a year")) << "a monthly salary by default";
    choose("pay_period", QStringLiteral("annual"));
    EXPECT_EQ(annualPay(m_screen), QStringLiteral("= £100,000.00 a year"));

    choose("pay_type", QStringLiteral("hourly"));
    erase("pay_rate");
    type("pay_rate", QStringLiteral("12.50"));
    erase("hours_per_week");
    type("hours_per_week", QStringLiteral("37.5"));
    EXPECT_EQ(annualPay(m_screen), QStringLiteral("= £24,375.00 a year")) << "12.50 x 37.5 hours x 52 weeks";

    erase("pay_rate");
    // With the rate cleared, no annual figure is shown.
    EXPECT_EQ(annualPay(m_screen), QString());
}

TEST_F(AddEmployeeFixture, StepLabelsJumpWithoutValidatingAndReviewReadsBack) {
    addCompany(QStringLiteral("Acme Builders"));
    AddEmployeeScreen& screen = open();
    type("first_name", QStringLiteral("Ada "));
    type("phone", QStringLiteral("0113 496 0000"));
    // Clicking a step label jumps straight to step 4 with no validation, so no notice appears even
    // though the start date is missing.
    click("wizard-step-4");
    EXPECT_EQ(screen.currentStep(), 4);
    EXPECT_TRUE(notice().isEmpty());
    const QStringList values = visibleTexts(m_screen, QStringLiteral("review-value"));
    // The trailing space typed after "Ada" is kept in the review, not trimmed.
    EXPECT_TRUE(values.contains(QStringLiteral("Ada  "))) << values.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(values.contains(QStringLiteral("0113 496 0000")));
    EXPECT_TRUE(values.contains(QStringLiteral("Acme Builders")));
    EXPECT_TRUE(values.contains(QStringLiteral("£0.00 / hourly")));
    EXPECT_TRUE(values.contains(QStringLiteral("28.0 days (fixed)")));
    // Next is hidden on the final review step.
    EXPECT_FALSE(button("wizard-next")->isVisible());
}

TEST_F(AddEmployeeFixture, PhotoIsChosenRemovedAndLeftAloneOnCancel) {
    addCompany(QStringLiteral("Acme Builders"));
    AddEmployeeScreen& screen = open();
    QTemporaryDir files;
    const QString photo = files.filePath(QStringLiteral("me.png"));
    QImage(8, 10, QImage::Format_RGB32).save(photo);

    // The chooser returns two paths; only the first becomes the pending photo.
    QStringList answer{photo, files.filePath(QStringLiteral("other.png"))};
    screen.setPhotoChooser([&answer](QWidget*) { return answer; });
    EXPECT_EQ(button("photo-pick")->text(), QStringLiteral("Add Photo"));
    EXPECT_FALSE(button("photo-remove")->isVisible());
    click("photo-pick");
    EXPECT_EQ(screen.draft().pendingPhoto, photo);
    EXPECT_EQ(button("photo-pick")->text(), QStringLiteral("Change"));
    EXPECT_TRUE(button("photo-remove")->isVisible());
    EXPECT_TRUE(button("wizard-save")->isEnabled());

    // An empty answer acts as a cancelled dialog.
    answer.clear();
    screen.pickPhoto();
    EXPECT_EQ(screen.draft().pendingPhoto, photo) << "cancelling changes nothing";

    // Removing clears the pending photo, sets photoRemoved, and brings back the "Add Photo" label.
    click("photo-remove");
    EXPECT_FALSE(screen.draft().pendingPhoto);
    EXPECT_TRUE(screen.draft().photoRemoved);
    EXPECT_EQ(button("photo-pick")->text(), QStringLiteral("Add Photo"));
}

} // namespace
} // namespace vexlow::test
