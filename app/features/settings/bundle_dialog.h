#pragma once

#include "shared/theme/app_theme.h"

#include <QDialog>

class QLabel;
class QVBoxLayout;

namespace vexlow {

class BusyButton;

// The frame both bundle dialogs share: a navy title bar with a close button, an amber data-protection
// notice, the dialog's own content, a red error line and the buttons "Cancel" and a primary button.
// While busy the primary button spins, and it, "Cancel", the close button, Escape and the window's own
// close do nothing (QDialog routes them all through reject()).
class BundleDialog : public QDialog {
    Q_OBJECT

public:
    bool isBusy() const { return m_busy; }
    QString errorText() const;
    void reject() override;

protected:
    BundleDialog(const QString& title, const QString& notice, const QString& primaryLabel, QSize maximumSize,
                 QWidget* parent);

    // Where the subclass puts its content, between the notice and the error line.
    QVBoxLayout* content() const { return m_content; }
    BusyButton* primaryButton() const { return m_primary; }
    // Turning busy clears the error.
    void setBusy(bool busy);
    void showError(const QString& message);

    // The primary button was pressed while the dialog was not busy.
    virtual void primaryAction() = 0;
    // The subclass locks its own controls while busy.
    virtual void busyChanged(bool busy);

private:
    QWidget* titleBar(const QString& title);
    QWidget* buttonBar(const QString& primaryLabel);

    QVBoxLayout* m_content;
    QLabel* m_error;
    BusyButton* m_primary = nullptr;
    bool m_busy = false;
};

// The amber box with the data-protection notice of a bundle dialog.
QWidget* gdprNotice(const QString& text);
// A wrapping line of text in the dialog's body.
QLabel* dialogText(const QString& text, AppTheme::TextStyle style);

} // namespace vexlow
