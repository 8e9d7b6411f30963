/*
 * Stacks the given rate field over a caption label that shows the annual equivalent. The label
 * stays hidden until setAnnualPay receives a value. Focus given to this widget passes to the rate
 * field.
 */
#include "shared/controls/annual_pay_field.h"

#include "core/utils/number_format.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_text_field.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {

QString annualPayText(double annual) {
    return QStringLiteral("= ") + formatMoney(annual) + QStringLiteral(" a year");
}

AnnualPayField::AnnualPayField(VxTextField* rate, QWidget* parent) : QWidget(parent), m_annual(plainLabel()) {
    m_annual->setObjectName(QStringLiteral("annual-pay"));
    AppTheme::setTextStyle(m_annual, AppTheme::TextStyle::Caption);
    m_annual->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kSecondaryText)));
    m_annual->hide();
    setFocusProxy(rate);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(rate);
    layout->addWidget(m_annual);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AnnualPayField::setAnnualPay(const std::optional<double>& annual) {
    // An empty value clears and hides the label. A hidden widget takes no room in the vertical
    // layout, so the field shrinks back to the rate alone.
    m_annual->setText(annual ? annualPayText(*annual) : QString());
    m_annual->setVisible(annual.has_value());
}

} // namespace vexlow
