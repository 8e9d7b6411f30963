/*
 * Turns a read sheet into an ImportPlan without writing anything; each row becomes New, Update,
 * Unchanged, Skip or Error, with a reason. planEmployeeImport first rejects a mapping that misses
 * a required field or maps one twice. A Planner then loads the company's current people and
 * defaults once and plans the rows in sheet order. Each row is read, matched first against earlier
 * accepted rows of the file and then against stored people by PersonKeys. Its values are then laid
 * over either a new draft from the defaults or the stored person's draft.
 */
#include "core/employee_import/import_plan.h"

#include "core/employee_import/company_people.h"
#include "core/employee_import/import_row.h"
#include "core/employment/employee_drafts.h"
#include "core/errors.h"
#include "core/state/company_defaults_versions.h"
#include "core/utils/date_time.h"

#include <algorithm>

namespace vexlow {
namespace {

using Text = EmployeeText;

// Compares only the texts, dates, pay type and pay period. A draft that differs only in other
// fields is still Unchanged.
bool sameDraft(const EmployeeDraft& a, const EmployeeDraft& b) {
    return a.texts == b.texts && a.dateOfBirth == b.dateOfBirth && a.startDate == b.startDate &&
           a.lastDayOfEmployment == b.lastDayOfEmployment && a.payType == b.payType &&
           a.payPeriod == b.payPeriod;
}

// An absent field reads as empty text, which PersonKeys and PersonIndex treat as no key.
QString textOf(const ImportRowValues& values, Text field) {
    const auto found = values.texts.find(field);
    return found == values.texts.end() ? QString() : found->second;
}

PersonKeys keysOf(const ImportRowValues& values) {
    return PersonKeys::of(textOf(values, Text::EmployeeNumber), textOf(values, Text::NiNumber),
                          textOf(values, Text::FirstName), textOf(values, Text::LastName),
                          values.dateOfBirth);
}

// Trimmed, so a row with only one name has no stray space; with both names missing the name is
// empty.
QString nameOf(const ImportRowValues& values) {
    return (textOf(values, Text::FirstName) + QLatin1Char(' ') + textOf(values, Text::LastName)).trimmed();
}

// The facts the wizard will not save a new person without, when the row leaves them out.
QStringList missingForNew(const EmployeeDraft& draft) {
    QStringList missing;
    // Job title is trimmed before the check; the pay text is only tested for being empty.
    if (draft.text(Text::JobTitle).trimmed().isEmpty())
        missing.append(QStringLiteral("Job title: missing"));
    if (!draft.startDate)
        missing.append(QStringLiteral("Start date: missing"));
    if (draft.text(Text::PayRate).isEmpty())
        missing.append(QStringLiteral("Pay: missing"));
    return missing;
}

// Holds the state of one planning pass. plan() moves m_plan out, so each Planner yields one plan.
class Planner {
public:
    // The sheet and settings are kept by reference and must outlive the Planner. People and
    // defaults are read once here, for every row.
    Planner(SqliteConnection& connection, qint64 companyId, const SheetTable& sheet,
            const ImportSettings& settings)
        : m_sheet(sheet), m_settings(settings), m_people(readCompanyPeople(connection, companyId)),
          m_defaults(companyDefaultsInForce(connection, companyId)) {
        m_plan.companyId = companyId;
        m_plan.mappingJson = settings.mapping.toJson(sheet.header);
        // Where two stored people share a key, the earlier one in record id order keeps it,
        // because PersonIndex keeps a key's first entry.
        for (int at = 0; at < m_people.size(); ++at)
            m_stored.add(vexlow::keysOf(m_people.at(at).employee), at);
    }

    ImportPlan plan() {
        m_plan.rows.reserve(m_sheet.rows.size());
        for (const SheetRow& row : m_sheet.rows)
            m_plan.rows.append(planRow(row));
        return std::move(m_plan);
    }

private:
    ImportRowPlan planRow(const SheetRow& row) {
        ImportRowReading reading = readImportRow(row, m_settings.mapping, m_sheet.date1904, m_settings.today);
        ImportRowPlan planned;
        planned.rowNumber = row.number;
        planned.name = nameOf(reading.values);
        // A row with reading problems stops before matching and is never added to m_inFile.
        if (!reading.problems.isEmpty()) {
            markError(planned, reading.problems);
            return planned;
        }
        const PersonKeys keys = keysOf(reading.values);
        // A match with an earlier accepted row is an error even when that person is also stored.
        // The reason reads like "Same person as row 4 (employee number E001)".
        if (const auto earlier = m_inFile.find(keys)) {
            markError(planned, {QStringLiteral("Same person as row %1 (%2)")
                                    .arg(earlier->first)
                                    .arg(keys.describe(earlier->second))});
            return planned;
        }
        // known->first is the position in m_people, and the description of the matched key goes
        // into the reason.
        if (const auto known = m_stored.find(keys))
            planKnown(planned, reading.values, m_people.at(known->first), keys.describe(known->second));
        else
            planNew(planned, reading.values);
        // Skip and Unchanged rows are added too, so a later row for the same person is an error
        // even when this one was skipped.
        if (planned.outcome != ImportOutcome::Error)
            m_inFile.add(keys, row.number);
        return planned;
    }

    static void markError(ImportRowPlan& planned, const QStringList& problems) {
        planned.outcome = ImportOutcome::Error;
        planned.reason = problems.join(QStringLiteral("; "));
    }

    void planNew(ImportRowPlan& planned, const ImportRowValues& values) {
        // Pay type and period are set before the row's values are applied, so those values come
        // after them.
        EmployeeDraft draft = draftForNewEmployee(m_defaults);
        draft.companyId = m_plan.companyId;
        draft.payType = m_settings.mapping.payMeaning;
        // Without defaults in force, the pay period stays as draftForNewEmployee left it.
        if (m_defaults)
            draft.payPeriod = m_defaults->defaultPayPeriod;
        applyRowValues(draft, values);
        // Set after the row values, so a new person's pay starts on the row's own start date.
        draft.payEffectiveFrom = draft.startDate;
        const QStringList missing = missingForNew(draft);
        if (!missing.isEmpty()) {
            markError(planned, missing);
            return;
        }
        planned.outcome = ImportOutcome::New;
        planned.draft = std::move(draft);
    }

    void planKnown(ImportRowPlan& planned, const ImportRowValues& values, const StoredPerson& person,
                   const QString& matchedBy) {
        const QString who = person.employee.fullName() + QStringLiteral(", matched by ") + matchedBy;
        // With updates off, a match is skipped before any comparison, so a skipped row may still
        // differ from the stored person.
        if (!m_settings.updateExisting) {
            planned.outcome = ImportOutcome::Skip;
            planned.reason = QStringLiteral("Already at the company: ") + who;
            return;
        }
        // The stored person's draft is the baseline, so a row that sets nothing new equals it.
        const EmployeeDraft before = draftOfStoredEmployee(person.employee, person.record, person.bonuses);
        EmployeeDraft draft = before;
        applyRowValues(draft, values);
        if (sameDraft(draft, before)) {
            planned.outcome = ImportOutcome::Unchanged;
            planned.reason = QStringLiteral("Nothing to change for ") + who;
            return;
        }
        // Only a change to pay terms needs a start date for the new pay. That date may equal the
        // current record's effective date but not fall before it: a record from the 10th and a
        // change from the 9th gives an Error.
        if (EmployeeSaveService::changesPayTerms(person.record, draft)) {
            if (m_settings.payChangeFrom < person.record.effectiveDate.date()) {
                markError(
                    planned,
                    {QStringLiteral("New pay cannot start on %1, before the current pay of %2 (from %3)")
                         .arg(formatDisplayDate(m_settings.payChangeFrom), person.employee.fullName(),
                              formatDisplayDate(person.record.effectiveDate.date()))});
                return;
            }
            draft.payEffectiveFrom = m_settings.payChangeFrom;
        }
        planned.outcome = ImportOutcome::Update;
        planned.reason = QStringLiteral("Updates ") + who;
        planned.draft = std::move(draft);
        // The stored employee and record go into the plan with the draft for the write step.
        planned.stored = person.employee;
        planned.storedRecord = person.record;
    }

    const SheetTable& m_sheet;
    const ImportSettings& m_settings;
    QList<StoredPerson> m_people;
    std::optional<CompanyDefaults> m_defaults;
    PersonIndex<int> m_stored; // index into m_people
    PersonIndex<int> m_inFile; // the row number that brought the person
    ImportPlan m_plan;
};

// Throws on the first kind of problem found, missing fields before repeats, and names every
// missing field in one message.
void checkMapping(const ColumnMapping& mapping) {
    const QStringList missing = mapping.missingRequired();
    if (!missing.isEmpty())
        throw InvalidArgumentError(
            QStringLiteral("No column is chosen for: %1.").arg(missing.join(QStringLiteral(", "))));
    const QString twice = mapping.duplicatedField();
    if (!twice.isEmpty())
        throw InvalidArgumentError(QStringLiteral("More than one column is chosen for %1.").arg(twice));
}

} // namespace

int ImportPlan::count(ImportOutcome outcome) const {
    return static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [outcome](const ImportRowPlan& row) { return row.outcome == outcome; }));
}

// The mapping is checked before any database read, so a bad mapping fails before the company's
// people are loaded.
ImportPlan planEmployeeImport(SqliteConnection& connection, qint64 companyId, const SheetTable& sheet,
                              const ImportSettings& settings) {
    checkMapping(settings.mapping);
    return Planner(connection, companyId, sheet, settings).plan();
}

// Error falls out of the switch to the shared return, so a value outside the enum also gives
// "error".
QString outcomeKey(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::New:
        return QStringLiteral("new");
    case ImportOutcome::Update:
        return QStringLiteral("update");
    case ImportOutcome::Unchanged:
        return QStringLiteral("unchanged");
    case ImportOutcome::Skip:
        return QStringLiteral("skip");
    case ImportOutcome::Error:
        break;
    }
    return QStringLiteral("error");
}

// Skip shows as "Skipped"; Error and any value not listed give "Error".
QString outcomeLabel(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::New:
        return QStringLiteral("New");
    case ImportOutcome::Update:
        return QStringLiteral("Update");
    case ImportOutcome::Unchanged:
        return QStringLiteral("Unchanged");
    case ImportOutcome::Skip:
        return QStringLiteral("Skipped");
    case ImportOutcome::Error:
        break;
    }
    return QStringLiteral("Error");
}

} // namespace vexlow
