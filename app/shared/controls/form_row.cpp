#include "shared/controls/form_row.h"

#include "shared/controls/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vexlow {

FormRow::FormRow(const QString& label, QWidget* control, bool required, int labelWidth, QWidget* parent)
    : QWidget(parent), m_label(plainLabel(required ? label + QStringLiteral(" *") : label)),
      m_control(control) {
    m_label->setObjectName(QStringLiteral("form-label"));
    m_label->setFixedWidth(labelWidth);
    m_label->setBuddy(control);
    // Assistive technology reads the label on the part of the control that takes the focus (the text box
    // inside a field), which the buddy alone does not reach.
    QWidget* focused = control;
    while (focused->focusProxy())
        focused = focused->focusProxy();
    focused->setAccessibleName(label);
    if (required)
        focused->setAccessibleDescription(QStringLiteral("Required"));
    control->setMaximumWidth(qMin(control->maximumWidth(), kMaxControlWidth));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_label);
    // The control takes the room it is given up to its cap; the spacer keeps it left-aligned beyond that.
    layout->addWidget(control, 1);
    layout->addStretch(0);
}

} // namespace vexlow
