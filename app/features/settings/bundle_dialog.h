#pragma once

#include "shared/controls/dialog_frame.h"

class QLabel;
class QVBoxLayout;

namespace vexlow {

class ProgressLine;

// What both bundle dialogs add to the dialog frame: a close button, the amber data-protection notice above
// their content, the line saying what the busy dialog is doing and the error line below it, and the object
// names their parts are found by.
class BundleDialog : public DialogFrame {
    Q_OBJECT

protected:
    BundleDialog(const QString& title, const QString& notice, const QString& primaryLabel, QSize maximumSize,
                 QWidget* parent);

    // Where the subclass puts its content, between the notice and the error line.
    QVBoxLayout* content() const { return m_content; }
    // Shows the work's reports while the dialog is busy; cleared when it is no longer busy.
    ProgressLine* progressLine() const { return m_progress; }

    // The primary button was pressed while the dialog was not busy.
    virtual void primaryAction() = 0;

private:
    QVBoxLayout* m_content;
    ProgressLine* m_progress;
};

// The amber box with the data-protection notice of a bundle dialog.
QWidget* gdprNotice(const QString& text);
// A wrapping line of text in the dialog's body.
QLabel* dialogText(const QString& text, AppTheme::TextStyle style);

} // namespace vexlow
