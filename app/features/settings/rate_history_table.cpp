/*
 * Shows a company's defaults versions as a read-only table of effective date, NI threshold, NI
 * rate and minimum pension share. The model keeps the versions in the order given and treats row 0
 * as the version in force. The view puts the active badge delegate on the date column and sizes
 * itself to fit every row.
 */
#include "features/settings/rate_history_table.h"

#include "core/utils/date_time.h"
#include "features/settings/settings_form.h"
#include "shared/controls/active_badge_delegate.h"
#include "shared/controls/read_only_table.h"

#include <QHeaderView>

namespace vexlow {
namespace {

// The order must match the titles in headerData and the switch in data().
enum Column { EffectiveDate, NiThreshold, NiRate, PensionMin, ColumnCount };

constexpr int kRowHeight = 24;

} // namespace

RateHistoryModel::RateHistoryModel(QList<CompanyDefaults> versions, QObject* parent)
    : QAbstractTableModel(parent), m_versions(std::move(versions)) {}

int RateHistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_versions.size());
}

int RateHistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RateHistoryModel::data(const QModelIndex& index, int role) const {
    // In force by position: row 0 is badged, so the caller's order decides which version carries
    // the badge; an empty list badges nothing.
    if (role == IsInForceRole && index.isValid())
        return index.row() == 0;
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const CompanyDefaults& version = m_versions.at(index.row());
    switch (index.column()) {
    case EffectiveDate:
        // Only the date part is shown, so two versions effective on the same day read alike.
        return formatDisplayDate(version.effectiveDate.date());
    case NiThreshold:
        return displayText(NumberFormat::WholePounds, version.niSecondaryThreshold);
    case NiRate:
        return displayText(NumberFormat::Percent, version.employerNiRate);
    case PensionMin:
        return displayText(NumberFormat::Percent, version.defaultEmployerPensionPct);
    default:
        return {};
    }
}

QVariant RateHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titles{QStringLiteral("Effective Date"), QStringLiteral("NI Threshold"),
                                    QStringLiteral("NI Rate"), QStringLiteral("Pension Min")};
    return titles.value(section);
}

RateHistoryTable::RateHistoryTable(const QList<CompanyDefaults>& versions, QWidget* parent)
    : QTableView(parent) {
    setObjectName(QStringLiteral("rate-history"));
    setModel(new RateHistoryModel(versions, this));
    // The badge delegate sits on the date column only, reading IsInForceRole for each row.
    setItemDelegateForColumn(EffectiveDate, new ActiveBadgeDelegate(RateHistoryModel::IsInForceRole, this));
    setUpReadOnlyTable(this);
    new ColumnShares(this, {1, 1, 1, 1});
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize RateHistoryTable::sizeHint() const {
    const int rows = model()->rowCount();
    // For example, a 30-pixel header, 4 versions and a 1-pixel frame give 30 + 96 + 2 = 128. With
    // no scroll bar and a fixed vertical policy, the page around the table scrolls instead.
    const int height = horizontalHeader()->sizeHint().height() + rows * kRowHeight + 2 * frameWidth();
    return {QTableView::sizeHint().width(), height};
}

} // namespace vexlow
