/*
 * Installs the demo data set into the database and removes it again, tracking what it added in the
 * app_settings row. An install inserts the companies first, then the employees, subcontractors and
 * projects that refer to the company ids, and finally writes the flag and the comma-separated id
 * lists. Removal reads those lists back, or falls back to matching demo companies by registration
 * number and name, then runs ordered DELETE lists for each id. Each public method opens an
 * immediate transaction and commits only at its end.
 */
#include "core/demo_data/demo_data_service.h"

#include "core/database/record_writer.h"
#include "core/demo_data/demo_data_records.h"
#include "core/errors.h"
#include "core/utils/date_time.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace vexlow {
namespace {

// The ids one install created, each list in the order the demo tables were walked; they become the
// three stored id lists.
struct InstalledIds {
    QList<qint64> companies;
    QList<qint64> employees;
    QList<qint64> subcontractors;
};

// Rows that reference a demo row without an ON DELETE rule would make its deletion fail, so each
// list deletes them before the row itself. Every statement takes the demo row's id.
constexpr const char* kCompanyDeletes[] = {
    "DELETE FROM project_employee_assignments WHERE company_id = ?",
    "DELETE FROM project_subcontractor_assignments WHERE company_id = ?",
    "DELETE FROM employee_bonuses WHERE employment_record_id IN "
    "(SELECT id FROM employment_records WHERE company_id = ?)",
    "DELETE FROM companies WHERE id = ?",
};
constexpr const char* kEmployeeDeletes[] = {
    "DELETE FROM project_employee_assignments WHERE employee_id = ?",
    "DELETE FROM employee_bonuses WHERE employment_record_id IN "
    "(SELECT id FROM employment_records WHERE employee_id = ?)",
    "DELETE FROM employees WHERE id = ?",
};
constexpr const char* kSubcontractorDeletes[] = {
    "DELETE FROM project_subcontractor_assignments WHERE subcontractor_id = ?",
    "DELETE FROM subcontractors WHERE id = ?",
};

// Writes the ids as digits joined by commas, so 3, 4 and 5 give 3,4,5; parseIds reads this form
// back.
QString joinIds(const QList<qint64>& ids) {
    QStringList parts;
    for (qint64 id : ids)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

// Null or empty gives no ids; parts that are not whole numbers are skipped.
QList<qint64> parseIds(const QVariant& stored) {
    QList<qint64> ids;
    // Splitting on commas with SkipEmptyParts and trimming each part means "3, x,,5" gives 3 and
    // 5.
    for (const QString& part : stored.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

// Only the settings row with the lowest id is read. When there is no row at all, callers treat the
// install as absent.
std::optional<Row> settingsRow(SqliteConnection& connection) {
    const Rows rows = connection.query(QStringLiteral(
        "SELECT demo_data_installed, demo_company_ids, demo_employee_ids, demo_subcontractor_ids "
        "FROM app_settings ORDER BY id LIMIT 1"));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// A registration number alone could be the user's own company's; the demo name must match as well.
QList<qint64> recognisedDemoCompanies(SqliteConnection& connection) {
    // Runs one query per demo company and keeps every matching row, so a demo company stored twice
    // yields both ids.
    QList<qint64> ids;
    for (const demo::DemoCompany& company : demo::demoCompanies()) {
        const Rows rows = connection.query(
            QStringLiteral(
                "SELECT id FROM companies WHERE company_registration_number = ? AND name = ? ORDER BY id"),
            {QString::fromUtf8(company.registrationNumber), QString::fromUtf8(company.name)});
        for (const Row& row : rows)
            ids.append(row.value(QStringLiteral("id")).toLongLong());
    }
    return ids;
}

QList<qint64> installCompanies(SqliteConnection& connection) {
    QList<qint64> ids;
    for (const demo::DemoCompany& company : demo::demoCompanies()) {
        // The defaults row needs the new company id, so it is inserted straight after its company.
        // The returned ids keep table order, which later steps index by companyIndex.
        const qint64 id =
            insertRow(connection, QStringLiteral("companies"), demo::companyRecord(company).toMap());
        insertRow(connection, QStringLiteral("company_defaults"), demo::defaultsRecord(id).toMap());
        ids.append(id);
    }
    return ids;
}

QList<qint64> installEmployees(SqliteConnection& connection, const QList<qint64>& companyIds) {
    QList<qint64> ids;
    // Employee ids are appended company by company and role by role. Each employment record is
    // written right after its employee because it carries that employee's id.
    for (std::size_t companyIndex = 0; companyIndex < demo::demoCompanies().size(); ++companyIndex) {
        const qint64 companyId = companyIds.at(static_cast<qsizetype>(companyIndex));
        const auto roles = demo::demoRoles(companyIndex);
        for (std::size_t roleIndex = 0; roleIndex < roles.size(); ++roleIndex) {
            const qint64 employeeId = insertRow(connection, QStringLiteral("employees"),
                                                demo::employeeRecord(companyIndex, roleIndex).toMap());
            insertRow(connection, QStringLiteral("employment_records"),
                      demo::employmentRecord(roles[roleIndex], employeeId, companyId).toMap());
            ids.append(employeeId);
        }
    }
    return ids;
}

QList<qint64> installSubcontractors(SqliteConnection& connection, const QList<qint64>& companyIds) {
    QList<qint64> ids;
    for (const demo::DemoSubcontractor& subcontractor : demo::demoSubcontractors()) {
        const qint64 id = insertRow(connection, QStringLiteral("subcontractors"),
                                    demo::subcontractorRecord(subcontractor).toMap());
        // Writes one link row for each company index listed for the subcontractor; the company ids
        // are taken from the installed list by position.
        for (std::size_t companyIndex : subcontractor.linkedCompanies) {
            const qint64 companyId = companyIds.at(static_cast<qsizetype>(companyIndex));
            insertRow(connection, QStringLiteral("subcontractor_company_links"),
                      demo::linkRecord(subcontractor, id, companyId).toMap());
        }
        ids.append(id);
    }
    return ids;
}

void installProjects(SqliteConnection& connection, const QList<qint64>& companyIds) {
    // Project ids are not collected and are not part of the stored record.
    for (const demo::DemoProject& project : demo::demoProjects()) {
        const qint64 companyId = companyIds.at(static_cast<qsizetype>(project.companyIndex));
        insertRow(connection, QStringLiteral("projects"), demo::projectRecord(project, companyId).toMap());
    }
}

void recordInstall(SqliteConnection& connection, const InstalledIds& ids) {
    // The UPDATE has no WHERE clause, so every settings row gets the same record. The value
    // execute returns is the number of rows changed.
    const int changed = connection.execute(
        QStringLiteral("UPDATE app_settings SET demo_data_installed = 1, demo_company_ids = ?, "
                       "demo_employee_ids = ?, demo_subcontractor_ids = ?"),
        {joinIds(ids.companies), joinIds(ids.employees), joinIds(ids.subcontractors)});
    // Without a settings row the set could never be found again for removal.
    if (changed == 0)
        throw StateError(QStringLiteral("The application settings are missing."));
}

void clearInstallRecord(SqliteConnection& connection) {
    connection.execute(
        QStringLiteral("UPDATE app_settings SET demo_data_installed = 0, demo_company_ids = NULL, "
                       "demo_employee_ids = NULL, demo_subcontractor_ids = NULL"));
}

template <std::size_t N>
void deleteEach(SqliteConnection& connection, const QList<qint64>& ids, const char* const (&statements)[N]) {
    for (qint64 id : ids) {
        for (const char* statement : statements)
            connection.execute(QString::fromUtf8(statement), {id});
    }
}

// The install's stages, each reported before it runs.
constexpr int kInstallStages = 4;

void installSet(SqliteConnection& connection, const ProgressCallback& progress) {
    const QString status = QStringLiteral("Adding the demo companies");
    InstalledIds ids;
    // Companies go first because every later stage needs their ids. The record is written only
    // after all inserts have succeeded.
    reportProgress(progress, status, 0, kInstallStages);
    ids.companies = installCompanies(connection);
    reportProgress(progress, status, 1, kInstallStages);
    ids.employees = installEmployees(connection, ids.companies);
    reportProgress(progress, status, 2, kInstallStages);
    ids.subcontractors = installSubcontractors(connection, ids.companies);
    reportProgress(progress, status, 3, kInstallStages);
    installProjects(connection, ids.companies);
    recordInstall(connection, ids);
    reportProgress(progress, status, kInstallStages, kInstallStages);
}

// The demo companies: the recorded ids, else those recognised by number and name.
QList<qint64> installedCompanies(SqliteConnection& connection, const Row& settings) {
    // Recorded ids are used whenever any of them parse; only an empty or unreadable list falls
    // back to matching by name and number.
    const QList<qint64> recorded = parseIds(settings.value(QStringLiteral("demo_company_ids")));
    return recorded.isEmpty() ? recognisedDemoCompanies(connection) : recorded;
}

void removeInstalled(SqliteConnection& connection, const ProgressCallback& progress) {
    reportProgress(progress, QStringLiteral("Removing the demo data"));
    // With no settings row there is nowhere to read the ids from, so nothing is deleted and the
    // record is not touched.
    const std::optional<Row> settings = settingsRow(connection);
    if (!settings)
        return;
    deleteEach(connection, installedCompanies(connection, *settings), kCompanyDeletes);
    // Without recorded ids only whole companies can be told apart from the user's own data.
    if (!parseIds(settings->value(QStringLiteral("demo_company_ids"))).isEmpty()) {
        deleteEach(connection, parseIds(settings->value(QStringLiteral("demo_employee_ids"))),
                   kEmployeeDeletes);
        deleteEach(connection, parseIds(settings->value(QStringLiteral("demo_subcontractor_ids"))),
                   kSubcontractorDeletes);
    }
    clearInstallRecord(connection);
}

// Returns how many of the companies still exist (and are now active).
int reactivateCompanies(SqliteConnection& connection, const QList<qint64>& companyIds) {
    // Every id gets one UPDATE stamped with the same time. An id whose company was deleted changes
    // no row and adds nothing to the count.
    const QString now = toIsoLocal(QDateTime::currentDateTime());
    int found = 0;
    for (qint64 id : companyIds)
        found += connection.execute(
            QStringLiteral("UPDATE companies SET is_active = 1, updated_at = ? WHERE id = ?"), {now, id});
    return found;
}

} // namespace

void DemoDataService::install(SqliteConnection& connection, const ProgressCallback& progress) {
    Transaction transaction(connection, Transaction::Mode::Immediate);
    // The presence check runs inside the same transaction as the inserts, so a refusal leaves
    // nothing committed.
    if (hasAnyDemoData(connection))
        throw StateError(QStringLiteral("Demo data is already installed."));
    installSet(connection, progress);
    transaction.commit();
}

void DemoDataService::installOrReactivate(SqliteConnection& connection, const ProgressCallback& progress) {
    Transaction transaction(connection, Transaction::Mode::Immediate);
    if (hasAnyDemoData(connection)) {
        // hasAnyDemoData returned true only after finding a settings row, so the dereference
        // always has a row to read. When the set is known only through recognised companies, those
        // companies are reactivated and the record is left unwritten.
        if (reactivateCompanies(connection, installedCompanies(connection, *settingsRow(connection))) > 0) {
            transaction.commit();
            return;
        }
        // The record outlived every demo company: clear what is left of the set and install it afresh.
        removeInstalled(connection, progress);
    }
    installSet(connection, progress);
    transaction.commit();
}

bool DemoDataService::hasAnyDemoData(SqliteConnection& connection) {
    const std::optional<Row> settings = settingsRow(connection);
    if (!settings)
        return false;
    // The flag counts only when it reads exactly 1. With the flag clear, demo companies matched by
    // number and name still count.
    if (settings->value(QStringLiteral("demo_data_installed")).toLongLong() == 1)
        return true;
    return !recognisedDemoCompanies(connection).isEmpty();
}

void DemoDataService::remove(SqliteConnection& connection, const ProgressCallback& progress) {
    Transaction transaction(connection, Transaction::Mode::Immediate);
    // With no settings row, removeInstalled returns at once and the empty transaction is
    // committed.
    removeInstalled(connection, progress);
    transaction.commit();
}

} // namespace vexlow
