#include "shared/controls/document_actions.h"

#include "core/errors.h"
#include "platform/platform_services.h"
#include "shared/controls/notice_bar.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace vexlow {
namespace {

QString pickAnyFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Upload Document"));
}

} // namespace

DocumentActions::DocumentActions(const AppContext& context, QWidget* host, DocumentOwner owner,
                                 std::function<void()> uploaded)
    : m_context(context), m_host(host), m_owner(owner), m_uploaded(std::move(uploaded)),
      m_pickFile(pickAnyFile) {}

void DocumentActions::notify(const QString& text) {
    NoticeBar::of(m_host)->show(text, NoticeBar::kStandardMs);
}

void DocumentActions::upload(qint64 ownerId) {
    QString chosen;
    try {
        chosen = m_pickFile(m_host);
    } catch (const std::exception& error) {
        notify(QStringLiteral("Could not open file picker: ") + errorMessage(error));
        return;
    }
    if (chosen.isEmpty())
        return;
    if (!QFileInfo(chosen).isFile()) {
        notify(QStringLiteral("Selected file could not be read."));
        return;
    }
    try {
        const StoredDocument stored = DocumentStore::store(m_owner, ownerId, chosen);
        try {
            document_records::add(m_context.database(), m_owner, ownerId, stored);
        } catch (...) {
            // The copy is only worth keeping once its row is stored.
            QFile::remove(stored.path);
            throw;
        }
    } catch (const std::exception& error) {
        notify(QStringLiteral("Upload failed: ") + errorMessage(error));
        return;
    }
    m_uploaded();
}

void DocumentActions::open(const DocumentRecord& document) {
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
