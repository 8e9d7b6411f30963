/*
 * Shows an optional date in a read-only line edit that the user fills only through the picker
 * dialog, and empties only through the clear action or a key. setDate keeps the stored date, the
 * shown text and the clear button in step, and the constructor, picker and clear all go through
 * it. The clear action belongs to the field and is moved in and out of the line edit's actions. An
 * event filter on the line edit turns key presses into picker or clear calls.
 */
#include "shared/controls/vx_date_field.h"

#include "shared/controls/date_picker_dialog.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace vexlow {

VxDateField::VxDateField(const std::optional<QDate>& date, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit),
      m_clearAction(new QAction(QIcon(icons::tinted(icons::close(), 16, QColor(AppTheme::kSecondaryText))),
                                QString(), this)) {
    m_edit->setReadOnly(true);
    m_edit->setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
    // Keys reach eventFilter first, which turns them into picker or clear calls.
    m_edit->installEventFilter(this);
    QAction* pickAction = m_edit->addAction(icons::calendar(), QLineEdit::TrailingPosition);
    pickAction->setObjectName(QStringLiteral("date-picker-button"));
    // The text names the icon button to screen readers; the field shows the icon alone.
    pickAction->setText(QStringLiteral("Choose date"));
    pickAction->setToolTip(QStringLiteral("Choose date"));
    connect(pickAction, &QAction::triggered, this, &VxDateField::openPicker);
    m_clearAction->setObjectName(QStringLiteral("date-clear-button"));
    m_clearAction->setText(QStringLiteral("Clear date"));
    m_clearAction->setToolTip(QStringLiteral("Clear date"));
    connect(m_clearAction, &QAction::triggered, this, &VxDateField::clear);
    // Focus given to the field goes to the line edit, where the filter sees the keys.
    setFocusProxy(m_edit);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    setFixedWidth(kWidth);
    setDate(date);
}

void VxDateField::setDate(const std::optional<QDate>& date) {
    // An invalid date is stored as no date, so date() never returns an invalid QDate.
    m_date = date && date->isValid() ? date : std::nullopt;
    m_edit->setText(m_date ? m_date->toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // The button needs both a clearable field and a date, the same pair setClearable checks.
    showClearButton(m_clearable && m_date);
}

void VxDateField::setClearable(bool clearable) {
    m_clearable = clearable;
    // A clearable field is 120 + 22 = 142 pixels wide, leaving space for the clear button beside
    // the calendar button.
    setFixedWidth(clearable ? kWidth + kClearButtonRoom : kWidth);
    showClearButton(m_clearable && m_date);
}

// The line edit keeps room for a hidden action, so the button is added only while there is a date.
void VxDateField::showClearButton(bool shown) {
    // Checking membership first means repeated calls with the same value change nothing.
    const bool present = m_edit->actions().contains(m_clearAction);
    if (shown && !present)
        m_edit->addAction(m_clearAction, QLineEdit::TrailingPosition);
    else if (!shown && present)
        m_edit->removeAction(m_clearAction);
}

void VxDateField::clear() {
    // Delete and Backspace reach here on any field; this guard makes them do nothing on a field
    // that is not clearable or is already empty, and keeps dateCleared from firing.
    if (!m_clearable || !m_date)
        return;
    setDate(std::nullopt);
    emit dateCleared();
}

QString VxDateField::text() const {
    return m_edit->text();
}

void VxDateField::setTall(bool tall) {
    AppTheme::setStyleProperty(m_edit, "tall", tall);
}

void VxDateField::openPicker() {
    const std::optional<QDate> picked = DatePickerDialog::pick(m_date, this);
    // A cancelled dialog returns no value and leaves the date and signals untouched.
    if (!picked)
        return;
    setDate(picked);
    emit dateChosen(*picked);
}

bool VxDateField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_F4:
            openPicker();
            // Returning true consumes the key, so the line edit never sees it.
            return true;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            clear();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vexlow
