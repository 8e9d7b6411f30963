#pragma once

#include "core/database/sqlite_connection.h"
#include "core/personal_data/personal_data_subject.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace vexlow {

// One stored column and its value exactly as SQLite holds it (qint64, double, QString or null).
struct PersonalDataField {
    QString column;
    QVariant value;
};

// One stored row about the person, every column in the table's order.
struct PersonalDataRecord {
    QList<PersonalDataField> fields;
    // The company and the project the row belongs to, where it names them ("Apexline Roofing Ltd · Harbour
    // Quay"); empty otherwise.
    QString context;

    QVariant value(const QString& column) const;
};

// The rows of one table.
struct PersonalDataSection {
    QString table;
    QString title;
    QList<PersonalDataRecord> records;
};

// A file the application keeps for the person: an uploaded document or the photo.
struct PersonalDataFile {
    enum class Kind { Document, Photo };
    Kind kind = Kind::Document;
    QString name;       // the document's own name, or the photo's file name
    QString storedPath; // where the application keeps it; empty when no file is recorded
    QString copiedAs;   // its path inside the export folder, once copied
    QString problem;    // why it could not be copied
};

// Everything the installation stores about one person, across every company: a subject access export.
struct PersonalDataReport {
    PersonalDataSubject subject;
    QString name; // as the screens show the person
    QDateTime generatedAt;
    // The person's own row first, then every table that names them, the audit entries about them last.
    QList<PersonalDataSection> sections;
    QList<PersonalDataFile> files;
};

namespace personal_data_report {

// Reads the person's own row, the rows of every table with their id column (pay versions, bonuses,
// sickness, assignments, engagements, notes, documents, and any other such table), the audit entries
// about them and their pay versions, and the files kept for them. Throws StateError when the person does
// not exist, DatabaseError when a read fails.
PersonalDataReport gather(SqliteConnection& connection, const PersonalDataSubject& subject,
                          const QDateTime& now = QDateTime::currentDateTime());

} // namespace personal_data_report
} // namespace vexlow
