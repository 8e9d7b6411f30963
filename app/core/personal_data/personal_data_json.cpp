/*
 * Turns a gathered personal data report into indented JSON text. encode writes the header fields
 * first, then one array of rows per section keyed by table name, then the file list. It uses
 * ordered_json, so keys come out in the order they are set rather than sorted. valueOf maps each
 * stored value to a JSON null, integer, number or string. fileOf writes an empty copy path or
 * problem as null.
 */
#include "core/personal_data/personal_data_json.h"

#include "core/utils/date_time.h"

#include <nlohmann/json.hpp>

namespace vexlow::personal_data_json {
namespace {

using Json = nlohmann::ordered_json;

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A null value becomes JSON null before the type is looked at. Integers and reals keep their
// numeric form, and every other type is written as its text.
Json valueOf(const QVariant& value) {
    if (value.isNull())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    default:
        return utf8(value.toString());
    }
}

Json rowOf(const PersonalDataRecord& record) {
    Json row = Json::object();
    for (const PersonalDataField& field : record.fields)
        row[utf8(field.column)] = valueOf(field.value);
    return row;
}

Json fileOf(const PersonalDataFile& file) {
    Json entry = Json::object();
    entry["kind"] = file.kind == PersonalDataFile::Kind::Photo ? "photo" : "document";
    entry["name"] = utf8(file.name);
    entry["stored_path"] = utf8(file.storedPath);
    // An empty path or problem is written as null rather than as an empty string.
    entry["copied_as"] = file.copiedAs.isEmpty() ? Json(nullptr) : Json(utf8(file.copiedAs));
    entry["problem"] = file.problem.isEmpty() ? Json(nullptr) : Json(utf8(file.problem));
    return entry;
}

} // namespace

QByteArray encode(const PersonalDataReport& report) {
    Json document = Json::object();
    document["format"] = "vexlow-personal-data";
    document["version"] = 1;
    document["generated_at"] = utf8(toIsoLocal(report.generatedAt));
    document["subject"] = {{"kind", utf8(tablesOf(report.subject.kind).word)},
                           {"id", report.subject.id},
                           {"name", utf8(report.name)}};
    Json records = Json::object();
    for (const PersonalDataSection& section : report.sections) {
        Json rows = Json::array();
        for (const PersonalDataRecord& record : section.records)
            rows.push_back(rowOf(record));
        // Each section's rows go under its table name, so a table with no rows about the person
        // still appears, as an empty array.
        records[utf8(section.table)] = std::move(rows);
    }
    document["records"] = std::move(records);
    Json files = Json::array();
    for (const PersonalDataFile& file : report.files)
        files.push_back(fileOf(file));
    document["files"] = std::move(files);
    // dump(2) indents by two spaces. Every string was converted with toStdString, which gives
    // UTF-8, so the bytes are UTF-8.
    return QByteArray::fromStdString(document.dump(2));
}

} // namespace vexlow::personal_data_json
