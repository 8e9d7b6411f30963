#include "shared/controls/plain_text.h"

#include <QLabel>
#include <QTextDocument>

namespace vexlow {

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString plainToolTip(const QString& text) {
    // A tooltip is rich exactly when it looks rich, so only such text needs turning into escaped markup.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}

} // namespace vexlow
