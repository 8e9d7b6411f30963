/*
 * Builds the data-management settings tab as four field groups in one scrolling column and wires
 * each button to a handler. Handlers get their file paths through the replaceable chooser
 * functions and report every outcome through notify or the window's notice bar. Backup and restore
 * run their copy on a worker through runOffUiThread, with setCopying locking their buttons until
 * the done callback runs. The "Danger Zone" label and delete button follow AppState::changed. The
 * handlers that reload state look up the NoticeBar before reloading, because reloading may destroy
 * this tab.
 */
#include "features/settings/data_management_tab.h"

#include "core/data_management/database_backup.h"
#include "core/data_management/database_restore.h"
#include "core/data_management/employee_csv_export.h"
#include "core/database/database_helper.h"
#include "core/errors.h"
#include "core/models/company.h"
#include "core/state/app_state.h"
#include "features/settings/bundle_export_dialog.h"
#include "features/settings/bundle_import_dialog.h"
#include "features/settings/data_management_queries.h"
#include "features/settings/settings_column.h"
#include "features/settings/settings_form.h"
#include "shared/controls/background_task.h"
#include "shared/controls/confirm_delete_dialog.h"
#include "shared/controls/field_group.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/progress_line.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kButtonWidth = 200;
constexpr int kIconSize = 14;
constexpr int kGroupGap = 16;

// Gives "1 employee", but "0 employees" and "2 employees".
QString employeeCount(int count) {
    return QString::number(count) + (count == 1 ? QStringLiteral(" employee") : QStringLiteral(" employees"));
}

// The object name gives tests and lookups a fixed handle; the fixed 200-pixel width lines up the
// buttons of every group.
QPushButton* actionButton(const QString& name, const QString& label, const QIcon& icon,
                          AppTheme::ButtonKind kind) {
    auto* button = new QPushButton(label);
    button->setObjectName(name);
    button->setFixedWidth(kButtonWidth);
    // Icons take the label's colour, as on every button of the application.
    const QColor ink(kind == AppTheme::ButtonKind::Outlined ? AppTheme::kBlack : AppTheme::kWhite);
    button->setIcon(QIcon(icons::tinted(icon, kIconSize, ink)));
    button->setIconSize(QSize(kIconSize, kIconSize));
    AppTheme::setButtonKind(button, kind);
    return button;
}

QLabel* wrappedText(const QString& text) {
    auto* label = plainLabel(text);
    label->setWordWrap(true);
    AppTheme::setTextStyle(label, AppTheme::TextStyle::Body);
    return label;
}

// Buttons sit side by side at the left, and the stretch takes up the spare width.
QWidget* buttonRow(const QList<QPushButton*>& buttons) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QPushButton* button : buttons)
        layout->addWidget(button);
    layout->addStretch(1);
    return row;
}

} // namespace

DataManagementTab::DataManagementTab(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The group builders also set the member pointers, so they must run before refreshDangerZone
    // uses m_currentCompany and m_deleteCompany.
    layout->addWidget(
        scrollingGroupColumn({backupGroup(), exportGroup(), bundleGroup(), dangerZoneGroup()}, kGroupGap));

    connect(&m_context.state, &AppState::changed, this, &DataManagementTab::refreshDangerZone);
    // Called once here so the label is right before the first state change arrives.
    refreshDangerZone();
}

void DataManagementTab::setSaveFileChooser(SaveFileChooser chooser) {
    // exportBundle passes this chooser on to its dialog, so a replaced chooser covers that
    // dialog's file step too.
    m_chooseSaveFile = std::move(chooser);
}

void DataManagementTab::setOpenFileChooser(OpenFileChooser chooser) {
    m_chooseOpenFile = std::move(chooser);
}

QWidget* DataManagementTab::backupGroup() {
    // These two buttons and the progress line stay as members because setCopying and the workers
    // use them after construction.
    m_backUpNow = actionButton(QStringLiteral("data-backup"), QStringLiteral("Back Up Now"), icons::backup(),
                               AppTheme::ButtonKind::Filled);
    m_chooseBackup = actionButton(QStringLiteral("data-restore"), QStringLiteral("Choose Backup File"),
                                  icons::history(), AppTheme::ButtonKind::Outlined);
    m_copyProgress = new ProgressLine;
    connect(m_backUpNow, &QPushButton::clicked, this, &DataManagementTab::backUp);
    connect(m_chooseBackup, &QPushButton::clicked, this, &DataManagementTab::restore);
    return new FieldGroup(QStringLiteral("Backup & Restore"),
                          {settingsRow(QStringLiteral("Back up all data"), m_backUpNow),
                           settingsRow(QStringLiteral("Restore from backup"), m_chooseBackup),
                           m_copyProgress});
}

QWidget* DataManagementTab::exportGroup() {
    auto* csv = actionButton(QStringLiteral("data-export-csv"), QStringLiteral("Export Employees CSV"),
                             icons::download(), AppTheme::ButtonKind::Outlined);
    connect(csv, &QPushButton::clicked, this, &DataManagementTab::exportEmployeesCsv);
    return new FieldGroup(QStringLiteral("Export"), {settingsRow(QStringLiteral("Export to CSV"), csv)});
}

QWidget* DataManagementTab::bundleGroup() {
    auto* exportButton = actionButton(QStringLiteral("data-export-bundle"), QStringLiteral("Export Bundle"),
                                      icons::lock(), AppTheme::ButtonKind::Filled);
    auto* importButton = actionButton(QStringLiteral("data-import-bundle"), QStringLiteral("Import Bundle"),
                                      icons::upload(), AppTheme::ButtonKind::Outlined);
    connect(exportButton, &QPushButton::clicked, this, &DataManagementTab::exportBundle);
    connect(importButton, &QPushButton::clicked, this, &DataManagementTab::importBundle);
    return new FieldGroup(
        QStringLiteral("Company Bundle"),
        {wrappedText(QStringLiteral("Export or import selected companies and all linked data "
                                    "in an AES-256 encrypted .vxbundle file.")),
         buttonRow({exportButton, importButton})});
}

QWidget* DataManagementTab::dangerZoneGroup() {
    m_currentCompany = plainLabel();
    m_currentCompany->setObjectName(QStringLiteral("data-current-company"));
    m_deleteCompany =
        actionButton(QStringLiteral("data-delete-company"), QStringLiteral("Delete Current Company"),
                     icons::deleteForever(), AppTheme::ButtonKind::Danger);
    connect(m_deleteCompany, &QPushButton::clicked, this, &DataManagementTab::deleteCurrentCompany);
    return new FieldGroup(QStringLiteral("Danger Zone"),
                          {settingsRow(QStringLiteral("Currently selected"), m_currentCompany),
                           settingsRow(QStringLiteral("Delete company"), m_deleteCompany)});
}

void DataManagementTab::refreshDangerZone() {
    const std::optional<Company>& active = m_context.state.activeCompany();
    // Without an active company the label reads "None" in hint grey.
    m_currentCompany->setText(active ? active->displayName() : QStringLiteral("None"));
    m_currentCompany->setStyleSheet(
        active ? QStringLiteral("font-weight: bold; font-size: 12px;")
               : QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::cssColor(AppTheme::kHintGrey)));
    // deleteCurrentCompany checks for an active company again, so a stale enabled state does
    // nothing.
    m_deleteCompany->setEnabled(active.has_value());
}

void DataManagementTab::backUp() {
    // The milliseconds since the epoch give each backup its own suggested name, such as
    // vexlow_backup_<ms>.db.
    const QString suggested = QStringLiteral("vexlow_backup_") +
                              QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".db");
    const QString path = m_chooseSaveFile(this, QStringLiteral("Save Vexlow Backup"), suggested);
    // An empty path means the dialog was cancelled, and nothing is locked or started.
    if (path.isEmpty())
        return;
    setCopying(true);
    runOffUiThread(
        this,
        [databasePath = DatabaseHelper::instance().getDatabasePath(), path,
         progress = progressTo(m_copyProgress)] { DatabaseBackup::backupFile(databasePath, path, progress); },
        [this](const std::optional<QString>& error) {
            // Runs back on the tab's thread; buttons unlock and the progress clears whether the
            // copy failed or not.
            setCopying(false);
            notify(error ? QStringLiteral("Backup failed: ") + *error
                         : QStringLiteral("Backup saved successfully"));
        });
}

void DataManagementTab::restore() {
    const QString path = m_chooseOpenFile(this, QStringLiteral("Choose Backup File"));
    if (path.isEmpty())
        return;
    // The confirmation comes after the file is chosen; declining leaves the current data
    // untouched.
    if (!showConfirmDeleteDialog(
            this, QStringLiteral("Restore from Backup"),
            QStringLiteral("This will replace all current data with the backup. Current data "
                           "will be lost."),
            QStringLiteral("Restore")))
        return;
    setCopying(true);
    // All of it runs on a worker: the restore writes into the live file through connections of its own,
    // and the window's connection reads the restored data once it is done.
    runOffUiThread(
        this,
        [path, databasePath = DatabaseHelper::instance().getDatabasePath(),
         progress = progressTo(m_copyProgress)] {
            DatabaseRestore::restoreFile(path, databasePath, progress);
        },
        [this](const std::optional<QString>& error) {
            setCopying(false);
            // On failure no reload happens, and the app keeps the data it had.
            if (error) {
                notify(QStringLiteral("Restore failed: ") + *error);
                return;
            }
            reloadRestoredData();
        });
}

void DataManagementTab::reloadRestoredData() {
    // Reloading replaces every screen built on the old data, this tab among them; the window's bar stays.
    NoticeBar* bar = NoticeBar::of(this);
    // After this call the tab may be gone, so only the bar fetched before it is used.
    m_context.state.reloadAfterDataReplaced();
    bar->show(QStringLiteral("Data restored. Please restart the app."), NoticeBar::kStandardMs);
}

void DataManagementTab::setCopying(bool copying) {
    // Both buttons lock together, since a backup and a restore touch the same database file.
    m_backUpNow->setEnabled(!copying);
    m_chooseBackup->setEnabled(!copying);
    // Progress is cleared only on finish; starting a copy leaves it for the worker to fill.
    if (!copying)
        m_copyProgress->clear();
}

void DataManagementTab::exportEmployeesCsv() {
    const std::optional<Company>& active = m_context.state.activeCompany();
    // A company without an id cannot be exported, and is treated like no selection.
    if (!active || !active->id) {
        notify(QStringLiteral("No company selected — select a company first"));
        return;
    }
    // The id and suggested name are taken before the dialog, while active still refers to the same
    // company.
    const qint64 companyId = *active->id;
    const QString suggested =
        EmployeeCsvExport::suggestedFileName(active->displayName(), QDate::currentDate());
    const QString path = m_chooseSaveFile(this, QStringLiteral("Export Employees to CSV"), suggested);
    if (path.isEmpty())
        return;
    try {
        // Runs on the UI thread and returns the number of rows written; any std::exception becomes
        // a notice.
        const int rows = EmployeeCsvExport::exportTo(m_context.database(), companyId, path);
        notify(QStringLiteral("Exported ") + employeeCount(rows) + QStringLiteral(" to CSV"));
    } catch (const std::exception& error) {
        notify(QStringLiteral("Export failed: ") + errorMessage(error));
    }
}

void DataManagementTab::exportBundle() {
    // exec runs a nested event loop, so a QPointer is used; it turns null if the tab is deleted
    // meanwhile.
    QPointer<BundleExportDialog> dialog = new BundleExportDialog(m_context.database(), this);
    dialog->setSaveFileChooser(m_chooseSaveFile);
    const bool exported = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return; // the tab, and the dialog with it, went away meanwhile
    // Deleted right away, so repeated exports don't pile up dialogs under the tab.
    delete dialog;
    if (exported)
        notify(QStringLiteral("Bundle exported successfully."));
}

void DataManagementTab::importBundle() {
    const QString path = m_chooseOpenFile(this, QStringLiteral("Select Company Bundle (.vxbundle)"));
    if (path.isEmpty())
        return;
    QPointer<BundleImportDialog> dialog = new BundleImportDialog(m_context.database(), path, this);
    const bool imported = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return; // the tab, and the dialog with it, went away meanwhile
    // The count is read before the dialog is deleted.
    const int employees = dialog->importedEmployees();
    delete dialog;
    if (!imported)
        return;
    // Reloading may rebuild the settings pages, this tab among them; the window's bar stays.
    NoticeBar* bar = NoticeBar::of(this);
    // The company list is reloaded only when the import was accepted.
    m_context.state.loadCompanies();
    bar->show(QStringLiteral("Import complete — ") + employeeCount(employees) + QStringLiteral(" imported."),
              NoticeBar::kStandardMs);
}

void DataManagementTab::deleteCurrentCompany() {
    const std::optional<Company>& active = m_context.state.activeCompany();
    if (!active || !active->id)
        return;
    const qint64 companyId = *active->id;
    // The name is copied because active refers to state that loadCompanies replaces, and the
    // notice below still needs it.
    const QString quotedName = QLatin1Char('"') + active->displayName() + QLatin1Char('"');
    if (!showConfirmDeleteDialog(
            this, QStringLiteral("Delete Company"),
            QStringLiteral("This will permanently delete ") + quotedName +
                QStringLiteral(" and ALL associated data including employees, projects, and "
                               "records. This cannot be undone."),
            QStringLiteral("Delete")))
        return;
    try {
        // Removes the row and, through cascading keys, its dependent rows, all in this call on the
        // UI thread.
        data_management_queries::deleteCompany(m_context.database(), companyId);
    } catch (const std::exception& error) {
        notify(QStringLiteral("Delete failed: ") + errorMessage(error));
        return;
    }
    NoticeBar* bar = NoticeBar::of(this);
    m_context.state.loadCompanies(); // settles the new active company; may rebuild the settings pages
    bar->show(quotedName + QStringLiteral(" deleted"), NoticeBar::kStandardMs);
}

void DataManagementTab::notify(const QString& text) {
    // The bar is looked up again on each call, so notify is only used while the tab still exists.
    NoticeBar::of(this)->show(text, NoticeBar::kStandardMs);
}

} // namespace vexlow
