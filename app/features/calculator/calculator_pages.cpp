#include "features/calculator/calculator_pages.h"

#include "features/calculator/calculator_screen.h"
#include "shared/controls/notice_bar.h"

namespace vexlow::calculator_pages {

QWidget* createScreen(const AppContext& context) {
    // The estimate document is made by the PDF layer once it is wired in here.
    return new CalculatorScreen(context, [](QWidget* origin, const CalculatorEstimate& /*estimate*/) {
        NoticeBar::of(origin)->show(QStringLiteral("Report generation is not available yet."),
                                    NoticeBar::kStandardMs);
    });
}

} // namespace vexlow::calculator_pages
