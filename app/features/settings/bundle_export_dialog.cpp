/*
 * Shows the companies that can be exported as tickable rows, takes a password and its
 * confirmation, then asks for a save path and writes the bundle. primaryAction runs
 * validationProblem first. It then suggests a dated file name and passes the chosen path to
 * exportTo. exportTo gathers the export document on the calling thread and hands only the
 * encryption and the write to runOffUiThread, with a progress callback. finishExport clears the
 * busy state and either shows the error or accepts the dialog. While the dialog is busy,
 * busyChanged locks the company ticks.
 */
#include "features/settings/bundle_export_dialog.h"

#include "core/bundle/bundle_service.h"
#include "core/errors.h"
#include "features/settings/bundle_company_check_model.h"
#include "shared/controls/background_task.h"
#include "shared/controls/form_row.h"
#include "shared/controls/panels.h"
#include "shared/controls/password_field.h"
#include "shared/controls/progress_line.h"
#include "shared/controls/read_only_table.h"
#include "shared/theme/app_theme.h"

#include <QDate>
#include <QDebug>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kLabelWidth = 120;
constexpr int kMinimumWidth = 440;

// Any std::exception from the query is logged and becomes an empty list. The dialog then still
// opens and shows "No companies found." instead of failing while it is being built.
QList<CompanyChoice> loadCompanies(SqliteConnection& connection) {
    try {
        return data_management_queries::exportableCompanies(connection);
    } catch (const std::exception& error) {
        qWarning() << "Loading the companies to export failed:" << error.what();
        return {};
    }
}

// The %1 and %2 placeholders are filled by arg with the theme's border grey and brand blue. A
// ticked indicator uses brand blue for both its fill and its border.
QString checkListStyle() {
    return QStringLiteral("QListView { background: #FFFFFF; border: none; font-size: 12px; }"
                          "QListView::item { padding: 3px 2px; color: #000000; background: transparent; }"
                          "QListView::indicator { width: 14px; height: 14px; border: 1px solid %1; "
                          "background: #FFFFFF; }"
                          "QListView::indicator:checked { background: %2; border-color: %2; "
                          "image: url(:/vexlow/icons/check.svg); }")
        .arg(AppTheme::cssColor(AppTheme::kBorderGrey), AppTheme::cssColor(AppTheme::kBrandBlue));
}

// The object name lets the field be found by name with findChild or matched by a style sheet.
PasswordField* passwordField(const QString& name) {
    auto* field = new PasswordField;
    field->setObjectName(name);
    return field;
}

} // namespace

// m_companies is built in the initializer list, so the model already holds its rows when
// companySection checks rowCount.
BundleExportDialog::BundleExportDialog(SqliteConnection& connection, QWidget* parent)
    : BundleDialog(
          QStringLiteral("Export Company Bundle"),
          QStringLiteral("UK GDPR Notice: This bundle contains personal data. Ensure you have a lawful "
                         "basis for exporting it and that the file is stored securely."),
          QStringLiteral("Export Bundle"), QSize(500, 600), parent),
      m_connection(connection), m_companies(new BundleCompanyCheckModel(loadCompanies(connection), this)) {
    setObjectName(QStringLiteral("bundle-export-dialog"));
    setMinimumWidth(kMinimumWidth);
    // passwordSection must run before the setFocus call at the end, because it is what creates
    // m_password.
    content()->addWidget(
        dialogText(QStringLiteral("Select companies to include:"), AppTheme::TextStyle::Label));
    // Stretch 1 gives the company list all the spare height; the label and the password section
    // keep their natural size.
    content()->addWidget(companySection(), 1);
    content()->addWidget(passwordSection());
    // Ticks cannot change while an export is running; the same signal unlocks them when busy is
    // cleared.
    connect(this, &DialogFrame::busyChanged, m_companies, &BundleCompanyCheckModel::setLocked);
    m_password->setFocus();
}

// With no rows, m_list stays null, so companyList() returns nullptr, and a text panel takes the
// list's place.
QWidget* BundleExportDialog::companySection() {
    if (m_companies->rowCount() == 0) {
        auto* none = dialogText(QStringLiteral("No companies found."), AppTheme::TextStyle::Body);
        none->setObjectName(QStringLiteral("bundle-no-companies"));
        return new SunkenPanel(none);
    }
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("bundle-companies"));
    m_list->setModel(m_companies);
    makeReadOnly(m_list);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(checkListStyle());
    return new SunkenPanel(m_list, 2);
}

QWidget* BundleExportDialog::passwordSection() {
    m_password = passwordField(QStringLiteral("bundle-password"));
    m_confirmation = passwordField(QStringLiteral("bundle-password-confirmation"));
    auto* hint =
        dialogText(QStringLiteral("Minimum 8 characters. The bundle cannot be opened without this password."),
                   AppTheme::TextStyle::Caption);
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new FormRow(QStringLiteral("Password"), m_password, false, kLabelWidth));
    layout->addWidget(new FormRow(QStringLiteral("Confirm password"), m_confirmation, false, kLabelWidth));
    layout->addWidget(hint);
    return section;
}

void BundleExportDialog::setSaveFileChooser(SaveFileChooser chooser) {
    m_chooseSaveFile = std::move(chooser);
}

// Returns the first failing check, in this order: a ticked company, a non-empty password, the
// length, then the confirmation. An empty string means the form can be exported.
QString BundleExportDialog::validationProblem() const {
    const QString password = m_password->text();
    if (m_companies->tickedIds().isEmpty())
        return QStringLiteral("Select at least one company.");
    if (password.isEmpty())
        return QStringLiteral("Password is required.");
    // Characters as the user sees them, not UTF-16 units.
    if (password.toUcs4().size() < kMinimumPasswordLength)
        return QStringLiteral("Password must be at least 8 characters.");
    // The comparison is exact; neither field is trimmed.
    if (m_confirmation->text() != password)
        return QStringLiteral("Passwords do not match.");
    return {};
}

void BundleExportDialog::primaryAction() {
    const QString problem = validationProblem();
    if (!problem.isEmpty()) {
        showError(problem);
        return;
    }
    // yyyyMMdd gives eight digits, so the suggestion has the form vexlow_YYYYMMDD.vxbundle.
    const QString suggested = QStringLiteral("vexlow_") +
                              QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                              QStringLiteral(".vxbundle");
    const QString path = m_chooseSaveFile(this, QStringLiteral("Save Company Bundle"), suggested);
    // An empty path means the chooser was cancelled; the dialog stays open unchanged.
    if (!path.isEmpty())
        exportTo(path);
}

void BundleExportDialog::exportTo(const QString& path) {
    // Busy is set before gathering so the ticks are locked from here on. If gathering throws,
    // finishExport clears busy again.
    setBusy(true);
    nlohmann::ordered_json document;
    try {
        // The database belongs to this thread; only the encryption and the write go to the worker.
        document = BundleService::gatherExport(m_connection, m_companies->tickedIds());
    } catch (const std::exception& error) {
        finishExport(errorMessage(error));
        return;
    }
    // The document is moved into the worker, and the password is copied as it reads now. The
    // completion callback gets an error message, or nothing on success, and passes it to
    // finishExport.
    runOffUiThread(
        this,
        [document = std::move(document), path, password = m_password->text(),
         progress = progressTo(progressLine())] {
            BundleService::writeBundle(document, path, password, progress);
        },
        [this](const std::optional<QString>& error) { finishExport(error); });
}

void BundleExportDialog::finishExport(const std::optional<QString>& error) {
    // Busy is cleared on both paths, so after an error the form and the ticks unlock and the user
    // can retry.
    setBusy(false);
    if (error)
        showError(QStringLiteral("Export failed: ") + *error);
    else
        accept();
}

} // namespace vexlow
