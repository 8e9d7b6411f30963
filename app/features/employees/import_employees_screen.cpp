/*
 * Runs the employee import screen. A chosen CSV file or workbook is read off the UI thread
 * together with the company's remembered column mapping, then shown in the mapping panel. It is
 * planned again after each change of mapping, existing-people choice or pay date, and the plan
 * fills the preview table and counts. Import runs the plan off the UI thread with a shared cancel
 * flag and a progress line, then announces the result and closes the page. m_busy and m_importing
 * gate the controls through refreshActions(), and a generation counter drops plans made for
 * outdated choices.
 */
#include "features/employees/import_employees_screen.h"

#include "core/employee_import/employee_import_service.h"
#include "core/employee_import/import_error_file.h"
#include "core/employee_import/import_mapping_store.h"
#include "core/errors.h"
#include "core/models/company.h"
#include "core/state/app_state.h"
#include "features/employees/import_mapping_panel.h"
#include "features/employees/import_outcome_model.h"
#include "shared/controls/background_task.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/page_header.h"
#include "shared/controls/progress_line.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/navigation/page_stack.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Values of the existing-people drop-down; settings() sets updateExisting only when kUpdate is
// chosen.
const QString kSkip = QStringLiteral("skip");
const QString kUpdate = QStringLiteral("update");
constexpr int kMappingWidth = 420;

QLabel* caption(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QString countsText(const ImportPlan& plan) {
    QStringList parts;
    // Each of the five outcomes is listed in this fixed order with its count, zeros included,
    // joined by " · ".
    for (ImportOutcome outcome : {ImportOutcome::New, ImportOutcome::Update, ImportOutcome::Unchanged,
                                  ImportOutcome::Skip, ImportOutcome::Error})
        parts.append(QStringLiteral("%1: %2").arg(outcomeLabel(outcome)).arg(plan.count(outcome)));
    return parts.join(QStringLiteral(" · "));
}

QString importedText(const ImportRunResult& result) {
    QStringList parts;
    // Only non-zero counts appear: 3 added and 2 updated gives "Import finished: 3 employees
    // added, 2 updated."
    if (result.added > 0)
        parts.append(result.added == 1 ? QStringLiteral("1 employee added")
                                       : QStringLiteral("%1 employees added").arg(result.added));
    if (result.updated > 0)
        parts.append(QStringLiteral("%1 updated").arg(result.updated));
    return QStringLiteral("Import finished: ") + parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace

ImportEmployeesScreen::ImportEmployeesScreen(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_openChooser(chooseOpenFileWithDialog),
      m_saveChooser(chooseSaveFileWithDialog), m_outcomes(new ImportOutcomeModel(this)) {
    setObjectName(QStringLiteral("import-employees-screen"));
    const std::optional<Company>& active = context.state.activeCompany();
    // No active company, or one without an id, leaves the id at 0, and openFile then refuses
    // files.
    m_companyId = active && active->id ? *active->id : 0;
    auto* header = new PageHeader(QStringLiteral("Import Employees"), PageHeader::Look::Band);
    header->titleLabel()->setObjectName(QStringLiteral("page-title"));
    connect(header, &PageHeader::backRequested, this, [this] {
        // Back is ignored while an import runs, so the page stays open until the run's result
        // arrives.
        if (!m_importing)
            PageStack::close(this);
    });
    keyboard_shortcuts::bindButton(header->addBackButton(), keyboard_shortcuts::back());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 12);
    body->setSpacing(8);
    body->addWidget(buildFileRow());
    body->addWidget(buildOptionsRow());
    body->addWidget(buildBody(), 1);
    body->addWidget(buildActions());
    layout->addLayout(body, 1);
    // Sets the buttons to match the empty plan before any file is read.
    refreshActions();
}

ImportEmployeesScreen::~ImportEmployeesScreen() {
    // Raising the cancel flag asks a running import to stop when the page is destroyed. The worker
    // holds its own share of the flag, so the flag stays valid after the page is gone.
    if (m_cancel)
        *m_cancel = true;
}

QWidget* ImportEmployeesScreen::buildFileRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* choose = new QPushButton(QStringLiteral("Choose File…"));
    choose->setObjectName(QStringLiteral("import-choose-file"));
    keyboard_shortcuts::bindButton(choose, QKeySequence::Open);
    connect(choose, &QPushButton::clicked, this, &ImportEmployeesScreen::chooseFile);
    m_fileName = new QLabel(QStringLiteral("No file chosen: a CSV file or an Excel workbook (.xlsx)."));
    m_fileName->setObjectName(QStringLiteral("import-file-name"));
    m_sheet = new VxDropdown;
    m_sheet->setObjectName(QStringLiteral("import-sheet"));
    m_sheet->setAccessibleName(QStringLiteral("Sheet"));
    connect(m_sheet, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        // A new sheet rereads the file with that sheet, which also reloads the remembered mapping.
        m_source.sheet = value.toString();
        readFile();
    });
    m_separator = new VxDropdown({{QStringLiteral(","), QStringLiteral("Comma")},
                                  {QStringLiteral(";"), QStringLiteral("Semicolon")},
                                  {QStringLiteral("\t"), QStringLiteral("Tab")}});
    m_separator->setObjectName(QStringLiteral("import-separator"));
    m_separator->setAccessibleName(QStringLiteral("Separator"));
    connect(m_separator, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        // Only the first character of the choice becomes the delimiter; each item offered is one
        // character long.
        m_source.delimiter = value.toString().at(0);
        readFile();
    });
    layout->addWidget(choose);
    layout->addWidget(m_fileName, 1);
    layout->addWidget(new QLabel(QStringLiteral("Sheet")));
    layout->addWidget(m_sheet);
    layout->addWidget(new QLabel(QStringLiteral("Separator")));
    layout->addWidget(m_separator);
    return row;
}

QWidget* ImportEmployeesScreen::buildOptionsRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_existing = new VxDropdown(
        {{kSkip, QStringLiteral("Skip them")}, {kUpdate, QStringLiteral("Update them")}}, kSkip);
    m_existing->setObjectName(QStringLiteral("import-existing"));
    m_existing->setAccessibleName(QStringLiteral("People already at the company"));
    connect(m_existing, &VxDropdown::valueChosen, this, [this] {
        // The pay start date is used only when existing people are updated, so it is enabled only
        // then.
        m_payFrom->setEnabled(m_existing->selectedValue() == kUpdate);
        replan();
    });
    // Starts on today; settings() also falls back to today if the field is empty.
    m_payFrom = new VxDateField(QDate::currentDate());
    m_payFrom->setObjectName(QStringLiteral("import-pay-from"));
    m_payFrom->setAccessibleName(QStringLiteral("A changed pay starts on"));
    m_payFrom->setEnabled(false);
    connect(m_payFrom, &VxDateField::dateChosen, this, &ImportEmployeesScreen::replan);
    layout->addWidget(new QLabel(QStringLiteral("People already at the company:")));
    layout->addWidget(m_existing);
    layout->addSpacing(16);
    layout->addWidget(new QLabel(QStringLiteral("A changed pay starts on")));
    layout->addWidget(m_payFrom);
    layout->addStretch(1);
    return row;
}

QWidget* ImportEmployeesScreen::buildBody() {
    m_mapping = new ImportMappingPanel;
    connect(m_mapping, &ImportMappingPanel::mappingChanged, this, &ImportEmployeesScreen::replan);
    auto* scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus, and scroll into view
    scroll->setObjectName(QStringLiteral("import-mapping-scroll"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_mapping);
    scroll->setFixedWidth(kMappingWidth);

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("import-preview"));
    m_table->setModel(m_outcomes);
    setUpReadOnlyTable(m_table);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(QStringLiteral("Rows and their outcomes"));
    m_counts = new QLabel;
    m_counts->setObjectName(QStringLiteral("import-counts"));

    auto* preview = new QWidget;
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(m_counts);
    previewLayout->addWidget(m_table, 1);

    auto* columns = new QWidget;
    auto* layout = new QHBoxLayout(columns);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* mappingColumn = new QVBoxLayout;
    mappingColumn->addWidget(caption(QStringLiteral("Columns and the fields they fill")));
    mappingColumn->addWidget(scroll, 1);
    layout->addLayout(mappingColumn);
    layout->addWidget(preview, 1);
    return columns;
}

QWidget* ImportEmployeesScreen::buildActions() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("import-message"));
    m_message->setWordWrap(true);
    m_progress = new ProgressLine;
    m_saveErrors = new QPushButton(QStringLiteral("Save Rows in Error…"));
    m_saveErrors->setObjectName(QStringLiteral("import-save-errors"));
    connect(m_saveErrors, &QPushButton::clicked, this, &ImportEmployeesScreen::saveRowsInError);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel Import"));
    m_cancelButton->setObjectName(QStringLiteral("import-cancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &ImportEmployeesScreen::cancelImport);
    m_importButton = new BusyButton(QStringLiteral("Import"), BusyButton::SpinnerPlace::Icon);
    m_importButton->setObjectName(QStringLiteral("import-run"));
    m_importButton->setDefault(true);
    connect(m_importButton, &QPushButton::clicked, this, &ImportEmployeesScreen::startImport);
    auto* status = new QVBoxLayout;
    status->addWidget(m_message);
    status->addWidget(m_progress);
    layout->addLayout(status, 1);
    layout->addWidget(m_saveErrors);
    layout->addWidget(m_cancelButton);
    layout->addWidget(m_importButton);
    return row;
}

void ImportEmployeesScreen::setFileChoosers(OpenFileChooser open, SaveFileChooser save) {
    m_openChooser = std::move(open);
    m_saveChooser = std::move(save);
}

void ImportEmployeesScreen::chooseFile() {
    const QString path = m_openChooser(this, QStringLiteral("Choose a CSV File or Excel Workbook"));
    if (!path.isEmpty())
        openFile(path);
}

void ImportEmployeesScreen::openFile(const QString& path) {
    // Files are refused with no active company, because both the remembered mapping and the plan
    // belong to one company.
    if (m_companyId == 0) {
        showMessage(QStringLiteral("Choose a company first: people are imported into the active company."),
                    true);
        return;
    }
    // A new file starts with no sheet or delimiter chosen; showContent later shows whichever ones
    // the read returns.
    m_source = {path, {}, std::nullopt};
    m_fileName->setText(QFileInfo(path).fileName());
    readFile();
}

void ImportEmployeesScreen::readFile() {
    // There is nothing to read before a file is chosen, and the file is not reread while an import
    // runs.
    if (m_source.path.isEmpty() || m_importing)
        return;
    setBusy(true);
    showMessage(QStringLiteral("Reading the file…"), false);
    // Results go through shared pointers, so the worker fills them and the completion handler
    // reads them after the work ends.
    auto content = std::make_shared<SpreadsheetContent>();
    auto remembered = std::make_shared<QString>();
    runDatabaseWorkOffUiThread(
        this, m_context.database(),
        [content, remembered, source = m_source, companyId = m_companyId](SqliteConnection& connection) {
            *content = readSpreadsheet(source);
            *remembered = import_mapping_store::remembered(connection, companyId);
        },
        [this, content, remembered](const std::optional<QString>& error) {
            setBusy(false);
            // A failed read clears the content, plan, preview and mapping, so no rows from an
            // earlier file stay importable. With an empty header, replan() then does nothing.
            if (error) {
                m_content = {};
                m_plan = {};
                m_outcomes->setPlan(m_plan);
                m_mapping->setSheet({}, {});
                showMessage(*error, true);
                refreshActions();
                return;
            }
            showContent(std::move(*content), *remembered);
        });
}

void ImportEmployeesScreen::showContent(SpreadsheetContent content, const QString& remembered) {
    m_content = std::move(content);
    QList<VxDropdown::Item> sheets;
    for (const QString& name : m_content.sheetNames)
        sheets.append({name, name});
    m_sheet->setItems(sheets);
    m_sheet->setSelectedValue(m_content.sheet);
    // Choosing a sheet only makes sense when there are several, so a CSV or a single-sheet
    // workbook leaves the drop-down disabled.
    m_sheet->setEnabled(m_content.sheetNames.size() > 1);
    // A workbook has no separator, so the drop-down shows no choice and is disabled.
    m_separator->setSelectedValue(m_content.isWorkbook ? QVariant() : QVariant(QString(m_content.delimiter)));
    m_separator->setEnabled(!m_content.isWorkbook);
    // The mapping is built from the sheet's header and the remembered mapping, then planned at
    // once.
    m_mapping->setSheet(m_content.table, ColumnMapping::fromHeaders(m_content.table.header, remembered));
    replan();
}

ImportSettings ImportEmployeesScreen::settings() const {
    ImportSettings settings;
    settings.mapping = m_mapping->mapping();
    settings.updateExisting = m_existing->selectedValue() == kUpdate;
    settings.payChangeFrom = m_payFrom->date().value_or(QDate::currentDate());
    return settings;
}

void ImportEmployeesScreen::replan() {
    // No plan is made without a header row, and none while importing, since the plan being run
    // must not change.
    if (m_content.table.header.isEmpty() || m_importing)
        return;
    // Each replan takes a new generation. A completion whose generation is no longer the latest is
    // ignored, so only the newest choices fill the preview.
    const int generation = ++m_planGeneration;
    const ColumnMapping& mapping = m_mapping->mapping();
    // An incomplete or duplicated mapping shows no rows instead of planning.
    if (!mapping.missingRequired().isEmpty() || !mapping.duplicatedField().isEmpty()) {
        setBusy(false); // a plan still running is for choices no longer made
        showPlan({});
        showMessage(QStringLiteral("Choose a column for each required field to see the rows."), false);
        return;
    }
    setBusy(true);
    auto plan = std::make_shared<ImportPlan>();
    runDatabaseWorkOffUiThread(
        this, m_context.database(),
        [plan, sheet = m_content.table, options = settings(),
         companyId = m_companyId](SqliteConnection& connection) {
            *plan = planEmployeeImport(connection, companyId, sheet, options);
        },
        [this, plan, generation](const std::optional<QString>& error) {
            // A stale completion also leaves the busy state alone, so the newer plan keeps the
            // screen busy.
            if (generation != m_planGeneration)
                return;
            setBusy(false);
            if (error) {
                showPlan({});
                showMessage(*error, true);
                return;
            }
            showMessage({}, false);
            showPlan(std::move(*plan));
        });
}

void ImportEmployeesScreen::showPlan(ImportPlan plan) {
    m_plan = std::move(plan);
    m_outcomes->setPlan(m_plan);
    m_table->resizeColumnsToContents();
    m_counts->setText(m_plan.rows.isEmpty() ? QString() : countsText(m_plan));
    refreshActions();
}

void ImportEmployeesScreen::startImport() {
    // Import runs only when the screen is idle and the plan would write at least one row.
    if (m_busy || m_plan.toWrite() == 0)
        return;
    m_importing = true;
    // Each run gets a fresh cancel flag; the worker reaches it through the captured shared pointer
    // and the raw pointer passed to runEmployeeImport.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    setBusy(true);
    showMessage({}, false);
    auto result = std::make_shared<ImportRunResult>();
    runDatabaseWorkOffUiThread(
        this, m_context.database(),
        [result, plan = m_plan, cancel = m_cancel,
         progress = progressTo(m_progress)](SqliteConnection& connection) {
            *result = runEmployeeImport(connection, plan, progress, cancel.get());
        },
        [this, result](const std::optional<QString>& error) {
            m_importing = false;
            // The flag is dropped first, so a later destructor or Cancel has nothing to set.
            m_cancel.reset();
            m_progress->clear();
            setBusy(false);
            if (error) {
                showMessage(*error, true);
                return;
            }
            // On success the screen emits the counts, shows a notice if a notice bar is found, and
            // closes itself; an error keeps it open with the message.
            emit imported(result->added, result->updated);
            if (NoticeBar* notice = NoticeBar::of(this))
                notice->show(importedText(*result), NoticeBar::kStandardMs);
            PageStack::close(this);
        });
}

void ImportEmployeesScreen::cancelImport() {
    if (m_cancel)
        *m_cancel = true;
}

void ImportEmployeesScreen::saveRowsInError() {
    // Does nothing unless the plan has error rows, matching the button's enabled state.
    if (m_plan.count(ImportOutcome::Error) == 0)
        return;
    // The suggested name keeps the source's base name, so "staff.xlsx" suggests
    // "staff_errors.csv".
    const QString suggested = QFileInfo(m_source.path).completeBaseName() + QStringLiteral("_errors.csv");
    const QString path = m_saveChooser(this, QStringLiteral("Save Rows in Error"), suggested);
    if (path.isEmpty())
        return;
    // If writing the error file throws, the error is shown in the message line instead of escaping
    // the slot.
    try {
        saveImportErrors(m_content.table, m_plan, path);
        showMessage(QStringLiteral("Rows in error saved to ") + QFileInfo(path).fileName() +
                        QStringLiteral(": mend them there and import that file."),
                    false);
    } catch (const std::exception& error) {
        showMessage(errorMessage(error), true);
    }
}

QString ImportEmployeesScreen::message() const {
    return m_message->text();
}

void ImportEmployeesScreen::showMessage(const QString& text, bool isError) {
    m_message->setText(text);
    // Errors show in red; any other message resets the colour to the default.
    m_message->setStyleSheet(isError ? QStringLiteral("color: #CC0000;") : QString());
}

void ImportEmployeesScreen::setBusy(bool busy) {
    m_busy = busy;
    refreshActions();
}

void ImportEmployeesScreen::refreshActions() {
    const int toWrite = m_plan.toWrite();
    // The Import button spins only during a run, not while the file is read or planned.
    m_importButton->setBusy(m_importing);
    // The label counts the rows the plan will write, e.g. "Import 3 Employees"; with nothing to
    // write it reads "Import 0 Employees" and is disabled.
    m_importButton->setText(toWrite == 1 ? QStringLiteral("Import 1 Employee")
                                         : QStringLiteral("Import %1 Employees").arg(toWrite));
    m_importButton->setEnabled(!m_busy && toWrite > 0);
    m_cancelButton->setVisible(m_importing);
    // Error rows can be saved whenever the screen is idle, even if no row would be imported.
    m_saveErrors->setEnabled(!m_busy && m_plan.count(ImportOutcome::Error) > 0);
    // The mapping and the existing-people choice lock only during a run, since changing them would
    // trigger a replan.
    m_mapping->setEnabled(!m_importing);
    m_existing->setEnabled(!m_importing);
}

} // namespace vexlow
