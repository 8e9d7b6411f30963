/*
 * Turns an EmployeeDraft into the review step's rows as three sections (personal, employment,
 * overheads), each built by its own helper from draft text fields and typed members. Date of
 * birth, phone, email, pay effective date, regular overtime and apprentice add a row only when
 * set, non-empty or positive; the remaining rows always appear, even when their text is blank.
 */
#include "features/employees/add_employee_step_review.h"

#include "core/models/company.h"
#include "core/models/stored_codes.h"

namespace vexlow {
namespace {

using Text = EmployeeText;

// Year-month-day with zero padding, e.g. 5 March 1990 shows as "1990-03-05".
QString reviewDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Scans companies for a matching id; when companyId is unset or no company matches, an em dash is
// returned so the row is never blank.
QString companyLabel(const std::optional<qint64>& companyId, const QList<Company>& companies) {
    for (const Company& company : companies)
        if (companyId && company.id == companyId)
            return company.displayName();
    return QStringLiteral("—");
}

ReviewSection personalSection(const EmployeeDraft& draft) {
    ReviewSection section{QStringLiteral("Review — Personal"), {}};
    section.rows.append({QStringLiteral("Name"),
                         draft.text(Text::FirstName) + QLatin1Char(' ') + draft.text(Text::LastName)});
    if (draft.dateOfBirth)
        section.rows.append({QStringLiteral("Date of birth"), reviewDate(*draft.dateOfBirth)});
    if (!draft.text(Text::Phone).isEmpty())
        section.rows.append({QStringLiteral("Phone"), draft.text(Text::Phone)});
    if (!draft.text(Text::Email).isEmpty())
        section.rows.append({QStringLiteral("Email"), draft.text(Text::Email)});
    return section;
}

ReviewSection employmentSection(const EmployeeDraft& draft, const QList<Company>& companies) {
    ReviewSection section{QStringLiteral("Review — Employment"), {}};
    auto& rows = section.rows;
    rows.append({QStringLiteral("Company"), companyLabel(draft.companyId, companies)});
    rows.append({QStringLiteral("Job title"), draft.text(Text::JobTitle)});
    // An empty or unparsable pay rate counts as 0 and shows "£0.00 / " plus the pay type; a rate
    // entered as 12.5 shows "£12.50 / " plus payType.
    const double rate = parseEnteredNumber(draft.text(Text::PayRate)).value_or(0);
    rows.append({QStringLiteral("Pay"), QStringLiteral("£") + QString::number(rate, 'f', 2) +
                                            QStringLiteral(" / ") + draft.payType});
    if (draft.payEffectiveFrom)
        rows.append({QStringLiteral("Pay effective from"), reviewDate(*draft.payEffectiveFrom)});
    rows.append({QStringLiteral("Hours/week"), draft.text(Text::HoursPerWeek)});
    // The overtime row appears only when the parsed hours exceed zero; text that fails to parse
    // counts as 0 and so hides the row.
    if (parseEnteredNumber(draft.text(Text::RegularOvertimeHours)).value_or(0) > 0)
        rows.append({QStringLiteral("Regular overtime"), draft.text(Text::RegularOvertimeHours) +
                                                             QStringLiteral(" hrs/week @ ") +
                                                             draft.overtimeMultiplier + QLatin1Char('x')});
    // The holiday row always shows the entitlement text, labelled "fixed" for the fixed-days code
    // and "12.07%" for any other method.
    const bool fixedDays = draft.holidayCalcMethod == codes::kHolidayFixedDays;
    rows.append({QStringLiteral("Holiday"),
                 draft.text(Text::HolidayEntitlement) + QStringLiteral(" days (") +
                     (fixedDays ? QStringLiteral("fixed") : QStringLiteral("12.07%")) + QLatin1Char(')')});
    rows.append({QStringLiteral("Pension"), draft.text(Text::EmployerPension) + QStringLiteral("% (") +
                                                draft.pensionBasis + QLatin1Char(')')});
    if (draft.apprentice)
        rows.append({QStringLiteral("Apprentice"), QStringLiteral("Yes — age and earnings limits apply")});
    return section;
}

ReviewSection overheadsSection(const EmployeeDraft& draft) {
    ReviewSection section{QStringLiteral("Review — Overheads (Annual)"), {}};
    const std::pair<const char*, Text> overheads[] = {{"Uniform / PPE", Text::UniformPpe},
                                                      {"Training", Text::Training},
                                                      {"Tools", Text::Tools},
                                                      {"Travel", Text::Travel},
                                                      {"Other", Text::OtherOverhead}};
    // Each overhead row puts "£" before the raw entered text rather than a reformatted number, so
    // amounts appear exactly as typed.
    for (const auto& [label, field] : overheads)
        section.rows.append({QString::fromUtf8(label), QStringLiteral("£") + draft.text(field)});
    return section;
}

} // namespace

// Sections come back in step order: personal, employment, overheads.
QList<ReviewSection> reviewSections(const EmployeeDraft& draft, const QList<Company>& companies) {
    return {personalSection(draft), employmentSection(draft, companies), overheadsSection(draft)};
}

} // namespace vexlow
