/*
 * Shows the comparison's employees as a tickable list. CompareListModel holds the entries and a
 * CompareSelection; a click, Space or Return on CompareListView calls toggle, which updates the
 * selection, refreshes that row's SelectedRole and emits selectionChanged. CompareRowDelegate
 * paints each row entirely from the model's roles, because the view's own Qt selection is switched
 * off.
 */
#include "features/employees/employee_compare_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace vexlow {
namespace {

const QColor kSelectedTint(0xDC, 0xE8, 0xF5);
const QColor kAlternateRow(0xF4, 0xF4, 0xF4);
const QColor kGreyText(0x66, 0x66, 0x66);
constexpr int kPadding = 8;
constexpr int kTickSize = 14;

} // namespace

// Divides by 1000 and keeps one decimal, so 32450 becomes "£32.5k" and 999 becomes "£1.0k".
QString thousandsText(double amount) {
    return QStringLiteral("£") + QString::number(amount / 1000, 'f', 1) + QLatin1Char('k');
}

CompareListModel::CompareListModel(QList<CmpEntry> entries, QObject* parent)
    : QAbstractListModel(parent), m_entries(std::move(entries)) {}

// Out-of-range rows and refused toggles (a full selection) return false before any signal, so
// listeners hear only of real changes; dataChanged covers that single row and SelectedRole only.
bool CompareListModel::toggle(int row) {
    if (row < 0 || row >= m_entries.size() || !m_selection.toggle(m_entries[row].id))
        return false;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {SelectedRole});
    emit selectionChanged();
    return true;
}

int CompareListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant CompareListModel::data(const QModelIndex& index, int role) const {
    // Invalid or out-of-range indexes give an empty QVariant; TotalRole returns already formatted
    // text, not a number.
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const CmpEntry& entry = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return entry.name;
    case JobTitleRole:
        return entry.jobTitle;
    case TotalRole:
        return thousandsText(entry.total());
    case SelectedRole:
        return m_selection.contains(entry.id);
    case EmployeeIdRole:
        return entry.id;
    default:
        return {};
    }
}

void CompareRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const bool selected = index.data(CompareListModel::SelectedRole).toBool();
    painter->save();
    // The selection tint takes precedence over the alternating background; odd rows get light grey
    // and even rows white.
    painter->fillRect(option.rect, selected ? kSelectedTint : index.row() % 2 ? kAlternateRow : Qt::white);

    QStyleOptionButton tick;
    tick.rect =
        QRect(option.rect.left() + kPadding, option.rect.center().y() - kTickSize / 2, kTickSize, kTickSize);
    tick.state = QStyle::State_Enabled | (selected ? QStyle::State_On : QStyle::State_Off);
    const QWidget* widget = option.widget;
    // Falls back to the application style when the option carries no widget, so the tick box still
    // draws.
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &tick, painter, widget);
    // This paint never calls the base delegate, so keyboard focus is shown here as a dotted
    // rectangle just inside the row's edge.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QColor(0x0A, 0x24, 0x6A), 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }

    const QString total = index.data(CompareListModel::TotalRole).toString();
    QFont totalFont = option.font;
    totalFont.setBold(true);
    // The bold total is measured first so the name and title stop short of it: text runs from the
    // tick's right edge + 8 to the row's right edge − 8 − totalWidth − 8.
    const int totalWidth = QFontMetrics(totalFont).horizontalAdvance(total);
    const int textLeft = tick.rect.right() + kPadding;
    const int textRight = option.rect.right() - kPadding - totalWidth - kPadding;
    // The name fills the top half and the job title the bottom half; both are elided on the right
    // to the same width.
    const QRect nameRect(textLeft, option.rect.top() + 4, textRight - textLeft, option.rect.height() / 2 - 2);
    const QRect titleRect(textLeft, option.rect.center().y() + 1, textRight - textLeft,
                          option.rect.height() / 2 - 4);

    painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(
        nameRect, Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, nameRect.width()));
    QFont small = option.font;
    small.setPointSizeF(option.font.pointSizeF() * 0.85);
    painter->setFont(small);
    painter->setPen(kGreyText);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(small).elidedText(index.data(CompareListModel::JobTitleRole).toString(),
                                                     Qt::ElideRight, titleRect.width()));
    painter->setFont(totalFont);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(option.rect.adjusted(0, 0, -kPadding, 0), Qt::AlignRight | Qt::AlignVCenter, total);
    painter->restore();
}

QSize CompareRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), kRowHeight};
}

CompareListView::CompareListView(CompareListModel* model, QWidget* parent)
    : QListView(parent), m_model(model) {
    setObjectName(QStringLiteral("compare-list"));
    setModel(model);
    model->setParent(this);
    setItemDelegate(new CompareRowDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    connect(this, &QListView::clicked, model,
            [model](const QModelIndex& index) { model->toggle(index.row()); });
}

void CompareListView::keyPressEvent(QKeyEvent* event) {
    // Space or Return toggles the current row and is consumed; other keys, and these keys with no
    // current row, get the list view's normal handling.
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) && currentIndex().isValid()) {
        m_model->toggle(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace vexlow
