#include "features/subcontractors/add_subcontractor_step_review.h"

#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/plain_text.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {

QList<std::pair<QString, QString>> subcontractorReviewRows(const SubcontractorDraft& draft) {
    using Text = SubcontractorText;
    QList<std::pair<QString, QString>> rows;
    rows.append(
        {QStringLiteral("Type"), QString(draft.entityType).replace(QLatin1Char('_'), QLatin1Char(' '))});
    rows.append({QStringLiteral("Name"),
                 draft.isSoleTrader()
                     ? draft.text(Text::FirstName) + QLatin1Char(' ') + draft.text(Text::LastName)
                     : draft.text(Text::BusinessName)});
    if (!draft.text(Text::Trade).isEmpty())
        rows.append({QStringLiteral("Trade"), draft.text(Text::Trade)});
    if (!draft.text(Text::RateAmount).isEmpty())
        rows.append({QStringLiteral("Rate"), QStringLiteral("£") + draft.text(Text::RateAmount) +
                                                 QStringLiteral(" / ") + draft.rateType});
    rows.append({QStringLiteral("VAT registered"),
                 draft.vatRegistered ? QStringLiteral("Yes") : QStringLiteral("No")});
    rows.append({QStringLiteral("Right to work"),
                 draft.rightToWorkVerified ? QStringLiteral("Verified") : QStringLiteral("Not verified")});
    return rows;
}

AddSubcontractorStepReview::AddSubcontractorStepReview(const SubcontractorDraft& draft, QWidget* parent)
    : QWidget(parent), m_draft(draft), m_group(new QVBoxLayout) {
    m_group->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(m_group);
    layout->addStretch();
    refresh();
}

void AddSubcontractorStepReview::refresh() {
    while (QLayoutItem* item = m_group->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QList<QWidget*> rows;
    for (const auto& [label, value] : subcontractorReviewRows(m_draft)) {
        QLabel* text = plainLabel(value);
        text->setObjectName(QStringLiteral("review-value"));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows.append(new FormRow(label, text));
    }
    m_group->addWidget(new FieldGroup(QStringLiteral("Review"), rows));
}

} // namespace vexlow
