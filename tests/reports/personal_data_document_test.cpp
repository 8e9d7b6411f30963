/*
 * Builds one personal data report in memory, renders it through the personal data document and
 * reads the PDF's text back. It checks that every section, field label, value and exported file
 * appears in the expected order. The fixture mixes a null value, an empty section, two records
 * with a context line and one long note, so each way a field or section can print is exercised in
 * one pass.
 */
#include "support/pdf_read_back.h"

#include "reports/report_documents.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

// Pairs a record's fields with an optional context string. The test expects that context after the
// "n of m" counter that heads each record.
PersonalDataRecord record(QList<PersonalDataField> fields, const QString& context = {}) {
    return {std::move(fields), context};
}

// Each section holds a case the test checks: raw field names shown as labels, an ISO timestamp
// shown as a day-first date, a null value shown as a dash, integer flags 0 and 1 shown as No and
// Yes, an empty section, and a note long enough to wrap.
PersonalDataReport harriet() {
    PersonalDataReport report;
    report.subject = {PersonalDataSubject::Kind::Employee, 12};
    report.name = QStringLiteral("Hattie Quennell");
    report.generatedAt = QDateTime(QDate(2026, 6, 15), QTime(9, 30));
    report.sections = {
        {QStringLiteral("employees"),
         QStringLiteral("Personal details"),
         {record({{QStringLiteral("first_name"), QStringLiteral("Harriet")},
                  {QStringLiteral("ni_number"), QStringLiteral("QQ123456C")},
                  {QStringLiteral("date_of_birth"), QStringLiteral("1981-05-17T00:00:00.000")},
                  {QStringLiteral("county"), QVariant()}})}},
        {QStringLiteral("employment_records"),
         QStringLiteral("Pay versions"),
         {record({{QStringLiteral("pay_rate"), 9.5}, {QStringLiteral("is_current"), qint64(0)}},
                 QStringLiteral("Quarrymoor Builders Ltd")),
          record({{QStringLiteral("pay_rate"), 17.5}, {QStringLiteral("is_current"), qint64(1)}},
                 QStringLiteral("Lydwell Joinery Ltd"))}},
        {QStringLiteral("employee_bonuses"), QStringLiteral("Bonuses"), {}},
        {QStringLiteral("employee_notes"),
         QStringLiteral("Notes"),
         {record({{QStringLiteral("note_text"),
                   QStringLiteral(
                       "Asked for Fridays off to look after her mother while the new care home is "
                       "found, agreed with the site manager until the end of the summer holidays")}})}},
    };
    // One file has an export path and one has an error text instead. The first is expected to be
    // worded as copied to that path, and the second as not copied, followed by its message.
    report.files = {{PersonalDataFile::Kind::Document,
                     QStringLiteral("contract.pdf"),
                     QStringLiteral("/store/1"),
                     QStringLiteral("documents/1_contract.pdf"),
                     {}},
                    {PersonalDataFile::Kind::Photo,
                     QStringLiteral("hattie.jpg"),
                     QStringLiteral("/store/2"),
                     {},
                     QStringLiteral("The stored file no longer exists.")}};
    return report;
}

TEST(PersonalDataDocumentTest, EveryFieldWithItsLabelSectionBySectionAndTheFilesBesideIt) {
    const QString text = pdfText(report_documents::personalData(harriet()), false);
    // Section headings carry their record counts (two, zero and one here), and the empty section
    // prints a None recorded line rather than disappearing. Only the note's final words are
    // checked, since a long note may be split across lines.
    expectInOrder(text, {"Hattie Quennell",
                         "Personal Data Report",
                         "stores about Hattie Quennell (employee 12), in every company it keeps, as at",
                         "15/06/2026 09:30",
                         "Personal details",
                         "First name",
                         "Harriet",
                         "NI number",
                         "QQ123456C",
                         "Date of birth",
                         "17/05/1981",
                         "County",
                         "—",
                         "Pay versions (2)",
                         "1 of 2 · Quarrymoor Builders Ltd",
                         "Pay rate",
                         "9.5",
                         "Current version",
                         "No",
                         "2 of 2 · Lydwell Joinery Ltd",
                         "17.5",
                         "Yes",
                         "Bonuses (0)",
                         "None recorded.",
                         "Notes (1)",
                         "until the end of the summer holidays",
                         "Files in this export (2)",
                         "Document \"contract.pdf\": copied as documents/1_contract.pdf",
                         "Photo \"hattie.jpg\": not copied: The stored file no longer exists.",
                         "Personal data of Hattie Quennell, prepared for them."});
}

} // namespace
} // namespace vexlow::test
