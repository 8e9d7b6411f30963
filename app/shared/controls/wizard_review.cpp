/*
 * Renders a wizard's review step by calling the sections callback and turning each ReviewSection
 * into a FieldGroup of FormRows, in the order they are returned. Each refresh() throws away the
 * previous groups, so the page shows only the latest answer of the callback.
 */
#include "shared/controls/wizard_review.h"

#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/plain_text.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

QWidget* sectionGroup(const ReviewSection& section) {
    QList<QWidget*> rows;
    for (const auto& [label, value] : section.rows) {
        auto* text = plainLabel(value);
        text->setObjectName(QStringLiteral("review-value"));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows.append(new FormRow(label, text));
    }
    return new FieldGroup(section.title, rows);
}

} // namespace

WizardReview::WizardReview(Sections sections, QWidget* parent)
    : QWidget(parent), m_sections(std::move(sections)), m_groups(new QVBoxLayout) {
    m_groups->setContentsMargins(0, 0, 0, 0);
    m_groups->setSpacing(12);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(m_groups);
    layout->addStretch();
    // The callback runs already here, so it must be callable while the screen is being built.
    refresh();
}

void WizardReview::refresh() {
    // Deleting the layout item alone would leave the old group alive as a child widget, so the
    // widget is deleted as well.
    while (QLayoutItem* item = m_groups->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ReviewSection& section : m_sections())
        m_groups->addWidget(sectionGroup(section));
}

} // namespace vexlow
