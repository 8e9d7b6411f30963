#pragma once

#include "core/models/sickness_record.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace vexlow {

// One sickness record as its card shows it.
struct SicknessCard {
    SicknessRecord record;
    QString title;    // "dd/MM/yyyy – dd/MM/yyyy"
    QString subtitle; // days absent, SSP days when recorded, status and amount
    QString notes;
    qint64 qualifyingDays = 0;
    bool paid = false;
    double amount = 0;

    static SicknessCard fromRecord(const SicknessRecord& record);
};

// The sickness records of one employee at one company, in the order loaded (newest start first).
class SicknessListModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SicknessListModel)

public:
    enum Role { SubtitleRole = Qt::UserRole + 1, NotesRole };

    explicit SicknessListModel(QObject* parent = nullptr);

    void setRecords(const QList<SicknessRecord>& records);
    const SicknessRecord& recordAt(int index) const { return m_cards.at(index).record; }

    // "N working days absent    •    SSP paid: £P    •    Estimated, unpaid: £E".
    QString totalsText() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<SicknessCard> m_cards;
};

} // namespace vexlow
