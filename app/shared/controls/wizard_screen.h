#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;
class QStackedWidget;

namespace vexlow {

class WizardForm;
class WizardNavigation;
class WizardSteps;

// The frame of a full-window wizard: the title band, the step bar (steps can be clicked), the pages and
// the button bar, with the flow they share. "Next →" checks the step first; the save button is offered
// while the form is dirty and saves only a form that passes every check, showing "Saving…" meanwhile.
// A saved wizard closes its page; a failed save keeps it open with everything typed.
class WizardScreen : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WizardScreen)

public:
    ~WizardScreen() override;

    int currentStep() const { return m_step; }
    bool isDirty() const;
    bool isSaving() const { return m_saving; }
    QPushButton* saveButton() const { return m_saveButton; }

    // Shows `step` (bounded to the steps there are), brought up to date first.
    void goToStep(int step);
    // Checks the current step as "Next →" does; marks failing fields and shows the notice.
    bool validateCurrentStep();
    // Checks the whole form; on failure shows the step concerned and the notice.
    bool validateAll();
    void save();

protected:
    // `form` belongs to the derived screen; it is read only once the steps are shown.
    WizardScreen(const QString& title, WizardForm& form, QWidget* parent);

    // Shows `indicator` in place of the steps until they are shown.
    void showBusy(QWidget* indicator);
    // Puts the steps on screen as `objectName`, takes the form's baseline from what the controls show
    // and opens the first step.
    void showSteps(const QString& objectName, const QStringList& titles, const QList<QWidget*>& pages,
                   const QString& saveLabel);
    // The button bar enables its buttons whenever it redraws; saving also needs a dirty form.
    void refreshSaveButton();
    void showNotice(const QString& text, int durationMs);
    // The end of a save: a success closes the page, a failure says why and lets the user go on.
    void finishSave();
    void failSave(const QString& notice);

    // Marks the fields of `step` that fail their rules.
    virtual void markFields(int step) = 0;
    // Brings the pages up to date before `step` is shown.
    virtual void prepareStep(int step) = 0;
    // Whether a valid form may be saved now; when not, tells the user why.
    virtual bool readyToSave() { return true; }
    // Writes the form and ends with finishSave() or failSave(), at once or later.
    virtual void writeForm() = 0;

private:
    QWidget* stepsWidget(const QStringList& titles, const QList<QWidget*>& pages, const QString& saveLabel);
    void setSaving(bool saving);

    WizardForm& m_form;
    QStackedWidget* m_body;
    bool m_saving = false;
    int m_step = 0;
    WizardSteps* m_stepBar = nullptr;
    QStackedWidget* m_pages = nullptr;
    WizardNavigation* m_navigation = nullptr;
    QPushButton* m_saveButton = nullptr;
};

} // namespace vexlow
