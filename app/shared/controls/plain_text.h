#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vexlow {

// Names, notes, addresses and every other stored or imported text (bundles come from other people) are
// shown exactly as typed. Qt reads text that looks like markup as rich text, so a label showing such text
// is made plain, and a tooltip carrying it is escaped.

// A label that never interprets its text as markup.
QLabel* plainLabel(const QString& text = {}, QWidget* parent = nullptr);

// `text` as a tooltip shows it literally; ordinary text comes back unchanged.
QString plainToolTip(const QString& text);

} // namespace vexlow
