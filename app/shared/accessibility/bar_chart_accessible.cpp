/*
 * Exposes a BarChart to assistive technology as a chart object. Its children come in order: first
 * its shown direct child widgets other than the scroll area, then one text-only item per category.
 * Bar items are made on demand in child(), registered with QAccessible, cached by category in
 * m_bars, and deleted with the chart's interface. Each bar reads its name back through the
 * parent's categoryText, which formats values with the setup's valueText or, failing that, its
 * axis label.
 */
#include "shared/accessibility/bar_chart_accessible.h"

#include "shared/charts/bar_chart.h"

#include <QAbstractButton>
#include <QPointer>
#include <QScrollArea>

namespace vexlow {
namespace {

// One bar (or group) of the chart, read as a line of text.
class BarAccessible final : public QAccessibleInterface {
public:
    BarAccessible(BarChart* chart, int category) : m_chart(chart), m_category(category) {}

    // A bar becomes invalid once the chart is destroyed (the QPointer goes null) or the categories
    // shrink to its index or below.
    bool isValid() const override { return m_chart && m_category < m_chart->setup().categories.size(); }
    // The bar has no QObject and an empty rectangle, because it exists only as text.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_chart ? m_chart->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_chart); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_chart || !m_chart->isVisible();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name)
            return {};
        // The parent is the interface the factory made for the chart, which the cast assumes is a
        // BarChartAccessible.
        return static_cast<BarChartAccessible*>(parent())->categoryText(m_category);
    }
    int category() const { return m_category; }

private:
    QPointer<BarChart> m_chart;
    int m_category;
};

QString plainCategory(const QString& label) {
    QString plain = label;
    // Line breaks in wrapped labels become spaces.
    plain.replace(QLatin1Char('\n'), QLatin1Char(' '));
    plain.remove(QChar(0x200B)); // the marks that keep repeated labels apart
    return plain;
}

} // namespace

BarChartAccessible::BarChartAccessible(BarChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

BarChartAccessible::~BarChartAccessible() {
    // The bar interfaces were registered by this object, so they are unregistered here.
    for (const QAccessible::Id id : std::as_const(m_bars))
        QAccessible::deleteAccessibleInterface(id);
}

const BarChart* BarChartAccessible::chart() const {
    return static_cast<const BarChart*>(widget());
}

QString BarChartAccessible::valueText(double value) const {
    const BarChartSetup& setup = chart()->setup();
    return setup.valueText ? setup.valueText(value) : setup.axisLabel(value);
}

// Negative part values count as zero, and a part with no value for the category adds 0. Parts of 5
// and -3 total 5.
double BarChartAccessible::total(int category) const {
    double sum = 0;
    for (const BarPart& part : chart()->setup().parts)
        sum += std::max(0.0, part.values.value(category));
    return sum;
}

QString BarChartAccessible::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    const BarChartSetup& setup = chart()->setup();
    // A summary set on the chart replaces the generated name.
    if (!setup.summary.isEmpty())
        return setup.summary;
    const int count = int(setup.categories.size());
    if (count == 0)
        return QStringLiteral("Bar chart, no bars");
    // Only a strictly greater total moves the highest mark, so ties keep the earliest category:
    // totals 3, 7, 7 give index 1.
    int highest = 0;
    for (int category = 1; category < count; ++category) {
        if (total(category) > total(highest))
            highest = category;
    }
    return QStringLiteral("Bar chart, %1 bars, highest %2 %3")
        .arg(count)
        .arg(plainCategory(setup.fullCategories.value(highest, setup.categories.at(highest))),
             valueText(total(highest)));
}

QString BarChartAccessible::categoryText(int category) const {
    const BarChartSetup& setup = chart()->setup();
    QStringList values;
    for (const BarPart& part : setup.parts) {
        // Parts of zero or negative value are left out of the line.
        if (part.values.value(category) > 0)
            values.append(part.label + QLatin1Char(' ') + valueText(part.values.value(category)));
    }
    // The total is added only for a stacked layout with at least two shown parts; a single part
    // already is its total.
    if (setup.layout == BarChartSetup::Layout::Stacked && values.size() > 1)
        values.append(QStringLiteral("total ") + valueText(total(category)));
    const QString name = setup.fullCategories.value(category, setup.categories.value(category));
    return plainCategory(name) + QStringLiteral(": ") + values.join(QStringLiteral(", "));
}

// The page buttons and page label, when the chart pages; the drawing is left out.
QList<QWidget*> BarChartAccessible::controls() const {
    QList<QWidget*> shown;
    // The same filter and order serve childCount, child and indexOfChild, so a control's index
    // agrees across all three.
    for (QWidget* child : widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != chart()->scrollArea() && !child->isWindow() && !child->isHidden())
            shown.append(child);
    }
    return shown;
}

int BarChartAccessible::childCount() const {
    return int(controls().size() + chart()->setup().categories.size());
}

QAccessibleInterface* BarChartAccessible::child(int index) const {
    const QList<QWidget*> widgets = controls();
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < widgets.size())
        return QAccessible::queryAccessibleInterface(widgets.at(index));
    const int category = index - int(widgets.size());
    // A bar already made for this category is returned through its registered id, so assistive
    // tools keep seeing one object per bar.
    if (const auto known = m_bars.constFind(category); known != m_bars.cend())
        return QAccessible::accessibleInterface(*known);
    // The const_cast is needed because child() is const while the bar holds a non-const QPointer
    // to the chart.
    auto* made = new BarAccessible(const_cast<BarChart*>(chart()), category);
    m_bars.insert(category, QAccessible::registerAccessibleInterface(made));
    return made;
}

int BarChartAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QList<QWidget*> widgets = controls();
    // A bar's index comes after the controls: two controls and category 3 give 5. A bar whose
    // parent is another interface gives -1.
    if (const auto* bar = dynamic_cast<const BarAccessible*>(child))
        return bar->parent() == this ? int(widgets.size()) + bar->category() : -1;
    // Anything else is looked up among the controls, giving -1 when it is not one of them.
    return int(widgets.indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace vexlow
