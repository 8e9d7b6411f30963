#pragma once

#include "core/database/sqlite_connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <ostream>
#include <utility>

// Readable gtest failure messages for Qt values (found by argument-dependent lookup).
void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
void PrintTo(const QDateTime& value, std::ostream* out);

namespace vexlow::test {

QVariant text(const char* value);
QVariant integer(qint64 value);
Row makeRow(std::initializer_list<std::pair<const char*, QVariant>> columns);

// One fully populated row per table, as SQLite hands them back: every optional column set, booleans
// opposite to the record's defaults and numbers away from them, so that a column a record forgets to
// read or write shows up in a round trip. Timestamps are in SQLite's own "yyyy-MM-dd HH:mm:ss" form.
Row companyRow();
Row companyDefaultsRow();
Row employeeRow();
Row employmentRecordRow();
Row projectRow();
Row subcontractorRow();
Row subcontractorCompanyLinkRow();
Row auditLogRow();

} // namespace vexlow::test
