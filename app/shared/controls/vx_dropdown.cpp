/*
 * Fills a combo box with labels carrying their values as item data, and selects by value through
 * findData.
 */
#include "shared/controls/vx_dropdown.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace vexlow {

VxDropdown::VxDropdown(const QList<Item>& items, const QVariant& selected, QWidget* parent)
    : QComboBox(parent) {
    setItems(items);
    setSelectedValue(selected);
    connect(this, &QComboBox::activated, this, [this](int index) { emit valueChosen(itemData(index)); });
}

void VxDropdown::setItems(const QList<Item>& items) {
    // Refilling keeps the selected value when it is still among the new items, since clear() drops
    // it.
    const QVariant selected = selectedValue();
    clear();
    for (const auto& [value, label] : items)
        addItem(label, value);
    setSelectedValue(selected);
}

void VxDropdown::setSelectedValue(const QVariant& value) {
    // An invalid value, or one findData does not find, gives -1, an empty selection.
    setCurrentIndex(value.isValid() ? findData(value) : -1);
}

void VxDropdown::showPopup() {
    QAbstractItemView* list = view();
    const int longest =
        list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    // The list is never narrower than the field itself.
    list->setMinimumWidth(qMax(width(), longest));
    QComboBox::showPopup();
}

} // namespace vexlow
