#pragma once

#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

namespace vexlow {

class CardList;
class CardRowAccessible;

// A cell of a CardList's row (its text), or one of the row's painted buttons (pressable).
class CardListPartAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    enum class Kind { Cell, Button };

    // `number` is the cell's column, or the button's place in the row.
    CardListPartAccessible(CardList* cards, CardRowAccessible* row, Kind kind, int number);
    Q_DISABLE_COPY_MOVE(CardListPartAccessible)

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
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
    QModelIndex rowIndex() const;

    QPointer<CardList> m_cards;
    CardRowAccessible* m_row; // the parent, which deletes this object before itself
    Kind m_kind;
    int m_number;
};

// What a cell says: its text for assistive technology when the model gives one, else its display text.
QString cardCellText(const QModelIndex& cell);

} // namespace vexlow
