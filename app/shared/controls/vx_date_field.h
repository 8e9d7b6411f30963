#pragma once

#include <QDate>
#include <QWidget>
#include <optional>

class QAction;
class QLineEdit;

namespace vexlow {

// Read-only date display ("dd/MM/yyyy") with a calendar button; dates are picked, never typed.
// From the keyboard, Enter, Space or F4 opens the picker. A clearable field (for dates that may be left
// out) also offers a clear button, and Delete or Backspace empties it.
class VxDateField final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 120;
    static constexpr int kClearButtonRoom = 22;

    explicit VxDateField(const std::optional<QDate>& date = std::nullopt, QWidget* parent = nullptr);

    std::optional<QDate> date() const { return m_date; }
    void setDate(const std::optional<QDate>& date);
    QString text() const;
    void setTall(bool tall);
    void setClearable(bool clearable);

    // Opens the picker at the current date or today; a picked date is shown and reported.
    void openPicker();

signals:
    void dateChosen(const QDate& date);
    void dateCleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clear();
    void showClearButton(bool shown);

    QLineEdit* m_edit;
    QAction* m_clearAction;
    std::optional<QDate> m_date;
    bool m_clearable = false;
};

} // namespace vexlow
