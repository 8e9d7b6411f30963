/*
 * Turns the wizard draft into the label/value rows the review step lists. Rows come straight from
 * draft values with light formatting. Trade and rate appear only when they have text.
 */
#include "features/subcontractors/add_subcontractor_step_review.h"

namespace vexlow {

QList<std::pair<QString, QString>> subcontractorReviewRows(const SubcontractorDraft& draft) {
    using Text = SubcontractorText;
    QList<std::pair<QString, QString>> rows;
    // The code is copied into a new QString so replace() can run on a const draft. Each underscore
    // becomes a space, so a code "x_y" shows as "x y".
    rows.append(
        {QStringLiteral("Type"), QString(draft.entityType).replace(QLatin1Char('_'), QLatin1Char(' '))});
    // A sole trader shows first and last name joined by a space, so a blank last name leaves a
    // trailing space. Other entity types show the business name.
    rows.append({QStringLiteral("Name"),
                 draft.isSoleTrader()
                     ? draft.text(Text::FirstName) + QLatin1Char(' ') + draft.text(Text::LastName)
                     : draft.text(Text::BusinessName)});
    if (!draft.text(Text::Trade).isEmpty())
        rows.append({QStringLiteral("Trade"), draft.text(Text::Trade)});
    // Reads "£" + amount + " / " + rate type, and the rate type appears as its stored code, not
    // reformatted. For example, an amount "25" gives "£25 / " followed by the code.
    if (!draft.text(Text::RateAmount).isEmpty())
        rows.append({QStringLiteral("Rate"), QStringLiteral("£") + draft.text(Text::RateAmount) +
                                                 QStringLiteral(" / ") + draft.rateType});
    rows.append({QStringLiteral("VAT registered"),
                 draft.vatRegistered ? QStringLiteral("Yes") : QStringLiteral("No")});
    rows.append({QStringLiteral("Right to work"),
                 draft.rightToWorkVerified ? QStringLiteral("Verified") : QStringLiteral("Not verified")});
    return rows;
}

} // namespace vexlow
