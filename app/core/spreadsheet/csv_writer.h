#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace vexlow {

// CSV text as spreadsheets read it back: UTF-8 with a byte-order mark (so "£" survives a spreadsheet on
// Windows), comma separated, CR LF between lines, a field quoted when it holds a comma, a quote or a line
// break. A text that would start a formula ("=", "+", "-", "@", a tab or a carriage return at its start)
// gets an apostrophe in front unless it is a plain number, so opening the file never runs anything.
QByteArray csvDocument(const QList<QStringList>& lines);

// One text field of such a file: made inert when it would start a formula, then quoted when it needs quotes.
QString csvField(const QString& text);

} // namespace vexlow
