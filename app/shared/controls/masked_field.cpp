/*
 * Keeps a sensitive string and shows it either as it is or as one dot per code point, with a tool
 * button to flip between the two. m_masked is the current look. m_lastSetting is the application's
 * masking setting as last seen, which lets followSetting tell a change of that setting apart from
 * other AppState changes. Every change of value or mode ends in refresh, which updates label,
 * icon, tooltip and accessible name together.
 */
#include "shared/controls/masked_field.h"

#include "core/state/app_state.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace vexlow {

QString maskedText(const QString& value) {
    // Code points, not UTF-16 units, so a character outside the basic plane is one dot.
    return QString(value.toUcs4().size(), QChar(0x2022));
}

MaskedField::MaskedField(const QString& value, AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_value(value), m_lastSetting(state.maskSensitiveData()),
      m_masked(m_lastSetting), m_text(plainLabel()), m_toggle(new QToolButton) {
    m_text->setObjectName(QStringLiteral("masked-value"));
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_toggle->setObjectName(QStringLiteral("masked-toggle"));
    m_toggle->setIconSize(QSize(kIconSize, kIconSize));
    connect(m_toggle, &QToolButton::clicked, this, &MaskedField::toggle);
    connect(&state, &AppState::changed, this, &MaskedField::followSetting);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_text);
    layout->addWidget(m_toggle);
    layout->addStretch(1);
    refresh();
}

void MaskedField::setValue(const QString& value) {
    m_value = value;
    refresh();
}

QString MaskedField::displayedText() const {
    return m_text->text();
}

void MaskedField::toggle() {
    m_masked = !m_masked;
    refresh();
}

void MaskedField::followSetting() {
    // Other state changes (companies, timeouts) must not undo the user's reveal.
    const bool setting = m_state.maskSensitiveData();
    if (setting == m_lastSetting)
        return;
    m_lastSetting = setting;
    m_masked = setting;
    refresh();
}

void MaskedField::refresh() {
    m_text->setText(m_masked ? maskedText(m_value) : m_value);
    // The icon and tooltip name the action, not the state: a masked value shows the eye and
    // "Show".
    m_toggle->setIcon(m_masked ? icons::eye() : icons::eyeOff());
    m_toggle->setToolTip(m_masked ? QStringLiteral("Show") : QStringLiteral("Hide"));
    m_toggle->setAccessibleName(m_toggle->toolTip());
}

} // namespace vexlow
