#pragma once

#include <QComboBox>
#include <QList>
#include <QVariant>
#include <utility>

namespace vexlow {

// Form drop-down over (value, label) items: shows the label of the selected value and reports the value
// the user picks.
class VxDropdown final : public QComboBox {
    Q_OBJECT

public:
    using Item = std::pair<QVariant, QString>;

    explicit VxDropdown(const QList<Item>& items = {}, const QVariant& selected = {},
                        QWidget* parent = nullptr);

    void setItems(const QList<Item>& items);
    // A value that is not among the items leaves nothing selected.
    void setSelectedValue(const QVariant& value);
    QVariant selectedValue() const { return currentData(); }
    // The list opens below the field, as wide as its longest choice so that no choice is cut.
    void showPopup() override;

signals:
    void valueChosen(const QVariant& value);
};

} // namespace vexlow
