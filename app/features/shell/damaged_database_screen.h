#pragma once

#include "core/database/database_open_error.h"
#include "features/settings/data_management_file_choosers.h"
#include "shared/app_context.h"

#include <QWidget>

class QLabel;

namespace vexlow {

// Shown in place of the first-run screen when the database file exists but cannot be opened: says what
// happened and where the file is, and offers the ways out. None of them writes into the damaged file:
// a restore and a fresh start both keep it beside the new one under a dated name.
class DamagedDatabaseScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DamagedDatabaseScreen)

public:
    DamagedDatabaseScreen(const AppContext& context, const DatabaseOpenError& failure,
                          QWidget* parent = nullptr);

    // Tests answer the file dialog themselves.
    void setOpenFileChooser(OpenFileChooser chooser) { m_chooseOpenFile = std::move(chooser); }

private:
    class ChoiceList;

    void addDamagedChoices(ChoiceList& choices);
    void restoreFromBackup();
    void openDataFolder();
    void startEmpty();
    // Opens the database again; the root then shows the first-run screen or the shell.
    void reload(const QString& notice);
    void showError(const QString& text);

    AppContext m_context;
    QString m_databasePath;
    OpenFileChooser m_chooseOpenFile = chooseOpenFileWithDialog;
    QLabel* m_error;
};

} // namespace vexlow
