/*
 * Checks VxDateField and DatePickerDialog from the outside: the field's dd/mm/yyyy text and empty
 * state, the keys that open the picker, how a picked or cancelled date reaches the field and its
 * dateChosen signal, and how clearing depends on setClearable. Dialog tests queue a handler with
 * whenModal before the call that opens the modal picker. The handler inspects the dialog and
 * closes it, which lets that call return.
 */
#include "support/widgets/modal_fixture.h"

#include "shared/controls/date_picker_dialog.h"
#include "shared/controls/vx_date_field.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

using test::whenModal;

// Finds the picker's calendar by object name, so the tests depend on the dialog keeping that name;
// a renamed child makes this return null.
QCalendarWidget* calendarOf(QWidget* dialog) {
    return dialog->findChild<QCalendarWidget*>(QStringLiteral("date-picker-calendar"));
}

TEST(VxDateField, ShowsDayMonthYearOrNothing) {
    // Day and month are zero-padded and the day comes first: 5 March 2024 shows as 05/03/2024.
    VxDateField field(QDate(2024, 3, 5));
    EXPECT_EQ(field.text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(field.width(), VxDateField::kWidth);

    field.setDate(QDate(1999, 12, 31));
    EXPECT_EQ(field.text(), QStringLiteral("31/12/1999"));
    // Setting nullopt leaves the text empty, so the line edit's placeholder shows instead.
    field.setDate(std::nullopt);
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(field.date(), std::nullopt);
    EXPECT_EQ(field.findChild<QLineEdit*>()->placeholderText(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_TRUE(field.findChild<QLineEdit*>()->isReadOnly());
}

TEST(VxDateField, KeyboardOpensThePickerWithItsRangeAndMondayWeeks) {
    VxDateField field(QDate(2024, 3, 5));
    QSignalSpy chosen(&field, &VxDateField::dateChosen);
    // Each of the three keys must open the picker on its own. The same field and spy are reused,
    // so the checks after the loop cover all three cancelled openings.
    for (const Qt::Key key : {Qt::Key_F4, Qt::Key_Space, Qt::Key_Return}) {
        bool opened = false;
        // Queued before the key press, because the press opens the modal dialog and returns only
        // after this handler closes it.
        whenModal([&opened](QWidget* dialog) {
            QCalendarWidget* calendar = calendarOf(dialog);
            opened = true;
            EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 5)) << "starts at the current value";
            EXPECT_EQ(calendar->minimumDate(), QDate(1900, 1, 1));
            EXPECT_EQ(calendar->maximumDate(), QDate(2100, 1, 1));
            EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("date-picker-cancel")),
                              Qt::LeftButton);
        });
        // The key is sent to the inner line edit rather than to the field itself.
        QTest::keyClick(field.findChild<QLineEdit*>(), key);
        EXPECT_TRUE(opened) << key;
    }
    // After three cancels, both the value and the signal count are untouched.
    EXPECT_EQ(field.text(), QStringLiteral("05/03/2024")) << "cancelling changes nothing";
    EXPECT_EQ(chosen.count(), 0);
}

TEST(VxDateField, APickedDateIsShownAndReported) {
    VxDateField field;
    QSignalSpy chosen(&field, &VxDateField::dateChosen);
    // With no date set, the calendar opens on today's date. The handler then picks 6 April 2023
    // and presses OK.
    whenModal([](QWidget* dialog) {
        EXPECT_EQ(calendarOf(dialog)->selectedDate(), QDate::currentDate())
            << "without a value it starts today";
        calendarOf(dialog)->setSelectedDate(QDate(2023, 4, 6));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("date-picker-ok")), Qt::LeftButton);
    });
    // openPicker returns after the handler has pressed OK, so the new text and the single
    // dateChosen emission can be checked straight away.
    field.openPicker();
    EXPECT_EQ(field.text(), QStringLiteral("06/04/2023"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().at(0).toDate(), QDate(2023, 4, 6));
}

TEST(VxDateField, OnlyAClearableFieldCanBeEmptiedAgain) {
    // Without setClearable, Delete on a field that holds a date changes nothing and emits no
    // dateCleared.
    VxDateField fixed(QDate(2024, 3, 5));
    fixed.show();
    QSignalSpy fixedCleared(&fixed, &VxDateField::dateCleared);
    QTest::keyClick(fixed.findChild<QLineEdit*>(), Qt::Key_Delete);
    EXPECT_EQ(fixed.date(), QDate(2024, 3, 5));
    EXPECT_EQ(fixedCleared.count(), 0);

    VxDateField optional(QDate(2024, 3, 5));
    optional.setClearable(true);
    optional.show();
    // The clear control is a QAction found by name, and it is attached to the line edit only while
    // there is a date to clear.
    auto* clearButton = optional.findChild<QAction*>(QStringLiteral("date-clear-button"));
    ASSERT_NE(clearButton, nullptr);
    auto* edit = optional.findChild<QLineEdit*>();
    EXPECT_TRUE(edit->actions().contains(clearButton));
    QSignalSpy cleared(&optional, &VxDateField::dateCleared);
    // Backspace empties a clearable field, detaches the clear action from the line edit and emits
    // dateCleared exactly once.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(optional.date(), std::nullopt);
    EXPECT_EQ(optional.text(), QString());
    EXPECT_FALSE(edit->actions().contains(clearButton)) << "nothing left to clear, and no room kept for it";
    EXPECT_EQ(cleared.count(), 1);
}

TEST(DatePickerDialog, ClampsDatesOutsideItsRange) {
    // Dates outside the picker's range snap to the nearest end: 1850 becomes firstDate and 2150
    // becomes lastDate.
    DatePickerDialog early(QDate(1850, 6, 1));
    EXPECT_EQ(early.selectedDate(), DatePickerDialog::firstDate());
    DatePickerDialog late(QDate(2150, 6, 1));
    EXPECT_EQ(late.selectedDate(), DatePickerDialog::lastDate());
}

} // namespace
} // namespace vexlow
