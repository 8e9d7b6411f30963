/*
 * Fills a wrapping, multi-select list with one fixed-size chip per date and turns the user's
 * selection changes into per-date dateToggled signals. showDates rebuilds the chips only when the
 * date list differs, then sets each chip's selection from the given set while m_updating is held
 * true, so reportToggles, which listens to the selection model, stays silent during these
 * programmatic changes. Item rows map to m_dates by index, so the chips must stay in m_dates
 * order.
 */
#include "features/employees/sickness_date_picks.h"

#include "core/utils/date_time.h"
#include "shared/theme/app_theme.h"

#include <QScopedValueRollback>
#include <QSet>

namespace vexlow {
namespace {

constexpr int kChipWidth = 84;
constexpr int kChipHeight = 22;
constexpr int kVisibleRows = 3;
constexpr int kSpacing = 3;

} // namespace

SicknessDatePicks::SicknessDatePicks(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("sickness-date-picks"));
    setSelectionMode(QAbstractItemView::MultiSelection);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSpacing(kSpacing);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Chips rather than plain rows: framed faces, brand blue while selected.
    setStyleSheet(
        QStringLiteral("QListView::item { background: %1; color: #000000; border: 1px solid %2; }"
                       "QListView::item:selected { background: %3; color: #FFFFFF; border-color: %4; }")
            .arg(AppTheme::cssColor(AppTheme::kPanelFace), AppTheme::cssColor(AppTheme::kBorderGrey),
                 AppTheme::cssColor(AppTheme::kBrandBlue), AppTheme::cssColor(AppTheme::kBrandBluePressed)));
    // Three rows of chips, each with spacing above and below, plus the frame and one more spacing:
    // with a 1-pixel frame, 3 * (22 + 6) + 2 + 3 = 89 pixels.
    setFixedHeight(kVisibleRows * (kChipHeight + 2 * kSpacing) + 2 * frameWidth() + kSpacing);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SicknessDatePicks::reportToggles);
}

void SicknessDatePicks::showDates(const QList<QDate>& dates, const QList<QDate>& selected) {
    // Restored on every return from this scope; while true, the setSelected calls below do not
    // report back as user toggles.
    const QScopedValueRollback<bool> updating(m_updating, true);
    // Equal lists keep the existing chips, so showing the same dates again on each refresh only
    // updates the highlights.
    if (dates != m_dates) {
        clear();
        m_dates = dates;
        for (const QDate& date : dates) {
            auto* chip = new QListWidgetItem(formatDisplayDate(date), this);
            chip->setTextAlignment(Qt::AlignCenter);
            chip->setSizeHint(QSize(kChipWidth, kChipHeight));
        }
    }
    // A set makes each row's membership test cheap, even for a long absence.
    const QSet<QDate> highlighted(selected.cbegin(), selected.cend());
    for (int row = 0; row < m_dates.size(); ++row)
        item(row)->setSelected(highlighted.contains(m_dates.at(row)));
}

void SicknessDatePicks::reportToggles(const QItemSelection& selected, const QItemSelection& deselected) {
    // Programmatic selection from showDates is not a user toggle.
    if (m_updating)
        return;
    // Deselections are reported before selections; each row indexes the date it was built from.
    for (const QModelIndex& index : deselected.indexes())
        emit dateToggled(m_dates.at(index.row()), false);
    for (const QModelIndex& index : selected.indexes())
        emit dateToggled(m_dates.at(index.row()), true);
}

} // namespace vexlow
