#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>

namespace vexlow {

// Why a wizard's form cannot be saved, and the step (0-based) that shows it.
struct FormIssue {
    QString message;
    int step = 0;
};

// The state of a wizard without its widgets: the baseline behind dirty tracking and the checks run on
// "Next →" and before saving. A form is dirty while its snapshot differs from the one taken when it
// finished initialising.
class WizardForm {
public:
    virtual ~WizardForm() = default;

    // Takes the baseline snapshot; from here on a change makes the form dirty.
    void finishInitialising() { m_baseline = snapshot(); }
    bool isInitialised() const { return m_baseline.has_value(); }
    bool isDirty() const;

    // Every value of the form as one compact JSON array.
    virtual QString snapshot() const = 0;
    // The notice that keeps "Next →" on `step`, or none when the step may be left.
    virtual std::optional<QString> validateStep(int step) const = 0;
    // The first reason the whole form cannot be saved, or none.
    virtual std::optional<FormIssue> validateAll() const = 0;

protected:
    WizardForm() = default;
    WizardForm(const WizardForm&) = default;
    WizardForm& operator=(const WizardForm&) = default;

    // The notice of a step some of whose `fields` fail `rule`, or none.
    template <typename Draft, typename Text>
    static std::optional<QString> fieldsNotice(const Draft& draft, const QList<Text>& fields,
                                               QString (*rule)(Text, const QString&)) {
        return fieldsNotice(std::any_of(fields.begin(), fields.end(), [&draft, rule](Text field) {
            return !rule(field, draft.text(field)).isEmpty();
        }));
    }
    static std::optional<QString> fieldsNotice(bool failed);
    static bool isBlank(const QString& text);
    // True when `text` reads as a number above 0.
    static bool isPositive(const QString& text);
    // Prefilling: a stored optional text as the field shows it, and the date of a stored time.
    static QString optionalText(const std::optional<QString>& value);
    static std::optional<QDate> dateOf(const std::optional<QDateTime>& value);

private:
    std::optional<QString> m_baseline;
};

// Lists a form's values, in a fixed order, as the compact JSON text its snapshot is.
class FormSnapshot {
public:
    template <std::size_t N> FormSnapshot& addTexts(const std::array<QString, N>& texts) {
        for (const QString& text : texts)
            add(text);
        return *this;
    }
    FormSnapshot& add(const QString& text);
    FormSnapshot& add(const QStringList& texts);
    FormSnapshot& add(const std::optional<QString>& text);
    FormSnapshot& add(const std::optional<QDate>& date);
    FormSnapshot& add(const std::optional<qint64>& number);
    FormSnapshot& addFlag(bool flag);

    QString text() const;

private:
    QJsonArray m_values;
};

} // namespace vexlow
