/*
 * Builds the Engagement tab from a subcontractor's optional current link and its list of links to
 * one company. Without a current link the tab holds only an empty state. Otherwise a field group
 * of the current terms sits in a vertical scroll page, followed by a rate history table when more
 * than one link is given. RateHistoryTableModel keeps its own list of the links and serves one row
 * per link with date, rate and type. It also serves an IsCurrentRole flag, which
 * ActiveBadgeDelegate reads for the Type column.
 */
#include "features/subcontractors/subcontractor_engagement_tab.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"
#include "shared/controls/active_badge_delegate.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/field_group.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/section_header.h"
#include "shared/theme/app_icons.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Rows are appended in display order; optional facts (trade, expenses) get no row at all rather
// than an empty one.
FieldGroup* currentEngagement(const SubcontractorCompanyLink& link) {
    QList<QWidget*> rows;
    // A trade of only spaces counts as absent, so "  " adds no row.
    if (link.trade && !link.trade->trimmed().isEmpty())
        rows.append(new DetailRow(QStringLiteral("Trade / skill"), *link.trade));
    rows.append(new DetailRow(QStringLiteral("Rate type"), link.rateType));
    rows.append(new DetailRow(QStringLiteral("Rate amount"), formatMoney(link.rateAmount)));
    rows.append(new DetailRow(QStringLiteral("Pay period"), link.payPeriod));
    rows.append(new DetailRow(QStringLiteral("VAT rate"), shortestDecimal(link.vatRate) + QLatin1Char('%')));
    const std::pair<const char*, double> expenses[] = {{"Travel expenses", link.travelExpenses},
                                                       {"Material expenses", link.materialExpenses},
                                                       {"Other expenses", link.otherExpenses}};
    // Only strictly positive amounts get a row, so a link with travel 45 and the other two at 0
    // shows a single expense row.
    for (const auto& [label, amount] : expenses)
        if (amount > 0)
            rows.append(new DetailRow(QString::fromLatin1(label), formatMoney(amount)));
    // effectiveDate is a date-time; only its date part is shown.
    rows.append(
        new DetailRow(QStringLiteral("Effective from"), formatDisplayDate(link.effectiveDate.date())));
    return new FieldGroup(QStringLiteral("Current Engagement"), rows);
}

// The model and the delegate are parented to the view, so they are destroyed with it.
QTableView* rateHistoryTable(const QList<SubcontractorCompanyLink>& history) {
    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("rate-history-table"));
    view->setModel(new RateHistoryTableModel(history, view));
    view->setItemDelegateForColumn(RateHistoryTableModel::Type,
                                   new ActiveBadgeDelegate(RateHistoryTableModel::IsCurrentRole, view));
    setUpReadOnlyTable(view);
    // Three shares for the three columns, in the order of the Column enum.
    new ColumnShares(view, {2, 2, 1});
    // As tall as its rows, so the page around it scrolls.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header plus one default-height row per link plus the frame on both sides; e.g. header 30,
    // three links of 24 and frame 1 give 30 + 72 + 2 = 104 pixels.
    view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                         int(history.size()) * view->verticalHeader()->defaultSectionSize() +
                         2 * view->frameWidth());
    return view;
}

} // namespace

// The list is taken by value and moved in.
RateHistoryTableModel::RateHistoryTableModel(QList<SubcontractorCompanyLink> links, QObject* parent)
    : QAbstractTableModel(parent), m_links(std::move(links)) {}

// The model is flat: any valid parent has no children, so views never descend into a row.
int RateHistoryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_links.size());
}

int RateHistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RateHistoryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const SubcontractorCompanyLink& link = m_links.at(index.row());
    // IsCurrentRole is answered before the display check so the badge delegate can read it for any
    // column; every other non-display role gets an empty QVariant.
    if (role == IsCurrentRole)
        return link.isCurrent;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case EffectiveDate:
        return formatDisplayDate(link.effectiveDate.date());
    case Rate:
        return formatMoney(link.rateAmount);
    case Type:
        return link.rateType;
    default:
        return {};
    }
}

// Vertical headers and other roles fall back to the base class; QStringList::value gives an empty
// string for a section past the three titles.
QVariant RateHistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList kTitles{QStringLiteral("Effective Date"), QStringLiteral("Rate"),
                                     QStringLiteral("Type")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return kTitles.value(section);
}

SubcontractorEngagementTab::SubcontractorEngagementTab(const std::optional<SubcontractorCompanyLink>& current,
                                                       const QList<SubcontractorCompanyLink>& history,
                                                       QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no current link the history is not shown even if it is non-empty.
    if (!current) {
        layout->addWidget(
            new EmptyState(QStringLiteral("No engagement details for this company"), icons::inbox()));
        return;
    }
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(currentEngagement(*current));
    // With one link or none there is nothing to compare, so the section header and table are left
    // out together.
    if (history.size() > 1) {
        column->addWidget(new SectionHeader(QStringLiteral("Rate History")));
        column->addWidget(rateHistoryTable(history));
    }
    // The stretch keeps the groups at the top when they are shorter than the page.
    column->addStretch(1);
    layout->addWidget(verticalScrollPage(content));
}

} // namespace vexlow
