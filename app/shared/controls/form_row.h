#pragma once

#include <QWidget>

class QLabel;

namespace vexlow {

// A labelled form control: the label in a fixed column (" *" when required), the control beside it,
// left-aligned and never wider than kMaxControlWidth.
class FormRow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDefaultLabelWidth = 160;
    static constexpr int kCompactLabelWidth = 60;
    static constexpr int kMaxControlWidth = 350;

    FormRow(const QString& label, QWidget* control, bool required = false,
            int labelWidth = kDefaultLabelWidth, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    QWidget* control() const { return m_control; }

private:
    QLabel* m_label;
    QWidget* m_control;
};

} // namespace vexlow
