#pragma once

#include "core/models/company.h"
#include "reports/pdf_document.h"

namespace vexlow {

// The company's trading name (else its registered name) over `title`, and its report footer, else the
// confidentiality line.
PdfLetterhead letterheadFor(const Company& company, const QString& title);

} // namespace vexlow
