/*
 * Turns the wizard's draft into database rows inside one immediate transaction. The subcontractor
 * record is built by laying trimmed draft values over the record being edited, then updated or
 * inserted. The company engagement is then either corrected in place, or retired and replaced by a
 * new current link. Each path writes an audit row before it commits, and an exception at any step
 * leaves the transaction uncommitted. enteredRate and enteredVatRate turn the rate texts into
 * numbers and read unparsable text as 0.
 */
#include "features/subcontractors/add_subcontractor_queries.h"

#include "core/database/audit_writer.h"
#include "core/database/record_writer.h"
#include "core/employment/employee_save_service.h"
#include "core/errors.h"
#include "core/models/row_reader.h"

namespace vexlow::add_subcontractor_queries {
namespace {

using Text = SubcontractorText;

const QString kSubcontractors = QStringLiteral("subcontractors");
const QString kLinks = QStringLiteral("subcontractor_company_links");
const QString kEntity = QStringLiteral("subcontractor");

// Blank or whitespace-only text is stored as null rather than as an empty string; "  Leeds " is
// stored as "Leeds".
std::optional<QString> trimmedOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// A chosen date is stored as the start of that day in local time.
std::optional<QDateTime> midnightOf(const std::optional<QDate>& date) {
    return date ? std::optional<QDateTime>(date->startOfDay()) : std::nullopt;
}

Subcontractor subcontractorFrom(const SubcontractorDraft& draft,
                                const std::optional<Subcontractor>& editing) {
    // Columns the wizard does not show (second address line, county, secondary contact, other
    // insurance), which a bundle may have brought, survive an edit.
    Subcontractor record = editing.value_or(Subcontractor{});
    // Every field the wizard shows is overwritten, so clearing one in the wizard nulls its column.
    const auto text = [&draft](Text field) { return trimmedOrNull(draft.text(field)); };
    record.entityType = draft.entityType;
    record.firstName = text(Text::FirstName);
    record.lastName = text(Text::LastName);
    record.businessName = text(Text::BusinessName);
    record.companyRegistrationNumber = text(Text::CompanyRegistrationNumber);
    record.vatNumber = text(Text::VatNumber);
    record.utrNumber = text(Text::UtrNumber);
    record.niNumber = text(Text::NiNumber);
    record.primaryContactName = text(Text::PrimaryContactName);
    record.primaryContactRole = text(Text::PrimaryContactRole);
    record.primaryContactPhone = text(Text::PrimaryContactPhone);
    record.primaryContactEmail = text(Text::PrimaryContactEmail);
    record.addressLine1 = text(Text::AddressLine1);
    record.town = text(Text::Town);
    record.postcode = text(Text::Postcode);
    record.phone = text(Text::Phone);
    record.email = text(Text::Email);
    record.publicLiabilityProvider = text(Text::PublicLiabilityProvider);
    // An amount whose text does not parse is stored as null rather than 0.
    record.publicLiabilityAmount = parseEnteredNumber(draft.text(Text::PublicLiabilityAmount));
    record.publicLiabilityExpiry = midnightOf(draft.publicLiabilityExpiry);
    record.professionalIndemnityProvider = text(Text::ProfessionalIndemnityProvider);
    record.professionalIndemnityAmount = parseEnteredNumber(draft.text(Text::ProfessionalIndemnityAmount));
    record.professionalIndemnityExpiry = midnightOf(draft.professionalIndemnityExpiry);
    record.vatRegistered = draft.vatRegistered;
    record.rightToWorkVerified = draft.rightToWorkVerified;
    record.rightToWorkDate = midnightOf(draft.rightToWorkDate);
    return record;
}

void writeAuditRow(SqliteConnection& connection, const QString& action, qint64 subcontractorId,
                   qint64 companyId) {
    writeAudit(connection, {action, kEntity, subcontractorId, companyId, std::nullopt});
}

} // namespace

double enteredRate(const SubcontractorDraft& draft) {
    // Text that does not parse, such as "abc", gives 0.
    return parseEnteredNumber(draft.text(Text::RateAmount)).value_or(0);
}

double enteredVatRate(const SubcontractorDraft& draft) {
    // An unregistered subcontractor always gives 0, whatever the VAT text holds.
    return draft.vatRegistered ? parseEnteredNumber(draft.text(Text::VatRate)).value_or(0) : 0;
}

qint64 save(SqliteConnection& connection, const SubcontractorDraft& draft,
            const std::optional<Subcontractor>& editing,
            const std::optional<SubcontractorCompanyLink>& currentLink, qint64 companyId,
            const QDateTime& now) {
    // Immediate mode takes the write lock at the start, so the subcontractor, link and audit
    // writes cannot interleave with another writer's.
    Transaction transaction(connection, Transaction::Mode::Immediate);
    const Subcontractor record = subcontractorFrom(draft, editing);
    qint64 subcontractorId = 0;
    // Updates only when editing a record that has an id, otherwise inserts. An update that changes
    // no row means the row has gone, and the throw leaves nothing committed.
    if (editing && record.id) {
        subcontractorId = *record.id;
        if (updateRowById(connection, kSubcontractors, subcontractorId, record.toMap()) != 1)
            throw StateError(QStringLiteral("The subcontractor no longer exists."));
    } else {
        subcontractorId = insertRow(connection, kSubcontractors, record.toMap());
    }

    const double rate = enteredRate(draft);
    // A link is reused or retired only when editing and it has an id; a new subcontractor, or one
    // without a current link here, always gets a fresh link below.
    if (editing && currentLink && currentLink->id) {
        // The rates are compared as exact doubles: a stored 25 and a typed "25" match, while 25
        // and 25.5 start a new link.
        if (currentLink->rateAmount == rate) {
            // Same rate: the engagement's other terms are corrected, its history unchanged.
            connection.execute(
                QStringLiteral("UPDATE subcontractor_company_links SET trade = ?, rate_type = ?, "
                               "pay_period = ?, vat_rate = ? WHERE id = ?"),
                {rows::stored(trimmedOrNull(draft.text(Text::Trade))), draft.rateType, draft.payPeriod,
                 enteredVatRate(draft), *currentLink->id});
            writeAuditRow(connection, QStringLiteral("updated"), subcontractorId, companyId);
            transaction.commit();
            return subcontractorId;
        }
        // Clears is_current on the old link so that only the new one below is current; its rate
        // and effective date stay as history.
        connection.execute(
            QStringLiteral("UPDATE subcontractor_company_links SET is_current = 0 WHERE id = ?"),
            {*currentLink->id});
    }

    SubcontractorCompanyLink link;
    link.subcontractorId = subcontractorId;
    link.companyId = companyId;
    link.trade = trimmedOrNull(draft.text(Text::Trade));
    link.rateType = draft.rateType;
    link.rateAmount = rate;
    link.payPeriod = draft.payPeriod;
    link.vatRate = enteredVatRate(draft);
    // New terms take effect from the moment of saving, which defaults to the current date and
    // time.
    link.effectiveDate = now;
    link.isCurrent = true;
    insertRow(connection, kLinks, link.toMap());
    // An edit logs "updated" even when it creates a new link; only a new subcontractor logs
    // "created".
    writeAuditRow(connection, editing ? QStringLiteral("updated") : QStringLiteral("created"),
                  subcontractorId, companyId);
    transaction.commit();
    return subcontractorId;
}

} // namespace vexlow::add_subcontractor_queries
