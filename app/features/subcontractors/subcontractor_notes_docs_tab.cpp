/*
 * Builds the Notes & Docs tab from top to bottom. First comes a toolbar with the add-note and
 * upload buttons, a progress line and the combined count. Below it sit a Notes section and a
 * Documents section, each showing its list or, when its input is empty, a grey placeholder. The
 * callbacks in Actions are moved into the buttons and the document list during construction, so
 * the Actions value is used up here.
 */
#include "features/subcontractors/subcontractor_notes_docs_tab.h"

#include "shared/controls/detail_row.h"
#include "shared/controls/notes_tab.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/progress_line.h"
#include "shared/controls/section_header.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Placeholder text for an empty section, given an object name so it can be looked up by name like
// the other controls in this tab.
QLabel* greyText(const QString& text, const char* name) {
    QLabel* label = plainLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(QStringLiteral("color: #888888; padding: 8px 16px;"));
    return label;
}

} // namespace

QString notesAndDocumentsCount(qsizetype notes, qsizetype documents) {
    return countText(notes, QStringLiteral("note")) + QStringLiteral("  •  ") +
           countText(documents, QStringLiteral("document"));
}

SubcontractorNotesDocsTab::SubcontractorNotesDocsTab(const QList<Note>& notes,
                                                     const QList<DocumentRecord>& documents, Actions actions,
                                                     QWidget* parent)
    : QWidget(parent) {
    auto* addNote =
        new ToolbarButton(QStringLiteral("Add Note"), std::move(actions.addNote), icons::noteAdd(), true);
    addNote->setObjectName(QStringLiteral("add-note"));
    auto* progress = new ProgressLine;
    // The upload callback hands the action the progress line from this same toolbar, so the upload
    // can show its progress beside the button.
    auto* upload = new ToolbarButton(
        QStringLiteral("Upload Document"),
        [action = std::move(actions.upload), progress] { action(progress); }, icons::uploadFile());
    upload->setObjectName(QStringLiteral("upload-document"));
    QLabel* count = plainLabel(notesAndDocumentsCount(notes.size(), documents.size()));
    count->setObjectName(QStringLiteral("notes-docs-count"));
    auto* toolbar = new VxToolbar({addNote, upload, progress});
    toolbar->addStretch();
    toolbar->addControl(count);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(new SectionHeader(QStringLiteral("Notes")));
    // A non-empty list is added with stretch 1 so it takes the spare height; a placeholder label
    // is added without stretch.
    if (notes.isEmpty())
        layout->addWidget(greyText(QStringLiteral("No notes"), "no-notes"));
    else
        layout->addWidget(notesList(notes), 1);
    layout->addWidget(new SectionHeader(QStringLiteral("Documents")));
    if (documents.isEmpty())
        layout->addWidget(greyText(QStringLiteral("No documents"), "no-documents"));
    else
        layout->addWidget(documentList(documents, std::move(actions.open), false), 1);
    // Only when both sections are placeholders does a trailing stretch take the spare height,
    // keeping both headers and placeholders at the top; when either list is present, that list
    // already absorbs it.
    if (notes.isEmpty() && documents.isEmpty())
        layout->addStretch(1);
}

} // namespace vexlow
