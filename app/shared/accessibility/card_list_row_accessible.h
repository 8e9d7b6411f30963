/*
 * Declares the accessible object for one CardList row, which is the parent of that row's cell and
 * button objects.
 */
#pragma once

#include <QAccessibleInterface>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>

namespace vexlow {

class CardList;

// One row of a CardList's view (see CardListAccessible): its cells, then its painted buttons.
class CardRowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CardRowAccessible(CardList* cards, const QModelIndex& row);
    ~CardRowAccessible() override;
    Q_DISABLE_COPY_MOVE(CardRowAccessible)

    int row() const { return m_row.row(); }
    // The index the children read their row from. It follows the row when rows above it are
    // inserted or removed.
    const QPersistentModelIndex& index() const { return m_row; }
    // The child object of button `button`.
    QAccessibleInterface* buttonObject(int button) const;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

private:
    // Columns read as cells, in order: none for a single-column model, otherwise every column
    // except the button column.
    QList<int> cellColumns() const;
    int buttonCount() const;

    QPointer<CardList> m_cards;
    QPersistentModelIndex m_row;
    // Maps child index to registry id for each child made so far. It is mutable because children
    // are made lazily from const getters.
    mutable QHash<int, QAccessible::Id> m_children;
};

} // namespace vexlow
