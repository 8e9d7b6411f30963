/*
 * Builds the read-only Business Details tab for a saved subcontractor. It stacks four groups
 * inside a vertical scroll page: business details, primary contact, secondary contact, and address
 * and contact. The helpers skip values that are absent or only whitespace. The AppState is used
 * only to build the masked NI number field.
 */
#include "features/subcontractors/subcontractor_business_tab.h"

#include "shared/controls/detail_row.h"
#include "shared/controls/field_group.h"
#include "shared/controls/masked_field.h"
#include "shared/controls/scroll_page.h"

#include <QStringList>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Absent, empty and whitespace-only values all count as blank; for example, "  " is blank.
bool isBlank(const std::optional<QString>& text) {
    return !text || text->trimmed().isEmpty();
}

// The test trims, but the row shows the value untrimmed, as stored.
void addIfPresent(QList<QWidget*>& rows, const QString& label, const std::optional<QString>& value) {
    if (!isBlank(value))
        rows.append(new DetailRow(label, *value));
}

QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The type row is always present, with underscores in the entity code shown as spaces. Every other
// row depends on its value.
FieldGroup* businessDetails(const Subcontractor& s, AppState& state) {
    QList<QWidget*> rows{new DetailRow(QStringLiteral("Type"),
                                       QString(s.entityType).replace(QLatin1Char('_'), QLatin1Char(' ')))};
    addIfPresent(rows, QStringLiteral("Business name"), s.businessName);
    // Needs a first name; a last name on its own gives no row. A missing last name leaves a
    // trailing space, as in "A ".
    if (!isBlank(s.firstName))
        rows.append(new DetailRow(QStringLiteral("Contact name"),
                                  *s.firstName + QLatin1Char(' ') + s.lastName.value_or(QString())));
    addIfPresent(rows, QStringLiteral("Company reg no."), s.companyRegistrationNumber);
    addIfPresent(rows, QStringLiteral("VAT number"), s.vatNumber);
    rows.append(new DetailRow(QStringLiteral("VAT registered"), yesNo(s.vatRegistered)));
    addIfPresent(rows, QStringLiteral("UTR number"), s.utrNumber);
    if (!isBlank(s.niNumber)) {
        // The NI number is shown through MaskedField with the app state, not as plain text. The
        // fixed object name lets it be found by that name.
        auto* masked = new MaskedField(*s.niNumber, state);
        masked->setObjectName(QStringLiteral("ni-number"));
        rows.append(new DetailRow(QStringLiteral("NI number"), masked));
    }
    return new FieldGroup(QStringLiteral("Business Details"), rows);
}

// A contact group, only when the contact has a name.
FieldGroup* contact(const QString& title, const std::optional<QString>& name,
                    const std::optional<QString>& role, const std::optional<QString>& phone,
                    const std::optional<QString>& email) {
    // With a blank name the group is still returned, but with no rows. Role, phone and email are
    // dropped even when they are set.
    QList<QWidget*> rows;
    if (!isBlank(name)) {
        rows.append(new DetailRow(QStringLiteral("Name"), *name));
        addIfPresent(rows, QStringLiteral("Role"), role);
        addIfPresent(rows, QStringLiteral("Phone"), phone);
        addIfPresent(rows, QStringLiteral("Email"), email);
    }
    return new FieldGroup(title, rows);
}

// Shown even without any detail, so the user sees that none is on record.
FieldGroup* addressAndContact(const Subcontractor& s) {
    QStringList parts;
    for (const std::optional<QString>& part : {s.addressLine1, s.addressLine2, s.town, s.county, s.postcode})
        if (!isBlank(part))
            parts.append(*part);
    QList<QWidget*> rows;
    if (!parts.isEmpty())
        rows.append(new DetailRow(QStringLiteral("Address"), parts.join(QStringLiteral(", "))));
    addIfPresent(rows, QStringLiteral("Phone"), s.phone);
    addIfPresent(rows, QStringLiteral("Email"), s.email);
    // An empty placeholder widget stands in when there are no rows at all.
    if (rows.isEmpty())
        rows.append(new QWidget);
    return new FieldGroup(QStringLiteral("Address & Contact"), rows);
}

} // namespace

SubcontractorBusinessTab::SubcontractorBusinessTab(const Subcontractor& s, AppState& state, QWidget* parent)
    : QWidget(parent) {
    // The groups live in a separate content widget so the scroll page can scroll them. The outer
    // layout has zero margins so the scroll page fills the tab, and the 16-pixel margins sit
    // inside the scrolled area.
    auto* content = new QWidget;
    auto* groups = new QVBoxLayout(content);
    groups->setContentsMargins(16, 16, 16, 16);
    groups->setSpacing(12);
    groups->addWidget(businessDetails(s, state));
    groups->addWidget(contact(QStringLiteral("Primary Contact"), s.primaryContactName, s.primaryContactRole,
                              s.primaryContactPhone, s.primaryContactEmail));
    groups->addWidget(contact(QStringLiteral("Secondary Contact"), s.secondaryContactName,
                              s.secondaryContactRole, s.secondaryContactPhone, s.secondaryContactEmail));
    groups->addWidget(addressAndContact(s));
    // The stretch keeps the groups packed at the top when they are shorter than the page.
    groups->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(verticalScrollPage(content));
}

} // namespace vexlow
