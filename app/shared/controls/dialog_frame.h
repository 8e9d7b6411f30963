#pragma once

#include "shared/theme/app_theme.h"

#include <QDialog>

class QHBoxLayout;
class QIcon;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace vexlow {

class BusyButton;

// The frame every modal dialog is built in: the title, the dialog's own body, an optional red error line and
// the buttons "Cancel" and a primary button. While busy the primary button spins, and it, "Cancel", the
// close button, Escape and the window's own close do nothing (QDialog routes them all through reject()).
//
// The dialog fills body() first and then calls addButtons(), so Tab reaches the buttons after its fields.
class DialogFrame : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogFrame)

public:
    enum class Look {
        Banded, // a navy title bar over the body, the buttons on a frame-grey band
        Plain,  // for a short question: title, body and buttons on the dialog's face
    };
    // Which button Enter presses when no other button has the focus.
    enum class DefaultButton { Primary, Cancel };

    explicit DialogFrame(const QString& title, Look look = Look::Banded, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QLabel* titleLabel() const { return m_title; }
    // Shown before the title.
    void setTitleIcon(const QIcon& icon);
    // A close button at the end of the title bar; it rejects the dialog like "Cancel".
    QToolButton* addCloseButton();
    // Between the title and the buttons.
    QVBoxLayout* body() const { return m_bodyLayout; }
    // "Cancel" (named "dialog-cancel") and the primary button (named "dialog-primary").
    void addButtons(const QString& primaryLabel,
                    AppTheme::ButtonKind primaryKind = AppTheme::ButtonKind::Filled,
                    DefaultButton defaultButton = DefaultButton::Primary);
    QPushButton* cancelButton() const { return m_cancel; }
    BusyButton* primaryButton() const { return m_primary; }

    // The red line showError() fills, made on first use; the dialog places it where its form ends.
    QLabel* errorLine();
    // An empty message hides the line.
    void showError(const QString& message);
    QString errorText() const;

    bool isBusy() const { return m_busy; }
    // Turning busy clears the error.
    void setBusy(bool busy);
    void reject() override;

signals:
    // The primary button was pressed while the dialog was not busy.
    void primaryRequested();
    // The dialog locks its own controls while busy.
    void busyChanged(bool busy);

private:
    QLayout* titleRow(const QString& title);

    Look m_look;
    QVBoxLayout* m_layout;
    QVBoxLayout* m_bodyLayout;
    QHBoxLayout* m_titleRow = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_cancel = nullptr;
    BusyButton* m_primary = nullptr;
    bool m_busy = false;
};

} // namespace vexlow
