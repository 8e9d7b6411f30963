/*
 * Selects all, presses Delete, then types each character, so keystroke signals fire as for a user.
 */
#include "support/widgets/typing.h"

#include <QLineEdit>
#include <QTest>

namespace vexlow::test {

void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace vexlow::test
