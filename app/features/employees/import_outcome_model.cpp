/*
 * Serves the import preview as a flat table. setPlan copies the number, name, outcome and reason
 * of every planned row inside a model reset, so views rebuild whole rather than track single rows.
 * data gives text per column, colours the outcome column (error, new or update, anything else) and
 * puts the reason in the reason column's tooltip. headerData gives four fixed titles.
 */
#include "features/employees/import_outcome_model.h"

#include "shared/theme/app_theme.h"

#include <QColor>

namespace vexlow {

void ImportOutcomeModel::setPlan(const ImportPlan& plan) {
    beginResetModel();
    m_lines.clear();
    m_lines.reserve(plan.rows.size());
    for (const ImportRowPlan& row : plan.rows)
        m_lines.append({row.rowNumber, row.name, row.outcome, row.reason});
    endResetModel();
}

int ImportOutcomeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int ImportOutcomeModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportOutcomeModel::data(const QModelIndex& index, int role) const {
    // An index past the held lines yields an empty value instead of reading out of range.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const Line& line = m_lines.at(index.row());
    if (role == Qt::ForegroundRole && index.column() == OutcomeColumn) {
        if (line.outcome == ImportOutcome::Error)
            return QColor::fromRgb(AppTheme::kError);
        if (line.outcome == ImportOutcome::New || line.outcome == ImportOutcome::Update)
            return QColor::fromRgb(AppTheme::kGreen);
        return QColor::fromRgb(AppTheme::kSecondaryText);
    }
    if (role == Qt::ToolTipRole && index.column() == ReasonColumn)
        return line.reason;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case RowColumn:
        return line.number;
    case NameColumn:
        return line.name;
    case OutcomeColumn:
        return outcomeLabel(line.outcome);
    case ReasonColumn:
        return line.reason;
    default:
        return {};
    }
}

QVariant ImportOutcomeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList kTitles = {QStringLiteral("Row"), QStringLiteral("Name"),
                                        QStringLiteral("Outcome"), QStringLiteral("Reason")};
    // A section outside the four titles gets an empty string from value.
    return kTitles.value(section);
}

} // namespace vexlow
