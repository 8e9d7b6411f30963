/*
 * Gives each window one notice bar, a direct child floating over its lower edge. `of` finds it
 * among the window's direct children or creates it, so widgets in the same window share it. show
 * stores the full text and the action, restarts the timer, places the bar, elides the text and
 * raises the bar above its siblings; dismiss hides it and drops the action. An event filter
 * watches the window and the label: a window resize moves the bar, and a label resize re-elides
 * the text from the stored full text.
 */
#include "shared/controls/notice_bar.h"

#include "shared/controls/plain_text.h"
#include "shared/controls/status_bar.h"
#include "shared/theme/app_icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace vexlow {
namespace {

constexpr int kMargin = 8;

} // namespace

NoticeBar* NoticeBar::of(QWidget* widget) {
    QWidget* window = widget->window();
    // Only direct children are searched, so a NoticeBar nested deeper in the window is not found
    // here.
    if (auto* existing = window->findChild<NoticeBar*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new NoticeBar(window);
}

NoticeBar::NoticeBar(QWidget* window)
    : QWidget(window), m_text(plainLabel()), m_open(new QPushButton(QStringLiteral("Open"))),
      m_close(new QToolButton) {
    setObjectName(QStringLiteral("notice-bar"));
    setAttribute(Qt::WA_StyledBackground);
    m_text->setObjectName(QStringLiteral("notice-text"));
    // The Ignored horizontal policy lets the label shrink below its text's width, and elideText
    // then fits the text to whatever width it gets.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_open->setObjectName(QStringLiteral("notice-open"));
    m_close->setObjectName(QStringLiteral("notice-close"));
    m_close->setIcon(icons::close());
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setAccessibleName(m_close->toolTip());
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &NoticeBar::dismiss);
    connect(m_close, &QToolButton::clicked, this, &NoticeBar::dismiss);
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (m_openAction)
            m_openAction();
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 6, 6);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_open);
    layout->addWidget(m_close);
    hide();
    window->installEventFilter(this);
    m_text->installEventFilter(this);
}

void NoticeBar::show(const QString& text, int durationMs, std::function<void()> openAction) {
    m_fullText = text;
    m_openAction = std::move(openAction);
    m_open->setVisible(static_cast<bool>(m_openAction));
    m_timer.stop();
    if (durationMs > 0)
        m_timer.start(durationMs);
    place();
    elideText();
    raise();
    QWidget::show();
}

void NoticeBar::dismiss() {
    m_timer.stop();
    m_openAction = nullptr;
    hide();
}

bool NoticeBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == parentWidget())
            place();
        else if (watched == m_text)
            elideText();
    }
    return QWidget::eventFilter(watched, event);
}

void NoticeBar::place() {
    // Floats over the bottom of the content, clear of the window's status bar.
    const QWidget* window = parentWidget();
    const int height = sizeHint().height();
    const int bottom = window->height() - StatusBar::kHeight - kMargin;
    // For a window 800 wide and a bar 40 high, the bar sits at x 8 with width 784, and its top is
    // 8 + 40 above the status bar. qMax keeps y and width at 0 or more in a tiny window.
    setGeometry(kMargin, qMax(0, bottom - height), qMax(0, window->width() - 2 * kMargin), height);
}

void NoticeBar::elideText() {
    m_text->setText(m_text->fontMetrics().elidedText(m_fullText, Qt::ElideRight, m_text->width()));
    // The tooltip appears only when the text was cut, so the full message stays readable.
    m_text->setToolTip(m_text->text() == m_fullText ? QString() : plainToolTip(m_fullText));
}

} // namespace vexlow
