/*
 * Lists the employee's documents as painted cards in a QListView, with an upload button and a
 * count above them. documentsList puts the documents in a ValueListModel drawn by a
 * DocumentDelegate, and a CardList turns presses into button events. Both openButtonRect and
 * paintContent place "Open" through openArea on the card's content rect, so the click area and the
 * drawn label are the same rectangle. A press on a card's button calls the open action with that
 * row's document.
 */
#include "features/employees/employee_detail_documents_tab.h"

#include "core/utils/date_time.h"
#include "features/employees/employee_detail_queries.h"
#include "shared/controls/card_list.h"
#include "shared/controls/detail_rows.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace vexlow::employee_detail {
namespace {

using DocumentsModel = ValueListModel<EmployeeDocument>;

// Pixel sizes for the painted card. kOpenWidth is the width of the "Open" area at the content's
// right edge.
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

// The cast holds only for indexes from a DocumentsModel, which is the model documentsList gives
// this delegate.
const EmployeeDocument& documentAt(const QModelIndex& index) {
    return static_cast<const DocumentsModel*>(index.model())->at(index.row());
}

QString detailLine(const EmployeeDocument& document) {
    return document.type + QStringLiteral("  •  ") + formatDisplayDate(document.uploadedAt.date());
}

// "Open" at the right end of a box's content.
QRect openArea(const QRect& content) {
    // The +1 is needed because QRect::right() is left + width - 1. For content at x 0 that is 300
    // wide, right is 299, so the area spans 252 to 299.
    return {content.right() - kOpenWidth + 1, content.top(), kOpenWidth, content.height()};
}

QWidget* documentsList(const QList<EmployeeDocument>& documents, DocumentDelegate::OpenAction open) {
    // An empty list gets the empty state in place of a view, so no model or CardList is created.
    if (documents.isEmpty())
        return new EmptyState(QStringLiteral("No documents uploaded"), icons::folder());
    auto* view = new QListView;
    view->setObjectName(QStringLiteral("documents-list"));
    cardList(new DocumentsModel(documents, [](const EmployeeDocument& document) { return document.name; }),
             new DocumentDelegate(view), view);
    auto* cards = new CardList(view, [](const QRect& cell, const QModelIndex& /*index*/) {
        // Every card has exactly one button, the "Open" area, whatever the row.
        return QList<QRect>{DocumentDelegate::openButtonRect(cell)};
    });
    // Button 0 is the only one, so "Open" is the default.
    cards->setDefaultButton(0);
    QObject::connect(
        cards, &CardList::buttonPressed, view,
        [open = std::move(open)](const QModelIndex& index, int /*button*/) { open(documentAt(index)); });
    return view;
}

} // namespace

DocumentDelegate::DocumentDelegate(QListView* view) : CardDelegate(view, true) {}

QRect DocumentDelegate::openButtonRect(const QRect& rowRect) {
    return openArea(contentRect(rowRect));
}

void DocumentDelegate::paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const {
    const EmployeeDocument& document = documentAt(index);
    // The file icon is vertically centred at the content's left edge.
    const QRect icon(content.left(), content.center().y() - kFileIconSize / 2, kFileIconSize, kFileIconSize);
    painter->drawPixmap(icon, icons::tinted(icons::file(), kFileIconSize, QColor(AppTheme::kBrandBlue)));

    const QRect open = openArea(content);
    // The text stops kGap short of "Open", and a lock moves it further left. With open.left() at
    // 252 the text ends at 244; a sensitive document puts the lock at 230 to 243 and ends the text
    // at 222.
    int textRight = open.left() - kGap;
    if (document.isSensitive) {
        const QRect lock(textRight - kLockIconSize, content.center().y() - kLockIconSize / 2, kLockIconSize,
                         kLockIconSize);
        painter->drawPixmap(lock, icons::tinted(icons::lock(), kLockIconSize, QColor(AppTheme::kAmber)));
        textRight = lock.left() - kGap;
    }
    // The text starts kGap to the right of the icon.
    const QRect text(icon.right() + kGap, content.top(), textRight - icon.right() - kGap, content.height());
    const int nameHeight = QFontMetrics(nameFont()).height();
    painter->setFont(nameFont());
    painter->setPen(QColor(AppTheme::kBlack));
    // The name takes the top nameHeight pixels of the text rect and is elided in the middle, so
    // both ends of a long file name stay visible. The detail line starts just below it.
    painter->drawText(text.adjusted(0, 0, 0, nameHeight - text.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(nameFont()).elidedText(document.name, Qt::ElideMiddle, text.width()));
    painter->setFont(detailFont());
    painter->setPen(QColor(AppTheme::kSecondaryText));
    painter->drawText(text.adjusted(0, nameHeight, 0, 0), Qt::AlignLeft | Qt::AlignTop, detailLine(document));

    painter->setFont(AppTheme::uiFont(AppTheme::kBodyPixelSize));
    painter->setPen(QColor(AppTheme::kBrandBlue));
    painter->drawText(open, Qt::AlignCenter, QStringLiteral("Open"));
}

int DocumentDelegate::contentHeight(const QModelIndex& /*index*/, int /*contentWidth*/) const {
    // The height is the larger of the icon and the two text lines. Width plays no part, because
    // the name is elided rather than wrapped.
    return qMax(kFileIconSize, QFontMetrics(nameFont()).height() + QFontMetrics(detailFont()).height());
}

DocumentsTab::DocumentsTab(const QList<EmployeeDocument>& documents, std::function<void()> upload,
                           DocumentDelegate::OpenAction open, QWidget* parent)
    : QWidget(parent) {
    auto* add =
        new ToolbarButton(QStringLiteral("Upload Document"), std::move(upload), icons::uploadFile(), true);
    add->setObjectName(QStringLiteral("upload-document"));
    auto* count = plainLabel(countText(documents.size(), QStringLiteral("document")));
    count->setObjectName(QStringLiteral("documents-count"));
    // layOutListTab arranges the button, the count and either the list or the empty state.
    layOutListTab(this, add, count, documentsList(documents, std::move(open)));
}

} // namespace vexlow::employee_detail
