/*
 * Drives the confirm-delete and add-note dialogs through their blocking show functions, using
 * whenModal to act inside each dialog while it is open. showConfirmDeleteDialog gives true only
 * through the confirm button. showAddNoteDialog gives the trimmed text on save, or nullopt on any
 * dismissal. Buttons and fields are found by object name, so those names are part of what the
 * dialogs must keep.
 */
#include "support/widgets/modal_fixture.h"

#include "shared/controls/add_note_dialog.h"
#include "shared/controls/confirm_delete_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

using test::pressKey;
using test::whenModal;

// Looks up a push button by object name and returns null if the dialog has none by that name.
QPushButton* button(QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

TEST(ConfirmDeleteDialog, OnlyTheConfirmButtonGivesTrue) {
    // Each way of leaving without confirming. This includes Return, which presses the focused
    // button and so gives false while focus starts on Cancel.
    const std::function<void(QWidget*)> dismissals[] = {
        [](QWidget* dialog) { pressKey(dialog, Qt::Key_Escape); },
        [](QWidget* dialog) { QTest::mouseClick(button(dialog, "confirm-cancel"), Qt::LeftButton); },
        [](QWidget* dialog) { dialog->close(); },
        [](QWidget* dialog) { pressKey(dialog, Qt::Key_Return); }, // focus starts on "Cancel"
    };
    // One handler is queued for each call, so each dismissal applies to exactly one dialog.
    for (const auto& dismiss : dismissals) {
        whenModal(dismiss);
        EXPECT_FALSE(
            showConfirmDeleteDialog(nullptr, QStringLiteral("Delete note"), QStringLiteral("Sure?")));
    }

    whenModal([](QWidget* dialog) { QTest::mouseClick(button(dialog, "confirm-delete"), Qt::LeftButton); });
    EXPECT_TRUE(showConfirmDeleteDialog(nullptr, QStringLiteral("Delete note"), QStringLiteral("Sure?")));

    // A single Tab moves focus from Cancel to the confirm button, so Return then confirms; this
    // pins the tab order of the two buttons.
    whenModal([](QWidget* dialog) {
        pressKey(dialog, Qt::Key_Tab);
        pressKey(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(showConfirmDeleteDialog(nullptr, QStringLiteral("Delete note"), QStringLiteral("Sure?")))
        << "Tab reaches the confirm button and Enter presses it";
}

TEST(ConfirmDeleteDialog, ShowsTitleMessageAndConfirmLabel) {
    QStringList seen;
    // Collects the title, the message and both button labels in that order, then rejects the
    // dialog so the call returns.
    const auto record = [&seen](QWidget* dialog) {
        seen << dialog->findChild<QLabel*>(QStringLiteral("dialog-title"))->text()
             << dialog->findChild<QLabel*>(QStringLiteral("dialog-message"))->text()
             << button(dialog, "confirm-delete")->text() << button(dialog, "confirm-cancel")->text();
        static_cast<QDialog*>(dialog)->reject();
    };
    whenModal(record);
    showConfirmDeleteDialog(nullptr, QStringLiteral("Delete sickness record"),
                            QStringLiteral("Remove this date range and its recorded SSP cost?"));
    // The second call passes a fourth argument that replaces the confirm label while Cancel stays
    // the same; the first call shows the default Delete label.
    whenModal(record);
    showConfirmDeleteDialog(nullptr, QStringLiteral("Remove"), QStringLiteral("Really?"),
                            QStringLiteral("Remove"));
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("Delete sickness record"),
                           QStringLiteral("Remove this date range and its recorded SSP cost?"),
                           QStringLiteral("Delete"), QStringLiteral("Cancel"), QStringLiteral("Remove"),
                           QStringLiteral("Really?"), QStringLiteral("Remove"), QStringLiteral("Cancel")}));
}

TEST(AddNoteDialog, SavesTheTrimmedTextAndIgnoresABlankNote) {
    whenModal([](QWidget* dialog) {
        auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("note-text"));
        EXPECT_EQ(dialog->focusWidget(), text) << "the field is focused at once";
        EXPECT_EQ(text->placeholderText(), QStringLiteral("Enter note here..."));
        EXPECT_EQ(dialog->width(), 520);
        // Spaces alone count as a blank note, so Save leaves the dialog open.
        QTest::keyClicks(text, QStringLiteral("   "));
        QTest::mouseClick(button(dialog, "note-save"), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << "a blank note does nothing";
        // The field now holds the three spaces, this text with its trailing space, and a newline.
        // Save stores it as "Called in sick", with the whitespace on both ends trimmed off.
        QTest::keyClicks(text, QStringLiteral("Called in sick "));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::mouseClick(button(dialog, "note-save"), Qt::LeftButton);
    });
    EXPECT_EQ(showAddNoteDialog(nullptr), std::optional<QString>(QStringLiteral("Called in sick")));
}

TEST(AddNoteDialog, CancelEscapeAndCloseGiveNone) {
    const std::function<void(QWidget*)> dismissals[] = {
        [](QWidget* dialog) { QTest::mouseClick(button(dialog, "note-cancel"), Qt::LeftButton); },
        [](QWidget* dialog) { pressKey(dialog, Qt::Key_Escape); },
        [](QWidget* dialog) { dialog->close(); },
    };
    for (const auto& dismiss : dismissals) {
        // Text is typed first so each check shows that a draft is dropped, not saved, whichever
        // way the dialog is dismissed.
        whenModal([&dismiss](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QPlainTextEdit*>(QStringLiteral("note-text")),
                             QStringLiteral("Draft"));
            dismiss(dialog);
        });
        EXPECT_EQ(showAddNoteDialog(nullptr), std::nullopt);
    }
}

TEST(AddNoteDialog, CtrlEnterSavesFromTheKeyboard) {
    whenModal([](QWidget* dialog) {
        auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("note-text"));
        QTest::keyClicks(text, QStringLiteral("Line one"));
        // Ctrl+Return saves without the Save button being clicked.
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_EQ(showAddNoteDialog(nullptr), std::optional<QString>(QStringLiteral("Line one")));
}

} // namespace
} // namespace vexlow
