#pragma once

#include "core/employee_import/column_mapping.h"
#include "core/employment/employee_save_service.h"
#include "core/spreadsheet/sheet_table.h"

#include <QDate>
#include <QStringList>
#include <map>
#include <optional>

namespace vexlow {

// What one row says, read and checked; a field the row leaves empty is absent.
struct ImportRowValues {
    std::map<EmployeeText, QString> texts; // names, contact details, job, numbers in stored form
    std::optional<QDate> dateOfBirth;
    std::optional<QDate> startDate;
    std::optional<QDate> endDate;
    std::optional<QString> payType;
    std::optional<QString> payPeriod;
};

// A row read against the mapping: its values and, when it cannot be imported, every reason why.
struct ImportRowReading {
    ImportRowValues values;
    QStringList problems;
};

// Reads and checks one row: names present, dates day first, NI number's form, amounts positive and within
// reason, start date not before the date of birth. Cells left empty say nothing, so a known person
// keeps what is stored and a new one takes the company's defaults.
ImportRowReading readImportRow(const SheetRow& row, const ColumnMapping& mapping, bool date1904,
                               const QDate& today);

// The row's values written over a draft, as the wizard's fields would take them.
void applyRowValues(EmployeeDraft& draft, const ImportRowValues& values);

} // namespace vexlow
