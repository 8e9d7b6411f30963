/*
 * Wraps a QCalendarWidget in a modal dialog: the constructor sets locale, range, colours and
 * arrows, a day's activation or OK accepts, and pick() runs it and returns the selected date only
 * when accepted.
 */
#include "shared/controls/date_picker_dialog.h"

#include "shared/theme/app_icons.h"
#include "shared/theme/app_localizations.h"
#include "shared/theme/app_theme.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// The toolkit's own month arrows are coloured bitmaps that do not read on the brand-blue bar.
void useBrandArrows(QCalendarWidget* calendar) {
    // These are the calendar's internal child names; when a lookup finds nothing, the toolkit's
    // own arrows simply stay.
    if (auto* previous = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setIcon(icons::arrowLeft());
    if (auto* next = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setIcon(icons::arrowRight());
}

} // namespace

DatePickerDialog::DatePickerDialog(const std::optional<QDate>& initial, QWidget* parent)
    : QDialog(parent), m_calendar(new QCalendarWidget) {
    setObjectName(QStringLiteral("date-picker"));
    setWindowTitle(QStringLiteral("Select date"));
    m_calendar->setObjectName(QStringLiteral("date-picker-calendar"));
    m_calendar->setLocale(AppLocalizations::locale());
    m_calendar->setFirstDayOfWeek(AppLocalizations::firstDayOfWeek());
    // The range from firstDate() to lastDate() bounds which days the user can select or move to.
    m_calendar->setDateRange(firstDate(), lastDate());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setSelectedDate(initial.value_or(QDate::currentDate()));
    // Weekends are ordinary days here; the default red would read as an error.
    QTextCharFormat weekend;
    weekend.setForeground(QColor(AppTheme::kBlack));
    m_calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    m_calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    // activated fires on Enter or a double-click on a day, closing the dialog with that day as the
    // result.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    useBrandArrows(m_calendar);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("date-picker-cancel"));
    // Neither button is auto-default, so Enter inside the calendar reaches its activated signal
    // instead of clicking a button.
    cancel->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("date-picker-ok"));
    ok->setAutoDefault(false);
    AppTheme::setButtonKind(ok, AppTheme::ButtonKind::Filled);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addLayout(buttons);
    // Focus starts in the calendar so the arrow keys move the selected day at once.
    m_calendar->setFocus();
}

QDate DatePickerDialog::selectedDate() const {
    return m_calendar->selectedDate();
}

std::optional<QDate> DatePickerDialog::pick(const std::optional<QDate>& initial, QWidget* parent) {
    DatePickerDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read after exec() returns; the dialog is still alive on the stack here.
    return dialog.selectedDate();
}

} // namespace vexlow
