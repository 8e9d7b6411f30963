/*
 * Builds the Engagement step from fields the binder creates: trade, rate type, rate amount, pay
 * period and VAT rate. It holds the form read-only and keeps only the VAT rate field. refresh()
 * copies that field back from the draft and sets whether it can be edited. That way the field
 * follows changes made outside this step, such as the form's VAT rate moving with VAT
 * registration.
 */
#include "features/subcontractors/add_subcontractor_step_engagement.h"

#include "features/subcontractors/add_subcontractor_fields.h"
#include "features/subcontractors/add_subcontractor_form.h"
#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/vx_currency_field.h"

#include <QVBoxLayout>

namespace vexlow {

AddSubcontractorStepEngagement::AddSubcontractorStepEngagement(SubcontractorBinder& binder,
                                                               const AddSubcontractorForm& form,
                                                               QWidget* parent)
    : QWidget(parent), m_form(form), m_vatRate(binder.text(SubcontractorText::VatRate)) {
    using Text = SubcontractorText;
    m_vatRate->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    // The third FormRow argument is given only for the rate amount row. Each choice stores a code,
    // with the hourly and weekly codes passed as the last argument.
    auto* group = new FieldGroup(
        QStringLiteral("Engagement Details"),
        {new FormRow(QStringLiteral("Trade / skill"), binder.text(Text::Trade)),
         new FormRow(QStringLiteral("Rate type"),
                     binder.choice(&SubcontractorDraft::rateType, "rate_type",
                                   {{QString(codes::kRateHourly), QStringLiteral("Hourly")},
                                    {QString(codes::kRateDayRate), QStringLiteral("Day rate")},
                                    {QString(codes::kRateFixed), QStringLiteral("Fixed price")}},
                                   codes::kRateHourly)),
         new FormRow(QStringLiteral("Rate amount (£)"), binder.currency(Text::RateAmount), true),
         new FormRow(QStringLiteral("Pay period"),
                     binder.choice(&SubcontractorDraft::payPeriod, "pay_period",
                                   {{QString(codes::kPeriodWeekly), QStringLiteral("Weekly")},
                                    {QString(codes::kPeriodFortnightly), QStringLiteral("Fortnightly")},
                                    {QString(codes::kPeriodMonthly), QStringLiteral("Monthly")},
                                    {QString(codes::kPeriodPerJob), QStringLiteral("Per job")}},
                                   codes::kPeriodWeekly)),
         new FormRow(QStringLiteral("VAT rate (%)"), m_vatRate)});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(group);
    layout->addStretch();
    // Sets the VAT field's first text and editability from the draft before the step is first
    // shown.
    refresh();
}

// setText replaces whatever is in the field with the draft's value. A rate typed here is only kept
// if it has already reached the draft. The field turns read-only whenever vatRegistered is false.
void AddSubcontractorStepEngagement::refresh() {
    m_vatRate->setText(m_form.draft().text(SubcontractorText::VatRate));
    m_vatRate->setReadOnly(!m_form.draft().vatRegistered);
}

} // namespace vexlow
