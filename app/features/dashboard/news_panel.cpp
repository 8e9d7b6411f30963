/*
 * Builds the news section: a header, then a sunken body holding a loading note, an empty note, or
 * one row per item. Each row shows an article icon, an underlined title that shortens with an
 * ellipsis to fit, and the source in small grey text. The panel is built once from the items it is
 * given and never changes afterwards, so it has to be rebuilt to show new news.
 */
#include "features/dashboard/news_panel.h"

#include "features/dashboard/dashboard_icons.h"
#include "platform/appcast_feed.h"
#include "shared/controls/clickable_frame.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/section_header.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kIconSize = 16;

// A one-line label that cuts its text with an ellipsis to the width it is given.
class ElidedLabel final : public QLabel {
public:
    // m_full keeps the whole text, because each resize overwrites the visible text with a
    // shortened copy. The tooltip always shows the whole text.
    explicit ElidedLabel(const QString& text) : m_full(text) {
        setTextFormat(Qt::PlainText);
        // With an Ignored horizontal policy the label never asks for the width of its text, so the
        // layout decides its width and resizeEvent then fits the text to it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setText(text);
        setToolTip(plainToolTip(text));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // The text is shortened from m_full every time, not from what is on screen, so when the
        // label widens again the cut characters come back.
        setText(fontMetrics().elidedText(m_full, Qt::ElideRight, event->size().width()));
    }

private:
    QString m_full;
};

QWidget* greyNote(const QString& text, const char* name) {
    QLabel* note = plainLabel(text);
    note->setObjectName(QLatin1String(name));
    note->setContentsMargins(6, 4, 6, 4);
    note->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kHintGrey)));
    return note;
}

ClickableFrame* rowOf(const NewsItem& item, int index, const std::function<void(const QUrl&)>& open) {
    // The link is parsed strictly and then passed through webLinkOnly. When that leaves it empty,
    // the frame is built with false and no click handler is connected.
    const QUrl link = webLinkOnly(QUrl(item.link, QUrl::StrictMode));
    auto* row = new ClickableFrame(!link.isEmpty());
    row->setObjectName(QStringLiteral("news-row"));
    // Even rows are white and odd rows use the alternate colour. The selector names the row's
    // object, so child labels do not take the background.
    row->setStyleSheet(
        QStringLiteral("#news-row { background: %1; }")
            .arg(AppTheme::cssColor(index % 2 == 0 ? AppTheme::kWhite : AppTheme::kAlternateRow)));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(6, 4, 6, 4);
    line->setSpacing(6);
    auto* icon = new QLabel;
    icon->setPixmap(dashboard_icons::article(kIconSize, QColor(AppTheme::kBrandBlue)));
    line->addWidget(icon);
    auto* title = new ElidedLabel(item.title);
    title->setObjectName(QStringLiteral("news-title"));
    QFont underlined = title->font();
    underlined.setUnderline(true);
    title->setFont(underlined);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kBrandBlue)));
    line->addWidget(title, 1);
    QLabel* source = plainLabel(item.source);
    source->setObjectName(QStringLiteral("news-source"));
    QFont small = source->font();
    small.setPointSizeF(9);
    source->setFont(small);
    source->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kHintGrey)));
    line->addWidget(source);
    if (!link.isEmpty())
        QObject::connect(row, &ClickableFrame::clicked, row, [open, link] { open(link); });
    return row;
}

} // namespace

NewsPanel::NewsPanel(const QList<NewsItem>& items, bool loading, std::function<void(const QUrl&)> open,
                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("news-panel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SectionHeader(QStringLiteral("UK Employment & Business News")));
    auto* body = new SunkenPanel(nullptr, 0);
    // While loading is true the given items are ignored, even if there are some, and only the
    // loading note is shown.
    if (loading)
        body->contentLayout()->addWidget(greyNote(QStringLiteral("Loading news..."), "news-loading"));
    else if (items.isEmpty())
        body->contentLayout()->addWidget(greyNote(QStringLiteral("No news available"), "news-empty"));
    // The `!loading` test keeps rows out while the loading note is shown, since the empty check
    // above only applies when loading is false.
    for (int i = 0; !loading && i < items.size(); ++i)
        body->contentLayout()->addWidget(rowOf(items.at(i), i, open));
    column->addWidget(body);
}

} // namespace vexlow
