/*
 * Builds the options form for the document reports: a toolbar with Generate PDF and Export to
 * Excel, groups for employee, project, calculation and date range, and a fixed Options group. The
 * chosen report id decides which of those four groups are visible. The buttons only emit
 * generateRequested or workbookRequested with the id and config(), which reads just the fields the
 * current report uses. Choices are read from the database the first time the widget is shown with
 * a saved active company. setReportId() and each load reset them through clearChoices().
 */
#include "features/reports/report_configurator.h"

#include "core/errors.h"
#include "core/reporting/report_workbooks.h"
#include "core/state/app_state.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kEmployeeReportId = 0;
constexpr int kProjectReportId = 2;
constexpr int kRedundancyReportId = 6;
// Ids that show the employee, project or calculation group; any other id shows none of them.
constexpr int kQuickCalculationReportId = 7;

const QString kGenerateLabel = QStringLiteral("Generate PDF");

bool choosesEmployee(int id) {
    return id == kEmployeeReportId || id == kRedundancyReportId;
}

// Reports 0, 1, 2 and 4 take the optional From and To dates.
bool takesDateRange(int id) {
    return id == 0 || id == 1 || id == kProjectReportId || id == 4;
}

QList<VxDropdown::Item> itemsOf(const QList<ReportChoice>& choices) {
    QList<VxDropdown::Item> items;
    for (const ReportChoice& choice : choices)
        items.append({QVariant::fromValue(choice.id), choice.label});
    return items;
}

VxDropdown* dropdown(const char* name) {
    auto* box = new VxDropdown;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Clearable, so each end of the range can be left open.
VxDateField* dateField(const char* name) {
    auto* field = new VxDateField;
    field->setObjectName(QString::fromLatin1(name));
    field->setClearable(true);
    return field;
}

FieldGroup* group(const QString& title, const QString& label, QWidget* control) {
    return new FieldGroup(title, {new FormRow(label, control)});
}

// No selection, and the "All employees" entry with its empty value, both give nullopt.
std::optional<qint64> chosenId(const VxDropdown* box) {
    const QVariant value = box->selectedValue();
    return value.isValid() ? std::optional<qint64>(value.toLongLong()) : std::nullopt;
}

} // namespace

ReportConfigurator::ReportConfigurator(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_employee(dropdown("report-employee")),
      m_project(dropdown("report-project")), m_calculation(dropdown("report-calculation")),
      m_from(dateField("report-from")), m_to(dateField("report-to")) {
    setObjectName(QStringLiteral("report-configurator"));
    m_employeeGroup = group(QStringLiteral("Select Employee"), QStringLiteral("Employee"), m_employee);
    m_projectGroup = group(QStringLiteral("Select Project"), QStringLiteral("Project"), m_project);
    m_calculationGroup =
        group(QStringLiteral("Select Calculation"), QStringLiteral("Calculation"), m_calculation);
    m_dateGroup =
        new FieldGroup(QStringLiteral("Date Range (optional)"), {new FormRow(QStringLiteral("From"), m_from),
                                                                 new FormRow(QStringLiteral("To"), m_to)});

    auto* page = new QWidget;
    auto* form = new QVBoxLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(10);
    for (QWidget* part :
         {static_cast<QWidget*>(m_employeeGroup), static_cast<QWidget*>(m_projectGroup),
          static_cast<QWidget*>(m_calculationGroup), static_cast<QWidget*>(m_dateGroup), buildOptions()})
        form->addWidget(part);
    form->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(buildToolbar());
    layout->addWidget(verticalScrollPage(page), 1);
    // Applies the visibility for the initial id; it needs m_workbook, which buildToolbar() created
    // above.
    setReportId(m_reportId);
}

QWidget* ReportConfigurator::buildToolbar() {
    auto* generate = new ToolbarButton(
        kGenerateLabel, [this] { emit generateRequested(m_reportId, config()); }, icons::document(), true);
    generate->setObjectName(QStringLiteral("generate-pdf"));
    keyboard_shortcuts::bindButton(generate, keyboard_shortcuts::print());
    m_generate = generate;
    m_workbook = new ToolbarButton(QStringLiteral("Export to Excel"),
                                   [this] { emit workbookRequested(m_reportId, config()); });
    m_workbook->setObjectName(QStringLiteral("export-xlsx"));
    auto* toolbar = new VxToolbar({generate, m_workbook});
    toolbar->addStretch();
    return toolbar;
}

QWidget* ReportConfigurator::buildOptions() {
    // Fixed: every document carries the company's name and the confidentiality footer, on A4.
    return new FieldGroup(
        QStringLiteral("Options"),
        {new FormRow(QStringLiteral("Include branding"),
                     plainLabel(QStringLiteral("Yes (company name & logo)"))),
         new FormRow(QStringLiteral("Confidentiality footer"), plainLabel(QStringLiteral("Enabled"))),
         new FormRow(QStringLiteral("Paper size"), plainLabel(QStringLiteral("A4")))});
}

void ReportConfigurator::setReportId(int reportId) {
    m_reportId = reportId;
    m_employeeGroup->setVisible(choosesEmployee(reportId));
    m_projectGroup->setVisible(reportId == kProjectReportId);
    m_calculationGroup->setVisible(reportId == kQuickCalculationReportId);
    m_dateGroup->setVisible(takesDateRange(reportId));
    // Export to Excel is shown only for reports that have a workbook.
    m_workbook->setVisible(report_workbooks::hasWorkbook(reportId));
    clearChoices();
}

// While generating, both buttons are disabled so no second request starts.
void ReportConfigurator::setGenerating(bool generating) {
    m_generate->setText(generating ? QStringLiteral("Generating...") : kGenerateLabel);
    m_generate->setEnabled(!generating);
    m_workbook->setEnabled(!generating);
}

// Fields of groups the current report does not use stay at their defaults.
ReportConfig ReportConfigurator::config() const {
    ReportConfig config;
    if (choosesEmployee(m_reportId))
        config.employeeId = chosenId(m_employee);
    if (m_reportId == kProjectReportId)
        config.projectId = chosenId(m_project);
    if (m_reportId == kQuickCalculationReportId)
        config.calculationId = chosenId(m_calculation);
    if (takesDateRange(m_reportId)) {
        config.from = m_from->date();
        config.to = m_to->date();
    }
    return config;
}

void ReportConfigurator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Choices are read on first show rather than in the constructor.
    if (!m_choicesLoaded)
        loadChoices();
}

void ReportConfigurator::loadChoices() {
    const std::optional<Company>& company = m_context.state.activeCompany();
    // Returning before the flag is set means the next show tries again, once a company with an id
    // is active.
    if (!company || !company->id)
        return;
    // Set before reading, so a failed read is not retried on each show.
    m_choicesLoaded = true;
    try {
        SqliteConnection& connection = m_context.database();
        // Kept rather than set on the drop-down, since the items differ between the redundancy
        // report and the others.
        m_employees = report_queries::employeeChoices(connection, *company->id);
        m_project->setItems(itemsOf(report_queries::projectChoices(connection, *company->id)));
        m_calculation->setItems(itemsOf(report_queries::calculationChoices(connection, *company->id)));
    } catch (const VexlowError& error) {
        // The entries still open; their drop-downs stay empty.
        qWarning() << "Report choices not loaded:" << error.message();
    }
    clearChoices();
}

// The redundancy report covers the whole workforce unless one employee is chosen.
void ReportConfigurator::fillEmployeeChoices() {
    QList<VxDropdown::Item> items = itemsOf(m_employees);
    // The empty value makes chosenId() give nullopt, which leaves the report covering every
    // employee.
    if (m_reportId == kRedundancyReportId)
        items.prepend({QVariant(), QStringLiteral("All employees")});
    m_employee->setItems(items);
}

void ReportConfigurator::clearChoices() {
    fillEmployeeChoices();
    // The redundancy report starts on "All employees" at index 0; the employee report starts with
    // no selection (-1).
    m_employee->setCurrentIndex(m_reportId == kRedundancyReportId ? 0 : -1);
    m_project->setSelectedValue({});
    m_calculation->setSelectedValue({});
}

} // namespace vexlow
