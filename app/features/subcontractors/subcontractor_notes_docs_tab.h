#pragma once

#include "core/files/document_records.h"
#include "features/subcontractors/subcontractor_detail_queries.h"
#include "shared/controls/documents_tab.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace vexlow {

// "2 notes  •  1 document".
QString notesAndDocumentsCount(qsizetype notes, qsizetype documents);

// Tab "Notes & Docs": the notes and the documents, newest first, under the buttons that add them.
class SubcontractorNotesDocsTab final : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> addNote;
        UploadAction upload;
        std::function<void(const DocumentRecord&)> open;
    };

    SubcontractorNotesDocsTab(const QList<Note>& notes, const QList<DocumentRecord>& documents,
                              Actions actions, QWidget* parent = nullptr);
};

} // namespace vexlow
