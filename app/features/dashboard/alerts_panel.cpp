#include "features/dashboard/alerts_panel.h"

#include "features/dashboard/clickable_frame.h"
#include "features/dashboard/dashboard_icons.h"
#include "features/dashboard/flow_layout.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/section_header.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kIconSize = 14;
constexpr int kChipGap = 6;
constexpr double kTintShare = 0.08;

QPixmap iconOf(Alert::Icon icon, const QColor& colour) {
    switch (icon) {
    case Alert::Icon::Warning:
        return dashboard_icons::warning(kIconSize, colour);
    case Alert::Icon::Cake:
        return dashboard_icons::cake(kIconSize, colour);
    case Alert::Icon::Check:
        break;
    }
    return dashboard_icons::check(kIconSize, colour);
}

// The colour laid thinly over white, for the chip's face.
QColor tintOf(const QColor& colour) {
    const auto mix = [](int channel) { return static_cast<int>(255 - (255 - channel) * kTintShare); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

ClickableFrame* chipOf(const Alert& alert, const std::function<void(int)>& navigate) {
    const QColor colour = alertColour(alert.kind);
    auto* chip = new ClickableFrame(alert.target.has_value());
    chip->setObjectName(QStringLiteral("alert-chip"));
    chip->setStyleSheet(QStringLiteral("#alert-chip { background: %1; border: 1px solid %2; }")
                            .arg(tintOf(colour).name(), colour.name()));
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(6, 3, 8, 3);
    row->setSpacing(5);
    auto* icon = new QLabel;
    icon->setPixmap(iconOf(alert.icon, colour));
    row->addWidget(icon);
    QLabel* text = plainLabel(alert.text);
    text->setObjectName(QStringLiteral("alert-text"));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    row->addWidget(text);
    if (alert.target)
        QObject::connect(chip, &ClickableFrame::clicked, chip,
                         [navigate, target = *alert.target] { navigate(target); });
    return chip;
}

} // namespace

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

AlertsPanel::AlertsPanel(const QList<Alert>& alerts, std::function<void(int)> navigate, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("alerts-panel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SectionHeader(QStringLiteral("Alerts & Insights")));
    auto* chips = new QWidget;
    auto* flow = new FlowLayout(kChipGap, chips);
    for (const Alert& alert : alerts)
        flow->addWidget(chipOf(alert, navigate));
    column->addWidget(new SunkenPanel(chips));
}

} // namespace vexlow
