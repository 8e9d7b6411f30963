#include "shared/controls/vx_solid_tab_bar.h"

#include "shared/theme/app_theme.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>

namespace vexlow {
namespace {

constexpr int kTabPixelSize = 11;
constexpr int kHorizontalPadding = 2 * 14 + 2;

// Buttons read "&" as a mnemonic marker: "Sickness & SSP" must show its ampersand.
QString plainLabel(const QString& label) {
    QString escaped = label;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The selected tab is bold; sizing every tab for its bold label keeps the text from being clipped.
int selectedLabelWidth(const QString& label) {
    return QFontMetrics(AppTheme::uiFont(kTabPixelSize, true)).horizontalAdvance(label) + kHorizontalPadding;
}

} // namespace

VxSolidTabBar::VxSolidTabBar(const QStringList& labels, QStackedWidget* controller, QWidget* parent)
    : QWidget(parent), m_buttons(new QButtonGroup(this)) {
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(2);
    for (int index = 0; index < labels.size(); ++index) {
        auto* tab = new QPushButton(plainLabel(labels[index]));
        tab->setObjectName(QStringLiteral("solid-tab-%1").arg(index));
        tab->setAccessibleName(labels[index]);
        tab->setMinimumWidth(selectedLabelWidth(labels[index]));
        tab->setCheckable(true);
        m_buttons->addButton(tab, index);
        layout->addWidget(tab);
    }
    layout->addStretch(1);
    connect(m_buttons, &QButtonGroup::idClicked, this, &VxSolidTabBar::setCurrentIndex);
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere on the page, as in other tabbed windows.
    for (const auto& [keys, step] :
         {std::pair{QKeySequence::NextChild, 1}, std::pair{QKeySequence::PreviousChild, -1}}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step] { turn(step); });
    }
    showCurrent(0);
    setController(controller);
}

void VxSolidTabBar::setController(QStackedWidget* controller) {
    disconnect(m_subscription);
    m_controller = controller;
    if (!controller)
        return;
    m_subscription = connect(controller, &QStackedWidget::currentChanged, this, [this](int index) {
        showCurrent(index);
        emit currentChanged(index);
    });
    showCurrent(controller->currentIndex());
}

void VxSolidTabBar::setCurrentIndex(int index) {
    if (m_controller) {
        m_controller->setCurrentIndex(index);
        // The stack reports its own change; this keeps the strip right if it refused the index.
        showCurrent(m_controller->currentIndex());
        return;
    }
    if (index == m_current)
        return;
    showCurrent(index);
    emit currentChanged(index);
}

void VxSolidTabBar::turn(int step) {
    const int count = int(m_buttons->buttons().size());
    if (count == 0 || !isVisible())
        return;
    setCurrentIndex((m_current + step + count) % count);
    focusCurrent();
}

void VxSolidTabBar::focusCurrent() {
    if (QAbstractButton* tab = m_buttons->button(m_current))
        tab->setFocus();
}

void VxSolidTabBar::showCurrent(int index) {
    m_current = index;
    if (QAbstractButton* tab = m_buttons->button(index))
        tab->setChecked(true);
}

} // namespace vexlow
