/*
 * Paints panels with a classic two-pixel bevel. BevelPanel reserves the bevel plus the spacing as
 * layout margins, so content never covers the edge lines. paintEvent fills the face and draws two
 * nested frames, and sunken and raised differ only in the face colour and in which colours go on
 * the top-left and bottom-right edges. colourBand is separate: a plain widget whose colour comes
 * from the style sheet through its "band" property.
 */
#include "shared/controls/panels.h"

#include "shared/theme/app_theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace vexlow {
namespace {

struct BevelColours {
    QRgb outerTopLeft;
    QRgb innerTopLeft;
    QRgb outerBottomRight;
    QRgb innerBottomRight;
};

void drawBevel(QPainter& painter, const QRect& rect, const BevelColours& colours) {
    const auto edge = [&painter](QRgb rgb, QPoint a, QPoint b, QPoint c) {
        painter.setPen(QColor(rgb));
        painter.drawLine(a, b);
        painter.drawLine(b, c);
    };
    // Each edge is two lines meeting at a corner. The top-left pair is drawn first, so the
    // bottom-left and top-right corner pixels end up in the bottom-right colours.
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    edge(colours.outerTopLeft, rect.bottomLeft(), rect.topLeft(), rect.topRight());
    edge(colours.innerTopLeft, inner.bottomLeft(), inner.topLeft(), inner.topRight());
    edge(colours.outerBottomRight, rect.bottomLeft(), rect.bottomRight(), rect.topRight());
    edge(colours.innerBottomRight, inner.bottomLeft(), inner.bottomRight(), inner.topRight());
}

} // namespace

BevelPanel::BevelPanel(Bevel bevel, QWidget* content, int spacing, QWidget* parent)
    : QWidget(parent), m_bevel(bevel), m_layout(new QVBoxLayout(this)) {
    // With the default spacing of 8, the content sits 10 pixels in from each side.
    const int margin = kBevelWidth + spacing;
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(spacing);
    if (content)
        m_layout->addWidget(content);
}

void BevelPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const bool sunken = m_bevel == Bevel::Sunken;
    painter.fillRect(rect(), QColor(sunken ? AppTheme::kWhite : AppTheme::kPanelFace));
    if (sunken)
        drawBevel(painter, rect(),
                  {AppTheme::kBorderGrey, AppTheme::kBevelShadow, AppTheme::kWhite, AppTheme::kFrameGrey});
    else
        drawBevel(painter, rect(),
                  {AppTheme::kWhite, AppTheme::kFrameGrey, AppTheme::kBevelShadow, AppTheme::kBorderGrey});
}

SunkenPanel::SunkenPanel(QWidget* content, int spacing, QWidget* parent)
    : BevelPanel(Bevel::Sunken, content, spacing, parent) {}

RaisedPanel::RaisedPanel(QWidget* content, int spacing, QWidget* parent)
    : BevelPanel(Bevel::Raised, content, spacing, parent) {}

QWidget* colourBand(const char* kind, QLayout* content) {
    auto* widget = new QWidget;
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setProperty("band", QLatin1String(kind));
    widget->setLayout(content);
    return widget;
}

} // namespace vexlow
