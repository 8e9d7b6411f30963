#pragma once

#include "shared/controls/panels.h"

#include <QIcon>
#include <QList>
#include <QPushButton>
#include <functional>

class QHBoxLayout;

namespace vexlow {

// A row of controls, a small gap apart, on a raised panel.
class VxToolbar final : public RaisedPanel {
    Q_OBJECT

public:
    explicit VxToolbar(const QList<QWidget*>& controls = {}, QWidget* parent = nullptr);

    void addControl(QWidget* control);
    void addStretch();

private:
    QHBoxLayout* m_row;
};

// A filled button when primary, an outlined one otherwise; disabled when it has no action.
class ToolbarButton final : public QPushButton {
    Q_OBJECT

public:
    static constexpr int kIconSize = 14;

    ToolbarButton(const QString& label, std::function<void()> action, const QIcon& icon = {},
                  bool primary = false, QWidget* parent = nullptr);
};

} // namespace vexlow
