/*
 * Shows the minimum wage rate sets as a read-only table. The model copies the rate table, reverses
 * its sets so the latest comes first, and finds the set in force on the given day once, at
 * construction. data() then gives the text for each column, and through IsInForceRole whether a
 * row is that set; the ActiveBadgeDelegate on the From column reads that role. The view sizes
 * itself to fit all its rows.
 */
#include "features/settings/minimum_wage_rates_table.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"
#include "shared/controls/active_badge_delegate.h"
#include "shared/controls/read_only_table.h"

#include <QHeaderView>
#include <algorithm>

namespace vexlow {
namespace {

constexpr int kRowHeight = 24;

} // namespace

MinimumWageRatesModel::MinimumWageRatesModel(MinimumWageRateTable rates, const QDate& today, QObject* parent)
    : QAbstractTableModel(parent), m_rates(std::move(rates)), m_today(today) {
    m_rows = m_rates.sets();
    // The latest-first order holds only if sets() returns the earliest set first.
    std::reverse(m_rows.begin(), m_rows.end());
    // Found once: a model kept past midnight keeps the badge on the set in force on the day it was
    // built. A null result badges no row.
    m_inForce = m_rates.inForceOn(today);
}

int MinimumWageRatesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MinimumWageRatesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MinimumWageRatesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const MinimumWageRates& rates = m_rows.at(index.row());
    // Rows are matched by id rather than by position, because m_rows holds reversed copies and not
    // the sets inside m_rates.
    if (role == IsInForceRole)
        return m_inForce && m_inForce->id == rates.id;
    // Every column except From holds money, so it is right-aligned; From keeps the default
    // alignment so the delegate can draw its badge after the date.
    if (role == Qt::TextAlignmentRole && index.column() != FromColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case FromColumn:
        return fromText(rates);
    case Adult:
        return formatMoney(rates.age21AndOver);
    case Youth:
        return formatMoney(rates.age18To20);
    case Under18:
        return formatMoney(rates.under18);
    case Apprentice:
        return formatMoney(rates.apprentice);
    default:
        return {};
    }
}

QString MinimumWageRatesModel::fromText(const MinimumWageRates& rates) const {
    const QString date = formatDisplayDate(rates.effectiveFrom);
    // "(replaced)" is tested before the future date, so a replaced set dated after today reads
    // only "(replaced)".
    if (m_rates.isReplaced(rates))
        return date + QStringLiteral(" (replaced)");
    if (rates.effectiveFrom > m_today)
        return date + QStringLiteral(" (not yet in force)");
    return date;
}

QVariant MinimumWageRatesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The order must match the Column enum; value() gives an empty string for a section past the
    // end.
    static const QStringList titles{QStringLiteral("From"), QStringLiteral("21 and over"),
                                    QStringLiteral("18 to 20"), QStringLiteral("Under 18"),
                                    QStringLiteral("Apprentice")};
    return titles.value(section);
}

MinimumWageRatesTable::MinimumWageRatesTable(const MinimumWageRateTable& rates, const QDate& today,
                                             QWidget* parent)
    : QTableView(parent) {
    setObjectName(QStringLiteral("minimum-wage-rates"));
    setModel(new MinimumWageRatesModel(rates, today, this));
    setItemDelegateForColumn(MinimumWageRatesModel::FromColumn,
                             new ActiveBadgeDelegate(MinimumWageRatesModel::IsInForceRole, this));
    setUpReadOnlyTable(this);
    new ColumnShares(this, {2, 1, 1, 1, 1});
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize MinimumWageRatesTable::sizeHint() const {
    const int rows = model()->rowCount();
    // For example, a 30-pixel header, 3 rows and a 1-pixel frame give 30 + 72 + 2 = 104. With the
    // scroll bar off and a fixed vertical policy, the table shows every row and the page around it
    // scrolls instead.
    const int height = horizontalHeader()->sizeHint().height() + rows * kRowHeight + 2 * frameWidth();
    return {QTableView::sizeHint().width(), height};
}

} // namespace vexlow
