/*
 * Gathers the texts of QLabel descendants at any depth that would show whenever the root is shown.
 */
#include "support/widgets/visible_texts.h"

#include <QLabel>

namespace vexlow::test {

QStringList visibleLabelTexts(const QWidget* root) {
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isVisibleTo(root))
            texts.append(label->text());
    }
    return texts;
}

} // namespace vexlow::test
