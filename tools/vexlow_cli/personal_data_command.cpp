/*
 * Runs two commands about one person's personal data, named by exactly one of --employee or
 * --subcontractor. personal-data gathers a report, writes it into a folder under --out, and lists
 * the stored files that could not be copied. erase-personal-data first asks erasure_plan for a
 * plan and honours its refusal and the retention date. It then erases the rows, removes the stored
 * files and compacts the database, printing what was deleted and kept. Both start from an open
 * existing database.
 */
#include "personal_data_command.h"

#include "cli_database.h"
#include "cli_gui_application.h"
#include "cli_options.h"
#include "cli_progress.h"
#include "core/data_management/database_compaction.h"
#include "core/errors.h"
#include "core/personal_data/erasure_plan.h"
#include "core/personal_data/personal_data_erasure.h"
#include "core/personal_data/personal_data_export.h"
#include "core/utils/date_time.h"
#include "reports/report_documents.h"

#include <nlohmann/json.hpp>

namespace vexlow::cli {
namespace {

using Json = nlohmann::ordered_json;

// Exactly one of --employee and --subcontractor, naming someone in the database.
PersonalDataSubject subjectOf(const CommandOptions& options, const QString& command) {
    const std::optional<QString> employee = options.value("--employee");
    const std::optional<QString> subcontractor = options.value("--subcontractor");
    // Equal presence means both options were given or neither was, and both cases are refused.
    if (employee.has_value() == subcontractor.has_value())
        throw InvalidArgumentError(
            QStringLiteral("give exactly one of --employee and --subcontractor for %1").arg(command));
    if (employee)
        return {PersonalDataSubject::Kind::Employee, existingEmployeeId(*employee)};
    return {PersonalDataSubject::Kind::Subcontractor, existingSubcontractorId(*subcontractor)};
}

Json strings(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts)
        list.push_back(text.toStdString());
    return list;
}

// Always throws; the message names the person, the date they left and the date their retention
// ends.
void refuseBeforeRetentionEnds(const ErasurePlan& plan) {
    throw StateError(
        QStringLiteral("%1 left on %2; the retention period ends on %3. Add --before-retention-end "
                       "to erase their personal data now.")
            .arg(plan.name, formatDisplayDate(*plan.leftOn), formatDisplayDate(*plan.dueOn)));
}

} // namespace

// The database is opened before the subject is resolved, because resolving checks the id against
// it. The GUI application is held until the function returns, so it lives through gathering and
// writing.
std::string runPersonalData(const QStringList& arguments, std::istream&) {
    const QString command = QStringLiteral("personal-data");
    const CommandOptions options(command, arguments, {"--db", "--employee", "--subcontractor", "--out"});
    const QString databasePath = options.required("--db");
    const QString out = options.required("--out");
    useExistingDatabase(databasePath);
    const PersonalDataSubject subject = subjectOf(options, command);
    const std::unique_ptr<QGuiApplication> application = startGuiApplication();
    reportProgress(commandProgress(), QStringLiteral("Gathering the personal data"));
    PersonalDataReport report = personal_data_report::gather(database(), subject);
    const QString folder =
        personal_data_export::write(out, report, report_documents::personalData, commandProgress());
    QStringList notCopied;
    // A file with no copiedAs name was not copied and is listed with its problem. The copied count
    // is the total minus these; for example 5 files with 1 not copied gives 4.
    for (const PersonalDataFile& file : report.files) {
        if (file.copiedAs.isEmpty())
            notCopied << file.name + QStringLiteral(": ") + file.problem;
    }
    return Json{{"folder", folder.toStdString()},
                {"copied_files", report.files.size() - notCopied.size()},
                {"files_not_copied", strings(notCopied)}}
               .dump() +
           "\n";
}

// Taking the --before-retention-end flag out of the arguments first means the options parser only
// sees value options.
std::string runErasePersonalData(const QStringList& arguments, std::istream&) {
    const QString command = QStringLiteral("erase-personal-data");
    QStringList rest = arguments;
    const bool early = takeFlag(rest, "--before-retention-end");
    const CommandOptions options(command, rest, {"--db", "--employee", "--subcontractor"});
    useExistingDatabase(options.required("--db"));
    const PersonalDataSubject subject = subjectOf(options, command);
    const QDate today = QDate::currentDate();
    const ErasurePlan plan = erasure_plan::plan(database(), subject, today);
    // A refusal in the plan stops the command before anything is erased.
    if (plan.refusal)
        throw StateError(*plan.refusal);
    // Erasing before the retention period ends needs the explicit flag.
    if (plan.isBeforeRetentionEnds(today) && !early)
        refuseBeforeRetentionEnds(plan);
    // Erasure, file removal and compaction run in this order: the rows first, then the files they
    // listed, then the database file is shrunk.
    const ErasedFiles erased = personal_data_erasure::erase(database(), subject, today);
    personal_data_erasure::removeFiles(erased, commandProgress());
    database_compaction::compact(database(), commandProgress());
    // The reported name is the plan's replacement name, not the person's name.
    return Json{{"erased", tablesOf(subject.kind).word.toStdString()},
                {"id", subject.id},
                {"name", plan.replacementName.toStdString()},
                {"notes_deleted", plan.notes},
                {"documents_deleted", plan.documents},
                {"photo_deleted", plan.hasPhoto},
                {"date_of_birth_kept", plan.dateOfBirthKeptBecause
                                           ? Json(plan.dateOfBirthKeptBecause->toStdString())
                                           : Json(nullptr)},
                {"files_left_in_place", strings(erased.leftInPlace)},
                {"database_compacted", true}}
               .dump() +
           "\n";
}

} // namespace vexlow::cli
