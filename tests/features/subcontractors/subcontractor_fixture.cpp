/*
 * Builds the shared test data: SetUp adds one active company and keeps its id. soleTrader() makes
 * an unsaved record, and store() and link() write rows directly through insertRow. Both return
 * their record with the new id set, so tests can open screens or chain further links from them.
 */
#include "subcontractor_fixture.h"

#include "core/database/record_writer.h"
#include "support/company_setup.h"

namespace vexlow::test {

void SubcontractorFixture::SetUp() {
    DatabaseFixture::SetUp();
    // This id is the default company for link() whenever a test passes 0.
    m_companyId = addActiveCompany(state, QStringLiteral("Acme Builders"));
}

Subcontractor SubcontractorFixture::soleTrader(const QString& firstName, const QString& lastName) {
    Subcontractor subcontractor;
    subcontractor.entityType = QStringLiteral("sole_trader");
    subcontractor.firstName = firstName;
    subcontractor.lastName = lastName;
    return subcontractor;
}

Subcontractor SubcontractorFixture::store(Subcontractor subcontractor) {
    // The parameter is a copy. Only the returned record carries the new id; the caller's original
    // stays unsaved.
    subcontractor.id = insertRow(db(), QStringLiteral("subcontractors"), subcontractor.toMap());
    return subcontractor;
}

SubcontractorCompanyLink SubcontractorFixture::link(const Subcontractor& subcontractor, double rate,
                                                    const QString& trade, qint64 companyId,
                                                    const QDateTime& effective, bool isCurrent) {
    SubcontractorCompanyLink link;
    link.subcontractorId = *subcontractor.id;
    // Passing 0 means the fixture's active company.
    link.companyId = companyId ? companyId : m_companyId;
    // An empty trade leaves link.trade unset rather than storing an empty string.
    if (!trade.isEmpty())
        link.trade = trade;
    // Every link is hourly and weekly with a VAT rate of 0. Tests vary only the rate, trade,
    // company, date and current flag.
    link.rateType = QStringLiteral("hourly");
    link.rateAmount = rate;
    link.payPeriod = QStringLiteral("weekly");
    link.vatRate = 0;
    link.effectiveDate = effective;
    link.isCurrent = isCurrent;
    link.id = insertRow(db(), QStringLiteral("subcontractor_company_links"), link.toMap());
    return link;
}

Subcontractor SubcontractorFixture::reread(qint64 id) {
    // onlyRow() expects exactly one row for the id.
    return Subcontractor::fromMap(onlyRow(QStringLiteral("SELECT * FROM subcontractors WHERE id = ?"), {id}));
}

} // namespace vexlow::test
