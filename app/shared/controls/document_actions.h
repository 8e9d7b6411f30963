#pragma once

#include "core/files/document_records.h"
#include "shared/app_context.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vexlow {

class ProgressLine;

// Uploading and opening the documents of one kind of owner: a chosen file is copied into the owner's
// folder on a worker, so a large file never freezes the window, and recorded with its audit row once the
// copy is whole; failures show in the window's notice bar.
class DocumentActions {
public:
    // Returns the chosen file, or an empty text when the user cancelled; throws when no picker opens.
    using FilePicker = std::function<QString(QWidget* parent)>;

    DocumentActions(const AppContext& context, QWidget* host, DocumentOwner owner,
                    std::function<void()> uploaded);

    void setFilePicker(FilePicker picker) { m_pickFile = std::move(picker); }

    // Asks for a file and starts copying it, showing how far the copy has come in `progress` (may be
    // null). `uploaded` runs once the document is recorded. One upload at a time.
    void upload(qint64 ownerId, ProgressLine* progress);
    void open(const DocumentRecord& document);

private:
    void notify(const QString& text);

    AppContext m_context;
    QWidget* m_host;
    DocumentOwner m_owner;
    std::function<void()> m_uploaded;
    FilePicker m_pickFile;
    // Shared with a copy still running, which may end after this is gone.
    std::shared_ptr<bool> m_uploading = std::make_shared<bool>(false);
};

} // namespace vexlow
