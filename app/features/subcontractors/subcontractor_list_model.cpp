/*
 * Table model behind the subcontractor list. setRows replaces every row inside a model reset and
 * works out each row's insurance status against the given time. It stores that status in
 * m_statuses at the same index. data and displayText read those stored statuses and never
 * recompute them. Roles serve the display text (also used for accessibility), the status as an int
 * for the indicator delegate, and the subcontractor id.
 */
#include "features/subcontractors/subcontractor_list_model.h"

#include "shared/controls/insurance_indicator.h"

namespace vexlow {

SubcontractorListModel::SubcontractorListModel(QObject* parent) : QAbstractTableModel(parent) {}

void SubcontractorListModel::setRows(QList<SubcontractorListRow> rows, const QDateTime& now) {
    beginResetModel();
    m_rows = std::move(rows);
    // Cleared and refilled in the same pass as the rows, so m_statuses[i] always belongs to
    // m_rows[i].
    m_statuses.clear();
    for (const SubcontractorListRow& row : m_rows)
        m_statuses.append(row.subcontractor.insuranceStatus(now));
    endResetModel();
}

int SubcontractorListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SubcontractorListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SubcontractorListModel::data(const QModelIndex& index, int role) const {
    // Rows past the end get an empty QVariant instead of reaching at().
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return displayText(index.row(), index.column());
    case InsuranceStatusRole:
        return static_cast<int>(m_statuses.at(index.row()));
    case SubcontractorIdRole:
        // A subcontractor without an id reports 0.
        return QVariant::fromValue(m_rows.at(index.row()).subcontractor.id.value_or(0));
    default:
        return {};
    }
}

QVariant SubcontractorListModel::displayText(int row, int column) const {
    const SubcontractorListRow& line = m_rows.at(row);
    switch (column) {
    case NameColumn:
        return line.displayName();
    case TradeColumn:
        // A missing or empty trade shows an em dash.
        return line.trade && !line.trade->isEmpty() ? *line.trade : QStringLiteral("—");
    case RateColumn:
        return line.rateText();
    case InsuranceColumn:
        return insuranceLook(m_statuses.at(row)).word;
    case VatColumn:
        return line.subcontractor.vatRegistered ? QStringLiteral("Yes") : QStringLiteral("No");
    case ActionColumn:
        return QStringLiteral("View");
    default:
        return {};
    }
}

QVariant SubcontractorListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The action column has an empty title.
    static const QStringList kTitles{QStringLiteral("Name"), QStringLiteral("Trade"),
                                     QStringLiteral("Rate"), QStringLiteral("Insurance"),
                                     QStringLiteral("VAT"),  QString()};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return kTitles.value(section);
}

} // namespace vexlow
