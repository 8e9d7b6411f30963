/*
 * Shows the report catalogue as a custom-painted list. CatalogueModel inserts a heading row
 * wherever headingBefore() names one, and CatalogueDelegate paints entry and heading rows at their
 * own heights. Every way of choosing ends in chooseRow(): selection changes from clicks and arrow
 * keys, CardList's row activation from Enter or Space, and choose(). chooseRow() ignores headings
 * and repeats, stores the id, repaints and emits reportChosen. The delegate draws the accent from
 * chosenId(), so the painted choice follows m_chosenId rather than the selection.
 */
#include "features/reports/report_catalogue_list.h"

#include "features/reports/report_catalogue.h"
#include "shared/controls/card_list.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vexlow {
namespace {

// Holds the entry id; it is invalid on heading rows, which is how the delegate and the list tell
// the two apart.
constexpr int kIdRole = Qt::UserRole;
constexpr int kDescriptionRole = Qt::UserRole + 1;
constexpr int kAccentWidth = 4;
constexpr int kIconSize = 20;
constexpr int kPadding = 10;
// Fill behind the chosen entry.
constexpr QRgb kChosenFill = 0xFFE3ECF7;

// The catalogue with its heading rows in their places; a heading row has no id and cannot be chosen.
class CatalogueModel final : public QAbstractListModel {
public:
    // Rows point into the static catalogue. An entry with a heading adds two rows, so the model
    // has two more rows than the catalogue has entries.
    explicit CatalogueModel(QObject* parent) : QAbstractListModel(parent) {
        for (const ReportType& entry : report_catalogue::entries()) {
            const QString heading = report_catalogue::headingBefore(entry.id);
            if (!heading.isEmpty())
                m_rows.append({nullptr, heading});
            m_rows.append({&entry, QString()});
        }
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // value() gives a default Row for an out-of-range index, and that row reads as a heading
        // with no text.
        const Row row = m_rows.value(index.row());
        const ReportType* entry = row.entry;
        switch (role) {
        case Qt::DisplayRole:
            return entry ? entry->title : row.heading;
        case Qt::ToolTipRole:
        // The tooltip and the description painted under the title use the same text.
        case kDescriptionRole:
            return entry ? entry->description : QVariant();
        case kIdRole:
            return entry ? QVariant(entry->id) : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // Heading rows get no flags, so they can be neither selected nor chosen.
        return m_rows.value(index.row()).entry ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    struct Row {
        const ReportType* entry = nullptr; // none for a heading
        QString heading;
    };
    QList<Row> m_rows;
};

class CatalogueDelegate final : public QStyledItemDelegate {
public:
    // Created with no parent; the list takes ownership of it after setItemDelegate(). It keeps the
    // list to read chosenId() while painting.
    explicit CatalogueDelegate(const ReportCatalogueList* list)
        : QStyledItemDelegate(nullptr), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const QVariant id = index.data(kIdRole);
        if (id.isValid())
            paintEntry(painter, option.rect, index, m_list->chosenId() == id.toInt());
        else
            paintHeading(painter, option.rect, index.data().toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int height = index.data(kIdRole).isValid() ? ReportCatalogueList::kEntryHeight
                                                         : ReportCatalogueList::kHeadingHeight;
        return {option.rect.width(), height};
    }

private:
    static void paintEntry(QPainter* painter, const QRect& rect, const QModelIndex& index, bool chosen) {
        painter->fillRect(rect, chosen ? QColor(kChosenFill) : QColor(AppTheme::kWhite));
        if (chosen)
            painter->fillRect(QRect(rect.left(), rect.top(), kAccentWidth, rect.height()),
                              QColor(AppTheme::kBrandBlue));
        painter->setPen(QColor(AppTheme::kFrameGrey));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());

        // The id comes from a catalogue entry, so find() returns that entry here.
        const ReportType* entry = report_catalogue::find(index.data(kIdRole).toInt());
        // Tinted at device pixels and then given the ratio, so the icon covers 20 logical pixels
        // without blurring.
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap icon = icons::tinted(entry->icon(), qRound(kIconSize * ratio),
                                     QColor(chosen ? AppTheme::kBrandBlue : AppTheme::kSecondaryText));
        icon.setDevicePixelRatio(ratio);
        const int left = rect.left() + kAccentWidth + kPadding;
        painter->drawPixmap(left, rect.center().y() - kIconSize / 2, icon);

        const int textLeft = left + kIconSize + kPadding;
        const int textWidth = rect.right() - kPadding - textLeft;
        // The title sits at the bottom of the top half and the description at the top of the
        // bottom half, 2 px lower; a 46 px entry splits into 23 and 23.
        const int half = rect.height() / 2;
        const QFont titleFont = AppTheme::uiFont(12, chosen);
        painter->setFont(titleFont);
        painter->setPen(QColor(AppTheme::kBlack));
        const QRect titleRect(textLeft, rect.top(), textWidth, half);
        painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignBottom,
                          QFontMetrics(titleFont).elidedText(entry->title, Qt::ElideRight, textWidth));
        const QFont descriptionFont = AppTheme::uiFont(10);
        painter->setFont(descriptionFont);
        painter->setPen(QColor(AppTheme::kSecondaryText));
        const QRect descriptionRect(textLeft, rect.top() + half + 2, textWidth, half - 2);
        painter->drawText(
            descriptionRect, Qt::AlignLeft | Qt::AlignTop,
            QFontMetrics(descriptionFont).elidedText(entry->description, Qt::ElideRight, textWidth));
    }

    static void paintHeading(QPainter* painter, const QRect& rect, const QString& text) {
        painter->fillRect(rect, QColor(AppTheme::kPanelFace));
        painter->setPen(QColor(AppTheme::kBorderGrey));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        QFont font = AppTheme::uiFont(10, true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        painter->setFont(font);
        painter->setPen(QColor(AppTheme::kSecondaryText));
        painter->drawText(rect.adjusted(kAccentWidth + kPadding, 0, -kPadding, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    const ReportCatalogueList* m_list;
};

} // namespace

ReportCatalogueList::ReportCatalogueList(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("report-catalogue"));
    setAccessibleName(QStringLiteral("Reports"));
    setModel(new CatalogueModel(this));
    setItemDelegate(new CatalogueDelegate(this));
    // A view does not own its delegate, so parenting it to the list deletes it with the list.
    itemDelegate()->setParent(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Heading rows are shorter than entries, so the sizes cannot be uniform.
    setUniformItemSizes(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::PointingHandCursor);
    // No buttons in the rows: the helper gives the list its Tab and focus-frame behaviour, and Enter or
    // Space chooses the current entry.
    auto* keys = new CardList(this, [](const QRect&, const QModelIndex&) { return QList<QRect>{}; });
    connect(keys, &CardList::rowActivated, this, &ReportCatalogueList::chooseRow);
    // Arrow keys and clicks select; taking focus only makes an entry current, which chooses nothing.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        if (!selected.isEmpty())
            chooseRow(selected.first());
    });
}

// Setting the selection fires selectionChanged, which chooses the row; the explicit chooseRow()
// covers an entry that was already selected, and the repeat guard makes the second call do
// nothing. An unknown id changes nothing.
void ReportCatalogueList::choose(int id) {
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        if (index.data(kIdRole) == QVariant(id)) {
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            chooseRow(index);
            return;
        }
    }
}

// Heading rows appear as nullopt.
QList<std::optional<int>> ReportCatalogueList::rowIds() const {
    QList<std::optional<int>> ids;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QVariant id = model()->index(row, 0).data(kIdRole);
        ids.append(id.isValid() ? std::optional<int>(id.toInt()) : std::nullopt);
    }
    return ids;
}

void ReportCatalogueList::chooseRow(const QModelIndex& index) {
    const QVariant id = index.data(kIdRole);
    // Headings and the entry already chosen are ignored, so reportChosen fires once per real
    // change.
    if (!id.isValid() || m_chosenId == id.toInt())
        return;
    m_chosenId = id.toInt();
    // Repaints so the accent moves from the old entry to the new one.
    viewport()->update();
    emit reportChosen(*m_chosenId);
}

} // namespace vexlow
