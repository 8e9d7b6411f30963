/*
 * Carries out an ImportPlan inside one immediate transaction, writing only the New and Update rows
 * and reporting progress after each one. The mapping is remembered inside the same transaction,
 * just before the commit.
 */
#include "core/employee_import/employee_import_service.h"

#include "core/employee_import/import_mapping_store.h"
#include "core/employment/employee_rows_writer.h"

namespace vexlow {

ImportRunResult runEmployeeImport(SqliteConnection& connection, const ImportPlan& plan,
                                  const ProgressCallback& progress, const std::atomic_bool* cancelled,
                                  const QDateTime& now) {
    const QString status = QStringLiteral("Importing employees");
    const int total = plan.toWrite();
    ImportRunResult result;
    // Opened before the first row, so every row write and the remembered mapping commit together.
    Transaction transaction(connection, Transaction::Mode::Immediate);
    for (const ImportRowPlan& row : plan.rows) {
        if (row.outcome != ImportOutcome::New && row.outcome != ImportOutcome::Update)
            continue;
        // Checked before each write, so no row starts after a cancel has been seen.
        if (cancelled && cancelled->load())
            throw ImportCancelledError();
        writeEmployeeRows(connection, row.draft, row.stored, row.storedRecord, now);
        ++(row.outcome == ImportOutcome::New ? result.added : result.updated);
        // Counts the written rows against plan.toWrite(), for example 3 of 10.
        reportProgress(progress, status, result.added + result.updated, total);
    }
    // Checked once more after the last row, so a cancel during the final write still stops the
    // commit.
    if (cancelled && cancelled->load())
        throw ImportCancelledError();
    import_mapping_store::remember(connection, plan.companyId, plan.mappingJson);
    transaction.commit();
    return result;
}

} // namespace vexlow
