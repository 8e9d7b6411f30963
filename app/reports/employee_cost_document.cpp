/*
 * Renders one employee's cost report PDF in one of two forms, chosen by hasDateRange: an annual
 * form with monthly and annual breakdowns, or a period form with a table of pay-rate bands and a
 * total breakdown for the period. Both open with an identity block that sets the employee's lines
 * beside an optional photograph at the right edge. The cost tables and true-cost lines are drawn
 * by pdf_cost_table; this file fixes their order and the notes between them. A photograph that
 * cannot be read throws StateError and no document is returned.
 */
#include "core/errors.h"
#include "reports/pdf_cost_table.h"
#include "reports/pdf_elements.h"
#include "reports/pdf_style.h"
#include "reports/pdf_table.h"
#include "reports/report_documents.h"
#include "reports/report_formats.h"

#include <QImage>

namespace vexlow::report_documents {
namespace {

using namespace pdf_elements;

constexpr qreal kPhotoWidth = 72;
constexpr qreal kPhotoHeight = 90;
constexpr qreal kPhotoGap = 12;
// The box at 300 dots per inch (72 points are an inch): enough for print, where a camera original would only
// swell the file.
const QSize kPhotoPixels(300, 375);

// The photograph scaled to fill the box, with what overhangs cut off evenly on both sides.
QImage fittedPhoto(const QByteArray& bytes) {
    // The image format is read from the bytes themselves; anything Qt cannot decode comes back
    // null.
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        throw StateError(QStringLiteral("Could not read the employee photograph."));
    const QSize box = kPhotoPixels;
    // Scaling covers the whole box: a 1200×1200 image becomes 375×375, then the copy starts at x
    // (375−300)/2 = 37, y 0 and keeps 300×375.
    image = image.scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return image.copy((image.width() - box.width()) / 2, (image.height() - box.height()) / 2, box.width(),
                      box.height());
}

// The employee's lines, with the photograph to their right when there is one; the cursor ends below both.
template <typename Lines> void identityBlock(PdfDocument& document, const QByteArray& photo, Lines&& lines) {
    // The top is taken before the lines move the cursor, so the photograph and the first line
    // start level.
    const qreal top = document.y();
    if (photo.isEmpty()) {
        lines(document.width());
    } else {
        // The box is anchored to the right edge of the writable width.
        const QRectF box(document.width() - kPhotoWidth, top, kPhotoWidth, kPhotoHeight);
        // The photograph is drawn before the lines, so a photograph that cannot be read throws
        // before any line of this block is written.
        document.painter().drawImage(box, fittedPhoto(photo));
        // The lines get the width left of the photograph and its gap: the full width less 84
        // points.
        lines(document.width() - kPhotoWidth - kPhotoGap);
        // Moves down only past what the lines left of the photograph: from a top of 100, lines
        // ending at 150 and a box ending at 190 advance 40; taller lines advance 0.
        document.advance(qMax<qreal>(0, box.bottom() - document.y()));
    }
    gap(document, 8);
}

QString payRateText(const EmploymentRecord& record) {
    // Amount followed by the pay type, for example "12.50 / Hourly" after formatting.
    return report_format::money(record.payRate) + QStringLiteral(" / ") + record.payType;
}

void annualReport(PdfDocument& document, const EmployeeCostReportData& data, const QDate& today) {
    // All three lines share the width that identityBlock passes in, so they stay clear of the
    // photograph.
    identityBlock(document, data.photo, [&](qreal width) {
        keyValue(document, QStringLiteral("Job title"), data.record.jobTitle, width);
        keyValue(document, QStringLiteral("Pay rate"), payRateText(data.record), width);
        keyValue(document, QStringLiteral("Report generated"), report_format::date(today), width);
    });
    pdf_cost_table::drawSection(document, QStringLiteral("Monthly Cost Breakdown"), data.monthly);
    // In this form the true-cost line follows the monthly section directly.
    pdf_cost_table::drawTrueCostLine(document, data.monthly);
    gap(document, 6);
    pdf_cost_table::drawSection(document, QStringLiteral("Annual Cost Breakdown"), data.annual);
    paragraph(
        document,
        QStringLiteral("Annual model includes confirmed SSP in the current tax year to date; monthly figures "
                       "are averages. Unpaid estimates are excluded."),
        8);
    paragraph(
        document,
        QStringLiteral("NI and pension are cost-model provisions under the saved settings; payroll and "
                       "scheme rules may differ. Normal-pay deduction cannot exceed the modelled base pay "
                       "for the report period."),
        8);
}

void periodReport(PdfDocument& document, const EmployeeCostReportData& data, const QDate& today) {
    identityBlock(document, data.photo, [&](qreal width) {
        // The period line adds the day count in brackets after the two dates.
        keyValue(document, QStringLiteral("Report period"),
                 report_format::date(data.from) + QStringLiteral(" \u2013 ") + report_format::date(data.to) +
                     QStringLiteral(" (") + QString::number(data.periodDays) + QStringLiteral(" days)"),
                 width);
        keyValue(document, QStringLiteral("Report generated"), report_format::date(today), width);
    });
    sectionTitle(document, QStringLiteral("Pay Rate Bands During Period"));
    PdfTable bands(document,
                   {{QStringLiteral("From"), 2},
                    {QStringLiteral("To"), 2},
                    {QStringLiteral("Pay Rate"), 2.5},
                    {QStringLiteral("Days"), 1, Qt::AlignRight},
                    {QStringLiteral("Period Cost"), 2, Qt::AlignRight}},
                   PdfTable::Style{});
    for (const CostBand& band : data.bands) {
        // The row whose record is current is marked after its pay rate.
        bands.addRow(
            {report_format::date(band.start), report_format::date(band.end),
             payRateText(band.record) + (band.record.isCurrent ? QStringLiteral(" (current)") : QString()),
             QString::number(band.days), report_format::money(band.breakdown.totalCost())});
    }
    // The total row takes its days and cost from data.periodDays and data.periodTotal rather than
    // summing the rows here.
    bands.addRow(QList<PdfCell>{{},
                                {},
                                {QStringLiteral("TOTAL"), true},
                                {QString::number(data.periodDays)},
                                {report_format::money(data.periodTotal.totalCost()), true}},
                 PdfRowFill::LightGrey);
    bands.finish();
    pdf_cost_table::drawSection(document, QStringLiteral("Total Cost Breakdown for Period"),
                                data.periodTotal);
    paragraph(
        document,
        QStringLiteral("Normal pay is replaced only for confirmed SSP dates. NI and pension are modelled "
                       "provisions, not payroll reconciliation. Deductions cannot exceed modelled base pay "
                       "for the period."),
        8);
    // In this form the true-cost line closes the report, after the note.
    pdf_cost_table::drawTrueCostLine(document, data.periodTotal);
}

} // namespace

QByteArray employeeCost(const PdfLetterhead& letterhead, const EmployeeCostReportData& data,
                        const QDate& today) {
    // The period form has narrower margins and a header on every page; the annual form heads its first page
    // only.
    const PdfPageSetup setup = data.hasDateRange
                                   ? PdfPageSetup{QPageLayout::Portrait, pdf_style::kNarrowMargin}
                                   : PdfPageSetup{QPageLayout::Portrait, pdf_style::kDefaultMargin,
                                                  PdfPageSetup::Header::FirstPageOnly};
    PdfDocument document(letterhead, setup);
    // Both forms open with the same title carrying the employee's display name.
    sectionTitle(document, QStringLiteral("Employee: ") + data.employee.displayName());
    if (data.hasDateRange)
        periodReport(document, data, today);
    else
        annualReport(document, data, today);
    return document.finish();
}

} // namespace vexlow::report_documents
