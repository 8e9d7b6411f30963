#pragma once

#include "features/settings/data_management_file_choosers.h"
#include "shared/app_context.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vexlow {

class ProgressLine;

// The settings tab that moves data in or out as a whole: backup and restore of the database file, the
// employee CSV of the active company, encrypted company bundles, and deleting the active company.
// Every outcome is reported in the window's notice bar.
class DataManagementTab final : public QWidget {
    Q_OBJECT

public:
    explicit DataManagementTab(const AppContext& context, QWidget* parent = nullptr);

    // Every file dialog of the tab and of the bundle dialogs it opens goes through these.
    void setSaveFileChooser(SaveFileChooser chooser);
    void setOpenFileChooser(OpenFileChooser chooser);

private:
    QWidget* backupGroup();
    QWidget* exportGroup();
    QWidget* bundleGroup();
    QWidget* dangerZoneGroup();
    void refreshDangerZone();

    void backUp();
    void restore();
    void exportEmployeesCsv();
    void exportBundle();
    void importBundle();
    void deleteCurrentCompany();
    void notify(const QString& text);
    // Backup and restore copy whole files off the user-interface thread; their buttons wait meanwhile.
    void setCopying(bool copying);
    void reloadRestoredData();

    AppContext m_context;
    SaveFileChooser m_chooseSaveFile = chooseSaveFileWithDialog;
    OpenFileChooser m_chooseOpenFile = chooseOpenFileWithDialog;
    QPushButton* m_backUpNow = nullptr;
    QPushButton* m_chooseBackup = nullptr;
    ProgressLine* m_copyProgress = nullptr;
    QLabel* m_currentCompany = nullptr;
    QPushButton* m_deleteCompany = nullptr;
};

} // namespace vexlow
