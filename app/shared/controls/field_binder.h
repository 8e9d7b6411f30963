#pragma once

#include "shared/controls/vx_dropdown.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <functional>
#include <optional>
#include <span>

class QPlainTextEdit;

namespace vexlow {

class VxCheckbox;
class VxCurrencyField;
class VxDateField;
class VxTextField;

// Makes a wizard's controls, each bound to one value of its draft: a control starts with the value,
// writes every change the user makes back and then reports it, so the wizard can refresh its dirty
// state. Object names are the binder's prefix and the value's name.
class FieldBinder {
public:
    using Choices = QList<VxDropdown::Item>;
    // The message shown under a text field on validation, empty when the text is fine.
    using Rule = std::function<QString(const QString&)>;

    Q_DISABLE_COPY_MOVE(FieldBinder)

    // For changes made outside the bound controls.
    void notifyChanged() const { m_changed(); }

protected:
    FieldBinder(QString namePrefix, std::function<void()> changed);
    ~FieldBinder();

    VxTextField* bindText(QString& value, int key, const char* name, Rule rule, const QString& hint);
    VxTextField* bindNumber(QString& value, int key, const char* name, Rule rule);
    // A stored amount with more decimals than can be typed stays as it is, so an edit that leaves it
    // alone saves it unchanged.
    VxCurrencyField* bindCurrency(QString& value, int key, const char* name, Rule rule);
    QPlainTextEdit* bindNotes(QString& value, const char* name, int lines);
    VxDropdown* bindChoice(QString& value, const char* name, const Choices& choices, const QString& fallback);
    VxDateField* bindDate(std::optional<QDate>& value, const char* name, bool clearable);
    VxCheckbox* bindFlag(bool& value, const char* name);
    // Runs the rule of each text field made for `keys`.
    void validate(const QList<int>& keys) const;
    VxTextField* textField(int key) const { return m_fields.value(key); }

private:
    void track(VxTextField* control, QString& value, int key, const char* name, Rule rule);
    QString objectNameOf(const char* name) const;

    QString m_prefix;
    std::function<void()> m_changed;
    QHash<int, VxTextField*> m_fields;
};

// A FieldBinder over one kind of draft: its texts are named by the enum `Text` (draft.text(field)) and
// checked by the form's rule; its other values are reached as members of `Draft`.
template <typename Draft, typename Text> class DraftFieldBinder : public FieldBinder {
public:
    Draft& draft() const { return m_draft; }

    VxTextField* text(Text field, const QString& hint = {}) {
        return bindText(m_draft.text(field), key(field), name(field), rule(field), hint);
    }
    VxTextField* number(Text field) {
        return bindNumber(m_draft.text(field), key(field), name(field), rule(field));
    }
    VxCurrencyField* currency(Text field) {
        return bindCurrency(m_draft.text(field), key(field), name(field), rule(field));
    }
    QPlainTextEdit* notes(Text field, int lines) {
        return bindNotes(m_draft.text(field), name(field), lines);
    }
    // A value the choices lack leaves nothing selected but stays in the draft until the user picks one;
    // a pick that reports no value stores `fallback`.
    VxDropdown* choice(QString Draft::*value, const char* valueName, const Choices& choices,
                       const QString& fallback) {
        return bindChoice(m_draft.*value, valueName, choices, fallback);
    }
    VxDateField* date(std::optional<QDate> Draft::*value, const char* valueName) {
        return bindDate(m_draft.*value, valueName, false);
    }
    // A date the user may leave out: the field can be emptied again.
    VxDateField* optionalDate(std::optional<QDate> Draft::*value, const char* valueName) {
        return bindDate(m_draft.*value, valueName, true);
    }
    VxCheckbox* flag(bool Draft::*value, const char* valueName) {
        return bindFlag(m_draft.*value, valueName);
    }

    // Marks each of `fields` that fails its rule; fields without a control are passed over.
    void validate(const QList<Text>& fields) const {
        QList<int> keys;
        for (Text field : fields)
            keys.append(key(field));
        FieldBinder::validate(keys);
    }
    // The text field made for `field`, or null.
    VxTextField* field(Text field) const { return textField(key(field)); }

protected:
    using TextRule = QString (*)(Text, const QString&);

    // `names` lists the texts' names in the order of `Text`; `textRule` checks each text.
    DraftFieldBinder(Draft& draft, QString namePrefix, std::span<const char* const> names, TextRule textRule,
                     std::function<void()> changed)
        : FieldBinder(std::move(namePrefix), std::move(changed)), m_draft(draft), m_names(names),
          m_rule(textRule) {}

private:
    static int key(Text field) { return static_cast<int>(field); }
    const char* name(Text field) const { return m_names[static_cast<std::size_t>(field)]; }
    Rule rule(Text field) const {
        return [textRule = m_rule, field](const QString& text) { return textRule(field, text); };
    }

    Draft& m_draft;
    std::span<const char* const> m_names;
    TextRule m_rule;
};

} // namespace vexlow
