#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace vexlow {

class AppState;

// One "•" per character of `value`.
QString maskedText(const QString& value);

// A sensitive value shown in monospace or as dots, with an eye button to reveal or hide it. It follows
// the application's masking setting: whenever that setting changes, a value revealed or hidden by hand
// goes back to what the setting says.
class MaskedField final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIconSize = 14;

    MaskedField(const QString& value, AppState& state, QWidget* parent = nullptr);

    void setValue(const QString& value);
    QString value() const { return m_value; }
    bool isMasked() const { return m_masked; }
    QString displayedText() const;
    void toggle();

private:
    void followSetting();
    void refresh();

    AppState& m_state;
    QString m_value;
    bool m_lastSetting;
    bool m_masked;
    QLabel* m_text;
    QToolButton* m_toggle;
};

} // namespace vexlow
