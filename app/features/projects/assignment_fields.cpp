/*
 * Builds the input widgets and the save step that the assignment dialogs share: hours fields that
 * filter and check their text, date fields, and conversions between optional numbers and field
 * text. writeAndClose wraps a dialog's write callback. The dialog shows as busy while the write
 * runs, then either closes or stays open with an error.
 */
#include "features/projects/assignment_fields.h"

#include "core/errors.h"
#include "core/utils/number_format.h"
#include "shared/controls/dialog_frame.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"

#include <QRegularExpression>

namespace vexlow::assignment_fields {

VxTextField* hoursField(const char* name, const std::optional<double>& hours) {
    auto* field = new VxTextField;
    field->setObjectName(QLatin1String(name));
    // Keeps only the longest leading run of digits with at most one point: "12.5a" becomes "12.5",
    // "1.2.3" becomes "1.2", and "-3" becomes empty.
    field->setInputFilter([](const QString& text) {
        static const QRegularExpression kDecimal(QStringLiteral("^\\d*(\\.\\d*)?"));
        return kDecimal.match(text).captured(0);
    });
    field->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    field->setValidator([](const QString& text) {
        // Blank is allowed, so an hours field may be left empty; numberIn then reports none for
        // it.
        if (text.trimmed().isEmpty())
            return QString();
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok && value >= 0 ? QString() : QStringLiteral("Enter zero or more");
    });
    field->setText(numberText(hours));
    return field;
}

std::optional<double> numberIn(const VxTextField* field) {
    bool ok = false;
    const double value = field->text().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString numberText(const std::optional<double>& value) {
    return value ? shortestDecimal(*value) : QString();
}

VxDateField* dateField(const char* name, const std::optional<QDate>& date, bool clearable) {
    auto* field = new VxDateField(date);
    field->setObjectName(QLatin1String(name));
    field->setClearable(clearable);
    return field;
}

void writeAndClose(DialogFrame* dialog, const std::function<void()>& write) {
    dialog->setBusy(true);
    try {
        write();
    } catch (const std::exception& error) {
        // Busy is lifted before the message so the user can correct the entry and try again.
        dialog->setBusy(false);
        dialog->showError(errorMessage(error));
        return;
    }
    dialog->setBusy(false);
    dialog->accept();
}

} // namespace vexlow::assignment_fields
