/*
 * Builds the documents page: a toolbar with an upload button and a progress line, a count, and
 * either a placeholder or a card list of document records. documentList wraps the records in a
 * value model, paints each row with DocumentDelegate, and adds a CardList whose one button sits on
 * the rectangle where the delegate draws "Open". A click on that button, or Enter through the
 * default button, hands the row's record to the open action. Painting and hit testing both go
 * through openArea, so the drawn label and the clickable spot line up.
 */
#include "shared/controls/documents_tab.h"

#include "core/utils/date_time.h"
#include "shared/controls/card_list.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/progress_line.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace vexlow {
namespace {

using DocumentsModel = ValueListModel<DocumentRecord>;

constexpr int kFileIconSize = 24;
constexpr int kLockIconSize = 14;
constexpr int kOpenWidth = 48;
constexpr int kGap = 8;

QFont nameFont() {
    return AppTheme::uiFont(AppTheme::kBodyPixelSize, true);
}

QFont detailFont() {
    return AppTheme::uiFont(10);
}

// Casts the index's model to DocumentsModel, so it holds only for indexes from views built by
// documentList.
const DocumentRecord& documentAt(const QModelIndex& index) {
    return static_cast<const DocumentsModel*>(index.model())->at(index.row());
}

QString detailLine(const DocumentRecord& document) {
    return document.type + QStringLiteral("  •  ") + formatDisplayDate(document.uploadedAt.date());
}

// "Open" at the right end of a box's content.
QRect openArea(const QRect& content) {
    // With content spanning x 10 to 209, the area starts at 209 - 48 + 1 = 162 and ends at 209,
    // flush with the content's right edge.
    return {content.right() - kOpenWidth + 1, content.top(), kOpenWidth, content.height()};
}

} // namespace

QListView* documentList(const QList<DocumentRecord>& documents, DocumentDelegate::OpenAction open,
                        bool showSensitivity) {
    auto* view = new QListView;
    view->setObjectName(QStringLiteral("documents-list"));
    cardList(new DocumentsModel(documents, [](const DocumentRecord& document) { return document.name; }),
             new DocumentDelegate(view, showSensitivity), view);
    // Each row has exactly one hit area, found through openButtonRect, which reuses the same
    // openArea as paintContent.
    auto* cards = new CardList(view, [](const QRect& cell, const QModelIndex& /*index*/) {
        return QList<QRect>{DocumentDelegate::openButtonRect(cell)};
    });
    // Button 0, the only one, is the default, so Enter on a row opens it.
    cards->setDefaultButton(0);
    cards->setButtonNames([](const QModelIndex&) { return QStringList{QStringLiteral("Open")}; });
    QObject::connect(
        cards, &CardList::buttonPressed, view,
        [open = std::move(open)](const QModelIndex& index, int /*button*/) { open(documentAt(index)); });
    return view;
}

DocumentDelegate::DocumentDelegate(QListView* view, bool showSensitivity)
    : CardDelegate(view, true), m_showSensitivity(showSensitivity) {}

QRect DocumentDelegate::openButtonRect(const QRect& rowRect) {
    return openArea(contentRect(rowRect));
}

void DocumentDelegate::paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const {
    const DocumentRecord& document = documentAt(index);
    // The file icon is vertically centred at the content's left: for content at top 0 and 40 tall,
    // center().y() is 19, so the icon's top is 19 - 12 = 7.
    const QRect icon(content.left(), content.center().y() - kFileIconSize / 2, kFileIconSize, kFileIconSize);
    painter->drawPixmap(icon, icons::tinted(icons::file(), kFileIconSize, QColor(AppTheme::kBrandBlue)));

    const QRect open = openArea(content);
    // The text ends one gap before "Open"; a lock, when drawn, sits there instead and pushes the
    // text's end further left by its width plus another gap.
    int textRight = open.left() - kGap;
    if (m_showSensitivity && document.isSensitive) {
        const QRect lock(textRight - kLockIconSize, content.center().y() - kLockIconSize / 2, kLockIconSize,
                         kLockIconSize);
        painter->drawPixmap(lock, icons::tinted(icons::lock(), kLockIconSize, QColor(AppTheme::kAmber)));
        textRight = lock.left() - kGap;
    }
    const QRect text(icon.right() + kGap, content.top(), textRight - icon.right() - kGap, content.height());
    const int nameHeight = QFontMetrics(nameFont()).height();
    painter->setFont(nameFont());
    painter->setPen(QColor(AppTheme::kBlack));
    // The name fills only the top nameHeight of the text box and is elided in the middle, so both
    // its start and its end stay visible; the detail line starts just below it.
    painter->drawText(text.adjusted(0, 0, 0, nameHeight - text.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(nameFont()).elidedText(document.name, Qt::ElideMiddle, text.width()));
    painter->setFont(detailFont());
    painter->setPen(QColor(AppTheme::kSecondaryText));
    painter->drawText(text.adjusted(0, nameHeight, 0, 0), Qt::AlignLeft | Qt::AlignTop, detailLine(document));

    painter->setFont(AppTheme::uiFont(AppTheme::kBodyPixelSize));
    painter->setPen(QColor(AppTheme::kBrandBlue));
    painter->drawText(open, Qt::AlignCenter, QStringLiteral("Open"));
}

// Every row has the same height: the two text lines stacked, or the icon when that is taller.
int DocumentDelegate::contentHeight(const QModelIndex& /*index*/, int /*contentWidth*/) const {
    return qMax(kFileIconSize, QFontMetrics(nameFont()).height() + QFontMetrics(detailFont()).height());
}

DocumentsTab::DocumentsTab(const QList<DocumentRecord>& documents, UploadAction upload,
                           DocumentDelegate::OpenAction open, QWidget* parent)
    : QWidget(parent) {
    // The lambda captures this progress line, so the upload action always reports into the line
    // this tab lays out.
    auto* progress = new ProgressLine;
    auto* add = new ToolbarButton(
        QStringLiteral("Upload Document"), [upload = std::move(upload), progress] { upload(progress); },
        icons::uploadFile(), true);
    add->setObjectName(QStringLiteral("upload-document"));
    auto* count = plainLabel(countText(documents.size(), QStringLiteral("document")));
    count->setObjectName(QStringLiteral("documents-count"));
    // An empty list gets the placeholder instead, so no card list or open action is set up.
    QWidget* list =
        documents.isEmpty()
            ? static_cast<QWidget*>(new EmptyState(QStringLiteral("No documents uploaded"), icons::folder()))
            : documentList(documents, std::move(open), true);
    layOutListTab(this, {add, progress}, count, list);
}

} // namespace vexlow
