/*
 * Builds the calculator screen with a handler that saves estimates as PDFs. createScreen uses the
 * dialog chooser, and createScreenSavingWith takes any chooser. For each estimate the handler asks
 * for a path, lays out the report on a worker and reports the outcome in the origin's notice bar.
 */
#include "features/calculator/calculator_pages.h"

#include "features/calculator/calculator_screen.h"
#include "reports/report_documents.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/pdf_save_flow.h"

#include <QDateTime>

namespace vexlow::calculator_pages {
namespace {

// Asks where the estimate goes, then lays it out and writes it on a worker; cancelling does nothing.
EstimateHandler savingEstimates(PlatformServices& platform, PdfSaveChooser chooser) {
    // platform is captured by reference and must outlive the handler; the chooser is moved in.
    return [&platform, chooser = std::move(chooser)](QWidget* origin, const CalculatorEstimate& estimate) {
        // The suggested file name carries the current milliseconds since the epoch, so two saves
        // rarely suggest the same name.
        const QString name = QStringLiteral("vexlow_estimate_") +
                             QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".pdf");
        const QString path = askPdfTarget(origin, chooser, QStringLiteral("Save Cost Report"), name);
        // An empty path means the chooser was cancelled: nothing is written or shown.
        if (path.isEmpty())
            return;
        writePdfOffUiThread(
            origin, [estimate] { return report_documents::estimate(estimate); }, path,
            [origin, &platform, path](const std::optional<QString>& error) {
                // A failure shows the error for kDocumentMs; success goes through showReportSaved
                // with the saved path.
                NoticeBar* bar = NoticeBar::of(origin);
                if (error)
                    bar->show(QStringLiteral("Failed to save report: ") + *error, NoticeBar::kDocumentMs);
                else
                    showReportSaved(bar, platform, path);
            });
    };
}

} // namespace

QWidget* createScreen(const AppContext& context) {
    return createScreenSavingWith(context, choosePdfWithDialog);
}

QWidget* createScreenSavingWith(const AppContext& context, PdfSaveChooser chooser) {
    return new CalculatorScreen(context, savingEstimates(context.platform, std::move(chooser)));
}

} // namespace vexlow::calculator_pages
