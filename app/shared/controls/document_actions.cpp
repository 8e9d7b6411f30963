/*
 * Lets a page attach files to an owner and open them: upload picks a file, copies it into the
 * document store off the UI thread, then records its row on the UI side and reports through a
 * notice bar; open hands an existing path to the platform. The flag behind m_uploading, which the
 * completion also holds, allows one copy at a time.
 */
#include "shared/controls/document_actions.h"

#include "core/errors.h"
#include "core/state/app_state.h"
#include "platform/platform_services.h"
#include "shared/controls/background_task.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/progress_line.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace vexlow {
namespace {

QString pickAnyFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Upload Document"));
}

// Records a copy that has landed in the store; a copy whose row cannot be written is removed again, as it
// is only worth keeping with its row. Returns the reason on failure.
std::optional<QString> recordCopy(const AppContext& context, DocumentOwner owner, qint64 ownerId,
                                  const StoredDocument& stored) {
    try {
        document_records::add(context.database(), owner, ownerId, stored);
    } catch (const std::exception& error) {
        QFile::remove(stored.path);
        return errorMessage(error);
    }
    return std::nullopt;
}

} // namespace

DocumentActions::DocumentActions(const AppContext& context, QWidget* host, DocumentOwner owner,
                                 std::function<void()> uploaded)
    : m_context(context), m_host(host), m_owner(owner), m_uploaded(std::move(uploaded)),
      m_pickFile(pickAnyFile) {}

void DocumentActions::notify(const QString& text) {
    NoticeBar::of(m_host)->show(text, NoticeBar::kStandardMs);
}

void DocumentActions::upload(qint64 ownerId, ProgressLine* progress) {
    if (*m_uploading) {
        notify(QStringLiteral("A document is still being copied; upload the next one when it is done."));
        return;
    }
    QString chosen;
    try {
        // An exception from the picker becomes a notice instead of leaving upload.
        chosen = m_pickFile(m_host);
    } catch (const std::exception& error) {
        notify(QStringLiteral("Could not open file picker: ") + errorMessage(error));
        return;
    }
    // An empty path means the picker was cancelled; nothing is shown.
    if (chosen.isEmpty())
        return;
    if (!QFileInfo(chosen).isFile()) {
        notify(QStringLiteral("Selected file could not be read."));
        return;
    }
    *m_uploading = true;
    if (progress)
        progress->show({QStringLiteral("Copying ") + QFileInfo(chosen).fileName()});
    // The result slot is shared between the worker, which fills it, and the completion, which
    // reads it only when the worker reported no error.
    auto stored = std::make_shared<StoredDocument>();
    // The application state outlives the page, so a copy that ends after the page closed is still
    // recorded rather than left in the store without its row.
    runOffUiThread(
        &m_context.state,
        [stored, owner = m_owner, ownerId, chosen, epochMs = QDateTime::currentMSecsSinceEpoch(),
         report = progressTo(progress)] {
            *stored = DocumentStore::store(owner, ownerId, chosen, epochMs, report);
        },
        [context = m_context, owner = m_owner, ownerId, stored, uploading = m_uploading,
         host = QPointer<QWidget>(m_host), progress = QPointer<ProgressLine>(progress),
         uploaded = m_uploaded](const std::optional<QString>& error) {
            *uploading = false;
            if (progress)
                progress->clear();
            // A worker error wins; only a copy that finished is recorded.
            const std::optional<QString> failure =
                error ? error : recordCopy(context, owner, ownerId, *stored);
            // Past this point only feedback remains, which needs the host; a closed page gets
            // none.
            if (!host)
                return;
            if (failure)
                NoticeBar::of(host)->show(QStringLiteral("Upload failed: ") + *failure,
                                          NoticeBar::kStandardMs);
            else
                uploaded();
        });
}

void DocumentActions::open(const DocumentRecord& document) {
    // The checks go from no stored path, to no file on disk, to the platform's own failure, each
    // with its own notice.
    if (document.filePath.isEmpty()) {
        notify(QStringLiteral("No file path stored for this document."));
        return;
    }
    if (!QFileInfo::exists(document.filePath)) {
        notify(QStringLiteral("File no longer exists at: ") + document.filePath);
        return;
    }
    const PlatformResult result = m_context.platform.openFile(document.filePath);
    if (!result.ok)
        notify(QStringLiteral("Could not open file: ") + result.message);
}

} // namespace vexlow
