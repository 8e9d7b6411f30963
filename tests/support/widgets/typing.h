#pragma once

#include <QString>

class QLineEdit;

namespace vexlow::test {

// Replaces what `edit` holds by typing `text` key by key, as a user would after selecting it all.
void retype(QLineEdit* edit, const QString& text);

} // namespace vexlow::test
