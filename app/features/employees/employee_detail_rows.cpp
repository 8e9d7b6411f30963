/*
 * Supplies shared building blocks for the detail tabs: the label-and-value row, a scroll wrapper,
 * a helper that keeps table columns at set ratios, and count text. ColumnRatios is the only part
 * with state; it lives as a child of its table and recomputes the widths on every viewport resize.
 */
#include "features/employees/employee_detail_rows.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>

namespace vexlow::employee_detail {
namespace {

// Re-divides the columns whenever the table's viewport changes width.
class ColumnRatios final : public QObject {
public:
    // Fixed sections with no stretched last section leave every width to apply.
    ColumnRatios(QTableView* view, QList<double> ratios, int fixedLastColumnWidth)
        : QObject(view), m_view(view), m_ratios(std::move(ratios)), m_fixedWidth(fixedLastColumnWidth) {
        m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_view->horizontalHeader()->setStretchLastSection(false);
        // Watching the viewport rather than the table follows the width actually available to the
        // columns, which shrinks when a vertical scroll bar appears.
        m_view->viewport()->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        double total = 0;
        for (double ratio : m_ratios)
            total += ratio;
        // The fixed column's width is taken off first, and the rest, floored at zero, is split by
        // ratio.
        const int shared = qMax(0, m_view->viewport()->width() - m_fixedWidth);
        int used = 0;
        for (int column = 0; column < m_ratios.size(); ++column) {
            // Without a fixed column, the last ratio column takes whatever rounding left over. At
            // 100 pixels with ratios {1, 2}, column 0 gets 33 and column 1 gets 67.
            const bool last = column == m_ratios.size() - 1 && m_fixedWidth == 0;
            const int width = last ? shared - used : qRound(shared * m_ratios[column] / total);
            m_view->setColumnWidth(column, width);
            used += width;
        }
        // The fixed column sits just after the ratio columns.
        if (m_fixedWidth > 0)
            m_view->setColumnWidth(int(m_ratios.size()), m_fixedWidth);
    }

    QTableView* m_view;
    QList<double> m_ratios;
    int m_fixedWidth;
};

QLabel* valueLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("detail-value"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

DetailRow::DetailRow(const QString& label, const QString& value, QWidget* parent)
    : DetailRow(label, valueLabel(value), parent) {}

DetailRow::DetailRow(const QString& label, QWidget* value, QWidget* parent)
    : QWidget(parent), m_label(new QLabel(label)), m_value(value) {
    m_label->setObjectName(QStringLiteral("detail-label"));
    m_label->setFixedWidth(kLabelWidth);
    m_label->setStyleSheet(QStringLiteral("color: #444444; font-size: 11px;"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Top alignment keeps the label level with the first line of a wrapped value.
    layout->addWidget(m_label, 0, Qt::AlignTop);
    layout->addWidget(value, 1);
}

QString DetailRow::label() const {
    return m_label->text();
}

QString DetailRow::value() const {
    // Only a text value can be read back; any other widget gives an empty string.
    const auto* text = qobject_cast<const QLabel*>(m_value);
    return text ? text->text() : QString();
}

QWidget* scrollingPage(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // With the widget resizable and no horizontal bar, the content is always as wide as the area
    // and scrolls only vertically.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}

void keepColumnRatios(QTableView* view, const QList<double>& ratios, int fixedLastColumnWidth) {
    new ColumnRatios(view, ratios, fixedLastColumnWidth);
}

QString countText(qsizetype count, const QString& singular) {
    // An s is added unless the count is exactly one: 0 notes, 1 note, 2 notes.
    return QString::number(count) + QLatin1Char(' ') + singular +
           (count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace vexlow::employee_detail
