#pragma once

#include <QStyledItemDelegate>

namespace vexlow {

// A cell's text followed, on the row in force, by the "active" badge; the model tells which row that is
// through `currentRole` (true on it).
class ActiveBadgeDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    ActiveBadgeDelegate(int currentRole, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int m_currentRole;
};

} // namespace vexlow
