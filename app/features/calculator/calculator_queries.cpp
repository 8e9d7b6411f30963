/*
 * Reads and writes quick_calculations rows through the shared database helpers. Inserts go through
 * insertRow with the model's map, loads map each RowCursor row back through fromMap, and deletes
 * are a plain DELETE by id.
 */
#include "features/calculator/calculator_queries.h"

#include "core/database/record_writer.h"
#include "core/database/row_cursor.h"

namespace vexlow::calculator_queries {
namespace {

const QString kTable = QStringLiteral("quick_calculations");

} // namespace

qint64 insertCalculation(SqliteConnection& connection, const QuickCalculation& calculation) {
    return insertRow(connection, kTable, calculation.toMap());
}

QList<QuickCalculation> loadCalculations(SqliteConnection& connection, std::optional<qint64> companyId) {
    // The id breaks ties between calculations saved within the same millisecond.
    QString sql = QStringLiteral("SELECT * FROM quick_calculations");
    QVariantList params;
    if (companyId) {
        // With a company, rows stored without one are included too. Without a company there is no
        // WHERE, so every row comes back.
        sql += QStringLiteral(" WHERE company_id = ? OR company_id IS NULL");
        params.append(QVariant::fromValue(*companyId));
    }
    sql += QStringLiteral(" ORDER BY created_at DESC, id DESC");
    QList<QuickCalculation> calculations;
    RowCursor rows(connection, sql, params);
    while (rows.next())
        calculations.append(QuickCalculation::fromMap(rows));
    return calculations;
}

void deleteCalculation(SqliteConnection& connection, qint64 id) {
    // An id with no row deletes nothing.
    connection.execute(QStringLiteral("DELETE FROM quick_calculations WHERE id = ?"),
                       {QVariant::fromValue(id)});
}

} // namespace vexlow::calculator_queries
