#pragma once

#include <QString>

namespace vexlow::chart_labels {

// "John Smith" -> "John S."; a one-word name stays as it is.
QString initialName(const QString& name);
// A company under its bar: the first word when it has at most 10 characters, else that word's first 10.
QString companyLabel(const QString& name);
// A project under its bars: the first 12 characters and "…" when longer.
QString projectLabel(const QString& name);
// The dashboard's names: a one-word name whole up to 9 characters, else its first 9; a longer name as
// initialName.
QString dashboardShortName(const QString& name);
// The comparison chart's two lines: the first word, and the second word's initial and "." when there is one.
QString firstWord(const QString& name);
QString secondInitial(const QString& name);

// A label as the charting library is handed it. The library reads every axis, legend and slice label as
// rich text, so a stored name such as "<h1>Big</h1>" would be drawn as a heading: the text is escaped to
// show as typed, a line break ("\n") starts a new line, and `boldFirstLine` sets the first line in bold.
// Every chart's labels pass through here.
QString drawnLabel(const QString& text, bool boldFirstLine = false);

} // namespace vexlow::chart_labels
