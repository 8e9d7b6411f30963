/*
 * Stores, for each company, whether the VAT that subcontractors charge is reclaimed, with a
 * default taken from the company's VAT number.
 */
#include "core/productive_time/job_cost_choices.h"

#include "core/utils/date_time.h"

namespace vexlow::job_cost_choices {

bool vatReclaimed(SqliteConnection& connection, qint64 companyId) {
    const Rows chosen = connection.query(
        QStringLiteral("SELECT vat_reclaimed FROM job_cost_choices WHERE company_id = ?"), {companyId});
    if (!chosen.isEmpty())
        return chosen.first().value(QStringLiteral("vat_reclaimed")).toLongLong() == 1;
    // With no stored choice, the answer is yes when vat_number is non-blank after trimming. An
    // unknown company gives no.
    const Rows company = connection.query(
        QStringLiteral("SELECT 1 FROM companies WHERE id = ? AND TRIM(COALESCE(vat_number, '')) <> ''"),
        {companyId});
    return !company.isEmpty();
}

void setVatReclaimed(SqliteConnection& connection, qint64 companyId, bool reclaimed) {
    // ON CONFLICT (company_id) needs a unique constraint on company_id; with it, each company
    // keeps one row, updated in place along with its timestamp.
    connection.execute(
        QStringLiteral(
            "INSERT INTO job_cost_choices (company_id, vat_reclaimed, updated_at) VALUES (?, ?, ?) "
            "ON CONFLICT (company_id) DO UPDATE SET vat_reclaimed = excluded.vat_reclaimed, "
            "updated_at = excluded.updated_at"),
        {companyId, reclaimed ? 1 : 0, toIsoLocal(QDateTime::currentDateTime())});
}

} // namespace vexlow::job_cost_choices
