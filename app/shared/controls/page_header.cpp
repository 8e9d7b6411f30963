/*
 * Builds a page's top row in one horizontal layout. The title has stretch 1, so it takes the spare
 * width and actions added later sit at the right end. Look picks the style: Band paints a navy
 * styled background behind a headline title, and Plain shows a larger display title. addBackButton
 * puts a back control at index 0, wires its click and the back shortcut to backRequested, and
 * narrows the left margin.
 */
#include "shared/controls/page_header.h"

#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace vexlow {
namespace {

constexpr int kArrowSize = 16;
// The title starts further in than a back button, which sits nearer the edge.
constexpr int kTitleInset = 12;
constexpr int kBackInset = 8;

} // namespace

PageHeader::PageHeader(const QString& title, Look look, QWidget* parent)
    : QWidget(parent), m_look(look), m_layout(new QHBoxLayout(this)), m_title(plainLabel(title)) {
    if (m_look == Look::Band) {
        setAttribute(Qt::WA_StyledBackground);
        setProperty("band", QStringLiteral("navy"));
        m_layout->setContentsMargins(kTitleInset, 6, 12, 6);
        AppTheme::setTextStyle(m_title, AppTheme::TextStyle::Headline);
    } else {
        m_layout->setContentsMargins(kTitleInset, 8, 12, 8);
        m_layout->setSpacing(8);
        AppTheme::setTextStyle(m_title, AppTheme::TextStyle::DisplaySmall);
    }
    m_layout->addWidget(m_title, 1);
}

QAbstractButton* PageHeader::addBackButton() {
    QAbstractButton* back = nullptr;
    if (m_look == Look::Band) {
        back = new QToolButton;
        // On the navy band the back control is an icon-only tool button with a white arrow. Plain
        // uses a text button with a brand-blue arrow. Both get the same accessible name, so the
        // icon-only one still has a name.
        back->setIcon(QIcon(icons::tinted(icons::arrowLeft(), kArrowSize, Qt::white)));
        back->setToolTip(QStringLiteral("Back"));
    } else {
        auto* button = new QPushButton(
            QIcon(icons::tinted(icons::arrowLeft(), kArrowSize, QColor(AppTheme::kBrandBlue))),
            QStringLiteral("Back"));
        AppTheme::setButtonKind(button, AppTheme::ButtonKind::Text);
        back = button;
    }
    connect(back, &QAbstractButton::clicked, this, &PageHeader::backRequested);
    back->setAccessibleName(QStringLiteral("Back"));
    keyboard_shortcuts::bindButton(back, keyboard_shortcuts::back());
    m_layout->insertWidget(0, back);
    QMargins margins = m_layout->contentsMargins();
    margins.setLeft(kBackInset);
    m_layout->setContentsMargins(margins);
    return back;
}

void PageHeader::addAction(QWidget* action) {
    m_layout->addWidget(action);
}

} // namespace vexlow
