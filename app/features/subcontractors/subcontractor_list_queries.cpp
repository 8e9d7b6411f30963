/*
 * Loads the rows of the subcontractor list for one company and formats a row's name and rate.
 * loadRows joins each subcontractor to its current link with that company. Each row is built from
 * the subcontractor's own columns plus the link's columns, read through link_ aliases so they are
 * kept apart from subcontractor columns of the same name.
 */
#include "features/subcontractors/subcontractor_list_queries.h"

#include "core/models/row_reader.h"
#include "core/utils/number_format.h"
#include "features/subcontractors/subcontractor_draft.h"

namespace vexlow {

QString SubcontractorListRow::displayName() const {
    // A sole trader with only a last name gives " Smith" trimmed to "Smith"; with neither name the
    // result is "".
    if (subcontractor.entityType == codes::kSoleTrader)
        return (subcontractor.firstName.value_or(QString()) + QLatin1Char(' ') +
                subcontractor.lastName.value_or(QString()))
            .trimmed();
    return subcontractor.businessName.value_or(QString());
}

QString SubcontractorListRow::rateText() const {
    return formatMoney(rateAmount) + QStringLiteral(" / ") + rateType;
}

namespace subcontractor_list_queries {

QList<SubcontractorListRow> loadRows(SqliteConnection& connection, qint64 companyId) {
    QList<SubcontractorListRow> result;
    // Only links with is_current = 1 are joined, so a subcontractor without a current link to this
    // company is absent, and one with several current links appears once per link.
    for (const Row& row : connection.query(
             QStringLiteral("SELECT s.*, l.trade AS link_trade, l.rate_type AS link_rate_type, "
                            "l.rate_amount AS link_rate_amount, l.pay_period AS link_pay_period "
                            "FROM subcontractors s JOIN subcontractor_company_links l "
                            "ON l.subcontractor_id = s.id AND l.company_id = ? AND l.is_current = 1 "
                            "ORDER BY s.last_name, s.business_name, s.id"),
             {companyId}))
        result.append({Subcontractor::fromMap(row), rows::optionalText(row, "link_trade"),
                       rows::requireText(row, "link_rate_type"), rows::requireNumber(row, "link_rate_amount"),
                       rows::requireText(row, "link_pay_period")});
    return result;
}

} // namespace subcontractor_list_queries
} // namespace vexlow
