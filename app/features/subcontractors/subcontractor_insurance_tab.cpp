/*
 * Builds the Insurance tab for one subcontractor as field groups stacked in a scroll page: public
 * liability, professional indemnity, other insurance and right to work. policyOf gathers a
 * policy's provider, cover and expiry, and looks up whether that expiry's stored column is listed
 * in the subcontractor's unreadable set. addPolicyRows turns such a Policy into detail rows. The
 * `now` given to the constructor is the one reference time used for every insurance status in the
 * tab.
 */
#include "features/subcontractors/subcontractor_insurance_tab.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/field_group.h"
#include "shared/controls/insurance_indicator.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/scroll_page.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// The displayable facts of one insurance policy, gathered before any widget is built.
struct Policy {
    std::optional<QString> provider;
    std::optional<double> amount;
    std::optional<QDateTime> expiry;
    bool expiryUnreadable = false; // a stored expiry that is not a date
};

// expiryColumn must spell the same key that appears in s.unreadable, e.g.
// "public_liability_expiry"; a mismatch leaves the flag false and the row reads "Not recorded".
Policy policyOf(const Subcontractor& s, const std::optional<QString>& provider,
                const std::optional<double>& amount, const std::optional<QDateTime>& expiry,
                const char* expiryColumn) {
    return {provider, amount, expiry, s.unreadable.contains(QLatin1String(expiryColumn))};
}

// Keeps the detail-value object name but forces a grey colour through an inline style sheet.
QLabel* greyValue(const QString& text) {
    QLabel* label = plainLabel(text);
    label->setObjectName(QStringLiteral("detail-value"));
    label->setStyleSheet(QStringLiteral("color: #888888;"));
    return label;
}

// The date and the status indicator sit side by side; the trailing stretch keeps both
// left-aligned.
QWidget* expiryValue(const QDateTime& expiry, InsuranceStatus status) {
    auto* value = new QWidget;
    auto* row = new QHBoxLayout(value);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QLabel* date = plainLabel(formatDisplayDate(expiry.date()));
    date->setObjectName(QStringLiteral("detail-value"));
    row->addWidget(date);
    row->addWidget(new InsuranceIndicator(status));
    row->addStretch(1);
    return value;
}

// Provider and cover when known, then the expiry with its status, "Unreadable date" for a stored expiry
// that is not a date, or "Not recorded" without one.
void addPolicyRows(QList<QWidget*>& rows, const Policy& policy, const QDateTime& now) {
    // A provider of only spaces is treated as absent.
    if (policy.provider && !policy.provider->trimmed().isEmpty())
        rows.append(new DetailRow(QStringLiteral("Provider"), *policy.provider));
    if (policy.amount)
        rows.append(new DetailRow(QStringLiteral("Cover amount"), formatMoney(*policy.amount)));
    // A readable expiry wins; the unreadable flag is consulted only when there is no expiry value.
    if (policy.expiry) {
        rows.append(new DetailRow(QStringLiteral("Expiry"),
                                  expiryValue(*policy.expiry, insuranceStatusOf(policy.expiry, now))));
        return;
    }
    if (policy.expiryUnreadable) {
        rows.append(new DetailRow(QStringLiteral("Expiry"), greyValue(QStringLiteral("Unreadable date"))));
        return;
    }
    // With neither an expiry nor an unreadable one, the row is labelled "Status" instead of
    // "Expiry".
    rows.append(new DetailRow(QStringLiteral("Status"), greyValue(QStringLiteral("Not recorded"))));
}

FieldGroup* policyGroup(const QString& title, const Policy& policy, const QDateTime& now) {
    QList<QWidget*> rows;
    addPolicyRows(rows, policy, now);
    return new FieldGroup(title, rows);
}

// Other insurance has no provider, so policyOf gets nullopt for it; the notes row, when present,
// comes before the policy rows.
FieldGroup* otherInsurance(const Subcontractor& s, const QDateTime& now) {
    QList<QWidget*> rows;
    if (s.otherInsuranceNotes && !s.otherInsuranceNotes->trimmed().isEmpty())
        rows.append(new DetailRow(QStringLiteral("Notes"), *s.otherInsuranceNotes));
    addPolicyRows(
        rows,
        policyOf(s, std::nullopt, s.otherInsuranceAmount, s.otherInsuranceExpiry, "other_insurance_expiry"),
        now);
    return new FieldGroup(QStringLiteral("Other Insurance"), rows);
}

FieldGroup* rightToWork(const Subcontractor& s) {
    // The Verified row is always shown; the date row only when a date is stored.
    QList<QWidget*> rows{new DetailRow(QStringLiteral("Verified"),
                                       s.rightToWorkVerified ? QStringLiteral("Yes") : QStringLiteral("No"))};
    if (s.rightToWorkDate)
        rows.append(
            new DetailRow(QStringLiteral("Date verified"), formatDisplayDate(s.rightToWorkDate->date())));
    return new FieldGroup(QStringLiteral("Right to Work"), rows);
}

} // namespace

SubcontractorInsuranceTab::SubcontractorInsuranceTab(const Subcontractor& s, const QDateTime& now,
                                                     QWidget* parent)
    : QWidget(parent) {
    auto* content = new QWidget;
    auto* groups = new QVBoxLayout(content);
    groups->setContentsMargins(16, 16, 16, 16);
    groups->setSpacing(12);
    groups->addWidget(policyGroup(QStringLiteral("Public Liability"),
                                  policyOf(s, s.publicLiabilityProvider, s.publicLiabilityAmount,
                                           s.publicLiabilityExpiry, "public_liability_expiry"),
                                  now));
    groups->addWidget(policyGroup(QStringLiteral("Professional Indemnity"),
                                  policyOf(s, s.professionalIndemnityProvider, s.professionalIndemnityAmount,
                                           s.professionalIndemnityExpiry, "professional_indemnity_expiry"),
                                  now));
    groups->addWidget(otherInsurance(s, now));
    groups->addWidget(rightToWork(s));
    groups->addStretch(1);

    // The outer layout has no margins; the 16-pixel margins belong to the content inside the
    // scroll page.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(verticalScrollPage(content));
}

} // namespace vexlow
