/*
 * Lays toolbar controls in a horizontal row inside the raised panel's content layout. It also
 * makes buttons whose look, icon tint and enabled state follow the primary flag and whether an
 * action was given.
 */
#include "shared/controls/vx_toolbar.h"

#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vexlow {

VxToolbar::VxToolbar(const QList<QWidget*>& controls, QWidget* parent)
    : RaisedPanel(nullptr, 4, parent), m_row(new QHBoxLayout) {
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(4);
    // The row sits in the panel's content layout, so addControl and addStretch append after the
    // controls given here.
    contentLayout()->addLayout(m_row);
    for (QWidget* control : controls)
        addControl(control);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void VxToolbar::addControl(QWidget* control) {
    m_row->addWidget(control);
}

void VxToolbar::addStretch() {
    m_row->addStretch(1);
}

ToolbarButton::ToolbarButton(const QString& label, std::function<void()> action, const QIcon& icon,
                             bool primary, QWidget* parent)
    : QPushButton(label, parent) {
    // Icons take the label's colour, as on every button of the application.
    if (!icon.isNull())
        setIcon(QIcon(icons::tinted(icon, kIconSize, QColor(primary ? AppTheme::kWhite : AppTheme::kBlack))));
    setIconSize(QSize(kIconSize, kIconSize));
    AppTheme::setButtonKind(this, primary ? AppTheme::ButtonKind::Filled : AppTheme::ButtonKind::Outlined);
    // An empty std::function disables the button, and no click handler is connected.
    setEnabled(static_cast<bool>(action));
    if (action)
        connect(this, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
}

} // namespace vexlow
