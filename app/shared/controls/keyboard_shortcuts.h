#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

namespace vexlow {

// The keys every screen shares, and the one place that ties them to a screen's own controls. A binding
// lives on the control it drives and only acts while that control is shown, so a screen hidden under a
// page, or a tab not on show, never answers the keys.
namespace keyboard_shortcuts {

QKeySequence search();                // Ctrl+F: into the list's search field
QKeySequence addNew();                // Ctrl+N: the screen's "add" action
QKeySequence save();                  // Ctrl+S
QKeySequence print();                 // Ctrl+P: generate the report or estimate on show
QKeySequence back();                  // Escape: leave a sub-page like its back button
QKeySequence sidebarEntry(int index); // Ctrl+1 ... Ctrl+9

// Presses `button` on `keys` while it is shown and enabled, and names the keys in its tooltip.
void bindButton(QAbstractButton* button, const QKeySequence& keys);
// Puts the cursor in `field` (and selects what it holds) on `keys` while it is shown.
void bindFocus(QWidget* field, const QKeySequence& keys);

struct Entry {
    QString keys;
    QString action;
};
// What the About tab lists, in the keys' own platform spelling.
QList<Entry> entries();

} // namespace keyboard_shortcuts
} // namespace vexlow
