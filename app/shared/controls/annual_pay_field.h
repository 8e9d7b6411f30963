#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;

namespace vexlow {

class VxTextField;

// "= £1,200,000.00 a year".
QString annualPayText(double annual);

// A pay rate field with, under it, the annual equivalent of what is typed, so that a yearly salary typed
// against a monthly period is seen before it is saved or costed. The screen works the amount out with the
// cost engine's rule and sets it again whenever the rate or the terms the rule reads change.
class AnnualPayField final : public QWidget {
    Q_OBJECT

public:
    explicit AnnualPayField(VxTextField* rate, QWidget* parent = nullptr);

    // None, while no rate is typed, shows nothing.
    void setAnnualPay(const std::optional<double>& annual);

private:
    QLabel* m_annual;
};

} // namespace vexlow
