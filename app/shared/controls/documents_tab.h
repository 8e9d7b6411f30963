#pragma once

#include "core/files/document_records.h"
#include "shared/controls/card_delegate.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace vexlow {

// One uploaded document per box: icon, name, type and date, a lock when sensitive (where the page
// shows sensitivity), and "Open".
class DocumentDelegate final : public CardDelegate {
public:
    using OpenAction = std::function<void(const DocumentRecord&)>;
    DocumentDelegate(QListView* view, bool showSensitivity);

    // Where "Open" sits in a row.
    static QRect openButtonRect(const QRect& rowRect);

protected:
    void paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const override;
    int contentHeight(const QModelIndex& index, int contentWidth) const override;

private:
    bool m_showSensitivity;
};

// The documents, in the order given, each opened by its "Open" (also Enter on the row).
QListView* documentList(const QList<DocumentRecord>& documents, DocumentDelegate::OpenAction open,
                        bool showSensitivity);

class ProgressLine;

// Starts an upload, showing the copy's progress in the given line.
using UploadAction = std::function<void(ProgressLine* progress)>;

// A page of documents under a toolbar with the button that uploads one and the count, and the progress
// of an upload under it.
class DocumentsTab final : public QWidget {
    Q_OBJECT

public:
    DocumentsTab(const QList<DocumentRecord>& documents, UploadAction upload,
                 DocumentDelegate::OpenAction open, QWidget* parent = nullptr);
};

} // namespace vexlow
