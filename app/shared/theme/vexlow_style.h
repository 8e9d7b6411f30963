#pragma once

#include <QProxyStyle>

namespace vexlow {

// Fusion with the application's timings and a hand pointer over every clickable control.
class VexlowStyle final : public QProxyStyle {
    Q_OBJECT

public:
    VexlowStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
};

} // namespace vexlow
