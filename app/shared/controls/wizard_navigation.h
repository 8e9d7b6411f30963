#pragma once

#include "shared/controls/panels.h"

class QPushButton;

namespace vexlow {

// The button bar of a wizard: "Cancel" on the left; "← Back", "Next →" and the save button on the right.
// The save button is there on every step, so a wizard can be saved from any step.
class WizardNavigation final : public RaisedPanel {
    Q_OBJECT

public:
    WizardNavigation(int stepCount, const QString& saveLabel, QWidget* parent = nullptr);

    int currentStep() const { return m_current; }
    void setCurrentStep(int index);
    bool isSaving() const { return m_saving; }
    // While saving every button is disabled and the save button reads "Saving…".
    void setSaving(bool saving);

signals:
    void cancelRequested();
    void backRequested();
    void nextRequested();
    void saveRequested();

private:
    void refresh();

    int m_stepCount;
    QString m_saveLabel;
    int m_current = 0;
    bool m_saving = false;
    QPushButton* m_cancel;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_save;
};

} // namespace vexlow
