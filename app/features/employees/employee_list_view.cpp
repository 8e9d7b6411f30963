#include "features/employees/employee_list_view.h"

#include "features/employees/employee_list_delegates.h"
#include "features/employees/employee_list_model.h"

#include <QHeaderView>
#include <array>
#include <utility>

namespace vexlow {
namespace {

// Shares of the width left after the fixed columns.
constexpr std::array<std::pair<int, int>, 4> kColumnShares{{
    {EmployeeListModel::NameColumn, 3},
    {EmployeeListModel::JobTitleColumn, 2},
    {EmployeeListModel::PayRateColumn, 2},
    {EmployeeListModel::TrueCostColumn, 2},
}};
constexpr int kTotalShares = 9;

} // namespace

EmployeeListView::EmployeeListView(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("employee-table"));
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setCursor(Qt::PointingHandCursor);

    verticalHeader()->hide();
    // Fixed heights keep scrolling through thousands of rows instant.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);

    setItemDelegateForColumn(EmployeeListModel::IndicatorColumn, new IndicatorDelegate(this));
    setItemDelegateForColumn(EmployeeListModel::StatusColumn, statusBadgeDelegate(this));
    setItemDelegateForColumn(EmployeeListModel::ActionColumn, textButtonDelegate(this));

    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        emit employeeClicked(index.data(EmployeeListModel::EmployeeIdRole).toLongLong());
    });
}

void EmployeeListView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    shareColumnWidths();
}

void EmployeeListView::setPlaceholder(QWidget* placeholder) {
    delete m_placeholder;
    m_placeholder = placeholder;
    if (!placeholder)
        return;
    placeholder->setParent(viewport());
    placeholder->setCursor(Qt::ArrowCursor);
    placeholder->setGeometry(viewport()->rect());
    placeholder->show();
}

void EmployeeListView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    shareColumnWidths();
    if (m_placeholder)
        m_placeholder->setGeometry(viewport()->rect());
}

void EmployeeListView::shareColumnWidths() {
    if (!model())
        return;
    QHeaderView* header = horizontalHeader();
    header->resizeSection(EmployeeListModel::IndicatorColumn, kIndicatorWidth);
    header->resizeSection(EmployeeListModel::StatusColumn, kStatusWidth);
    header->resizeSection(EmployeeListModel::ActionColumn, kActionWidth);
    const int shared = std::max(0, viewport()->width() - kIndicatorWidth - kStatusWidth - kActionWidth);
    int given = 0;
    for (const auto& [column, share] : kColumnShares) {
        // The last shared column takes the rounding remainder so the row fills the width exactly.
        const int width =
            column == kColumnShares.back().first ? shared - given : shared * share / kTotalShares;
        header->resizeSection(column, width);
        given += width;
    }
}

} // namespace vexlow
