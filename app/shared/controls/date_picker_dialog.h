#pragma once

#include <QDate>
#include <QDialog>
#include <optional>

class QCalendarWidget;

namespace vexlow {

// Modal month calendar in the brand colours, weeks starting on Monday, limited to the dates the
// application handles. Enter or a double-click on a day picks it; Escape cancels.
class DatePickerDialog final : public QDialog {
    Q_OBJECT

public:
    static QDate firstDate() { return QDate(1900, 1, 1); }
    static QDate lastDate() { return QDate(2100, 1, 1); }

    // Opens at `initial`, or at today when there is none.
    explicit DatePickerDialog(const std::optional<QDate>& initial, QWidget* parent = nullptr);

    QDate selectedDate() const;

    // The date picked, or none when cancelled.
    static std::optional<QDate> pick(const std::optional<QDate>& initial, QWidget* parent);

private:
    QCalendarWidget* m_calendar;
};

} // namespace vexlow
