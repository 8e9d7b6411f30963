/*
 * Gathers everything stored about one employee or subcontractor into a report, reading every table
 * within one read snapshot. gather first reads the person's own row, and stops if there is none.
 * It then reads each table whose schema has the person's owner column (the known tables in
 * kTableOrder order, then the rest by name), and finally the audit entries. Each row is copied
 * column by column as stored and tagged with the company and project names it refers to, which are
 * read once up front. The documents section and the photo path on the person's row give the list
 * of files.
 */
#include "core/personal_data/personal_data_report.h"

#include "core/database/read_snapshot.h"
#include "core/database/row_cursor.h"
#include "core/errors.h"
#include "core/personal_data/personal_data_format.h"

#include <QFileInfo>
#include <QHash>

namespace vexlow {
namespace {

// The tables about a person in the order the report shows them; any other table naming the person follows
// them, by name.
const QStringList kTableOrder{
    QStringLiteral("employment_records"),
    QStringLiteral("subcontractor_company_links"),
    QStringLiteral("employee_bonuses"),
    QStringLiteral("employee_sickness"),
    QStringLiteral("project_employee_assignments"),
    QStringLiteral("project_subcontractor_assignments"),
    QStringLiteral("employee_notes"),
    QStringLiteral("subcontractor_notes"),
    QStringLiteral("employee_documents"),
    QStringLiteral("subcontractor_documents"),
};

// An identifier read from the file's own schema, quoted so that no name can change the statement.
QString quotedName(const QString& name) {
    // Doubling each double quote is SQLite's escape inside a quoted identifier: a"b becomes
    // "a""b".
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Gives the types the report promises: qint64, double, a null QVariant, and text for any other
// kind of cell.
QVariant cellValue(const RowCursor& cursor, int column) {
    const Cell cell = cursor.cell(column);
    switch (cell.kind) {
    case Cell::Kind::Integer:
        return cell.integer;
    case Cell::Kind::Real:
        return cell.real;
    case Cell::Kind::Null:
        return {};
    default:
        return cell.text;
    }
}

// Names of the companies and projects, for the context of the rows that name them.
struct Names {
    QHash<qint64, QString> companies;
    QHash<qint64, QString> projects;

    // Reads every company and project once, so each row's context is a hash lookup rather than a
    // query. A company's trading name is used unless it is null or empty, in which case its name
    // is used.
    static Names read(SqliteConnection& connection) {
        Names names;
        RowCursor companies(
            connection, QStringLiteral("SELECT id, COALESCE(NULLIF(trading_name, ''), name) FROM companies"));
        while (companies.next())
            names.companies.insert(companies.cell(0).integer, companies.cell(1).text);
        RowCursor projects(connection, QStringLiteral("SELECT id, project_name FROM projects"));
        while (projects.next())
            names.projects.insert(projects.cell(0).integer, projects.cell(1).text);
        return names;
    }

    // Only rows with a non-null company_id or project_id get context. An id with no matching row
    // shows as "company 7". With both present the parts are joined, company first.
    QString contextOf(const PersonalDataRecord& record) const {
        QStringList parts;
        const QVariant company = record.value(QStringLiteral("company_id"));
        if (!company.isNull())
            parts << companies.value(company.toLongLong(),
                                     QStringLiteral("company %1").arg(company.toLongLong()));
        const QVariant project = record.value(QStringLiteral("project_id"));
        if (!project.isNull())
            parts << projects.value(project.toLongLong(),
                                    QStringLiteral("project %1").arg(project.toLongLong()));
        return parts.join(QStringLiteral(" · "));
    }
};

class Gatherer {
public:
    Gatherer(SqliteConnection& connection, const PersonalDataSubject& subject)
        : m_connection(connection), m_subject(subject), m_tables(tablesOf(subject.kind)),
          m_names(Names::read(connection)) {}

    // condition and order are pasted into the SQL, so they must be fixed text; only params are
    // bound. The default rowid order lists the rows in the table's own row order.
    PersonalDataSection section(const QString& table, const QString& condition, const QVariantList& params,
                                const QString& order = QStringLiteral("rowid")) {
        PersonalDataSection section{table, personal_data_format::sectionTitle(table), {}};
        RowCursor cursor(
            m_connection,
            QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(quotedName(table), condition, order),
            params);
        while (cursor.next()) {
            PersonalDataRecord record;
            // Columns keep the table's order, under the names the cursor reports.
            for (int column = 0; column < cursor.columnCount(); ++column)
                record.fields.append(
                    {QString::fromUtf8(cursor.columnName(column)), cellValue(cursor, column)});
            record.context = m_names.contextOf(record);
            section.records.append(std::move(record));
        }
        return section;
    }

    // Every table with the person's id column, the known ones in their order.
    QStringList tablesNamingThem() {
        QStringList known;
        QStringList others;
        // Names starting with "sqlite" (SQLite's own tables) are skipped. The name order here is
        // also the final order of the unknown tables, since only the known ones are re-sorted.
        RowCursor tables(m_connection,
                         QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite%' ORDER BY name"));
        while (tables.next()) {
            const QString table = tables.cell(0).text;
            if (!hasOwnerColumn(table))
                continue;
            (kTableOrder.contains(table) ? known : others).append(table);
        }
        // Known tables are put in their position in kTableOrder, whatever their alphabetical
        // order.
        std::sort(known.begin(), known.end(), [](const QString& a, const QString& b) {
            return kTableOrder.indexOf(a) < kTableOrder.indexOf(b);
        });
        return known + others;
    }

    // Entries about the person and, for an employee, entries about any of their employment
    // records. Sorting by created_at and then id keeps entries with the same time in id order.
    PersonalDataSection auditEntries() {
        QString condition = QStringLiteral("(entity_type = ? AND entity_id = ?)");
        QVariantList params{m_tables.entityType, m_subject.id};
        if (m_subject.kind == PersonalDataSubject::Kind::Employee) {
            condition += QStringLiteral(" OR (entity_type = 'employment_record' AND entity_id IN "
                                        "(SELECT id FROM employment_records WHERE employee_id = ?))");
            params << m_subject.id;
        }
        return section(QStringLiteral("audit_log"), condition, params, QStringLiteral("created_at, id"));
    }

    // Document files come from the documents section's document_name and file_path, in that
    // section's order. A non-empty photo_path on the person's row adds the photo last, named by
    // the path's file name. copiedAs and problem start empty.
    QList<PersonalDataFile> files(const PersonalDataSection& person, const PersonalDataSection& documents) {
        QList<PersonalDataFile> files;
        for (const PersonalDataRecord& document : documents.records)
            files.append({PersonalDataFile::Kind::Document,
                          document.value(QStringLiteral("document_name")).toString(),
                          document.value(QStringLiteral("file_path")).toString(),
                          {},
                          {}});
        const QString photo = person.records.value(0).value(QStringLiteral("photo_path")).toString();
        if (!photo.isEmpty())
            files.append({PersonalDataFile::Kind::Photo, QFileInfo(photo).fileName(), photo, {}, {}});
        return files;
    }

    const SubjectTables& tables() const { return m_tables; }

private:
    // The table names the person only if table_info lists a column named exactly as the owner
    // column.
    bool hasOwnerColumn(const QString& table) {
        RowCursor columns(m_connection, QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table)));
        while (columns.next()) {
            if (columns.cell("name").text == m_tables.ownerColumn)
                return true;
        }
        return false;
    }

    SqliteConnection& m_connection;
    PersonalDataSubject m_subject;
    const SubjectTables& m_tables;
    Names m_names;
};

// A subcontractor shows their business name unless they are a sole trader or that name is blank,
// and otherwise their full name. An employee with preferred name "Bob" and last name "Hale" shows
// as "Bob Hale". Trimming keeps a missing first or last name from leaving a stray space.
QString nameOf(const PersonalDataSubject& subject, const PersonalDataRecord& row) {
    const auto text = [&row](const char* column) {
        return row.value(QLatin1String(column)).toString().trimmed();
    };
    const QString fullName = (text("first_name") + QLatin1Char(' ') + text("last_name")).trimmed();
    if (subject.kind == PersonalDataSubject::Kind::Subcontractor) {
        const QString business = text("business_name");
        return text("entity_type") != QLatin1String("sole_trader") && !business.isEmpty() ? business
                                                                                          : fullName;
    }
    const QString preferred = text("preferred_name");
    return preferred.isEmpty() ? fullName : preferred + QLatin1Char(' ') + text("last_name");
}

} // namespace

// Searches by exact column name. A missing column returns a null QVariant, the same as a stored
// null.
QVariant PersonalDataRecord::value(const QString& column) const {
    for (const PersonalDataField& field : fields) {
        if (field.column == column)
            return field.value;
    }
    return {};
}

namespace personal_data_report {

PersonalDataReport gather(SqliteConnection& connection, const PersonalDataSubject& subject,
                          const QDateTime& now) {
    // The snapshot is taken before the Gatherer reads company and project names, and lasts until
    // gather returns, so every read sees the same state.
    const ReadSnapshot snapshot(connection); // every table as of one moment
    Gatherer gatherer(connection, subject);
    const SubjectTables& tables = gatherer.tables();
    // The person's own row is read like any other table, so it carries every column. With no row,
    // gather throws before reading any other table.
    PersonalDataSection person = gatherer.section(tables.table, QStringLiteral("id = ?"), {subject.id});
    if (person.records.isEmpty())
        throw StateError(QStringLiteral("There is no %1 with id %2.").arg(tables.word).arg(subject.id));
    PersonalDataReport report{subject, nameOf(subject, person.records.first()), now, {person}, {}};
    const QString ofThem = quotedName(tables.ownerColumn) + QStringLiteral(" = ?");
    PersonalDataSection documents;
    for (const QString& table : gatherer.tablesNamingThem()) {
        report.sections.append(gatherer.section(table, ofThem, {subject.id}));
        if (table == tables.documentsTable)
            documents = report.sections.last();
    }
    // Audit entries are appended after every other table, so they come last in the report.
    report.sections.append(gatherer.auditEntries());
    report.files = gatherer.files(person, documents);
    return report;
}

} // namespace personal_data_report
} // namespace vexlow
