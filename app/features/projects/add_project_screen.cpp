/*
 * Shows the create-or-edit form for a project: a title bar, a scrolling form of detail, client and
 * financial fields, and a bottom bar with Cancel and Save. When a project is passed in, fillFrom
 * loads its values into the fields once they are built. save checks the name and the date order,
 * marks the screen busy, needs an active company with an id, builds a Project from the fields over
 * the stored copy and writes it through project_queries, then closes the page. Any failure clears
 * the busy state and reports on the notice bar.
 */
#include "features/projects/add_project_screen.h"

#include "core/errors.h"
#include "core/models/stored_codes.h"
#include "core/state/app_state.h"
#include "core/utils/number_format.h"
#include "features/projects/project_queries.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/page_header.h"
#include "shared/controls/panels.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "shared/navigation/page_stack.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Visible height of the description box, in text lines.
constexpr int kDescriptionLines = 3;
const QString kHourly = codes::kRateHourly;

VxTextField* textField(const char* name) {
    auto* field = new VxTextField;
    field->setObjectName(QLatin1String(name));
    return field;
}

VxCurrencyField* amountField(const char* name) {
    auto* field = new VxCurrencyField;
    field->setObjectName(QLatin1String(name));
    return field;
}

VxDateField* dateField(const char* name) {
    auto* field = new VxDateField;
    field->setObjectName(QLatin1String(name));
    // Clearable, so an optional date can be emptied back to absent.
    field->setClearable(true);
    return field;
}

// Trimmed, or absent when nothing is left.
std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// Absent when the text is empty or not a number.
std::optional<double> amountOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString amountText(const std::optional<double>& amount) {
    // Absent amounts show as an empty field; present ones in the form shortestDecimal gives.
    return amount ? shortestDecimal(*amount) : QString();
}

std::optional<QDateTime> midnightOf(const std::optional<QDate>& date) {
    // The form works in plain dates; stored values carry a time and are saved at local midnight,
    // while dateOf drops the time when filling the fields.
    return date ? std::optional<QDateTime>(QDateTime(*date, QTime(0, 0))) : std::nullopt;
}

std::optional<QDate> dateOf(const std::optional<QDateTime>& dateTime) {
    return dateTime ? std::optional<QDate>(dateTime->date()) : std::nullopt;
}

QString chosenOr(const VxDropdown* dropdown, const QString& fallback) {
    // An empty selection value falls back, so the stored code is never empty.
    const QString value = dropdown->selectedValue().toString();
    return value.isEmpty() ? fallback : value;
}

} // namespace

AddProjectScreen::AddProjectScreen(const AppContext& context, std::optional<Project> project, QWidget* parent)
    : QWidget(parent), m_context(context), m_project(std::move(project)) {
    setObjectName(QStringLiteral("add-project-screen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar());
    // Only the form scrolls; the title and bottom bars stay in place.
    layout->addWidget(verticalScrollPage(form()), 1);
    layout->addWidget(bottomBar());
    // Filled after the widgets exist, since fillFrom writes into them.
    if (m_project)
        fillFrom(*m_project);
    // Focus starts on the name, the one required field.
    m_name->lineEdit()->setFocus();
}

QWidget* AddProjectScreen::titleBar() const {
    auto* header = new PageHeader(
        isEditing() ? QStringLiteral("Edit Project") : QStringLiteral("New Project"), PageHeader::Look::Band);
    header->titleLabel()->setObjectName(QStringLiteral("page-title"));
    return header;
}

QWidget* AddProjectScreen::form() {
    m_name = textField("project-name");
    // Returns the message to show, or an empty string when valid; a name of only spaces fails.
    m_name->setValidator([](const QString& text) {
        return text.trimmed().isEmpty() ? QStringLiteral("Required") : QString();
    });
    m_reference = textField("project-reference");
    m_status = new VxDropdown({{QString(codes::kProjectQuoted), QStringLiteral("Quoted")},
                               {QString(codes::kProjectActive), QStringLiteral("Active")},
                               {QString(codes::kProjectOnHold), QStringLiteral("On hold")},
                               {QString(codes::kProjectCompleted), QStringLiteral("Completed")},
                               {QString(codes::kProjectCancelled), QStringLiteral("Cancelled")}},
                              QString(codes::kProjectActive));
    m_status->setObjectName(QStringLiteral("project-status"));
    m_start = dateField("start-date");
    m_expectedEnd = dateField("expected-end");
    m_description = new QPlainTextEdit;
    m_description->setObjectName(QStringLiteral("project-description"));
    // Tab moves to the next field instead of inserting a tab character.
    m_description->setTabChangesFocus(true);
    // Padding is frame plus document margin on both sides plus 4 pixels; with a 1-pixel frame,
    // margin 4 and line spacing 16 that gives 14, and a height of 3 × 16 + 14 = 62.
    const int frame =
        2 * (m_description->frameWidth() + int(m_description->document()->documentMargin())) + 4;
    m_description->setFixedHeight(kDescriptionLines * m_description->fontMetrics().lineSpacing() + frame);

    m_clientName = textField("client-name");
    m_contactName = textField("contact-name");
    m_contactPhone = textField("contact-phone");
    m_contactEmail = textField("contact-email");

    m_quotedValue = amountField("quoted-value");
    m_quotedLabourCost = amountField("quoted-labour-cost");
    m_targetLabourCost = amountField("target-labour-cost");
    m_chargeOutRate = amountField("charge-out-rate");
    m_chargeOutType = new VxDropdown({{kHourly, QStringLiteral("Per hour")},
                                      {QString(codes::kPayDayRate), QStringLiteral("Per day")},
                                      {QString(codes::kRateFixed), QStringLiteral("Fixed price")}},
                                     kHourly);
    m_chargeOutType->setObjectName(QStringLiteral("charge-out-type"));

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(new FieldGroup(QStringLiteral("Project Details"),
                                     {new FormRow(QStringLiteral("Project name"), m_name, true),
                                      new FormRow(QStringLiteral("Reference / number"), m_reference),
                                      new FormRow(QStringLiteral("Status"), m_status),
                                      new FormRow(QStringLiteral("Start date"), m_start),
                                      new FormRow(QStringLiteral("Expected end"), m_expectedEnd),
                                      new FormRow(QStringLiteral("Description"), m_description)}));
    layout->addWidget(new FieldGroup(QStringLiteral("Client (optional)"),
                                     {new FormRow(QStringLiteral("Client name"), m_clientName),
                                      new FormRow(QStringLiteral("Contact name"), m_contactName),
                                      new FormRow(QStringLiteral("Phone"), m_contactPhone),
                                      new FormRow(QStringLiteral("Email"), m_contactEmail)}));
    layout->addWidget(
        new FieldGroup(QStringLiteral("Financial (optional)"),
                       {new FormRow(QStringLiteral("Quoted value (£)"), m_quotedValue),
                        new FormRow(QStringLiteral("Quoted labour cost (£)"), m_quotedLabourCost),
                        new FormRow(QStringLiteral("Target labour cost (£)"), m_targetLabourCost),
                        new FormRow(QStringLiteral("Charge out rate (£)"), m_chargeOutRate),
                        new FormRow(QStringLiteral("Charge out type"), m_chargeOutType)}));
    layout->addStretch(1);
    return body;
}

QWidget* AddProjectScreen::bottomBar() {
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setObjectName(QStringLiteral("form-cancel"));
    // Ignored while a save is running, so the page is not closed under it.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (!m_saving)
            PageStack::close(this);
    });
    // The label names the action: create for a new project, save changes for an edit.
    m_save = new BusyButton(isEditing() ? QStringLiteral("Save Changes") : QStringLiteral("Create Project"));
    m_save->setObjectName(QStringLiteral("form-save"));
    AppTheme::setButtonKind(m_save, AppTheme::ButtonKind::Filled);
    connect(m_save, &QPushButton::clicked, this, &AddProjectScreen::save);
    keyboard_shortcuts::bindButton(m_save, keyboard_shortcuts::save());

    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(m_cancel);
    row->addStretch(1);
    row->addWidget(m_save);
    auto* content = new QWidget;
    content->setLayout(row);
    return new RaisedPanel(content, 0);
}

QPushButton* AddProjectScreen::saveButton() const {
    return m_save;
}

void AddProjectScreen::fillFrom(const Project& project) {
    m_name->setText(project.projectName);
    // Absent optional values show as empty fields.
    m_reference->setText(project.projectNumber.value_or(QString()));
    m_status->setSelectedValue(project.status);
    m_start->setDate(dateOf(project.startDate));
    m_expectedEnd->setDate(dateOf(project.expectedEndDate));
    m_description->setPlainText(project.description.value_or(QString()));
    m_clientName->setText(project.clientName.value_or(QString()));
    m_contactName->setText(project.clientContactName.value_or(QString()));
    m_contactPhone->setText(project.clientContactPhone.value_or(QString()));
    m_contactEmail->setText(project.clientContactEmail.value_or(QString()));
    m_quotedValue->setStoredText(amountText(project.quotedValue));
    m_quotedLabourCost->setStoredText(amountText(project.quotedLabourCost));
    m_targetLabourCost->setStoredText(amountText(project.targetLabourCost));
    m_chargeOutRate->setStoredText(amountText(project.chargeOutRate));
    // Projects without a stored charge-out type show Per hour.
    m_chargeOutType->setSelectedValue(project.chargeOutRateType.value_or(kHourly));
}

Project AddProjectScreen::builtProject(qint64 companyId) const {
    // The columns the form does not show keep their stored values.
    Project project = m_project.value_or(Project{});
    // The company always comes from the caller, replacing any stored company id.
    project.companyId = companyId;
    project.projectName = m_name->text().trimmed();
    // Blank optional fields are stored as absent, so clearing a field removes its stored value.
    project.projectNumber = trimmedOrNone(m_reference->text());
    project.clientName = trimmedOrNone(m_clientName->text());
    project.clientContactName = trimmedOrNone(m_contactName->text());
    project.clientContactPhone = trimmedOrNone(m_contactPhone->text());
    project.clientContactEmail = trimmedOrNone(m_contactEmail->text());
    project.description = trimmedOrNone(m_description->toPlainText());
    // Falls back to Active and hourly when a dropdown has no value.
    project.status = chosenOr(m_status, codes::kProjectActive);
    project.quotedValue = amountOf(m_quotedValue->text());
    project.quotedLabourCost = amountOf(m_quotedLabourCost->text());
    project.targetLabourCost = amountOf(m_targetLabourCost->text());
    project.chargeOutRate = amountOf(m_chargeOutRate->text());
    project.chargeOutRateType = chosenOr(m_chargeOutType, kHourly);
    project.startDate = midnightOf(m_start->date());
    project.expectedEndDate = midnightOf(m_expectedEnd->date());
    return project;
}

void AddProjectScreen::save() {
    // Blocks a second save while one is running.
    if (m_saving)
        return;
    // Checks run before the busy state, so invalid input never shows the button as busy.
    if (!m_name->validate()) {
        NoticeBar::of(this)->show(QStringLiteral("Please fix the highlighted field(s) before saving."),
                                  NoticeBar::kStepMs);
        return;
    }
    // Only checked when both dates are set; an end equal to the start is accepted.
    if (m_start->date() && m_expectedEnd->date() && *m_expectedEnd->date() < *m_start->date()) {
        NoticeBar::of(this)->show(QStringLiteral("The expected end cannot be before the start date."),
                                  NoticeBar::kStepMs);
        return;
    }
    // Busy from here on, so every early return below goes through failSave to clear it.
    setSaving(true);
    const std::optional<Company>& company = m_context.state.activeCompany();
    if (!company || !company->id) {
        failSave(QStringLiteral("No company is active. Choose or add a company first."));
        return;
    }
    // The busy button is drawn before the row is written.
    m_save->repaint();
    try {
        // Errors from the write are caught and turned into text by errorMessage.
        project_queries::saveProject(m_context.database(), builtProject(*company->id));
    } catch (const std::exception& error) {
        failSave(errorMessage(error));
        return;
    }
    // On success the screen closes without clearing the busy state.
    PageStack::close(this);
}

void AddProjectScreen::failSave(const QString& reason) {
    // Clears the busy state first, so the user can correct the form and save again.
    setSaving(false);
    NoticeBar::of(this)->show(QStringLiteral("Error saving: ") + reason, NoticeBar::kStandardMs);
}

void AddProjectScreen::setSaving(bool saving) {
    // The flag blocks save and Cancel; the button shows the same state through setBusy.
    m_saving = saving;
    m_save->setBusy(saving);
}

} // namespace vexlow
