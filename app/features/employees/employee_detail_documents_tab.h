#pragma once

#include "shared/controls/card_boxes.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace vexlow::employee_detail {

struct EmployeeDocument;

// One uploaded document per box: icon, name, type and date, a lock when sensitive, and "Open".
class DocumentDelegate final : public CardDelegate {
public:
    using OpenAction = std::function<void(const EmployeeDocument&)>;
    explicit DocumentDelegate(QListView* view);

    // Where "Open" sits in a row.
    static QRect openButtonRect(const QRect& rowRect);

protected:
    void paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const override;
    int contentHeight(const QModelIndex& index, int contentWidth) const override;
};

// The employee's documents, newest first, and the button that uploads one.
class DocumentsTab final : public QWidget {
    Q_OBJECT

public:
    DocumentsTab(const QList<EmployeeDocument>& documents, std::function<void()> upload,
                 DocumentDelegate::OpenAction open, QWidget* parent = nullptr);
};

} // namespace vexlow::employee_detail
