#pragma once

#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace vexlow {

class DialogFrame;
class VxDateField;
class VxTextField;

// The fields the two assignment dialogs share.
namespace assignment_fields {

// Takes digits and one decimal point only, so letters and minus signs never get in; the validator still
// names an entry that is not a number of zero or more.
VxTextField* hoursField(const char* name, const std::optional<double>& hours);
// The field's number; none when it is empty or not a number.
std::optional<double> numberIn(const VxTextField* field);
QString numberText(const std::optional<double>& value);

// "From" (required) and "To" (clearable) dates.
VxDateField* dateField(const char* name, const std::optional<QDate>& date, bool clearable);

// Runs `write`; a failure is shown on the dialog's error line and leaves it open with what was typed,
// success closes it.
void writeAndClose(DialogFrame* dialog, const std::function<void()>& write);

} // namespace assignment_fields
} // namespace vexlow
