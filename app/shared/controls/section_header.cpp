/*
 * A fixed-height horizontal bar: a plain-text title at the left, a stretch, and an optional action
 * widget at the right end.
 */
#include "shared/controls/section_header.h"

#include "shared/controls/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVariant>

namespace vexlow {

SectionHeader::SectionHeader(const QString& title, QWidget* action, QWidget* parent)
    : QWidget(parent), m_title(plainLabel(title)) {
    // This attribute lets a style sheet paint the plain QWidget's background, and the "band"
    // property gives the style sheet something to select it by.
    setAttribute(Qt::WA_StyledBackground);
    setProperty("band", QStringLiteral("navy"));
    m_title->setObjectName(QStringLiteral("section-title"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->addWidget(m_title);
    layout->addStretch();
    if (action)
        layout->addWidget(action);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString SectionHeader::title() const {
    return m_title->text();
}

} // namespace vexlow
