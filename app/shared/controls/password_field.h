#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vexlow {

class VxTextField;

// A password entry shown as dots, with an eye button that shows or hides this field's own text only.
class PasswordField final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIconSize = 14;

    explicit PasswordField(QWidget* parent = nullptr);

    QString text() const;
    bool isTextHidden() const { return m_hidden; }
    void setTextHidden(bool hidden);
    void toggle();

    QLineEdit* lineEdit() const;
    QToolButton* toggleButton() const { return m_toggle; }

signals:
    void edited();

private:
    VxTextField* m_field;
    QToolButton* m_toggle;
    bool m_hidden = true;
};

} // namespace vexlow
