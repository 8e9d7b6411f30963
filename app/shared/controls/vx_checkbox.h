#pragma once

#include <QCheckBox>

namespace vexlow {

// Square 16-pixel check box with its label in small type; brand blue when ticked.
class VxCheckbox final : public QCheckBox {
    Q_OBJECT

public:
    explicit VxCheckbox(bool checked = false, const QString& label = {}, QWidget* parent = nullptr);
};

} // namespace vexlow
