#pragma once

#include "shared/controls/pdf_save_dialog.h"

class QWidget;

namespace vexlow {

struct AppContext;

// The Quick Calculator as the shell shows it.
namespace calculator_pages {
QWidget* createScreen(const AppContext& context);
// The same screen, asking `chooser` where each cost estimate goes.
QWidget* createScreenSavingWith(const AppContext& context, PdfSaveChooser chooser);
} // namespace calculator_pages

} // namespace vexlow
