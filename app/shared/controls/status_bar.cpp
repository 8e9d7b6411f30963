/*
 * A fixed-height strip with a constant product label on the left and a replaceable plain-text
 * label pushed to the right by a stretch. Only the right text can change after construction.
 */
#include "shared/controls/status_bar.h"

#include "shared/controls/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vexlow {

StatusBar::StatusBar(const QString& rightText, QWidget* parent)
    : QWidget(parent), m_right(plainLabel(rightText)) {
    // Lets the style sheet paint this plain widget's background.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kHeight);
    auto* product = plainLabel(QStringLiteral("Vexlow. by Orvane — v1.6.0"));
    product->setObjectName(QStringLiteral("status-product"));
    m_right->setObjectName(QStringLiteral("status-right"));
    m_right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 1, 8, 0);
    layout->addWidget(product);
    layout->addStretch(1);
    layout->addWidget(m_right);
}

void StatusBar::setRightText(const QString& text) {
    m_right->setText(text);
}

QString StatusBar::rightText() const {
    return m_right->text();
}

} // namespace vexlow
