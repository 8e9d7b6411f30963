/*
 * Builds the personal data PDF for one person: a letterhead naming them, an introduction, one
 * titled section per kind of stored row, and a list of the files exported with it. Each record is
 * drawn as a two-column table of field labels and values. The first section is shown without
 * counts or per-record headings. Later sections show how many records they hold and number each
 * one.
 */
#include "core/personal_data/personal_data_format.h"
#include "core/utils/date_time.h"
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

namespace vexlow::report_documents {
namespace {

// Space under each record's field table, before the next record's heading.
constexpr qreal kGapAfterRecord = 4;

PdfLetterhead personalDataLetterhead(const PersonalDataReport& report) {
    return {report.name, QStringLiteral("Personal Data Report"),
            QStringLiteral(
                "Personal data of %1, prepared for them. Sensitive values are shown in full: keep this "
                "document safe.")
                .arg(report.name)};
}

// Joined rather than formatted with arg(): a name holding "%1" must stay as typed.
QString introduction(const PersonalDataReport& report) {
    return QStringLiteral("Everything this installation of Vexlow stores about ") + report.name +
           QStringLiteral(" (") + tablesOf(report.subject.kind).word + QLatin1Char(' ') +
           QString::number(report.subject.id) + QStringLiteral("), in every company it keeps, as at ") +
           formatDisplayDateTime(report.generatedAt) +
           QStringLiteral(
               ". Every stored field is listed with its label, sensitive values such as the NI number "
               "in full; the JSON file beside this report holds the same data in machine-readable form.");
}

// "2 of 3 · Quarrymoor Builders Ltd": which row of the section, and whose it is.
QString recordHeading(const PersonalDataSection& section, int index, const PersonalDataRecord& record) {
    // The index is zero-based, so the first of three records reads "1 of 3". The context part is
    // added only when the record has one.
    QString heading = QStringLiteral("%1 of %2").arg(index + 1).arg(section.records.size());
    if (!record.context.isEmpty())
        heading += QStringLiteral(" · ") + record.context;
    return heading;
}

// Every column of the row as a label and its value, wrapped rather than cut so a long note prints whole.
void fieldsTable(PdfDocument& document, const PersonalDataRecord& record) {
    // Shares 1 and 2.4 give the value column about 70% of the width. The style has no heading, so
    // a table broken over pages repeats none.
    PdfTable table(document, {{QStringLiteral("Field"), 1}, {QStringLiteral("Value"), 2.4}},
                   PdfTable::Style{9, 9, false});
    for (const PersonalDataField& field : record.fields)
        table.addRow(QStringList{personal_data_format::fieldLabel(field.column),
                                 personal_data_format::displayValue(field.column, field.value)});
    table.finish();
}

void section(PdfDocument& document, const PersonalDataSection& section, bool single) {
    // With single set the title stands bare. Otherwise the record count follows it, so a title T
    // with three records reads "T (3)".
    pdf_elements::sectionTitle(
        document,
        single ? section.title : QStringLiteral("%1 (%2)").arg(section.title).arg(section.records.size()));
    // An empty section keeps its title and says so, rather than dropping out of the report.
    if (section.records.isEmpty()) {
        pdf_elements::paragraph(document, QStringLiteral("None recorded."), 9, false, pdf_style::greyText());
        return;
    }
    for (int index = 0; index < section.records.size(); ++index) {
        const PersonalDataRecord& record = section.records.at(index);
        if (!single)
            pdf_elements::paragraph(document, recordHeading(section, index, record), 9, true);
        fieldsTable(document, record);
        pdf_elements::gap(document, kGapAfterRecord);
    }
}

QString fileLine(const PersonalDataFile& file) {
    const QString kind =
        file.kind == PersonalDataFile::Kind::Photo ? QStringLiteral("Photo") : QStringLiteral("Document");
    // A file without a copied name was not copied, and its problem text is shown instead, as in:
    // Photo "a.jpg": not copied: followed by that text.
    const QString where = file.copiedAs.isEmpty() ? QStringLiteral("not copied: ") + file.problem
                                                  : QStringLiteral("copied as ") + file.copiedAs;
    return QStringLiteral("%1 \"%2\": %3").arg(kind, file.name, where);
}

void filesSection(PdfDocument& document, const QList<PersonalDataFile>& files) {
    pdf_elements::sectionTitle(document, QStringLiteral("Files in this export (%1)").arg(files.size()));
    // With no files only this note appears; the loop below then draws nothing.
    if (files.isEmpty())
        pdf_elements::paragraph(document, QStringLiteral("No documents or photo are stored."), 9, false,
                                pdf_style::greyText());
    for (const PersonalDataFile& file : files)
        pdf_elements::paragraph(document, fileLine(file), 9);
}

} // namespace

QByteArray personalData(const PersonalDataReport& report) {
    PdfDocument document(personalDataLetterhead(report), {QPageLayout::Portrait, pdf_style::kNarrowMargin});
    pdf_elements::paragraph(document, introduction(report), 9, false, pdf_style::greyText());
    // Only index 0 gets single, so only the first section is drawn without counts and record
    // headings.
    for (int index = 0; index < report.sections.size(); ++index)
        section(document, report.sections.at(index), index == 0);
    filesSection(document, report.files);
    return document.finish();
}

} // namespace vexlow::report_documents
