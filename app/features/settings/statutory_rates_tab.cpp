/*
 * Builds the statutory rates tab on the shared defaults-tab base. Fixed NumberField descriptions
 * tie each labelled value to a CompanyDefaults member, and buildSections lays them out in National
 * Insurance, pension and other groups. The version history and the minimum wage section are added
 * only while viewing. In edit mode the two checkboxes are kept in members so that save can read
 * them; save asks for an effective date first and stores a new version only when one is picked.
 */
#include "features/settings/statutory_rates_tab.h"

#include "core/state/app_state.h"
#include "features/settings/minimum_wage_section.h"
#include "features/settings/rate_history_table.h"
#include "shared/controls/date_picker_dialog.h"
#include "shared/controls/field_group.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/section_header.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_text_field.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Each NumberField pairs a key, a row label, a display format and the CompanyDefaults member it
// reads and writes; numberEditor names the editor "field-" plus the key.
const NumberField kNiThreshold{QStringLiteral("ni-threshold"), QStringLiteral("Secondary threshold (£/yr)"),
                               NumberFormat::WholePounds, &CompanyDefaults::niSecondaryThreshold};
const NumberField kNiRate{QStringLiteral("ni-rate"), QStringLiteral("Employer NI rate (%)"),
                          NumberFormat::Percent, &CompanyDefaults::employerNiRate};
// Its label also titles the allowance row, which shows the amount only while the allowance is
// enabled.
const NumberField kAllowanceAmount{QStringLiteral("allowance-amount"), QStringLiteral("Employment allowance"),
                                   NumberFormat::WholePounds, &CompanyDefaults::employmentAllowanceAmount};
const NumberField kPensionMin{QStringLiteral("pension-min"), QStringLiteral("Min employer contribution (%)"),
                              NumberFormat::Percent, &CompanyDefaults::defaultEmployerPensionPct};
const NumberField kPensionLower{QStringLiteral("pension-lower"),
                                QStringLiteral("Lower qualifying earnings (£)"), NumberFormat::WholePounds,
                                &CompanyDefaults::pensionLowerThreshold};
const NumberField kPensionUpper{QStringLiteral("pension-upper"),
                                QStringLiteral("Upper qualifying earnings (£)"), NumberFormat::WholePounds,
                                &CompanyDefaults::pensionUpperThreshold};
const NumberField kSspRate{QStringLiteral("ssp-rate"), QStringLiteral("SSP weekly rate (£)"),
                           NumberFormat::Pounds, &CompanyDefaults::sspWeeklyRate};

const QString kAllowanceInfo = QStringLiteral(
    "Employment Allowance is a company-level annual relief (up to £10,500 for 2025/26) that reduces your "
    "total "
    "employer NI bill across all employees. It is not applied per employee. Enable this only if your company "
    "is "
    "eligible — most companies with employer NI liabilities under £100,000/year qualify, but single-director "
    "companies do not.");
const QString kSspNote =
    QStringLiteral("2026/27 SSP: lower of £123.25/week or 80% of average weekly earnings. "
                   "Saved company rates below remain unchanged until edited.");

QString enabledText(bool enabled) {
    return enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
}

// Rows for rates that have no stored member: the same grey text in viewing and in editing.
QWidget* fixedRateRow(const QString& label) {
    return settingsRow(label, greyNote(QStringLiteral("0% (automatic)")));
}

// Light blue box with an information icon.
QWidget* infoPanel(const QString& text) {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("allowance-info"));
    // The selector confines the background and border to the panel, since an unscoped QFrame rule
    // would also reach the QLabel children, which are QFrames.
    panel->setStyleSheet(
        QStringLiteral("QFrame#allowance-info { background: #E8F1FB; border: 1px solid %1; }")
            .arg(AppTheme::cssColor(AppTheme::kBrandBlue)));
    auto* icon = new QLabel;
    icon->setPixmap(icons::tinted(icons::info(), 16, QColor(AppTheme::kBrandBlue)));
    auto* message = plainLabel(text);
    message->setWordWrap(true);
    AppTheme::setTextStyle(message, AppTheme::TextStyle::BodySmall);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(message, 1);
    return panel;
}

// Returns nullopt when the dialog is cancelled, and save then does nothing.
std::optional<QDate> pickEffectiveDate(QWidget* parent) {
    DatePickerDialog dialog(QDate::currentDate(), parent);
    dialog.setWindowTitle(QStringLiteral("Effective date for new rates"));
    // The calendar is found by object name; if none has that name, the date range is left as the
    // dialog set it.
    if (auto* calendar = dialog.findChild<QCalendarWidget*>(QStringLiteral("date-picker-calendar")))
        calendar->setDateRange(StatutoryRatesTab::firstEffectiveDate(),
                               StatutoryRatesTab::lastEffectiveDate());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedDate();
}

} // namespace

// reload runs from this constructor body, after the base is built, so any virtual it calls reaches
// this class's overrides.
StatutoryRatesTab::StatutoryRatesTab(const AppContext& context, QWidget* parent)
    : DefaultsTab(context.state,
                  {QStringLiteral("rates"), QStringLiteral("No company selected or no rates configured"),
                   QStringLiteral("Edit Rates"), QStringLiteral("Save with Effective Date"), icons::close(),
                   QStringLiteral("All changes are versioned and auditable"), false},
                  parent),
      m_context(context) {
    reload();
}

void StatutoryRatesTab::loadDetails(qint64 companyId) {
    // Kept for buildSections, which lists the history only while viewing and only with at least
    // two versions.
    m_history = state().getCompanyDefaultsHistory(companyId);
}

QList<QWidget*> StatutoryRatesTab::buildSections() {
    // Reset before every build, since only the edit-mode rows set them again; after a viewing
    // build both stay null.
    m_allowance = nullptr;
    m_levy = nullptr;
    QList<QWidget*> sections{nationalInsuranceGroup(), pensionGroup(), otherStatutoryGroup()};
    // A single version gives no history table; two or more do, and only while viewing.
    if (!isEditing() && m_history.size() >= 2)
        sections.append(rateHistory());
    if (!isEditing())
        sections.append(new MinimumWageSection(m_context));
    return sections;
}

QWidget* StatutoryRatesTab::nationalInsuranceGroup() {
    return new FieldGroup(QStringLiteral("National Insurance"),
                          {numberRow(kNiThreshold), numberRow(kNiRate), allowanceRow(),
                           infoPanel(kAllowanceInfo), fixedRateRow(QStringLiteral("Under 21 rate")),
                           fixedRateRow(QStringLiteral("Apprentice rate"))});
}

QWidget* StatutoryRatesTab::pensionGroup() {
    return new FieldGroup(QStringLiteral("Pension"),
                          {numberRow(kPensionMin), numberRow(kPensionLower), numberRow(kPensionUpper)});
}

QWidget* StatutoryRatesTab::otherStatutoryGroup() {
    return new FieldGroup(QStringLiteral("Other Statutory"),
                          {greyNote(kSspNote), numberRow(kSspRate), levyRow()});
}

QWidget* StatutoryRatesTab::allowanceRow() {
    const CompanyDefaults& version = *loadedVersion();
    if (!isEditing()) {
        // Viewing shows "Enabled — " followed by the amount in WholePounds format, or "Disabled".
        const QString text =
            version.employmentAllowanceEnabled
                ? QStringLiteral("Enabled — ") +
                      displayText(NumberFormat::WholePounds, version.employmentAllowanceAmount)
                : enabledText(false);
        return settingsRow(kAllowanceAmount.label, valueLabel(QStringLiteral("allowance"), text));
    }
    auto* allowance = new VxCheckbox(version.employmentAllowanceEnabled);
    allowance->setObjectName(QStringLiteral("field-allowance"));
    m_allowance = allowance;
    // The lambda reads the checkbox each time it is called, so whatever calls it sees the current
    // ticked state, not the state at build time.
    VxTextField* amount = addEditor(kAllowanceAmount, [allowance] { return allowance->isChecked(); });
    // Hidden while the checkbox starts unticked, then shown or hidden by each toggle through the
    // connection below.
    amount->setVisible(version.employmentAllowanceEnabled);
    connect(allowance, &QCheckBox::toggled, amount, &QWidget::setVisible);

    auto* control = new QWidget;
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(allowance);
    layout->addWidget(amount);
    layout->addStretch(1);
    return settingsRow(kAllowanceAmount.label, control);
}

QWidget* StatutoryRatesTab::levyRow() {
    const QString label = QStringLiteral("Apprenticeship levy");
    // Read from the loaded version in both modes: viewing shows it as text, and editing seeds the
    // checkbox with it.
    const bool enabled = loadedVersion()->apprenticeshipLevyEnabled;
    if (!isEditing())
        return settingsRow(label, valueLabel(QStringLiteral("levy"), enabledText(enabled)));
    m_levy = new VxCheckbox(enabled);
    m_levy->setObjectName(QStringLiteral("field-levy"));
    return settingsRow(label, m_levy);
}

QWidget* StatutoryRatesTab::rateHistory() {
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new SectionHeader(QStringLiteral("Rate History")));
    layout->addWidget(new RateHistoryTable(m_history));
    return section;
}

void StatutoryRatesTab::save() {
    // The date is asked for first, so cancelling leaves the stored record untouched.
    const std::optional<QDate> effective = pickEffectiveDate(this);
    if (!effective)
        return;
    // Reading the checkboxes here relies on save running only in edit mode, where allowanceRow and
    // levyRow set these pointers.
    const bool allowance = m_allowance->isChecked();
    const bool levy = m_levy->isChecked();
    store(
        [allowance, levy, effective](CompanyDefaults& version) {
            version.employmentAllowanceEnabled = allowance;
            version.apprenticeshipLevyEnabled = levy;
            // The picked day starts at midnight; QTime(0, 0) is a valid time, unlike a
            // default-constructed QTime.
            version.effectiveDate = QDateTime(*effective, QTime(0, 0));
        },
        QStringLiteral("Statutory rates updated and versioned"));
}

} // namespace vexlow
