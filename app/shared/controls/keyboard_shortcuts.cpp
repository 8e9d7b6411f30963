/*
 * Defines the app's key sequences, binds them to buttons or input fields as window-wide shortcuts,
 * and lists them with descriptions for a help view. Each binding also appends its keys to the
 * widget's tool tip. Key text uses the platform's native form, so it reads as the system shows it.
 */
#include "shared/controls/keyboard_shortcuts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QShortcut>

namespace vexlow::keyboard_shortcuts {
namespace {

QString keyText(const QKeySequence& keys) {
    return keys.toString(QKeySequence::NativeText);
}

// A window-wide key that Qt only matches while `owner` is visible and enabled.
QShortcut* windowShortcut(QWidget* owner, const QKeySequence& keys) {
    auto* shortcut = new QShortcut(keys, owner);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

QString withKeys(const QString& tip, const QKeySequence& keys) {
    if (tip.isEmpty())
        return keyText(keys);
    const QString suffix = QStringLiteral(" (%1)").arg(keyText(keys));
    // The suffix is added only when the tip does not already end with it, so binding the same keys
    // twice leaves a tip that already ends in those keys, in brackets, unchanged.
    return tip.endsWith(suffix) ? tip : tip + suffix;
}

} // namespace

QKeySequence search() {
    return QKeySequence(Qt::CTRL | Qt::Key_F);
}

QKeySequence addNew() {
    return QKeySequence(Qt::CTRL | Qt::Key_N);
}

QKeySequence save() {
    return QKeySequence(Qt::CTRL | Qt::Key_S);
}

QKeySequence print() {
    return QKeySequence(Qt::CTRL | Qt::Key_P);
}

QKeySequence back() {
    return QKeySequence(Qt::Key_Escape);
}

QKeySequence sidebarEntry(int index) {
    // Index 0 gives Ctrl+1 and index 6 gives Ctrl+7, the range that entries lists.
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + index));
}

void bindButton(QAbstractButton* button, const QKeySequence& keys) {
    QObject::connect(windowShortcut(button, keys), &QShortcut::activated, button, [button] {
        // Checked again when the shortcut fires, so a hidden or disabled button is never clicked.
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
    // The tip starts from the existing tool tip, else the button text, else the accessible name.
    const QString tip = button->toolTip().isEmpty() ? button->text() : button->toolTip();
    button->setToolTip(withKeys(tip.isEmpty() ? button->accessibleName() : tip, keys));
}

void bindFocus(QWidget* field, const QKeySequence& keys) {
    QObject::connect(windowShortcut(field, keys), &QShortcut::activated, field, [field] {
        field->setFocus(Qt::ShortcutFocusReason);
        // A line edit also gets its text selected, so typing replaces what was there.
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
    });
    field->setToolTip(
        withKeys(field->toolTip().isEmpty() ? field->accessibleName() : field->toolTip(), keys));
}

QList<Entry> entries() {
    return {
        {keyText(search()), QStringLiteral("Search the list on show")},
        {keyText(addNew()), QStringLiteral("Add an employee, project, subcontractor or company")},
        {keyText(save()), QStringLiteral("Save")},
        {keyText(print()), QStringLiteral("Generate the report or estimate")},
        {keyText(back()), QStringLiteral("Close a dialog or go back")},
        {QStringLiteral("%1 … %2").arg(keyText(sidebarEntry(0)), keyText(sidebarEntry(6))),
         QStringLiteral("Go to a sidebar entry")},
        {QStringLiteral("↑ ↓ Enter"), QStringLiteral("Move through the sidebar and open an entry")},
    };
}

} // namespace vexlow::keyboard_shortcuts
