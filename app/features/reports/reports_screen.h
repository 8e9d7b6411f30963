#pragma once

#include "features/settings/data_management_file_choosers.h"
#include "reports/report_builder.h"
#include "shared/app_context.h"
#include "shared/controls/pdf_save_dialog.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QStackedWidget;

namespace vexlow {

class NoticeBar;
class ReportCatalogueList;
class ReportConfigurator;

// Gathers a document's data on the interface thread; see prepareReport.
using ReportPreparer = std::function<std::optional<ReportRenderer>(
    SqliteConnection&, int reportId, const ReportConfig&, const ReportContext&)>;

// The "Reports" page: the catalogue on the left, the chosen entry's panel on the right. Generating a
// document gathers its data here, asks where to save it, then lays it out and writes it on a worker so
// that a large document never freezes the window; the outcome is told in the window's notice bar.
class ReportsScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportsScreen)

public:
    static constexpr int kCatalogueWidth = 310;

    ReportsScreen(const AppContext& context, ReportPreparer prepare,
                  PdfSaveChooser chooser = choosePdfWithDialog, QWidget* parent = nullptr);
    ~ReportsScreen() override;

    void selectReport(int id);
    std::optional<int> selectedId() const { return m_selectedId; }
    bool isGenerating() const { return m_generating; }
    // Builds, saves and announces the document of catalogue entry `reportId`.
    void generate(int reportId, const ReportConfig& config);
    // The same for the entry's Excel workbook; `chooser` replaces the save dialog, e.g. in tests.
    void exportWorkbook(int reportId, const ReportConfig& config);
    void setWorkbookChooser(SaveFileChooser chooser) { m_workbookChooser = std::move(chooser); }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildCataloguePanel();
    void showPanelFor(int id);
    void showLivePanel(QWidget* panel);
    // The entries whose panel works on one company: the SSP report, the job comparison, the forecast.
    static bool isCompanyPanel(int id);
    // A new panel of such an entry for the company; null for another entry.
    QWidget* companyPanel(int id, qint64 companyId) const;
    void followActiveCompany();
    void setGenerating(bool generating);
    void writeOffUiThread(ReportRenderer render, const QString& path);
    void showNotice(const QString& text);
    void dismissNotice();

    AppContext m_context;
    ReportPreparer m_prepare;
    PdfSaveChooser m_chooser;
    SaveFileChooser m_workbookChooser = chooseSaveFileWithDialog;
    ReportCatalogueList* m_catalogue;
    QStackedWidget* m_panels;
    QWidget* m_nothingSelected;
    QWidget* m_noCompany;
    ReportConfigurator* m_configurator;
    // The chart or SSP panel on show, and the active company when the panel was chosen.
    QPointer<QWidget> m_livePanel;
    std::optional<qint64> m_panelCompany;
    std::optional<int> m_selectedId;
    bool m_generating = false;
    // The window's bar while it shows this screen's notice, so that leaving the screen takes it away.
    QPointer<NoticeBar> m_noticeBar;
    QString m_noticeText;
};

} // namespace vexlow
