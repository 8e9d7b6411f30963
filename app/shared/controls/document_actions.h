#pragma once

#include "core/files/document_records.h"
#include "shared/app_context.h"

#include <QString>
#include <functional>

class QWidget;

namespace vexlow {

// Uploading and opening the documents of one kind of owner: a chosen file is copied into the owner's
// folder and recorded with its audit row; failures show in the window's notice bar.
class DocumentActions {
public:
    // Returns the chosen file, or an empty text when the user cancelled; throws when no picker opens.
    using FilePicker = std::function<QString(QWidget* parent)>;

    DocumentActions(const AppContext& context, QWidget* host, DocumentOwner owner,
                    std::function<void()> uploaded);

    void setFilePicker(FilePicker picker) { m_pickFile = std::move(picker); }

    void upload(qint64 ownerId);
    void open(const DocumentRecord& document);

private:
    void notify(const QString& text);

    AppContext m_context;
    QWidget* m_host;
    DocumentOwner m_owner;
    std::function<void()> m_uploaded;
    FilePicker m_pickFile;
};

} // namespace vexlow
