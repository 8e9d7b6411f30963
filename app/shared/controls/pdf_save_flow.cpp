/*
 * Covers the two steps after a PDF target is known: writing the rendered bytes on a worker through
 * runOffUiThread, and reporting the saved file in a notice bar whose action opens it.
 */
#include "shared/controls/pdf_save_flow.h"

#include "core/files/pdf_target.h"
#include "platform/platform_services.h"
#include "shared/controls/notice_bar.h"

#include <QPointer>

namespace vexlow {

void writePdfOffUiThread(QObject* receiver, std::function<QByteArray()> render, const QString& path,
                         WorkDone done) {
    // render() runs inside the worker lambda, and its bytes go straight to pdf_target::write.
    runOffUiThread(
        receiver, [render = std::move(render), path] { pdf_target::write(path, render()); }, std::move(done));
}

QString showReportSaved(NoticeBar* bar, PlatformServices& platform, const QString& path) {
    const QString text = QStringLiteral("Report saved to ") + path;
    // The bar is held by QPointer because the open action may run after the bar is gone. platform
    // is captured by reference, so it must outlive the notice.
    bar->show(text, NoticeBar::kDocumentMs, [bar = QPointer<NoticeBar>(bar), &platform, path] {
        const PlatformResult result = platform.openFile(path);
        if (!result.ok && bar)
            bar->show(QStringLiteral("Could not open the report: ") + result.message, NoticeBar::kDocumentMs);
    });
    return text;
}

} // namespace vexlow
