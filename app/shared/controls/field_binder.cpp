/*
 * Creates form controls bound by reference to values owned by a draft; each control's change
 * signal writes the new value back, then calls the change callback. Text, number and currency
 * fields are also recorded under an integer key so validate can later run their rules; notes,
 * choices, dates and flags are not recorded. The connections capture the values by reference and
 * the binder as this, so both must outlive the controls.
 */
#include "shared/controls/field_binder.h"

#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_text_field.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace vexlow {

FieldBinder::FieldBinder(QString namePrefix, std::function<void()> changed)
    : m_prefix(std::move(namePrefix)), m_changed(std::move(changed)) {}

FieldBinder::~FieldBinder() = default;

QString FieldBinder::objectNameOf(const char* name) const {
    return m_prefix + QLatin1String(name);
}

// Shared by text, number and currency fields. A second control under the same key replaces the
// first in the table.
void FieldBinder::track(VxTextField* control, QString& value, int key, const char* name, Rule rule) {
    control->setObjectName(objectNameOf(name));
    control->setValidator(std::move(rule));
    // The control is the connection's context, so the write-back ends when the control is
    // destroyed.
    QObject::connect(control, &VxTextField::edited, control, [this, &value](const QString& text) {
        value = text;
        m_changed();
    });
    m_fields.insert(key, control);
}

VxTextField* FieldBinder::bindText(QString& value, int key, const char* name, Rule rule,
                                   const QString& hint) {
    auto* control = new VxTextField(value, hint);
    track(control, value, key, name, std::move(rule));
    return control;
}

VxTextField* FieldBinder::bindNumber(QString& value, int key, const char* name, Rule rule) {
    VxTextField* control = bindText(value, key, name, std::move(rule), {});
    control->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    return control;
}

VxCurrencyField* FieldBinder::bindCurrency(QString& value, int key, const char* name, Rule rule) {
    auto* control = new VxCurrencyField;
    control->setStoredText(value);
    track(control, value, key, name, std::move(rule));
    return control;
}

QPlainTextEdit* FieldBinder::bindNotes(QString& value, const char* name, int lines) {
    auto* control = new QPlainTextEdit(value);
    control->setObjectName(objectNameOf(name));
    control->setTabChangesFocus(true);
    // Makes room for the frame and document margin on both sides plus 4 pixels: with frame 1 and
    // margin 4, frame = 2 * (1 + 4) + 4 = 14, so three lines of 16-pixel spacing give 3 * 16 + 14
    // = 62.
    const int frame = 2 * (control->frameWidth() + int(control->document()->documentMargin())) + 4;
    control->setFixedHeight(lines * control->fontMetrics().lineSpacing() + frame);
    // textChanged fires on each edit, so the value and the change report follow every keystroke.
    QObject::connect(control, &QPlainTextEdit::textChanged, control, [this, control, &value] {
        value = control->toPlainText();
        m_changed();
    });
    return control;
}

VxDropdown* FieldBinder::bindChoice(QString& value, const char* name, const Choices& choices,
                                    const QString& fallback) {
    auto* control = new VxDropdown(choices, value);
    control->setObjectName(objectNameOf(name));
    QObject::connect(control, &VxDropdown::valueChosen, control,
                     [this, &value, fallback](const QVariant& chosen) {
                         const QString picked = chosen.toString();
                         // An empty pick stores fallback; any other pick replaces the value as it
                         // is.
                         value = picked.isEmpty() ? fallback : picked;
                         m_changed();
                     });
    return control;
}

VxDateField* FieldBinder::bindDate(std::optional<QDate>& value, const char* name, bool clearable) {
    auto* control = new VxDateField(value);
    control->setObjectName(objectNameOf(name));
    QObject::connect(control, &VxDateField::dateChosen, control, [this, &value](const QDate& chosen) {
        value = chosen;
        m_changed();
    });
    // A date that cannot be cleared gets no cleared handler, so once set it can only change to
    // another date.
    if (!clearable)
        return control;
    control->setClearable(true);
    QObject::connect(control, &VxDateField::dateCleared, control, [this, &value] {
        value = std::nullopt;
        m_changed();
    });
    return control;
}

VxCheckbox* FieldBinder::bindFlag(bool& value, const char* name) {
    auto* control = new VxCheckbox(value);
    control->setObjectName(objectNameOf(name));
    QObject::connect(control, &VxCheckbox::toggled, control, [this, &value](bool checked) {
        value = checked;
        m_changed();
    });
    return control;
}

void FieldBinder::validate(const QList<int>& keys) const {
    // Keys without a recorded text field are skipped, because textField returns null for them.
    for (int key : keys)
        if (VxTextField* control = textField(key))
            control->validate();
}

} // namespace vexlow
