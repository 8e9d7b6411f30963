/*
 * Lays out a title header above a framed column of the given rows. An empty row list gives a
 * hidden widget with ignored size policy and zero size hints, so layouts leave no gap for it.
 */
#include "shared/controls/field_group.h"

#include "shared/controls/section_header.h"

#include <QFrame>
#include <QVBoxLayout>

namespace vexlow {

FieldGroup::FieldGroup(const QString& title, const QList<QWidget*>& rows, QWidget* parent)
    : QWidget(parent), m_empty(rows.isEmpty()) {
    // Returns before building any children, so an empty group never shows its title.
    if (m_empty) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        hide();
        return;
    }
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("field-group-box"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(8, 8, 8, 8);
    boxLayout->setSpacing(6);
    for (QWidget* row : rows)
        boxLayout->addWidget(row);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new SectionHeader(title));
    layout->addWidget(box);
}

QSize FieldGroup::sizeHint() const {
    return m_empty ? QSize(0, 0) : QWidget::sizeHint();
}

QSize FieldGroup::minimumSizeHint() const {
    return m_empty ? QSize(0, 0) : QWidget::minimumSizeHint();
}

} // namespace vexlow
