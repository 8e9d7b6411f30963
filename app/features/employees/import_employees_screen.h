#pragma once

#include "core/employee_import/import_plan.h"
#include "core/spreadsheet/spreadsheet_file.h"
#include "features/settings/data_management_file_choosers.h"
#include "shared/app_context.h"

#include <QWidget>
#include <atomic>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace vexlow {

class BusyButton;
class ImportMappingPanel;
class ImportOutcomeModel;
class ProgressLine;
class VxDateField;
class VxDropdown;

// The full-window page that brings people in from a CSV file or an Excel workbook: the file (its sheet
// or its separator), what to do with people already at the company, the column choices, and a preview
// of every row with its outcome and counts. "Import N Employees" writes the good rows in one transaction
// on a worker with a progress bar and Cancel; the rows in error can be saved as CSV to mend.
class ImportEmployeesScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportEmployeesScreen)

public:
    explicit ImportEmployeesScreen(const AppContext& context, QWidget* parent = nullptr);
    ~ImportEmployeesScreen() override;

    // Replace the system's file dialogs, e.g. in tests.
    void setFileChoosers(OpenFileChooser open, SaveFileChooser save);

    // Reads the file and shows its preview.
    void openFile(const QString& path);
    void chooseFile();
    void startImport();
    void cancelImport();
    void saveRowsInError();

    bool isBusy() const { return m_busy; }
    const ImportPlan& plan() const { return m_plan; }
    ImportMappingPanel* mappingPanel() const { return m_mapping; }
    QString message() const;

signals:
    // After a successful import, before the page closes.
    void imported(int added, int updated);

private:
    QWidget* buildFileRow();
    QWidget* buildOptionsRow();
    QWidget* buildBody();
    QWidget* buildActions();
    void readFile();
    void replan();
    void showContent(SpreadsheetContent content, const QString& remembered);
    void showPlan(ImportPlan plan);
    void showMessage(const QString& text, bool isError);
    void setBusy(bool busy);
    void refreshActions();
    ImportSettings settings() const;

    AppContext m_context;
    qint64 m_companyId = 0;
    OpenFileChooser m_openChooser;
    SaveFileChooser m_saveChooser;
    SpreadsheetSource m_source;
    SpreadsheetContent m_content;
    ImportPlan m_plan;
    int m_planGeneration = 0;
    bool m_busy = false;
    bool m_importing = false;
    std::shared_ptr<std::atomic_bool> m_cancel;

    QLabel* m_fileName;
    VxDropdown* m_sheet;
    VxDropdown* m_separator;
    VxDropdown* m_existing;
    VxDateField* m_payFrom;
    ImportMappingPanel* m_mapping;
    ImportOutcomeModel* m_outcomes;
    QTableView* m_table;
    QLabel* m_counts;
    QLabel* m_message;
    ProgressLine* m_progress;
    QPushButton* m_saveErrors;
    QPushButton* m_cancelButton;
    BusyButton* m_importButton;
};

} // namespace vexlow
