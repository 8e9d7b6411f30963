/*
 * Builds one push button per step title in a horizontal row and marks the current one through a
 * "current" style property, leaving its look to the theme. A click is forwarded as stepClicked
 * with the step's 0-based index.
 */
#include "shared/controls/wizard_steps.h"

#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vexlow {

WizardSteps::WizardSteps(const QStringList& titles, int current, bool clickable, QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);
    for (int index = 0; index < titles.size(); ++index) {
        auto* step = new QPushButton(QStringLiteral("%1. %2").arg(index + 1).arg(titles[index]));
        // The text counts from 1 but the object name from 0: index 0 is "1. …" named
        // "wizard-step-0".
        step->setObjectName(QStringLiteral("wizard-step-%1").arg(index));
        step->setEnabled(clickable);
        // Ignored width with stretch 1 gives every step an equal share, however long its title is.
        step->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(step, &QPushButton::clicked, this, [this, index] { emit stepClicked(index); });
        layout->addWidget(step, 1);
        m_steps.append(step);
    }
    setCurrentStep(current);
}

void WizardSteps::setCurrentStep(int index) {
    m_current = index;
    for (int step = 0; step < m_steps.size(); ++step)
        AppTheme::setStyleProperty(m_steps[step], "current", step == index);
}

} // namespace vexlow
