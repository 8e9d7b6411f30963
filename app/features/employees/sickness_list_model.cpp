/*
 * Turns sickness records into cards for a list view. setRecords builds one SicknessCard per record
 * in the order given and swaps the whole list inside a model reset. data serves each row's title,
 * subtitle and notes, while totalsText sums days and amounts across every card.
 */
#include "features/employees/sickness_list_model.h"

#include "core/models/stored_codes.h"
#include "core/utils/date_time.h"
#include "core/utils/number_format.h"

namespace vexlow {
namespace {

// Builds for example "5 working days absent • 3 SSP days • Paid £<amount>"; the SSP part appears
// whenever sspDates is present, even as an empty list, and any status other than paid reads as
// Estimate.
QString subtitleOf(const SicknessRecord& record, qint64 qualifyingDays) {
    QString text = QStringLiteral("%1 working days absent").arg(qualifyingDays);
    if (record.sspDates)
        text += QStringLiteral(" • %1 SSP days").arg(record.sspDates->size());
    const bool paid = record.status == codes::kSicknessPaid;
    return text +
           QStringLiteral(" • %1 £%2")
               .arg(paid ? QStringLiteral("Paid") : QStringLiteral("Estimate"), groupedNumber(record.amount));
}

} // namespace

SicknessCard SicknessCard::fromRecord(const SicknessRecord& record) {
    SicknessCard card;
    card.record = record;
    // Records without a stored count show zero days, here and in the totals.
    card.qualifyingDays = record.qualifyingDays.value_or(0);
    card.title = formatDisplayDate(record.startDate.date()) + QStringLiteral(" – ") +
                 formatDisplayDate(record.endDate.date());
    card.subtitle = subtitleOf(record, card.qualifyingDays);
    card.notes = record.notes.trimmed();
    card.paid = record.status == codes::kSicknessPaid;
    card.amount = record.amount;
    return card;
}

SicknessListModel::SicknessListModel(QObject* parent) : QAbstractListModel(parent) {}

void SicknessListModel::setRecords(const QList<SicknessRecord>& records) {
    QList<SicknessCard> cards;
    cards.reserve(records.size());
    for (const SicknessRecord& record : records)
        cards.append(SicknessCard::fromRecord(record));
    // The cards are built before the reset begins, so views never see a partly filled list.
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
}

QString SicknessListModel::totalsText() const {
    qint64 days = 0;
    double paid = 0;
    double estimated = 0;
    for (const SicknessCard& card : m_cards) {
        days += card.qualifyingDays;
        (card.paid ? paid : estimated) += card.amount;
    }
    return QStringLiteral("%1 working days absent    •    SSP paid: £%2    •    Estimated, unpaid: £%3")
        .arg(days)
        .arg(groupedNumber(paid), groupedNumber(estimated));
}

int SicknessListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_cards.size());
}

QVariant SicknessListModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid indexes and any with a parent, since the list has no child rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SicknessCard& card = m_cards.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return card.title;
    case SubtitleRole:
        return card.subtitle;
    case NotesRole:
        return card.notes;
    default:
        return {};
    }
}

} // namespace vexlow
