/*
 * Runs the reports page: a fixed-width catalogue list on the left and a stack on the right that
 * shows a placeholder, the document configurator or a panel built for one entry. Choosing an entry
 * calls showPanelFor, which picks the stack page, and a change of active company rebuilds a
 * non-document panel through followActiveCompany. Generate and export requests do their checks and
 * data gathering on the interface thread, ask for a file, then write on a worker, with
 * m_generating blocking a second request until the write's callback clears it. Notices go to the
 * window's NoticeBar and are taken away on leaving the screen only if they still show this
 * screen's text.
 */
#include "features/reports/reports_screen.h"

#include "core/errors.h"
#include "core/reporting/report_workbooks.h"
#include "core/state/app_state.h"
#include "features/reports/cost_forecast_panel.h"
#include "features/reports/job_cost_panel.h"
#include "features/reports/report_catalogue.h"
#include "features/reports/report_catalogue_list.h"
#include "features/reports/report_configurator.h"
#include "features/reports/ssp_report_panel.h"
#include "features/reports/visual_report_panel.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/pdf_save_flow.h"
#include "shared/controls/section_header.h"
#include "shared/theme/app_icons.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Put before the message of any failure while preparing or writing, in both the PDF and the
// workbook flow.
const QString kErrorPrefix = QStringLiteral("Error generating report: ");

// Gives each placeholder a fixed object name so the two can be told apart by name.
EmptyState* emptyState(const char* name, const QString& message, const QIcon& icon) {
    auto* state = new EmptyState(message, icon);
    state->setObjectName(QString::fromLatin1(name));
    return state;
}

} // namespace

ReportsScreen::ReportsScreen(const AppContext& context, ReportPreparer prepare, PdfSaveChooser chooser,
                             QWidget* parent)
    : QWidget(parent), m_context(context), m_prepare(std::move(prepare)), m_chooser(std::move(chooser)),
      m_catalogue(new ReportCatalogueList), m_panels(new QStackedWidget),
      m_nothingSelected(emptyState(
          "reports-empty", QStringLiteral("Select a report type from the left panel"), icons::document())),
      m_noCompany(emptyState("reports-no-company", QStringLiteral("Select a company"), icons::business())),
      m_configurator(new ReportConfigurator(context)) {
    setObjectName(QStringLiteral("reports-screen"));
    // Pages are always picked by widget rather than by index, and the nothing-selected placeholder
    // shows until an entry is chosen.
    m_panels->addWidget(m_nothingSelected);
    m_panels->addWidget(m_noCompany);
    m_panels->addWidget(m_configurator);
    m_panels->setCurrentWidget(m_nothingSelected);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(buildCataloguePanel());
    // Stretch factor 1 gives the right-hand stack all the width the fixed-width catalogue leaves.
    layout->addWidget(m_panels, 1);

    connect(m_catalogue, &ReportCatalogueList::reportChosen, this, &ReportsScreen::showPanelFor);
    connect(m_configurator, &ReportConfigurator::generateRequested, this, &ReportsScreen::generate);
    connect(m_configurator, &ReportConfigurator::workbookRequested, this, &ReportsScreen::exportWorkbook);
    // Any change to the app state calls followActiveCompany, which returns early unless the active
    // company differs from the one the live panel was made for.
    connect(&m_context.state, &AppState::changed, this, &ReportsScreen::followActiveCompany);
}

ReportsScreen::~ReportsScreen() {
    // Runs at destruction so that a notice this screen put on the window's bar does not stay after
    // the screen is gone.
    dismissNotice();
}

QWidget* ReportsScreen::buildCataloguePanel() {
    auto* panel = new QWidget;
    panel->setFixedWidth(kCatalogueWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new SectionHeader(QStringLiteral("Select Report Type")));
    layout->addWidget(m_catalogue, 1);
    return panel;
}

void ReportsScreen::selectReport(int id) {
    m_catalogue->choose(id);
}

// A chart or SSP panel is made anew for every entry and company, so that its period and choices start afresh.
void ReportsScreen::showPanelFor(int id) {
    // Recorded first so that followActiveCompany can rebuild this same entry later.
    m_selectedId = id;
    // The previous chart or company panel is taken out of the stack and deleted later, so it is
    // not kept alive once another entry is shown; deleteLater lets any event it is handling finish
    // first.
    if (m_livePanel) {
        m_panels->removeWidget(m_livePanel);
        m_livePanel->deleteLater();
        m_livePanel = nullptr;
    }
    const std::optional<Company>& company = m_context.state.activeCompany();
    // Remembered even when there is no company (nullopt), so a later change from none to a company
    // counts as a change.
    m_panelCompany = company ? company->id : std::nullopt;
    // Cases in order: documents first; then company panels, built only when there is a company; a
    // company panel without one shows "Select a company"; ids in the VisualReportPanel range get a
    // new chart; anything else falls back to the nothing-selected placeholder. For example, the
    // SSP entry with no active company reaches the third case, because companyPanel is never
    // called when m_panelCompany is empty.
    if (report_catalogue::isDocument(id)) {
        m_configurator->setReportId(id);
        m_panels->setCurrentWidget(m_configurator);
    } else if (QWidget* panel = m_panelCompany ? companyPanel(id, *m_panelCompany) : nullptr) {
        showLivePanel(panel);
    } else if (isCompanyPanel(id)) {
        m_panels->setCurrentWidget(m_noCompany);
    } else if (id >= VisualReportPanel::kEmployeeCostsId && id <= VisualReportPanel::kProjectHeadcountId) {
        showLivePanel(new VisualReportPanel(m_context, id));
    } else {
        m_panels->setCurrentWidget(m_nothingSelected);
    }
}

bool ReportsScreen::isCompanyPanel(int id) {
    return id == report_catalogue::kSicknessSspId || id == report_catalogue::kJobCostId ||
           id == report_catalogue::kCostForecastId;
}

QWidget* ReportsScreen::companyPanel(int id, qint64 companyId) const {
    switch (id) {
    case report_catalogue::kSicknessSspId:
        return new SspReportPanel(m_context, companyId);
    case report_catalogue::kJobCostId:
        return new JobCostPanel(m_context, companyId, m_chooser);
    case report_catalogue::kCostForecastId:
        return new CostForecastPanel(m_context, companyId, m_chooser);
    default:
        return nullptr;
    }
}

void ReportsScreen::showLivePanel(QWidget* panel) {
    // m_livePanel is a QPointer, so it reads null if the panel is destroyed by other means.
    m_livePanel = panel;
    m_panels->addWidget(panel);
    m_panels->setCurrentWidget(panel);
}

// Another active company replaces the panel of a chart or the SSP report.
void ReportsScreen::followActiveCompany() {
    const std::optional<Company>& company = m_context.state.activeCompany();
    const std::optional<qint64> companyId = company ? company->id : std::nullopt;
    // Documents keep their configurator across companies, and an unchanged company id needs no
    // rebuild; only a chart or company panel whose company differs is made again.
    if (!m_selectedId || report_catalogue::isDocument(*m_selectedId) || companyId == m_panelCompany)
        return;
    showPanelFor(*m_selectedId);
}

void ReportsScreen::generate(int reportId, const ReportConfig& config) {
    const ReportType* entry = report_catalogue::find(reportId);
    // A second request while one is running, or an id the catalogue does not know, is ignored
    // without a notice.
    if (m_generating || !entry)
        return;
    // Set before the checks below, so each early return has to clear it again, and each failing
    // path here does.
    setGenerating(true);
    const std::optional<Company>& company = m_context.state.activeCompany();
    // A company without an id cannot supply defaults, so it counts as no company.
    if (!company || !company->id) {
        showNotice(QStringLiteral("No company selected."));
        setGenerating(false);
        return;
    }
    std::optional<ReportRenderer> render;
    // Exceptions from reading the defaults or from the preparer end up in the notice bar instead
    // of leaving the slot.
    try {
        const ReportContext reportContext{*company, m_context.state.getCompanyDefaults(*company->id),
                                          QDateTime::currentDateTime()};
        render = m_prepare(m_context.database(), reportId, config, reportContext);
    } catch (const std::exception& error) {
        showNotice(kErrorPrefix + errorMessage(error));
        setGenerating(false);
        return;
    }
    // An empty optional from the preparer means the selections yielded nothing to print.
    if (!render) {
        showNotice(QStringLiteral("Nothing to report — check your selections."));
        setGenerating(false);
        return;
    }
    const QString name = pdf_target::suggestedFileName(entry->title, QDateTime::currentMSecsSinceEpoch());
    const QString path = askPdfTarget(this, m_chooser, QStringLiteral("Save Report"), name);
    // An empty path ends the request with no notice.
    if (path.isEmpty()) {
        setGenerating(false);
        return;
    }
    // From here on, the worker's callback is what clears m_generating.
    writeOffUiThread(std::move(*render), path);
}

void ReportsScreen::exportWorkbook(int reportId, const ReportConfig& config) {
    const ReportType* entry = report_catalogue::find(reportId);
    const std::optional<Company>& company = m_context.state.activeCompany();
    // Unlike generate, the company check comes before setGenerating, so that path has nothing to
    // reset.
    if (m_generating || !entry)
        return;
    if (!company || !company->id) {
        showNotice(QStringLiteral("No company selected."));
        return;
    }
    setGenerating(true);
    std::optional<XlsxTable> table;
    try {
        table = report_workbooks::prepare(m_context.database(), reportId, config, *company->id,
                                          m_context.state.getCompanyDefaults(*company->id),
                                          QDateTime::currentDateTime());
    } catch (const std::exception& error) {
        showNotice(kErrorPrefix + errorMessage(error));
        setGenerating(false);
        return;
    }
    // completeBaseName drops only the last suffix, so a suggested name such as "Payroll.pdf"
    // becomes "Payroll.xlsx".
    const QString name =
        QFileInfo(pdf_target::suggestedFileName(entry->title, QDateTime::currentMSecsSinceEpoch()))
            .completeBaseName() +
        QStringLiteral(".xlsx");
    // With no table the dialog is skipped; the empty path then leads to the reset and return
    // below, after the notice.
    const QString path = table ? m_workbookChooser(this, QStringLiteral("Save Workbook"), name) : QString();
    if (!table)
        showNotice(QStringLiteral("Nothing to report — check your selections."));
    if (path.isEmpty()) {
        setGenerating(false);
        return;
    }
    // The table is moved into the lambda that writes the file; the second lambda receives an error
    // text or nothing, clears m_generating and reports the outcome.
    runOffUiThread(
        this, [table = std::move(*table), path] { writeXlsxTable(path, table); },
        [this, path](const std::optional<QString>& error) {
            setGenerating(false);
            if (error) {
                showNotice(kErrorPrefix + *error);
                return;
            }
            // The saved-file notice stores what showReportSaved returns as m_noticeText, so
            // dismissNotice can still recognise it as this screen's.
            m_noticeBar = NoticeBar::of(this);
            m_noticeText = showReportSaved(m_noticeBar, m_context.platform, path);
        });
}

// A result that arrives after the screen has gone is dropped.
void ReportsScreen::writeOffUiThread(ReportRenderer render, const QString& path) {
    writePdfOffUiThread(this, std::move(render), path, [this, path](const std::optional<QString>& error) {
        setGenerating(false);
        if (error) {
            showNotice(kErrorPrefix + *error);
            return;
        }
        m_noticeBar = NoticeBar::of(this);
        m_noticeText = showReportSaved(m_noticeBar, m_context.platform, path);
    });
}

void ReportsScreen::setGenerating(bool generating) {
    // Keeps the screen's flag and the configurator's button state in step.
    m_generating = generating;
    m_configurator->setGenerating(generating);
}

void ReportsScreen::showNotice(const QString& text) {
    // Remembers both the bar and the exact text, so dismissNotice removes only this notice.
    m_noticeBar = NoticeBar::of(this);
    m_noticeText = text;
    m_noticeBar->show(text, NoticeBar::kDocumentMs);
}

void ReportsScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising the window is not leaving the screen.
    if (!event->spontaneous())
        dismissNotice();
}

void ReportsScreen::dismissNotice() {
    // If another screen has since put its own text on the bar, that text is left showing; the
    // pointer is cleared either way.
    if (m_noticeBar && m_noticeBar->isVisible() && m_noticeBar->text() == m_noticeText)
        m_noticeBar->dismiss();
    m_noticeBar.clear();
}

} // namespace vexlow
