/*
 * Builds the wizard's button bar and keeps it in step with two values, the current step and the
 * saving flag. Each setter stores its value and then calls refresh(), so visibility, enablement
 * and the save label never lag behind them. Clicks only become signals; moving between steps and
 * saving are left to the listener.
 */
#include "shared/controls/wizard_navigation.h"

#include "shared/controls/keyboard_shortcuts.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

QPushButton* navigationButton(const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    // The object names let other code find a button; WizardScreen looks up the save button as
    // "wizard-save".
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

WizardNavigation::WizardNavigation(int stepCount, const QString& saveLabel, QWidget* parent)
    : RaisedPanel(nullptr, 6, parent), m_stepCount(stepCount), m_saveLabel(saveLabel),
      m_cancel(navigationButton(QStringLiteral("Cancel"), "wizard-cancel")),
      m_back(navigationButton(QStringLiteral("← Back"), "wizard-back")),
      m_next(navigationButton(QStringLiteral("Next →"), "wizard-next")),
      m_save(navigationButton(saveLabel, "wizard-save")) {
    AppTheme::setButtonKind(m_save, AppTheme::ButtonKind::Filled);
    connect(m_cancel, &QPushButton::clicked, this, &WizardNavigation::cancelRequested);
    connect(m_back, &QPushButton::clicked, this, &WizardNavigation::backRequested);
    connect(m_next, &QPushButton::clicked, this, &WizardNavigation::nextRequested);
    connect(m_save, &QPushButton::clicked, this, &WizardNavigation::saveRequested);
    keyboard_shortcuts::bindButton(m_save, keyboard_shortcuts::save());
    // The back shortcut is bound to Cancel, not to "← Back", so it leaves the wizard instead of
    // going one step back.
    keyboard_shortcuts::bindButton(m_cancel, keyboard_shortcuts::back());

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(m_cancel);
    // The stretch keeps Cancel alone on the left and pushes the other three buttons to the right.
    row->addStretch(1);
    row->addWidget(m_back);
    row->addWidget(m_next);
    row->addWidget(m_save);
    contentLayout()->addLayout(row);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Applies the initial state: step 0, so "← Back" starts hidden.
    refresh();
}

void WizardNavigation::setCurrentStep(int index) {
    m_current = index;
    refresh();
}

void WizardNavigation::setSaving(bool saving) {
    m_saving = saving;
    refresh();
}

void WizardNavigation::refresh() {
    m_back->setVisible(m_current > 0);
    // With 4 steps, "Next →" shows on steps 0 to 2 and hides on step 3; with a single step,
    // neither "← Back" nor "Next →" shows.
    m_next->setVisible(m_current < m_stepCount - 1);
    for (QPushButton* button : {m_cancel, m_back, m_next, m_save})
        button->setEnabled(!m_saving);
    // The stored label comes back once saving ends.
    m_save->setText(m_saving ? QStringLiteral("Saving…") : m_saveLabel);
}

} // namespace vexlow
