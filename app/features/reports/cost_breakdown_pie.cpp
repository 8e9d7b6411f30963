/*
 * Builds the cost breakdown panel: a pie of the entry's cost slices and a table with one line per
 * slice (colour square, label, amount, share), a divider and the total. Both are made from the
 * same slice list, so their colours and order match. PieWithTable places the table beside the pie
 * when the width allows and under it otherwise, switching on each resize.
 */
#include "features/reports/cost_breakdown_pie.h"

#include "core/utils/number_format.h"
#include "shared/charts/chart_style.h"
#include "shared/charts/cost_pie.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

namespace vexlow {
namespace {

// One decimal place, so a share of 12.345 reads "12.3%".
QString shareText(double share) {
    // The font is copied, changed and set back so the label keeps its other font settings.
    return QString::number(share, 'f', 1) + QLatin1Char('%');
}

QLabel* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    auto* label = new QLabel(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// One line per slice, a divider and the total.
QWidget* sideTable(const VizEmpEntry& shown, const QList<CostSlice>& slices) {
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("cost-pie-table"));
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    int row = 0;
    for (const CostSlice& slice : slices) {
        auto* square = new QLabel;
        square->setFixedSize(12, 12);
        // The square is filled with the same colour the pie uses for that cost component.
        square->setStyleSheet(QStringLiteral("background: %1;").arg(componentColour(slice.component).name()));
        grid->addWidget(square, row, 0);
        grid->addWidget(cell(slice.label), row, 1);
        // Amounts are grouped with no decimals, for example "£1,250", and right-aligned in their
        // own column.
        grid->addWidget(cell(QStringLiteral("£") + groupedNumber(slice.amount, 0), Qt::AlignRight), row, 2);
        grid->addWidget(cell(QLatin1Char('(') + shareText(slice.share) + QLatin1Char(')'), Qt::AlignRight),
                        row, 3);
        ++row;
    }
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    // The divider spans all four columns and takes its own grid row.
    grid->addWidget(divider, row++, 0, 1, 4);
    grid->addWidget(cell(QStringLiteral("TOTAL"), Qt::AlignLeft, true), row, 1);
    // The total comes from the entry itself, not from adding up the slices.
    grid->addWidget(cell(QStringLiteral("£") + groupedNumber(shown.total(), 0), Qt::AlignRight, true), row,
                    2);
    // An empty stretch row under the total keeps the rows packed at the top when the table is
    // taller than its content.
    grid->setRowStretch(row + 1, 1);
    return table;
}

// The pie with its table beside it when the panel is wide enough for both, under it otherwise, so that
// the amounts are never cut off at the panel's edge.
class PieWithTable final : public QWidget {
public:
    PieWithTable(QWidget* pie, QWidget* table) : m_pie(pie), m_table(table) {
        m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(kGap);
        m_layout->addWidget(pie, 0, Qt::AlignTop | Qt::AlignLeft);
        m_layout->addWidget(table, 0, Qt::AlignTop | Qt::AlignLeft);
        m_layout->addStretch(1);
        // No size constraint from the layout, so minimumSizeHint() below decides how narrow the
        // panel can get.
        m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    }

    // As narrow as the wider of the two, stacked: the panel never has to scroll sideways for them.
    QSize minimumSizeHint() const override {
        const QSize pie = m_pie->sizeHint();
        const QSize table = m_table->sizeHint();
        // Pie 200x200 and table 180x150 give a minimum of 200 wide and 374 high, which is their
        // stacked size.
        return {std::max(pie.width(), table.width()), pie.height() + kGap + table.height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        // Example: pie 200 and table 180 wide need 404 side by side, so at 400 wide they stack and
        // at 404 they sit side by side.
        const int sideBySide = m_pie->sizeHint().width() + kGap + m_table->sizeHint().width();
        const auto direction = width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // The direction is set only when it changes, so an ordinary resize does not re-lay the
        // box.
        if (m_layout->direction() != direction)
            m_layout->setDirection(direction);
        QWidget::resizeEvent(event);
    }

private:
    static constexpr int kGap = 24;
    QWidget* m_pie;
    QWidget* m_table;
    QBoxLayout* m_layout;
};

} // namespace

QWidget* costBreakdownPie(const VizEmpEntry& shown) {
    // The slices are computed once and shared by the pie and the table.
    const QList<CostSlice> slices = chart_cost_entries::breakdownSlices(shown);
    return new PieWithTable(costPie(slices), sideTable(shown, slices));
}

} // namespace vexlow
