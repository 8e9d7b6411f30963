#pragma once

#include <QColor>
#include <QIcon>

namespace vexlow::employee_detail {

// The glyphs of the employee detail screen, drawn in one colour from 24-unit outline paths.
enum class Glyph { Edit, Add, Delete, Inbox, Folder, UploadFile, File, Lock, History, Info };

QIcon glyphIcon(Glyph glyph, const QColor& colour = QColor(0x44, 0x44, 0x44));

} // namespace vexlow::employee_detail
