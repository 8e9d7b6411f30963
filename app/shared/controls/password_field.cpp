/*
 * A password entry built from a VxTextField with a tool button beside it that flips whether the
 * field masks its text. Both the constructor and toggle() go through setTextHidden(), which
 * updates the flag, the field's masking, and the button's icon, tooltip and accessible name
 * together. The constructor ends by hiding the text, so the field starts masked.
 */
#include "shared/controls/password_field.h"

#include "shared/controls/vx_text_field.h"
#include "shared/theme/app_icons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace vexlow {

PasswordField::PasswordField(QWidget* parent)
    : QWidget(parent), m_field(new VxTextField), m_toggle(new QToolButton) {
    // Keeps input methods from learning or suggesting what is typed.
    m_field->setKeyboardHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_toggle->setObjectName(QStringLiteral("password-toggle"));
    m_toggle->setIconSize(QSize(kIconSize, kIconSize));
    // Tab focus only, so clicking the eye does not take focus away from the field being typed in.
    m_toggle->setFocusPolicy(Qt::TabFocus);
    // Focus given to the widget itself, whether by setFocus() or by a label buddy, lands in the
    // text field.
    setFocusProxy(m_field);
    connect(m_toggle, &QToolButton::clicked, this, &PasswordField::toggle);
    connect(m_field, &VxTextField::edited, this, &PasswordField::edited);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_toggle);
    setTextHidden(true);
}

QString PasswordField::text() const {
    return m_field->text();
}

void PasswordField::setTextHidden(bool hidden) {
    m_hidden = hidden;
    m_field->setHiddenText(hidden);
    m_toggle->setIcon(hidden ? icons::eye() : icons::eyeOff());
    m_toggle->setToolTip(hidden ? QStringLiteral("Show password") : QStringLiteral("Hide password"));
    // The accessible name follows the tooltip, so a screen reader announces the action the button
    // will take now.
    m_toggle->setAccessibleName(m_toggle->toolTip());
}

void PasswordField::toggle() {
    setTextHidden(!m_hidden);
}

QLineEdit* PasswordField::lineEdit() const {
    return m_field->lineEdit();
}

} // namespace vexlow
