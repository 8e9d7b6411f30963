/*
 * Table view of the subcontractor list. It is a ListTableView given three shared and three fixed
 * column widths, the action column and the role holding the subcontractor id. A delegate paints
 * the insurance column as an indicator instead of its text.
 */
#include "features/subcontractors/subcontractor_list_view.h"

#include "features/subcontractors/subcontractor_list_model.h"
#include "shared/controls/insurance_indicator.h"
#include "shared/controls/widget_stamp_delegate.h"

#include <QPainter>

namespace vexlow {
namespace {

constexpr int kCellPadding = 6;

// The row's worst insurance status as the indicator, drawn straight into the cell.
class InsuranceDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The background is painted first, then the indicator from the status that InsuranceStatusRole
    // serves as an int and that is cast back to InsuranceStatus.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        paintCellBackground(painter, cell);
        const auto status =
            static_cast<InsuranceStatus>(index.data(SubcontractorListModel::InsuranceStatusRole).toInt());
        // Padding is applied on the left only; the indicator keeps the cell's full height.
        paintInsuranceIndicator(painter, cell.rect.adjusted(kCellPadding, 0, 0, 0), status);
    }
};

} // namespace

SubcontractorListView::SubcontractorListView(QWidget* parent)
    : ListTableView({3, 2, 2, ColumnWidth::fixed(kInsuranceWidth), ColumnWidth::fixed(kVatWidth),
                     ColumnWidth::fixed(kActionWidth)},
                    SubcontractorListModel::ActionColumn, SubcontractorListModel::SubcontractorIdRole,
                    parent) {
    setObjectName(QStringLiteral("subcontractor-table"));
    setAccessibleName(QStringLiteral("Subcontractors"));
    setItemDelegateForColumn(SubcontractorListModel::InsuranceColumn, new InsuranceDelegate(this));
}

} // namespace vexlow
