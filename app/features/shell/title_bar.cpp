/*
 * Paints the top band with a diagonal gradient from navy to a lighter blue. It lays out the logo,
 * the product name, the active company and the version text as white labels of differing opacity.
 * Only the company label changes after construction, through setCompanyName.
 */
#include "features/shell/title_bar.h"

#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace vexlow {
namespace {

// alpha runs from 0 to 255 for the white text, so 255 is opaque and 160 is dimmer; the transparent
// background lets the gradient show through.
QLabel* bandLabel(const QString& text, int pixelSize, bool bold, int alpha, QWidget* parent) {
    auto* label = plainLabel(text, parent);
    label->setFont(AppTheme::uiFont(pixelSize, bold));
    label->setStyleSheet(
        QStringLiteral("color: rgba(255, 255, 255, %1); background: transparent;").arg(alpha));
    return label;
}

} // namespace

TitleBar::TitleBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("title-bar"));
    setFixedHeight(28);
    auto* logo = new QLabel(this);
    logo->setPixmap(icons::logo(22));
    logo->setFixedSize(22, 22);
    m_company = bandLabel(QString(), 12, false, 220, this);
    m_company->setObjectName(QStringLiteral("title-bar-company"));

    auto* layout = new QHBoxLayout(this);
    // The 3-pixel top and bottom margins around the 22-pixel logo fill the fixed 28-pixel height
    // exactly.
    layout->setContentsMargins(6, 3, 8, 3);
    layout->setSpacing(6);
    layout->addWidget(logo);
    layout->addWidget(bandLabel(QStringLiteral("Vexlow. by Orvane"), 13, true, 255, this));
    // Stretch factor 1 gives the company label all spare width, which pushes the version text to
    // the right edge.
    layout->addWidget(m_company, 1);
    layout->addWidget(bandLabel(QStringLiteral("v1.6.0"), 11, false, 160, this));
}

void TitleBar::setCompanyName(const QString& name) {
    // Prefixes a dash separator, so the name "Bakery" shows as " — Bakery"; an empty name clears
    // the label.
    m_company->setText(name.isEmpty() ? QString() : QStringLiteral(" — ") + name);
}

// Returns the displayed text with its dash prefix, not the name that was passed in.
QString TitleBar::companyText() const {
    return m_company->text();
}

void TitleBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, QColor(AppTheme::kNavy));
    gradient.setColorAt(1, QColor(0x3A, 0x6E, 0xA5));
    painter.fillRect(rect(), gradient);
}

} // namespace vexlow
