#pragma once

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <functional>
#include <optional>

class QAbstractItemView;
class QItemSelectionModel;
class QKeyEvent;
class QMouseEvent;

namespace vexlow {

// One way for a list whose rows carry painted buttons (drawn by its delegate, never a widget per row) to
// answer the mouse and the keyboard alike:
// - a left click on a button presses it; a click elsewhere on a row activates the row;
// - the list takes focus with Tab, and the arrows up and down move the current row as usual;
// - Left and Right move a focus frame from the current row to each of its buttons and back round;
// - Enter and Space press the framed button; on the row itself they press the default button when one
//   is set, and activate the row otherwise.
// The view's key and mouse events go through this helper first; the delegate only paints. Assistive
// technology sees each row and each button as an object of its own (see CardListAccessible), named by the
// row's texts and by `setButtonNames`.
class CardList final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CardList)

public:
    // Where the buttons of the row of `index` sit, left to right, when its button cell is drawn in
    // `cell`; none when that row has no buttons.
    using ButtonLayout = std::function<QList<QRect>(const QRect& cell, const QModelIndex& index)>;

    // Serves `view`, which owns it; the buttons are drawn in the cell of `buttonColumn`.
    CardList(QAbstractItemView* view, ButtonLayout layout, int buttonColumn = 0);

    // What each button of a row says ("View", "Edit"), left to right.
    using ButtonNames = std::function<QStringList(const QModelIndex& row)>;

    // The button Enter and Space press when the frame is on the row itself.
    void setDefaultButton(int button) { m_defaultButton = button; }
    // Without names, a button is named by its cell's display text.
    void setButtonNames(ButtonNames names) { m_buttonNames = std::move(names); }

    QAbstractItemView* view() const { return m_view; }
    int buttonColumn() const { return m_buttonColumn; }
    // Where the buttons of `row` sit in the viewport.
    QList<QRect> buttonsOf(const QModelIndex& row) const;
    QString buttonName(const QModelIndex& row, int button) const;
    // What a click on the button, or Enter on the row itself, does.
    void press(const QModelIndex& row, int button);
    void activateRow(const QModelIndex& row);

    // Which of `buttons` holds `point`, if any.
    static std::optional<int> buttonAt(const QList<QRect>& buttons, const QPoint& point);
    // The framed button of the current row, if the frame is on a button.
    std::optional<int> focusedButton() const;

signals:
    // Indexes are in the button column.
    void rowActivated(const QModelIndex& index);
    void buttonPressed(const QModelIndex& index, int button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QModelIndex currentRow() const;
    void watchCurrentRow();
    void announceFocus();
    bool mouseEvent(QMouseEvent* mouse);
    bool keyPressed(QKeyEvent* key);
    void moveFrame(int step);
    void activate(const QModelIndex& row);
    void placeFrame();

    QAbstractItemView* m_view;
    // Kept apart from the view: the view's children, the viewport first, are destroyed after the view's
    // own parts, and the viewport still sends this filter events on its way out.
    QWidget* m_viewport;
    ButtonLayout m_layout;
    int m_buttonColumn;
    std::optional<int> m_defaultButton;
    ButtonNames m_buttonNames;
    // The row whose button is framed; the frame goes back to the row when another row becomes current.
    QPersistentModelIndex m_framedRow;
    int m_framedButton = -1;
    QPointer<QItemSelectionModel> m_watchedSelection;
    QWidget* m_frame;
};

} // namespace vexlow
