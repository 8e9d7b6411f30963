/*
 * Erases one employee or subcontractor in two steps. erase() makes every database change inside
 * one immediate transaction and returns the folders whose files still have to go. removeFiles()
 * then zeroes and deletes those files and folders, and it is only called once erase() has
 * returned. Inside erase() every value to be redacted is gathered from the row before the row is
 * overwritten. After that the row is rewritten, notes and document rows are deleted, the audit
 * trail is redacted and the erasure audit row is written.
 */
#include "core/personal_data/personal_data_erasure.h"

#include "core/database/audit_writer.h"
#include "core/errors.h"
#include "core/files/document_store.h"
#include "core/files/photo_store.h"
#include "core/personal_data/audit_redaction.h"
#include "core/personal_data/former_employees.h"
#include "core/personal_data/personal_data_format.h"
#include "core/utils/date_time.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vexlow::personal_data_erasure {
namespace {

// The personal columns emptied for each kind of person; the names are replaced, not emptied.
const QStringList kEmployeeColumns{
    QStringLiteral("preferred_name"),
    QStringLiteral("ni_number"),
    QStringLiteral("address_line1"),
    QStringLiteral("address_line2"),
    QStringLiteral("town"),
    QStringLiteral("county"),
    QStringLiteral("postcode"),
    QStringLiteral("phone"),
    QStringLiteral("email"),
    QStringLiteral("emergency_contact_name"),
    QStringLiteral("emergency_contact_phone"),
    QStringLiteral("photo_path"),
};
const QStringList kSubcontractorColumns{
    QStringLiteral("business_name"),
    QStringLiteral("company_registration_number"),
    QStringLiteral("vat_number"),
    QStringLiteral("utr_number"),
    QStringLiteral("ni_number"),
    QStringLiteral("primary_contact_name"),
    QStringLiteral("primary_contact_role"),
    QStringLiteral("primary_contact_phone"),
    QStringLiteral("primary_contact_email"),
    QStringLiteral("secondary_contact_name"),
    QStringLiteral("secondary_contact_role"),
    QStringLiteral("secondary_contact_phone"),
    QStringLiteral("secondary_contact_email"),
    QStringLiteral("address_line1"),
    QStringLiteral("address_line2"),
    QStringLiteral("town"),
    QStringLiteral("county"),
    QStringLiteral("postcode"),
    QStringLiteral("phone"),
    QStringLiteral("email"),
    QStringLiteral("other_insurance_notes"),
};
const QStringList kNameColumns{QStringLiteral("first_name"), QStringLiteral("last_name")};
const QString kDateOfBirth = QStringLiteral("date_of_birth");
// Files are zeroed in blocks of 65536 bytes, so memory use stays the same whatever the file's
// size.
constexpr qint64 kZeroChunk = 1 << 16;

// QList::value(0) returns a default Row instead of failing when no row matches. erase() only calls
// this after the plan has found the person.
Row personRow(SqliteConnection& connection, const SubjectTables& tables, qint64 id) {
    return connection.query(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(tables.table), {id}).value(0);
}

// Trimmed, so a value made only of spaces counts as empty everywhere below.
QString text(const Row& row, const QString& column) {
    return row.value(column).toString().trimmed();
}

// The names the person went by in texts, and every other value being erased.
audit_redaction::Redactions redactionsOf(const Row& row, const QStringList& erasedColumns,
                                         const QStringList& documentNames, const ErasurePlan& plan) {
    // The stored full name is trimmed, so a missing first name leaves just the last name. The
    // plan's displayed name is added, and so is the preferred name followed by the last name when
    // a preferred name is set. Only the file name part of the photo path is redacted. Empty
    // entries are dropped at the end, so an empty string is never searched for.
    audit_redaction::Redactions redactions;
    redactions.replacementName = plan.replacementName;
    const QString last = text(row, QStringLiteral("last_name"));
    redactions.names << (text(row, QStringLiteral("first_name")) + QLatin1Char(' ') + last).trimmed()
                     << plan.name;
    if (!text(row, QStringLiteral("preferred_name")).isEmpty())
        redactions.names << text(row, QStringLiteral("preferred_name")) + QLatin1Char(' ') + last;
    for (const QString& column : erasedColumns) {
        if (column == QLatin1String("photo_path"))
            redactions.values << QFileInfo(text(row, column)).fileName();
        else
            redactions.values << text(row, column);
    }
    redactions.values << documentNames;
    redactions.names.removeAll(QString());
    redactions.values.removeAll(QString());
    return redactions;
}

// Document names are returned even when empty and are dropped later in redactionsOf. Every
// non-empty stored path is appended to `files` as stored, untrimmed.
QStringList documentRows(SqliteConnection& connection, const SubjectTables& tables, qint64 id,
                         QStringList& files) {
    QStringList names;
    for (const Row& row :
         connection.query(QStringLiteral("SELECT document_name, file_path FROM %1 WHERE %2 = ?")
                              .arg(tables.documentsTable, tables.ownerColumn),
                          {id})) {
        names << text(row, QStringLiteral("document_name"));
        if (!text(row, QStringLiteral("file_path")).isEmpty())
            files << row.value(QStringLiteral("file_path")).toString();
    }
    return names;
}

// "NI number" stays as it is; "Address line 1" reads "address line 1" inside a sentence.
QString inSentence(const QString& column) {
    QString label = personal_data_format::fieldLabel(column);
    // The first letter is lowered only when the second letter is lower case; a label of one
    // character is left as it is.
    if (label.size() > 1 && label.at(1).isLower())
        label[0] = label.at(0).toLower();
    return label;
}

// counted(1, ...) gives "1 note"; 0 and 2 take the plural, "0 notes" and "2 notes".
QString counted(qint64 number, const QString& one, const QString& many) {
    return QString::number(number) + QLatin1Char(' ') + (number == 1 ? one : many);
}

// "name, NI number, phone, 2 notes, 1 document, photo": what went, never the values themselves.
QString auditNotes(const ErasurePlan& plan, const QStringList& erasedColumns, bool dateOfBirthErased) {
    // The notes always begin with "name" and always carry both counts, even when they are 0.
    // photo_path is skipped because the photo is named once, from plan.hasPhoto.
    QStringList parts{QStringLiteral("name")};
    for (const QString& column : erasedColumns) {
        if (column != QLatin1String("photo_path"))
            parts << inSentence(column);
    }
    if (dateOfBirthErased)
        parts << inSentence(kDateOfBirth);
    parts << counted(plan.notes, QStringLiteral("note"), QStringLiteral("notes"))
          << counted(plan.documents, QStringLiteral("document"), QStringLiteral("documents"));
    if (plan.hasPhoto)
        parts << QStringLiteral("photo");
    QString notes = QStringLiteral("Personal data erased: ") + parts.join(QStringLiteral(", "));
    if (plan.dateOfBirthKeptBecause)
        notes += QStringLiteral(". Date of birth kept: ") + *plan.dateOfBirthKeptBecause;
    return notes;
}

// A missing file is not an error. A file that cannot be opened for writing is still removed,
// without being zeroed. A file of 150000 bytes is written as 65536, 65536 and 18928 zero bytes.
// Only a failed remove throws.
void shred(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return;
    if (file.open(QIODevice::ReadWrite)) {
        const QByteArray zeros(kZeroChunk, '\0');
        for (qint64 left = file.size(); left > 0; left -= kZeroChunk)
            file.write(zeros.constData(), std::min(left, kZeroChunk));
        file.flush();
        file.close();
    }
    if (!file.remove())
        throw StateError(QStringLiteral("Could not remove %1: %2").arg(path, file.errorString()));
}

// A slash is added to the folder before comparing, so a folder ending "/12" does not claim a file
// inside a folder ending "/123".
bool isInside(const QString& path, const QStringList& folders) {
    const QString file = QFileInfo(path).absoluteFilePath();
    return std::any_of(folders.begin(), folders.end(), [&file](const QString& folder) {
        return file.startsWith(QDir(folder).absolutePath() + QLatin1Char('/'));
    });
}

// Hidden and system files in every subfolder are included, so each file gets shredded. A folder
// that is missing gives an empty list.
QStringList filesIn(const QString& folder) {
    QStringList files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << entries.next();
    return files;
}

} // namespace

ErasedFiles erase(SqliteConnection& connection, const PersonalDataSubject& subject, const QDate& today) {
    // A journal kept after commit (persist mode) would hold the rows as they were before the erasure.
    connection.query(QStringLiteral("PRAGMA journal_mode = DELETE"));
    // An immediate transaction takes the write lock at once, so the plan made next sees the same
    // data that the writes below change.
    Transaction transaction(connection, Transaction::Mode::Immediate);
    // The plan is made again inside the transaction, and a refusal throws before any write.
    const ErasurePlan plan = erasure_plan::plan(connection, subject, today);
    if (plan.refusal)
        throw StateError(*plan.refusal);
    const SubjectTables& tables = tablesOf(subject.kind);
    const bool isEmployee = subject.kind == PersonalDataSubject::Kind::Employee;
    const Row row = personRow(connection, tables, subject.id);

    ErasedFiles erased;
    // These folders are removed whole later. The photo folder is added only for employees.
    erased.folders << DocumentStore::folderFor(tables.documentOwner, subject.id);
    if (isEmployee)
        erased.folders << PhotoStore::employeeDirectory(subject.id);
    QStringList files;
    const QStringList documentNames = documentRows(connection, tables, subject.id, files);
    // Every column in the list is set to NULL below, but only those that held a value are redacted
    // and named in the audit notes.
    const QStringList columns = isEmployee ? kEmployeeColumns : kSubcontractorColumns;
    QStringList erasedColumns;
    for (const QString& column : columns) {
        if (!text(row, column).isEmpty())
            erasedColumns << column;
    }
    // The date of birth is erased only for an employee who has one and when the plan kept it for
    // no cost. Its first 10 characters, the calendar date, are what gets redacted.
    const bool eraseBirth = isEmployee && plan.hasDateOfBirth && !plan.dateOfBirthKeptBecause;
    audit_redaction::Redactions redactions = redactionsOf(row, erasedColumns, documentNames, plan);
    if (eraseBirth)
        redactions.values << text(row, kDateOfBirth).left(10);
    if (isEmployee && !text(row, QStringLiteral("photo_path")).isEmpty())
        files << row.value(QStringLiteral("photo_path")).toString();
    // Stored paths outside the person's folders that still exist are returned and left untouched.
    // Paths inside those folders go along with the folders.
    for (const QString& file : files) {
        if (!isInside(file, erased.folders) && QFileInfo::exists(file))
            erased.leftInPlace << file;
    }

    QStringList assignments{QStringLiteral("first_name = ?"), QStringLiteral("last_name = ?"),
                            QStringLiteral("updated_at = ?")};
    // section(' ', 1) takes everything after the first space, so "Former employee 12" gives
    // "employee 12". That becomes the last name, with "Former" as the first name.
    const QString replacementLast = plan.replacementName.section(QLatin1Char(' '), 1);
    QVariantList values{QStringLiteral("Former"), replacementLast, toIsoLocal(QDateTime::currentDateTime())};
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = NULL");
    if (eraseBirth)
        assignments << kDateOfBirth + QStringLiteral(" = NULL");
    // The id is appended for the WHERE. The NULL assignments take no placeholder, so the bindings
    // are first_name, last_name, updated_at and then id.
    connection.execute(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                           .arg(tables.table, assignments.join(QStringLiteral(", "))),
                       values << subject.id);
    const QVariantList owner{subject.id};
    connection.execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tables.notesTable, tables.ownerColumn), owner);
    connection.execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tables.documentsTable, tables.ownerColumn), owner);
    // Only the sickness notes are emptied; the sickness rows and their dates stay.
    if (isEmployee)
        connection.execute(QStringLiteral("UPDATE employee_sickness SET notes = '' WHERE employee_id = ?"),
                           owner);
    // Redaction uses values read before the UPDATE, because the row now holds NULLs and
    // replacement names.
    audit_redaction::redact(connection, subject, redactions);
    writeAudit(connection, {former_employees::kErasedAction, tables.entityType, subject.id, std::nullopt,
                            auditNotes(plan, erasedColumns, eraseBirth)});
    // No file outside the database has been touched before this commit; files are removed only in
    // removeFiles().
    transaction.commit();
    return erased;
}

// All files are listed first so progress has a fixed total. Progress is reported before each file,
// so the count shows files already done, and a final report shows the total done. The first file
// that cannot be removed throws and stops the rest, and any folders are left in place. A folder
// that is already gone is skipped.
void removeFiles(const ErasedFiles& erased, const ProgressCallback& progress) {
    QStringList files;
    for (const QString& folder : erased.folders)
        files << filesIn(folder);
    const QString status = QStringLiteral("Removing stored files");
    for (int done = 0; done < files.size(); ++done) {
        reportProgress(progress, status, done, files.size());
        shred(files.at(done));
    }
    reportProgress(progress, status, files.size(), files.size());
    for (const QString& folder : erased.folders) {
        if (QFileInfo(folder).isDir() && !QDir(folder).removeRecursively())
            throw StateError(QStringLiteral("Could not remove the folder ") + folder);
    }
}

} // namespace vexlow::personal_data_erasure
