#pragma once

#include "shared/controls/dialog_frame.h"

class QLabel;
class QVBoxLayout;

namespace vexlow {

// What both bundle dialogs add to the dialog frame: a close button, the amber data-protection notice above
// their content, the error line below it and the object names their parts are found by.
class BundleDialog : public DialogFrame {
    Q_OBJECT

protected:
    BundleDialog(const QString& title, const QString& notice, const QString& primaryLabel, QSize maximumSize,
                 QWidget* parent);

    // Where the subclass puts its content, between the notice and the error line.
    QVBoxLayout* content() const { return m_content; }

    // The primary button was pressed while the dialog was not busy.
    virtual void primaryAction() = 0;

private:
    QVBoxLayout* m_content;
};

// The amber box with the data-protection notice of a bundle dialog.
QWidget* gdprNotice(const QString& text);
// A wrapping line of text in the dialog's body.
QLabel* dialogText(const QString& text, AppTheme::TextStyle style);

} // namespace vexlow
