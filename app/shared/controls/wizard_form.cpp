/*
 * Supplies WizardForm's dirty check and shared validation helpers, and builds the text each
 * snapshot is compared by. A derived form adds its values to a FormSnapshot in a fixed order; the
 * resulting compact JSON string becomes the baseline in finishInitialising() and is compared again
 * on every isDirty().
 */
#include "shared/controls/wizard_form.h"

#include "core/employment/employee_save_service.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace vexlow {

bool WizardForm::isDirty() const {
    // Before finishInitialising() there is no baseline, so the form is never dirty. A value that
    // is changed and then restored gives equal text again, so the form is clean once more.
    return m_baseline && snapshot() != *m_baseline;
}

std::optional<QString> WizardForm::fieldsNotice(bool failed) {
    if (!failed)
        return std::nullopt;
    return QStringLiteral("Please fix the highlighted field(s) before continuing.");
}

bool WizardForm::isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

bool WizardForm::isPositive(const QString& text) {
    // Text that parseEnteredNumber rejects yields no value and fails, as do "0" and negative
    // numbers.
    const std::optional<double> value = parseEnteredNumber(text);
    return value && *value > 0;
}

QString WizardForm::optionalText(const std::optional<QString>& value) {
    return value.value_or(QString());
}

std::optional<QDate> WizardForm::dateOf(const std::optional<QDateTime>& value) {
    return value ? std::optional<QDate>(value->date()) : std::nullopt;
}

FormSnapshot& FormSnapshot::add(const QString& text) {
    m_values.append(text);
    return *this;
}

FormSnapshot& FormSnapshot::add(const QStringList& texts) {
    m_values.append(QJsonArray::fromStringList(texts));
    return *this;
}

FormSnapshot& FormSnapshot::add(const std::optional<QString>& text) {
    // A missing text becomes JSON null, so it stays distinct from an empty one: ["",null] versus
    // ["",""].
    m_values.append(text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null));
    return *this;
}

FormSnapshot& FormSnapshot::add(const std::optional<QDate>& date) {
    // ISO text, so two snapshots compare equal exactly when the dates are equal.
    m_values.append(date ? QJsonValue(date->toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null));
    return *this;
}

FormSnapshot& FormSnapshot::add(const std::optional<qint64>& number) {
    m_values.append(number ? QJsonValue(*number) : QJsonValue(QJsonValue::Null));
    return *this;
}

FormSnapshot& FormSnapshot::addFlag(bool flag) {
    // Flags are stored as the strings "true" and "false", not as JSON booleans.
    m_values.append(flag ? QStringLiteral("true") : QStringLiteral("false"));
    return *this;
}

QString FormSnapshot::text() const {
    // Compact output has no whitespace, so the same values added in the same order always give the
    // same string, such as ["a",null] for add(QString("a")) followed by an absent optional text.
    return QString::fromUtf8(QJsonDocument(m_values).toJson(QJsonDocument::Compact));
}

} // namespace vexlow
