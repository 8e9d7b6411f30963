#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace vexlow {

// Dense single-border form field with an optional input filter and a validator whose message appears
// under the field when the form is validated.
class VxTextField : public QWidget {
    Q_OBJECT

public:
    // Returns the message to show, or an empty string when the text is valid.
    using Validator = std::function<QString(const QString&)>;
    // Returns the part of the text the field keeps.
    using InputFilter = std::function<QString(const QString&)>;

    explicit VxTextField(const QString& text = {}, const QString& hint = {}, QWidget* parent = nullptr);

    QString text() const;
    // The input filter applies here as it does to typing and pasting.
    void setText(const QString& text);
    void setHint(const QString& hint);
    void setReadOnly(bool readOnly);
    void setHiddenText(bool hidden);
    void setTall(bool tall);
    void setFieldWidth(int width);
    void setKeyboardHints(Qt::InputMethodHints hints);
    void setInputFilter(InputFilter filter);
    void setValidator(Validator validator);

    // Runs the validator, shows or clears its message and marks the border; true when valid.
    bool validate();
    QString errorText() const;

    QLineEdit* lineEdit() const { return m_edit; }

signals:
    // The user changed the text (typing, pasting, cutting); not emitted by setText.
    void edited(const QString& text);

private:
    void showError(const QString& message);

    QLineEdit* m_edit;
    QLabel* m_error;
    InputFilter m_filter;
    Validator m_validator;
};

} // namespace vexlow
