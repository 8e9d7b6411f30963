#pragma once

#include <QDate>
#include <QList>
#include <QListWidget>

namespace vexlow {

// Wrapping strip of date chips, one per qualifying date ("dd/MM/yyyy"); a chip is highlighted while its
// date is selected, and clicking it (or Space) toggles it. An item view, so a long absence stays cheap.
class SicknessDatePicks final : public QListWidget {
    Q_OBJECT

public:
    explicit SicknessDatePicks(QWidget* parent = nullptr);

    // Shows `dates`, highlighting those in `selected`; reports nothing.
    void showDates(const QList<QDate>& dates, const QList<QDate>& selected);

signals:
    void dateToggled(const QDate& date, bool selected);

private:
    void reportToggles(const QItemSelection& selected, const QItemSelection& deselected);

    QList<QDate> m_dates;
    bool m_updating = false;
};

} // namespace vexlow
