/*
 * Builds the heading and footer that each company report carries, from the company's display name,
 * the report title and its stored report footer.
 */
#include "reports/report_letterhead.h"

namespace vexlow {

PdfLetterhead letterheadFor(const Company& company, const QString& title) {
    // A footer of only whitespace trims to empty and falls back to the confidentiality line.
    const QString footer = company.reportFooter.value_or(QString()).trimmed();
    return {company.displayName(), title,
            footer.isEmpty() ? QStringLiteral("This document contains confidential commercial information.")
                             : footer};
}

} // namespace vexlow
