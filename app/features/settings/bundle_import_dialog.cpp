/*
 * Takes one bundle file through two phases in the same dialog. While m_preview is empty,
 * primaryAction calls unlock, which decrypts the file off the user-interface thread with the typed
 * password. On success, showPreview fills the table, swaps the locked page for the unlocked one
 * and relabels the primary button. From then on, primaryAction calls importData, which runs the
 * import on a worker with the database connection. It records the returned count before accepting.
 */
#include "features/settings/bundle_import_dialog.h"

#include "core/bundle/bundle_service.h"
#include "features/settings/bundle_preview_table.h"
#include "shared/controls/background_task.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/form_row.h"
#include "shared/controls/password_field.h"
#include "shared/controls/progress_line.h"
#include "shared/theme/app_theme.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

namespace vexlow {
namespace {

constexpr int kMinimumWidth = 520;
constexpr int kLabelWidth = 120;

// Stacks the widgets with 6-pixel spacing. The widget at stretchIndex gets stretch 1; with the
// default of -1, a trailing stretch pushes all of them to the top instead. For example,
// unlockedPage passes 1, so the table takes the spare height.
QWidget* page(const QList<QWidget*>& widgets, int stretchIndex = -1) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (int index = 0; index < widgets.size(); ++index)
        layout->addWidget(widgets.at(index), index == stretchIndex ? 1 : 0);
    if (stretchIndex < 0)
        layout->addStretch(1);
    return widget;
}

} // namespace

BundleImportDialog::BundleImportDialog(SqliteConnection& connection, const QString& path, QWidget* parent)
    : BundleDialog(QStringLiteral("Import Company Bundle"),
                   QStringLiteral("UK GDPR Notice: Importing adds personal data to your database. Ensure you "
                                  "have a lawful basis for processing this data."),
                   QStringLiteral("Unlock Bundle"), QSize(540, 560), parent),
      m_connection(connection), m_path(path) {
    setObjectName(QStringLiteral("bundle-import-dialog"));
    setMinimumWidth(kMinimumWidth);
    auto* file = dialogText(QStringLiteral("File: ") + QFileInfo(path).fileName(), AppTheme::TextStyle::Body);
    file->setObjectName(QStringLiteral("bundle-file"));
    // Only the page of the current state takes room, so the locked dialog stays compact.
    m_lockedPage = lockedPage();
    m_unlockedPage = unlockedPage();
    m_unlockedPage->hide();
    content()->addWidget(file);
    content()->addWidget(m_lockedPage);
    content()->addWidget(m_unlockedPage, 1);
    m_password->setFocus();
}

QWidget* BundleImportDialog::lockedPage() {
    m_password = new PasswordField;
    m_password->setObjectName(QStringLiteral("bundle-password"));
    return page({new FormRow(QStringLiteral("Bundle password"), m_password, false, kLabelWidth)});
}

QWidget* BundleImportDialog::unlockedPage() {
    m_table = new BundlePreviewTable;
    auto* note =
        dialogText(QStringLiteral("Each company is added as a new entry. Attached document files are not "
                                  "included in bundles and must be restored separately."),
                   AppTheme::TextStyle::Caption);
    note->setObjectName(QStringLiteral("bundle-preview-note"));
    return page(
        {dialogText(QStringLiteral("Contents to be imported:"), AppTheme::TextStyle::Label), m_table, note},
        1);
}

void BundleImportDialog::primaryAction() {
    if (isUnlocked())
        importData();
    else
        unlock();
}

void BundleImportDialog::unlock() {
    const QString password = m_password->text();
    // An empty password is refused before any background work starts.
    if (password.isEmpty()) {
        showError(QStringLiteral("Password is required."));
        return;
    }
    setBusy(true);
    // The worker and the completion callback share this slot. The worker fills it, and the
    // callback reads it only when there is no error.
    auto preview = std::make_shared<std::optional<BundlePreview>>();
    runOffUiThread(
        this,
        [preview, path = m_path, password, progress = progressTo(progressLine())] {
            *preview = BundleService::decryptBundle(path, password, progress);
        },
        [this, preview](const std::optional<QString>& error) {
            // Busy is cleared before either outcome is shown, so after a wrong password the field
            // is usable again.
            setBusy(false);
            if (error)
                showError(*error);
            else
                showPreview(std::move(**preview));
        });
}

void BundleImportDialog::showPreview(BundlePreview preview) {
    // The companies are read before preview is moved into m_preview.
    m_table->setCompanies(preview.companies);
    m_preview = std::move(preview);
    m_password->lineEdit()->clear(); // no longer needed once the document is decrypted
    primaryButton()->setText(QStringLiteral("Import Data"));
    m_lockedPage->hide();
    m_unlockedPage->show();
    // The two pages differ in size, so the dialog is resized to fit the page that is now shown.
    adjustSize();
}

void BundleImportDialog::importData() {
    setBusy(true);
    auto imported = std::make_shared<int>(0);
    runDatabaseWorkOffUiThread(
        this, m_connection,
        [imported, document = m_preview->document,
         progress = progressTo(progressLine())](SqliteConnection& connection) {
            *imported = BundleService::importBundle(connection, document, progress);
        },
        [this, imported](const std::optional<QString>& error) {
            setBusy(false);
            if (error) {
                showError(QStringLiteral("Import failed: ") + *error);
                return;
            }
            // importedEmployees() reads this value; it stays 0 when the import fails.
            m_importedEmployees = *imported;
            accept();
        });
}

} // namespace vexlow
