/*
 * A form that creates a company, or edits the one it is given. An empty optional means add and a
 * value means edit. That choice sets the title, the save button's text, and whether save calls
 * addCompany or updateCompany. The fields are filled from the company, and typedCompany reads them
 * back into a copy of the original, so data the form does not show, such as the id, is kept. Save
 * checks the name, shows a busy state, writes through AppState and closes the page. A failure
 * shows a notice and keeps the form open with what was typed.
 */
#include "features/settings/add_company_screen.h"

#include "core/state/app_state.h"
#include "features/settings/logo_field.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/page_header.h"
#include "shared/controls/panels.h"
#include "shared/controls/vx_text_field.h"
#include "shared/navigation/page_stack.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// The column stops at this width; in a wider window, the spare width is left beside it.
constexpr int kFormWidth = 560;

// Trims the text; an empty or spaces-only field becomes nullopt rather than an empty string. For
// example, "  AB1 2CD " is stored as "AB1 2CD".
std::optional<QString> optionalText(const VxTextField* field) {
    const QString text = field->text().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

AddCompanyScreen::AddCompanyScreen(const AppContext& context, std::optional<Company> company, QWidget* parent)
    : QWidget(parent), m_context(context), m_company(std::move(company)) {
    setObjectName(QStringLiteral("add-company-screen"));
    // When adding, every other field starts from a default-constructed Company.
    const Company shown = m_company.value_or(Company{});
    // The name is filled only when editing; when adding, nullopt gives an empty field.
    m_name = addField(QStringLiteral("company-name"), m_company ? std::optional(shown.name) : std::nullopt);
    // A blank or spaces-only name returns the message. An empty string means the name is valid.
    m_name->setValidator([](const QString& text) {
        return text.trimmed().isEmpty() ? QStringLiteral("Enter the company name") : QString();
    });
    m_tradingName = addField(QStringLiteral("company-trading-name"), shown.tradingName,
                             QStringLiteral("If different from company name"));
    m_registrationNumber = addField(QStringLiteral("company-registration"), shown.companyRegistrationNumber);
    m_vatNumber = addField(QStringLiteral("company-vat"), shown.vatNumber);
    m_industry = addField(QStringLiteral("company-industry"), shown.industry);
    m_address = addField(QStringLiteral("company-address"), shown.addressLine1);
    m_town = addField(QStringLiteral("company-town"), shown.town);
    m_postcode = addField(QStringLiteral("company-postcode"), shown.postcode);
    m_phone = addField(QStringLiteral("company-phone"), shown.phone);
    m_email = addField(QStringLiteral("company-email"), shown.email);
    m_logo = new LogoField(shown.logoPath);

    auto* header = new PageHeader(m_company ? QStringLiteral("Edit Company") : QStringLiteral("Add Company"),
                                  PageHeader::Look::Plain);
    header->titleLabel()->setObjectName(QStringLiteral("add-company-title"));
    AppTheme::setTextStyle(header->titleLabel(), AppTheme::TextStyle::DisplayMedium);
    // It heads the form column, whose margins hold it.
    header->layout()->setContentsMargins(0, 0, 0, 0);

    auto* column = new QWidget;
    column->setMaximumWidth(kFormWidth);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(16, 16, 16, 16);
    columnLayout->setSpacing(12);
    columnLayout->addWidget(header);
    columnLayout->addWidget(buildForm());
    columnLayout->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus, and scroll into view
    scroll->setWidget(column);
    // Resizable, so the column follows the width of the scroll area up to kFormWidth.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The scroll area takes all the extra height. The button bar sits below it and stays in view
    // however long the form is.
    layout->addWidget(scroll, 1);
    layout->addWidget(buildButtonBar());
    // Focusing the screen puts the cursor in the company name field.
    setFocusProxy(m_name);
}

VxTextField* AddCompanyScreen::addField(const QString& name, const std::optional<QString>& value,
                                        const QString& hint) {
    // A nullopt value gives an empty field; the hint is shown as given.
    auto* field = new VxTextField(value.value_or(QString()), hint);
    field->setObjectName(name);
    return field;
}

QWidget* AddCompanyScreen::buildForm() {
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new FieldGroup(QStringLiteral("Company Details"),
                                     {new FormRow(QStringLiteral("Company name"), m_name, true),
                                      new FormRow(QStringLiteral("Trading name"), m_tradingName),
                                      new FormRow(QStringLiteral("Company reg. no."), m_registrationNumber),
                                      new FormRow(QStringLiteral("VAT number"), m_vatNumber),
                                      new FormRow(QStringLiteral("Industry / trade"), m_industry),
                                      new FormRow(QStringLiteral("Company logo"), m_logo)}));
    layout->addWidget(new FieldGroup(QStringLiteral("Contact Details"),
                                     {new FormRow(QStringLiteral("Address"), m_address),
                                      new FormRow(QStringLiteral("Town / City"), m_town),
                                      new FormRow(QStringLiteral("Postcode"), m_postcode),
                                      new FormRow(QStringLiteral("Phone"), m_phone),
                                      new FormRow(QStringLiteral("Email"), m_email)}));
    return form;
}

QWidget* AddCompanyScreen::buildButtonBar() {
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("company-cancel"));
    // Closes without saving; nothing typed is kept.
    connect(cancel, &QPushButton::clicked, this, [this] { PageStack::close(this); });
    m_save = new QPushButton(m_company ? QStringLiteral("Save Changes") : QStringLiteral("Create Company"));
    keyboard_shortcuts::bindButton(m_save, keyboard_shortcuts::save());
    m_save->setObjectName(QStringLiteral("company-save"));
    AppTheme::setButtonKind(m_save, AppTheme::ButtonKind::Filled);
    connect(m_save, &QPushButton::clicked, this, &AddCompanyScreen::save);
    m_progress = new QProgressBar;
    // A range of 0 to 0 gives an indefinite busy bar, hidden until setSaving shows it.
    m_progress->setRange(0, 0);
    m_progress->setFixedSize(60, 10);
    m_progress->setTextVisible(false);
    m_progress->hide();

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cancel);
    layout->addStretch(1);
    layout->addWidget(m_progress);
    layout->addWidget(m_save);
    return new RaisedPanel(row, 6);
}

Company AddCompanyScreen::typedCompany() const {
    // Starting from the original company keeps its id and any other fields the form does not show.
    // The name is trimmed but never made optional, so "  Acme  " is stored as "Acme".
    Company company = m_company.value_or(Company{});
    company.name = m_name->text().trimmed();
    company.tradingName = optionalText(m_tradingName);
    company.companyRegistrationNumber = optionalText(m_registrationNumber);
    company.vatNumber = optionalText(m_vatNumber);
    company.industry = optionalText(m_industry);
    company.addressLine1 = optionalText(m_address);
    company.town = optionalText(m_town);
    company.postcode = optionalText(m_postcode);
    company.phone = optionalText(m_phone);
    company.email = optionalText(m_email);
    company.logoPath = m_logo->path();
    return company;
}

void AddCompanyScreen::save() {
    // A name of spaces alone would store a company without a name; say so rather than ignore the click.
    if (m_saving)
        return;
    // An invalid name stops the save before anything is written and puts focus back on the name
    // field.
    if (!m_name->validate()) {
        m_name->setFocus();
        return;
    }
    // m_saving is set before the write, so a second click or shortcut press during the save is
    // ignored.
    setSaving(true);
    try {
        const Company company = typedCompany();
        if (m_company) {
            m_context.state.updateCompany(company);
        } else {
            // A new company is created with its first defaults, effective from the moment of
            // saving.
            CompanyDefaults firstVersion;
            firstVersion.effectiveDate = QDateTime::currentDateTime();
            m_context.state.addCompany(company, firstVersion);
        }
    } catch (const std::exception& error) {
        // The form is enabled again with what was typed, so the user can fix it and save again.
        setSaving(false);
        NoticeBar::of(this)->show(
            QStringLiteral("Failed to save company: ") + QString::fromUtf8(error.what()), NoticeBar::kLongMs);
        return;
    }
    // Reached only after a successful write.
    PageStack::close(this);
}

void AddCompanyScreen::setSaving(bool saving) {
    // This flag is the guard save() checks. The button is disabled and the bar shown together with
    // it, and both are undone together on failure.
    m_saving = saving;
    m_save->setEnabled(!saving);
    m_progress->setVisible(saving);
    if (saving)
        repaint(); // show the busy state before the save takes the thread
}

} // namespace vexlow
