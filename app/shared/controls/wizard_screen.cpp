/*
 * Drives a wizard for a derived screen that owns the WizardForm and supplies the pages. The
 * derived screen may first show a busy indicator, then calls showSteps(), which assembles the step
 * bar, pages and button bar and takes the form's baseline. Every step change goes through
 * goToStep(), which moves all three widgets together. A save passes through the dirty check,
 * validateAll() and readyToSave() before writeForm(). The derived screen must then call
 * finishSave() or failSave(), because m_saving otherwise stays set.
 */
#include "shared/controls/wizard_screen.h"

#include "shared/controls/notice_bar.h"
#include "shared/controls/page_header.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/wizard_form.h"
#include "shared/controls/wizard_navigation.h"
#include "shared/controls/wizard_steps.h"
#include "shared/navigation/page_stack.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {

WizardScreen::WizardScreen(const QString& title, WizardForm& form, QWidget* parent)
    : QWidget(parent), m_form(form), m_body(new QStackedWidget) {
    auto* header = new PageHeader(title, PageHeader::Look::Band);
    header->titleLabel()->setObjectName(QStringLiteral("page-title"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(m_body, 1);
}

WizardScreen::~WizardScreen() = default;

bool WizardScreen::isDirty() const {
    return m_form.isDirty();
}

void WizardScreen::showBusy(QWidget* indicator) {
    // Every call adds a page to m_body. The indicator stays in the stack behind the steps once
    // showSteps() has made them current.
    m_body->setCurrentIndex(m_body->addWidget(indicator));
}

void WizardScreen::showSteps(const QString& objectName, const QStringList& titles,
                             const QList<QWidget*>& pages, const QString& saveLabel) {
    QWidget* steps = stepsWidget(titles, pages, saveLabel);
    steps->setObjectName(objectName);
    m_body->setCurrentIndex(m_body->addWidget(steps));
    // The baseline is taken before goToStep(0), so the refreshSaveButton() call there already
    // compares against it.
    m_form.finishInitialising();
    goToStep(0);
}

QWidget* WizardScreen::stepsWidget(const QStringList& titles, const QList<QWidget*>& pages,
                                   const QString& saveLabel) {
    m_stepBar = new WizardSteps(titles);
    m_navigation = new WizardNavigation(int(titles.size()), saveLabel);
    // Found by the object name WizardNavigation gives it. If that name differs, the pointer stays
    // null and refreshSaveButton() does nothing.
    m_saveButton = m_navigation->findChild<QPushButton*>(QStringLiteral("wizard-save"));
    connect(m_stepBar, &WizardSteps::stepClicked, this, [this](int step) {
        if (!m_saving)
            goToStep(step);
    });
    connect(m_navigation, &WizardNavigation::cancelRequested, this, [this] { PageStack::close(this); });
    // On step 0 this asks for step -1, which goToStep() bounds to 0.
    connect(m_navigation, &WizardNavigation::backRequested, this, [this] { goToStep(m_step - 1); });
    connect(m_navigation, &WizardNavigation::nextRequested, this, [this] {
        // Only "Next →" validates. A click in the step bar jumps without checking the current
        // step.
        if (validateCurrentStep())
            goToStep(m_step + 1);
    });
    connect(m_navigation, &WizardNavigation::saveRequested, this, &WizardScreen::save);

    m_pages = new QStackedWidget;
    for (QWidget* page : pages)
        m_pages->addWidget(verticalScrollPage(page));

    auto* steps = new QWidget;
    auto* layout = new QVBoxLayout(steps);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stepBar);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_navigation);
    return steps;
}

void WizardScreen::goToStep(int step) {
    // With 5 pages, step 7 becomes 4 and step -1 becomes 0.
    m_step = qBound(0, step, m_pages->count() - 1);
    // prepareStep() runs before the page becomes current, so the page is never shown stale.
    prepareStep(m_step);
    m_pages->setCurrentIndex(m_step);
    m_stepBar->setCurrentStep(m_step);
    m_navigation->setCurrentStep(m_step);
    // Called after the navigation refresh, which has just enabled every button, so that a clean
    // form's save button is disabled again.
    refreshSaveButton();
}

bool WizardScreen::validateCurrentStep() {
    // Fields are marked before the step is judged, so the failing ones are highlighted when the
    // notice appears.
    markFields(m_step);
    const std::optional<QString> notice = m_form.validateStep(m_step);
    if (notice)
        showNotice(*notice, NoticeBar::kStepMs);
    return !notice;
}

bool WizardScreen::validateAll() {
    const std::optional<FormIssue> issue = m_form.validateAll();
    if (!issue)
        return true;
    // The step holding the problem is shown before the notice about it.
    goToStep(issue->step);
    showNotice(issue->message, NoticeBar::kStandardMs);
    return false;
}

void WizardScreen::save() {
    // The form is written only after every earlier check passes. A clean form returns silently,
    // while validateAll() and readyToSave() explain their own refusals.
    if (m_saving || !m_form.isDirty() || !validateAll() || !readyToSave())
        return;
    setSaving(true);
    // "Saving…" is drawn before the form is written, however long the writing takes.
    m_navigation->repaint();
    writeForm();
}

void WizardScreen::finishSave() {
    // m_saving is not reset here: the page is removed from its stack and deleted later.
    PageStack::close(this);
}

void WizardScreen::failSave(const QString& notice) {
    // Clearing the saving state re-enables the buttons and the step bar. The form's values are
    // left as they were.
    setSaving(false);
    showNotice(notice, NoticeBar::kStandardMs);
}

void WizardScreen::refreshSaveButton() {
    if (m_saveButton)
        m_saveButton->setEnabled(!m_saving && m_form.isDirty());
}

void WizardScreen::setSaving(bool saving) {
    m_saving = saving;
    // The step bar is disabled as well, besides the guard in its click handler.
    m_stepBar->setEnabled(!saving);
    m_navigation->setSaving(saving);
    refreshSaveButton();
}

void WizardScreen::showNotice(const QString& text, int durationMs) {
    NoticeBar::of(this)->show(text, durationMs);
}

} // namespace vexlow
