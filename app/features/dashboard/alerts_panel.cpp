/*
 * Builds the "Alerts & Insights" section, a header over a sunken panel holding one AlertChipsView,
 * and maps each alert kind to the theme colour that chips are drawn in.
 */
#include "features/dashboard/alerts_panel.h"

#include "features/dashboard/alert_chips_view.h"
#include "shared/controls/panels.h"
#include "shared/controls/section_header.h"
#include "shared/theme/app_theme.h"

#include <QVBoxLayout>

namespace vexlow {

// Info, and any kind not listed, falls back to the brand blue.
QColor alertColour(Alert::Kind kind) {
    switch (kind) {
    case Alert::Kind::Warning:
        return QColor(AppTheme::kAmber);
    case Alert::Kind::Error:
        return QColor(AppTheme::kError);
    case Alert::Kind::Success:
        return QColor(AppTheme::kGreen);
    case Alert::Kind::Info:
        break;
    }
    return QColor(AppTheme::kBrandBlue);
}

AlertsPanel::AlertsPanel(const QList<Alert>& alerts, std::function<void(int)> navigate,
                         std::function<void(qint64)> openEmployee, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("alerts-panel"));
    auto* column = new QVBoxLayout(this);
    // No margins or spacing, so the header sits directly on the panel below it.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SectionHeader(QStringLiteral("Alerts & Insights")));
    // The callbacks are moved on to the chip view, which handles every click itself.
    column->addWidget(
        new SunkenPanel(new AlertChipsView(alerts, std::move(navigate), std::move(openEmployee))));
}

} // namespace vexlow
