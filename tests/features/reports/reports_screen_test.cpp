/*
 * Widget tests for ReportsScreen. open() builds the screen inside a window of its own and injects
 * a fake preparer and a fake save dialog; both record what they were asked and answer from fields
 * the test sets beforehand (renderer, prepareFailure, answer). Tests choose catalogue entries with
 * mouse clicks at row rectangles or with arrow keys. They then read the stacked right-hand panel,
 * named child controls, the recorded calls and the window's notice bar. generate() waits until
 * isGenerating turns false, so notices, files and calls can be checked straight after it returns.
 */
#include "features/reports/reports_screen.h"

#include "core/errors.h"
#include "core/spreadsheet/xlsx_reader.h"
#include "features/reports/report_catalogue_list.h"
#include "features/reports/ssp_report_panel.h"
#include "features/reports/visual_report_panel.h"
#include "reports_fixture.h"
#include "shared/controls/field_group.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace vexlow::test {
namespace {

using Outcome = pdf_target::DialogAnswer::Outcome;

// What the fake preparer was asked.
struct PrepareCall {
    int reportId;
    ReportConfig config;
    // Taken from the ReportContext, so it shows which company was active when the report was
    // gathered.
    QString companyName;
    // True when the context passed to the preparer carried defaults at the time of the call.
    bool hadDefaults;
};

class ReportsScreenTest : public ReportsFixture {
protected:
    // The layout is parented to the window, so open() can reach it through layout() and add the
    // screen there.
    void SetUp() override {
        ReportsFixture::SetUp();
        m_window = std::make_unique<QWidget>();
        m_window->resize(960, 620);
        new QVBoxLayout(m_window.get());
    }

    // The page in a window of its own, so the window's notice bar outlives it. The preparer hands back
    // `renderer` (none: nothing to report) unless `prepareFailure` is set.
    ReportsScreen* open() {
        // Each call is recorded before prepareFailure is checked, so a failed gathering still
        // shows up in calls. The InvalidArgumentError thrown here becomes the screen's error
        // notice. A renderer left as nullopt means there is nothing to report.
        auto prepare = [this](SqliteConnection&, int id, const ReportConfig& config,
                              const ReportContext& reportContext) -> std::optional<ReportRenderer> {
            calls.push_back({id, config, reportContext.company.name, reportContext.defaults.has_value()});
            if (prepareFailure)
                throw InvalidArgumentError(*prepareFailure);
            return renderer;
        };
        // The title and suggested file name are recorded, and whatever answer the test set is
        // returned. A non-empty dialogs list therefore proves the save dialog was asked.
        auto chooser = [this](QWidget*, const QString& title, const QString& suggestedName) {
            dialogs.append({title, suggestedName});
            return answer;
        };
        // addWidget reparents the screen to the window, so the window owns it and a test may still
        // delete screen early.
        screen = new ReportsScreen(context(), prepare, chooser);
        m_window->layout()->addWidget(screen);
        m_window->show();
        return screen;
    }

    ReportCatalogueList* catalogue() const { return screen->findChild<ReportCatalogueList*>(); }
    QPushButton* generateButton() const {
        return screen->findChild<QPushButton*>(QStringLiteral("generate-pdf"));
    }
    template <typename T> T* child(const char* name) const {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    // The page shown is identified by its objectName, for example "reports-empty" before anything
    // is chosen.
    QWidget* rightPanel() const { return screen->findChild<QStackedWidget*>()->currentWidget(); }
    // The bar is looked up from the window rather than the screen, so it can still be found after
    // the screen is deleted. It may be null if no notice has been shown yet.
    NoticeBar* noticeBar() const { return m_window->findChild<NoticeBar*>(); }
    // Returns an empty string when the bar is missing or hidden, so a hidden notice compares equal
    // to QString().
    QString notice() const {
        return noticeBar() && noticeBar()->isVisible() ? noticeBar()->text() : QString();
    }

    // rowIds holds nullopt for heading rows, so an entry's row number is its position in that
    // list. For example, id 18 is row 11 and id 16 is row 13.
    void clickEntry(int id) {
        const QList<std::optional<int>> ids = catalogue()->rowIds();
        const QModelIndex index = catalogue()->model()->index(int(ids.indexOf(std::optional<int>(id))), 0);
        QTest::mouseClick(catalogue()->viewport(), Qt::LeftButton, {},
                          catalogue()->visualRect(index).center());
    }

    // Presses "Generate PDF" for entry `id` and waits for the document to be written.
    void generate(int id) {
        clickEntry(id);
        QTest::mouseClick(generateButton(), Qt::LeftButton);
        // EXPECT rather than ASSERT, so a timeout is reported but the test still checks what
        // followed.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !screen->isGenerating(); }));
    }

    // The bytes are captured by value, so every run of the renderer returns the same document.
    static ReportRenderer bytes(const QByteArray& pdf) {
        return [pdf] { return pdf; };
    }

    // Returned by the fake preparer; nullopt makes the screen report that there is nothing to
    // report.
    std::optional<ReportRenderer> renderer;
    std::optional<QString> prepareFailure;
    // Starts as Cancelled, so a test that never sets it gets no file written.
    pdf_target::DialogAnswer answer{Outcome::Cancelled, {}};
    std::vector<PrepareCall> calls;
    QList<std::pair<QString, QString>> dialogs;
    // A temporary directory that is removed with the fixture, so written reports do not outlive
    // the test.
    QTemporaryDir folder;
    ReportsScreen* screen = nullptr;

private:
    // Members are destroyed in reverse order, so the window and the screen inside it go first.
    // That happens while the fields read by the preparer and chooser lambdas through this still
    // exist.
    std::unique_ptr<QWidget> m_window;
};

// The nullopt entries are the two heading rows, "PRICING" at row 12 and "VISUAL REPORTS" at row
// 16. Id 18 sits at the end of the documents, and the visual ids run 11, 12, 13, 15, 14. Row 20 is
// therefore id 15, whose tooltip is checked below.
TEST_F(ReportsScreenTest, TheCatalogueListsTheDocumentsThenPricingThenTheVisualReportsUnderTheirHeadings) {
    open();
    const QList<std::optional<int>> expected{
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, std::nullopt, 16, 17, 19, std::nullopt, 11, 12, 13, 15, 14};
    EXPECT_EQ(catalogue()->rowIds(), expected);
    const QAbstractItemModel* model = catalogue()->model();
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Employee Cost Report"));
    EXPECT_EQ(model->index(11, 0).data().toString(), QStringLiteral("Minimum Wage Check"));
    EXPECT_EQ(model->index(12, 0).data().toString(), QStringLiteral("PRICING"));
    EXPECT_EQ(model->index(13, 0).data().toString(), QStringLiteral("Charge-out Rates"));
    EXPECT_EQ(model->index(14, 0).data().toString(), QStringLiteral("Employee or Subcontractor"));
    EXPECT_EQ(model->index(15, 0).data().toString(), QStringLiteral("Cost Forecast"));
    EXPECT_EQ(model->index(16, 0).data().toString(), QStringLiteral("VISUAL REPORTS"));
    EXPECT_FALSE(model->flags(model->index(16, 0)) & Qt::ItemIsSelectable);
    EXPECT_EQ(model->index(20, 0).data().toString(), QStringLiteral("Sickness & SSP Costs"));
    EXPECT_EQ(model->index(20, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Dated SSP payments and estimates by employee"));
}

// Moving Down from id 18 at row 11 skips the heading at row 12 and lands on 16. From 17, Down
// reaches 19, which has its own forecast panel. Down again crosses the visual heading to 11, which
// shows the chart panel.
TEST_F(ReportsScreenTest, NothingIsChosenAtFirstAndAClickOrTheArrowKeysChoose) {
    addCompany(QStringLiteral("Acme Ltd"));
    open();
    EXPECT_EQ(screen->selectedId(), std::nullopt);
    EXPECT_EQ(rightPanel()->objectName(), QStringLiteral("reports-empty"));

    clickEntry(4);
    EXPECT_EQ(screen->selectedId(), 4);
    EXPECT_EQ(rightPanel()->objectName(), QStringLiteral("report-configurator"));

    clickEntry(18); // the last document
    catalogue()->setFocus();
    QTest::keyClick(catalogue(), Qt::Key_Down);
    EXPECT_EQ(screen->selectedId(), 16) << "the heading is passed over";
    EXPECT_EQ(rightPanel()->objectName(), QStringLiteral("report-configurator"));
    QTest::keyClick(catalogue(), Qt::Key_Up);
    EXPECT_EQ(screen->selectedId(), 18);

    clickEntry(17);
    QTest::keyClick(catalogue(), Qt::Key_Down);
    EXPECT_EQ(screen->selectedId(), 19);
    EXPECT_EQ(rightPanel()->objectName(), QStringLiteral("cost-forecast-panel"));
    QTest::keyClick(catalogue(), Qt::Key_Down);
    EXPECT_EQ(screen->selectedId(), 11);
    EXPECT_EQ(rightPanel()->objectName(), QStringLiteral("visual-report-panel"));
}

// With no active company, entry 15 shows the no-company page. Adding a company switches the panel
// without another click. Clicking 14 and then 15 rebuilds the panel, and the new panel carries the
// new company's id.
TEST_F(ReportsScreenTest, TheSicknessEntryAsksForACompanyWhenNoneIsActive) {
    open();
    clickEntry(15);
    EXPECT_EQ(rightPanel()->objectName(), QStringLiteral("reports-no-company"));
    QStringList texts;
    for (const QLabel* label : rightPanel()->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Select a company"))) << texts.join(u'|').toStdString();
    const qint64 acme = addCompany(QStringLiteral("Acme Ltd"));
    EXPECT_EQ(rightPanel()->objectName(), QStringLiteral("ssp-report-panel")) << "follows the new company";
    clickEntry(14);
    clickEntry(15);
    const auto* panel = qobject_cast<SspReportPanel*>(rightPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->companyId(), acme);
}

// QPointer becomes null once its widget is deleted, so the final wait proves both replaced panels
// are destroyed. qWaitFor runs the event loop, which covers deletion that is deferred until later.
// Adding Bolt Ltd replaces the panel for id 13 with a new one for the same id.
TEST_F(ReportsScreenTest, AChartPanelIsMadeAnewForEachEntryAndCompany) {
    addCompany(QStringLiteral("Acme Ltd"));
    open();
    clickEntry(12);
    const QPointer<VisualReportPanel> first = qobject_cast<VisualReportPanel*>(rightPanel());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->reportId(), 12);
    clickEntry(13);
    const QPointer<VisualReportPanel> second = qobject_cast<VisualReportPanel*>(rightPanel());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->reportId(), 13);
    addCompany(QStringLiteral("Bolt Ltd"));
    EXPECT_NE(rightPanel(), second.data());
    EXPECT_EQ(qobject_cast<VisualReportPanel*>(rightPanel())->reportId(), 13);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first && !second; })) << "replaced panels are deleted";
}

// Each row lists which choice groups entries 0 to 10 show. isVisibleTo(screen) judges visibility
// relative to the screen rather than to the window. The option labels are gathered across the
// whole screen after the loop.
TEST_F(ReportsScreenTest, EachDocumentShowsItsOwnGroupsAndAlwaysTheOptions) {
    addCompany(QStringLiteral("Acme Ltd"));
    open();
    struct Case {
        int id;
        bool employee, project, calculation, dates;
    };
    const Case cases[] = {
        {0, true, false, false, true},   {1, false, false, false, true},   {2, false, true, false, true},
        {3, false, false, false, false}, {4, false, false, false, true},   {5, false, false, false, false},
        {6, true, false, false, false},  {7, false, false, true, false},   {8, false, false, false, false},
        {9, false, false, false, false}, {10, false, false, false, false},
    };
    const auto shown = [this](const char* name) {
        QWidget* control = child<QWidget>(name);
        return control && control->isVisibleTo(screen);
    };
    for (const Case& c : cases) {
        clickEntry(c.id);
        EXPECT_EQ(shown("report-employee"), c.employee) << c.id;
        EXPECT_EQ(shown("report-project"), c.project) << c.id;
        EXPECT_EQ(shown("report-calculation"), c.calculation) << c.id;
        EXPECT_EQ(shown("report-from") && shown("report-to"), c.dates) << c.id;
        EXPECT_EQ(generateButton()->text(), QStringLiteral("Generate PDF"));
    }
    QStringList options;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        options.append(label->text());
    for (const char* text : {"Include branding", "Yes (company name & logo)", "Confidentiality footer",
                             "Enabled", "Paper size", "A4", "Options", "Date Range (optional)"})
        EXPECT_TRUE(options.contains(QString::fromUtf8(text))) << text;
}

// The renderer is nullopt throughout, so each generation stops after the preparer and the test
// only inspects the recorded configs. Choices are cleared when the entry changes, while the dates
// entered for entry 0 remain. Entry 6 sends no dates even though the fields still hold them, and
// sends no employee while "All employees" is shown.
TEST_F(ReportsScreenTest, SwitchingEntriesClearsTheChoicesAndKeepsTheDates) {
    const qint64 company = addCompany(QStringLiteral("Acme Ltd"));
    const qint64 amy = addEmployee(QStringLiteral("Amy"), QStringLiteral("Brown"), company);
    const qint64 bridge = addProject(QStringLiteral("Bridge Repair"), company);
    const qint64 quote =
        addCalculation(QStringLiteral("Site Manager"), company, QStringLiteral("2026-01-05T09:00:00"));
    open();
    auto* employee = child<VxDropdown>("report-employee");
    auto* project = child<VxDropdown>("report-project");
    auto* calculation = child<VxDropdown>("report-calculation");

    clickEntry(0);
    EXPECT_EQ(employee->count(), 1);
    EXPECT_FALSE(employee->selectedValue().isValid());
    employee->setSelectedValue(amy);
    child<VxDateField>("report-from")->setDate(QDate(2025, 4, 6));
    child<VxDateField>("report-to")->setDate(QDate(2026, 4, 5));
    // With nothing to render, no save dialog is asked, so only the gathered config matters here.
    renderer = std::nullopt;
    generate(0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].config.employeeId, amy);
    EXPECT_EQ(calls[0].config.from, QDate(2025, 4, 6));
    EXPECT_EQ(calls[0].config.to, QDate(2026, 4, 5));
    EXPECT_EQ(calls[0].companyName, QStringLiteral("Acme Ltd"));
    EXPECT_TRUE(calls[0].hadDefaults);

    clickEntry(2);
    project->setSelectedValue(bridge);
    generate(2);
    EXPECT_EQ(calls.back().config.projectId, bridge);
    EXPECT_EQ(calls.back().config.to, QDate(2026, 4, 5));
    EXPECT_EQ(calls.back().config.employeeId, std::nullopt);

    clickEntry(0);
    EXPECT_FALSE(employee->selectedValue().isValid());
    EXPECT_EQ(child<VxDateField>("report-from")->date(), QDate(2025, 4, 6));

    clickEntry(6);
    EXPECT_EQ(employee->currentText(), QStringLiteral("All employees"));
    generate(6);
    EXPECT_EQ(calls.back().config.employeeId, std::nullopt);
    EXPECT_EQ(calls.back().config.from, std::nullopt) << "no dates for an entry without a date range";
    employee->setSelectedValue(amy);
    generate(6);
    EXPECT_EQ(calls.back().config.employeeId, amy);

    clickEntry(7);
    EXPECT_FALSE(calculation->selectedValue().isValid());
    calculation->setSelectedValue(quote);
    generate(7);
    EXPECT_EQ(calls.back().config.calculationId, quote);
    clickEntry(2);
    EXPECT_FALSE(project->selectedValue().isValid());
}

// The cases run in order on entry 1 against one chosen path given without an extension. The notice
// and the file both use chosen + ".pdf", so the screen adds the extension. A failure in gathering
// stops before the dialog. A cancel asks the dialog but gives no notice. A renderer that throws
// after the dialog writes nothing. Only "saved" leaves a file.
TEST_F(ReportsScreenTest, GeneratingTellsEachOutcome) {
    addCompany(QStringLiteral("Acme Ltd"));
    const QString chosen = folder.filePath(QStringLiteral("out/report"));
    struct Case {
        const char* what;
        std::optional<QString> prepareFailure;
        std::optional<ReportRenderer> renderer;
        pdf_target::DialogAnswer answer;
        QString notice;
        bool dialogShown;
        bool written;
    };
    // Thrown while the document is laid out, after the save path has been chosen; its message ends
    // up in the error notice.
    const ReportRenderer failing = []() -> QByteArray {
        throw StateError(QStringLiteral("Font not available"));
    };
    const Case cases[] = {
        {"nothing to show",
         std::nullopt,
         std::nullopt,
         {Outcome::Chosen, chosen},
         QStringLiteral("Nothing to report — check your selections."),
         false,
         false},
        {"gathering fails",
         QStringLiteral("From is after to"),
         bytes("%PDF"),
         {Outcome::Chosen, chosen},
         QStringLiteral("Error generating report: From is after to"),
         false,
         false},
        {"cancelled", std::nullopt, bytes("%PDF"), {Outcome::Cancelled, {}}, QString(), true, false},
        {"laying out fails",
         std::nullopt,
         failing,
         {Outcome::Chosen, chosen},
         QStringLiteral("Error generating report: Font not available"),
         true,
         false},
        {"saved",
         std::nullopt,
         bytes("%PDF-1.4 report"),
         {Outcome::Chosen, chosen},
         QStringLiteral("Report saved to ") + chosen + QStringLiteral(".pdf"),
         true,
         true},
    };
    open();
    for (const Case& c : cases) {
        // Each case starts without the previous file, notice or dialog record, so one outcome
        // cannot pass for another.
        QFile::remove(chosen + QStringLiteral(".pdf"));
        if (noticeBar())
            noticeBar()->dismiss();
        dialogs.clear();
        prepareFailure = c.prepareFailure;
        renderer = c.renderer;
        answer = c.answer;
        generate(1);
        EXPECT_EQ(notice(), c.notice) << c.what;
        EXPECT_EQ(!dialogs.isEmpty(), c.dialogShown) << c.what;
        EXPECT_EQ(QFile::exists(chosen + QStringLiteral(".pdf")), c.written) << c.what;
        EXPECT_EQ(generateButton()->text(), QStringLiteral("Generate PDF")) << c.what;
        EXPECT_TRUE(generateButton()->isEnabled()) << c.what;
    }
    QFile written(chosen + QStringLiteral(".pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("%PDF-1.4 report"));
    // dialogs is cleared at the start of every case, so this is the single call made by the last,
    // "saved" case. Its suggested name ends in thirteen digits before ".pdf".
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].first, QStringLiteral("Save Report"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^team_cost_report_\\d{13}\\.pdf$"))
                    .match(dialogs[0].second)
                    .hasMatch())
        << dialogs[0].second.toStdString();

    // The notice's open button passes the saved path to the platform services. A failing result
    // then produces its own notice on the second click.
    auto* open = noticeBar()->findChild<QPushButton*>(QStringLiteral("notice-open"));
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(platform.requests, QStringList{chosen + QStringLiteral(".pdf")});
    platform.nextResult = PlatformResult::failure(QStringLiteral("No application for PDF files"));
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(notice(), QStringLiteral("Could not open the report: No application for PDF files"));
}

// Without an active company, generation stops before both the preparer and the save dialog.
TEST_F(ReportsScreenTest, WithoutACompanyNothingIsGathered) {
    open();
    renderer = bytes("%PDF");
    generate(9);
    EXPECT_EQ(notice(), QStringLiteral("No company selected."));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(dialogs.isEmpty());
}

// With an Unavailable answer, the file goes to pdf_target::fallbackFolder() under the name that
// was suggested to the dialog. That is why the path is rebuilt from dialogs[0].second. The file is
// removed by hand because it lies outside the temporary folder.
TEST_F(ReportsScreenTest, WithoutADialogTheReportGoesToTheReportsFolderOfTheDocuments) {
    addCompany(QStringLiteral("Acme Ltd"));
    open();
    renderer = bytes("%PDF");
    answer = {Outcome::Unavailable, {}};
    generate(8);
    const QString path = QDir(pdf_target::fallbackFolder()).filePath(dialogs.value(0).second);
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_EQ(notice(), QStringLiteral("Report saved to ") + path);
    QFile::remove(path);
}

// The renderer blocks on the semaphore, so writing stays in progress; the test thread keeps
// clicking, so the rendering runs off that thread. The shared_ptr keeps the semaphore alive in the
// renderer's copy after the screen is deleted. The file still arrives, and the extra 50 ms wait
// shows that no notice appears for a screen that is gone.
TEST_F(ReportsScreenTest, TheWindowStaysLiveWhileTheDocumentIsWrittenAndALateResultIsDropped) {
    addCompany(QStringLiteral("Acme Ltd"));
    open();
    auto release = std::make_shared<QSemaphore>();
    renderer = [release] {
        release->acquire();
        return QByteArray("%PDF");
    };
    answer = {Outcome::Chosen, folder.filePath(QStringLiteral("slow.pdf"))};
    clickEntry(9);
    QTest::mouseClick(generateButton(), Qt::LeftButton);
    EXPECT_TRUE(screen->isGenerating());
    EXPECT_EQ(generateButton()->text(), QStringLiteral("Generating..."));
    EXPECT_FALSE(generateButton()->isEnabled());
    QTest::mouseClick(generateButton(), Qt::LeftButton);
    EXPECT_EQ(calls.size(), 1u) << "a second press waits for the first document";

    delete screen;
    release->release();
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return QFile::exists(folder.filePath(QStringLiteral("slow.pdf"))); }));
    QTest::qWait(50);
    EXPECT_EQ(notice(), QString());
}

// The notice needs an active company to be missing, so generating entry 9 produces one. Hiding the
// screen hides the notice, and deleting the screen removes it, even though the bar belongs to the
// window.
TEST_F(ReportsScreenTest, LeavingTheScreenTakesItsNoticeAway) {
    open();
    generate(9);
    ASSERT_EQ(notice(), QStringLiteral("No company selected."));
    screen->hide();
    EXPECT_EQ(notice(), QString());

    screen->show();
    generate(9);
    ASSERT_FALSE(notice().isEmpty());
    delete screen;
    EXPECT_EQ(notice(), QString());
}

// setWorkbookChooser swaps in a chooser that always returns the target. The workbook button is
// hidden for entry 2 and shown for entry 8. isGenerating also covers the workbook export, so the
// same wait applies before the file is read back. The single row holds the employee's full name.
TEST_F(ReportsScreenTest, EmployeeListAlsoGoesToAnExcelWorkbookFromItsOwnButton) {
    const qint64 company = addCompany(QStringLiteral("Alder Ltd"));
    addEmployee(QStringLiteral("Ada"), QStringLiteral("Stone"), company);
    open();
    const QString target = folder.filePath(QStringLiteral("list.xlsx"));
    screen->setWorkbookChooser([target](QWidget*, const QString&, const QString&) { return target; });
    auto* workbook = child<QPushButton>("export-xlsx");
    clickEntry(2);
    EXPECT_FALSE(workbook->isVisibleTo(screen)) << "the project labour report has no workbook";
    clickEntry(8);
    ASSERT_TRUE(workbook->isVisibleTo(screen));
    QTest::mouseClick(workbook, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !screen->isGenerating(); }));
    const SheetTable sheet = readXlsx(target);
    ASSERT_EQ(sheet.rows.size(), 1);
    EXPECT_EQ(sheet.rows.first().cells.first(), QStringLiteral("Ada Stone"));
    EXPECT_TRUE(notice().startsWith(QStringLiteral("Report saved to"))) << notice().toStdString();
}

} // namespace
} // namespace vexlow::test
