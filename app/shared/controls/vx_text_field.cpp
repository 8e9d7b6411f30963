/*
 * Wraps a line edit with an error label below it. An input filter, once set, is installed as a
 * validator on the line edit so that typed and pasted text is rewritten, and setText applies the
 * same filter directly. A separate validator function runs only when validate is called. Its
 * message is shown in the label and marks the edit with an error style property.
 */
#include "shared/controls/vx_text_field.h"

#include "shared/controls/plain_text.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

namespace vexlow {
namespace {

// Line edits let a validator rewrite the text, so every edit (typing, pasting, cutting) is filtered
// the same way before it is shown.
class FilterValidator final : public QValidator {
public:
    FilterValidator(VxTextField::InputFilter filter, QObject* parent)
        : QValidator(parent), m_filter(std::move(filter)) {}

    State validate(QString& input, int& position) const override {
        const QString kept = m_filter(input);
        if (kept != input) {
            input = kept;
            // The cursor is clamped to the shortened text, e.g. position 6 in a kept text of 5
            // characters becomes 5.
            position = qMin(position, int(kept.size()));
        }
        // Always Acceptable: the rewritten text is the accepted one, so no input is refused
        // outright.
        return Acceptable;
    }

private:
    VxTextField::InputFilter m_filter;
};

} // namespace

VxTextField::VxTextField(const QString& text, const QString& hint, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(text)), m_error(plainLabel()) {
    m_edit->setPlaceholderText(hint);
    // Read by assistive technology when no label names the field (a search box); a FormRow's label wins.
    m_edit->setAccessibleName(hint);
    m_error->setObjectName(QStringLiteral("field-error"));
    m_error->setWordWrap(true);
    m_error->hide();
    setFocusProxy(m_edit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_error);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // textEdited fires only for user edits, so setText never emits edited.
    connect(m_edit, &QLineEdit::textEdited, this, &VxTextField::edited);
}

QString VxTextField::text() const {
    return m_edit->text();
}

void VxTextField::setText(const QString& text) {
    m_edit->setText(m_filter ? m_filter(text) : text);
}

void VxTextField::setHint(const QString& hint) {
    m_edit->setPlaceholderText(hint);
}

void VxTextField::setReadOnly(bool readOnly) {
    m_edit->setReadOnly(readOnly);
}

void VxTextField::setHiddenText(bool hidden) {
    m_edit->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
}

void VxTextField::setTall(bool tall) {
    AppTheme::setStyleProperty(m_edit, "tall", tall);
}

void VxTextField::setFieldWidth(int width) {
    setFixedWidth(width);
}

void VxTextField::setKeyboardHints(Qt::InputMethodHints hints) {
    m_edit->setInputMethodHints(hints);
}

void VxTextField::setInputFilter(InputFilter filter) {
    m_filter = std::move(filter);
    // The previous validator is freed before a new one is installed; a null filter leaves the edit
    // without a validator.
    delete m_edit->validator();
    m_edit->setValidator(m_filter ? new FilterValidator(m_filter, m_edit) : nullptr);
    // Re-filters the text already in the field, since the validator acts only on later edits.
    if (m_filter)
        setText(text());
}

void VxTextField::setValidator(Validator validator) {
    m_validator = std::move(validator);
}

bool VxTextField::validate() {
    showError(m_validator ? m_validator(text()) : QString());
    // The label's visibility is the result: showError hides it for an empty message, so a field
    // without a validator counts as valid.
    return m_error->isHidden();
}

QString VxTextField::errorText() const {
    return m_error->isHidden() ? QString() : m_error->text();
}

void VxTextField::showError(const QString& message) {
    m_error->setText(message);
    // An empty message both hides the label and clears the error style.
    m_error->setVisible(!message.isEmpty());
    AppTheme::setStyleProperty(m_edit, "error", !message.isEmpty());
}

} // namespace vexlow
