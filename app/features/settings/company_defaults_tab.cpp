/*
 * Edits company defaults as grouped rows built from static field tables. They appear as plain
 * values, or as inputs while editing. buildSections is rerun on each rebuild and appends the
 * productive-time sections after the working-hours, holiday and overhead groups. save first
 * validates and saves the productive-time group. Only then does it store a new defaults version,
 * which carries the chosen holiday method and the current time as its effective date.
 */
#include "features/settings/company_defaults_tab.h"

#include "core/errors.h"
#include "core/models/stored_codes.h"
#include "shared/controls/field_group.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_dropdown.h"

#include <QLabel>

namespace vexlow {
namespace {

// These codes are both the dropdown values and the values compared against the stored holiday
// method.
const QString kFixedDays = codes::kHolidayFixedDays;
const QString kPercentage = codes::kHolidayPercentage;

// Built once on the first call and shared by every rebuild. Each entry pairs an object name, a
// label and a format with a CompanyDefaults member pointer.
const QList<NumberField>& workingHoursFields() {
    static const QList<NumberField> fields{
        {QStringLiteral("weekly-hours"), QStringLiteral("Default weekly hours"), NumberFormat::Plain,
         &CompanyDefaults::defaultWeeklyHours},
        {QStringLiteral("working-days"), QStringLiteral("Working days per week"), NumberFormat::Plain,
         &CompanyDefaults::defaultWorkingDaysPerWeek},
        {QStringLiteral("overtime-multiplier"), QStringLiteral("Default overtime multiplier"),
         NumberFormat::Multiplier, &CompanyDefaults::defaultOvertimeMultiplier},
    };
    return fields;
}

const NumberField& holidayEntitlementField() {
    static const NumberField field{QStringLiteral("holiday-entitlement"),
                                   QStringLiteral("Default entitlement (days)"), NumberFormat::Plain,
                                   &CompanyDefaults::defaultHolidayEntitlement};
    return field;
}

const QList<NumberField>& overheadFields() {
    static const QList<NumberField> fields{
        {QStringLiteral("uniform-ppe"), QStringLiteral("Uniform / PPE (£)"), NumberFormat::Pounds,
         &CompanyDefaults::defaultUniformPpe},
        {QStringLiteral("training"), QStringLiteral("Training (£)"), NumberFormat::Pounds,
         &CompanyDefaults::defaultTraining},
        {QStringLiteral("tools"), QStringLiteral("Tools / equipment (£)"), NumberFormat::Pounds,
         &CompanyDefaults::defaultTools},
        {QStringLiteral("recruitment"), QStringLiteral("Recruitment cost (£)"), NumberFormat::Pounds,
         &CompanyDefaults::defaultRecruitment},
        {QStringLiteral("travel"), QStringLiteral("Travel / mileage (£)"), NumberFormat::Pounds,
         &CompanyDefaults::defaultTravel},
    };
    return fields;
}

} // namespace

CompanyDefaultsTab::CompanyDefaultsTab(const AppContext& context, QWidget* parent)
    : DefaultsTab(context.state,
                  {QStringLiteral("defaults"), QStringLiteral("No company selected"),
                   QStringLiteral("Edit Defaults"), QStringLiteral("Save"), QIcon(), QString(), true},
                  parent),
      m_productiveTime(context) {
    reload();
}

void CompanyDefaultsTab::loadDetails(qint64 companyId) {
    m_productiveTime.load(companyId);
}

QList<QWidget*> CompanyDefaultsTab::buildSections() {
    // Cleared on each rebuild so no pointer from an earlier build is kept. holidayMethodRow sets
    // it again only while editing.
    m_holidayMethod = nullptr;
    QList<QWidget*> workingRows;
    for (const NumberField& field : workingHoursFields())
        workingRows.append(numberRow(field));
    QList<QWidget*> overheadRows;
    for (const NumberField& field : overheadFields())
        overheadRows.append(numberRow(field));
    return QList<QWidget*>{
               new FieldGroup(QStringLiteral("Working Hours"), workingRows),
               new FieldGroup(QStringLiteral("Holiday"),
                              {numberRow(holidayEntitlementField()), holidayMethodRow()}),
               new FieldGroup(QStringLiteral("Default Annual Overhead Costs (per employee)"), overheadRows),
           } +
           m_productiveTime.sections(isEditing());
}

QWidget* CompanyDefaultsTab::holidayMethodRow() {
    const QString label = QStringLiteral("Calculation method");
    // Any stored value other than kFixedDays is shown as the percentage method.
    const bool fixedDays = loadedVersion()->defaultHolidayCalcMethod == kFixedDays;
    if (!isEditing())
        return settingsRow(label, valueLabel(QStringLiteral("holiday-method"),
                                             fixedDays ? QStringLiteral("Fixed days")
                                                       : QStringLiteral("12.07% of earnings")));
    // The dropdown is preselected to the loaded method. The same fallback applies: any non-fixed
    // value selects kPercentage.
    m_holidayMethod =
        new VxDropdown({{kFixedDays, QStringLiteral("Fixed days")}, {kPercentage, QStringLiteral("12.07%")}},
                       fixedDays ? kFixedDays : kPercentage);
    m_holidayMethod->setObjectName(QStringLiteral("field-holiday-method"));
    m_holidayMethod->setFixedWidth(kSettingsFieldWidth);
    return settingsRow(label, m_holidayMethod);
}

// The productive-time settings go first: when they are refused, nothing is saved and editing goes on.
void CompanyDefaultsTab::save() {
    if (!m_productiveTime.validate())
        return;
    // A VexlowError from the productive-time save shows a notice and stops before the defaults are
    // stored. Other exception types are not caught here.
    try {
        m_productiveTime.save();
    } catch (const VexlowError& error) {
        NoticeBar::of(this)->show(QStringLiteral("Error saving: ") + error.message(), NoticeBar::kStandardMs);
        return;
    }
    // Read before store so the lambda captures a plain value.
    const QString method = m_holidayMethod->selectedValue().toString();
    // The lambda sets only the holiday method and the effective date, which it stamps with the
    // current time.
    store(
        [method](CompanyDefaults& version) {
            version.defaultHolidayCalcMethod = method;
            version.effectiveDate = QDateTime::currentDateTime();
        },
        QStringLiteral("Defaults saved"));
}

} // namespace vexlow
