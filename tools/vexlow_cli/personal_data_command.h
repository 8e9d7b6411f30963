#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace vexlow::cli {

inline constexpr char kPersonalDataSynopsis[] =
    "personal-data --db FILE --employee ID|--subcontractor ID --out FOLDER";
inline constexpr char kErasePersonalDataSynopsis[] =
    "erase-personal-data --db FILE --employee ID|--subcontractor ID [--before-retention-end]";

// personal-data: the subject access export of the detail pages' "Export Personal Data…", written into a new
// folder inside FOLDER; prints {"folder", "copied_files", "files_not_copied"}.
std::string runPersonalData(const QStringList& arguments, std::istream& input);

// erase-personal-data: the erasure of "Erase Personal Data…", then the stored files removed and the database
// file compacted; prints what went and what was kept. Refuses a person who may not be erased, and one whose
// retention period has not ended unless --before-retention-end is given.
std::string runErasePersonalData(const QStringList& arguments, std::istream& input);

} // namespace vexlow::cli
