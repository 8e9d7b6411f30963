/*
 * Shows audit entries as card rows. AuditLogTab wraps the entries in a ValueListModel and passes
 * it, with an AuditDelegate, to cardList; with no entries it shows an empty state instead. The
 * delegate paints a fixed-width time column, then the action's StatusBadge rendered off screen,
 * then the lines from auditDetailLines wrapped in the remaining width. contentHeight measures the
 * same lines with the same fonts and widths, so each box is as tall as what paint draws in it.
 */
#include "shared/controls/audit_tab.h"

#include "core/utils/date_time.h"
#include "shared/controls/card_delegate.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/status_badge.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace vexlow {
namespace {

using AuditModel = ValueListModel<AuditLogEntry>;

constexpr int kTimeWidth = 110;
constexpr int kGap = 8;
constexpr int kLineGap = 2;

QFont timeFont() {
    return AppTheme::monospaceFont(10);
}

QFont lineFont(int line, const AuditLogEntry& entry) {
    const bool fieldName = line == 0 && entry.fieldName && !entry.fieldName->isEmpty();
    return AppTheme::uiFont(11, fieldName);
}

// Assumes every index comes from an AuditModel, because of the static_cast.
const AuditLogEntry& entryAt(const QModelIndex& index) {
    return static_cast<const AuditModel*>(index.model())->at(index.row());
}

// One entry: the time, the action's badge, and its detail lines in a column.
class AuditDelegate final : public CardDelegate {
public:
    AuditDelegate(QListView* view, BareAuditEntry bare) : CardDelegate(view, true), m_bare(bare) {}

protected:
    void paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const override {
        const AuditLogEntry& entry = entryAt(index);
        painter->setFont(timeFont());
        painter->setPen(QColor(AppTheme::kHintGrey));
        painter->drawText(QRect(content.left(), content.top(), kTimeWidth, content.height()),
                          Qt::AlignLeft | Qt::AlignTop, formatDisplayDateTime(entry.createdAt));

        // The badge widget is never shown. It is built for each paint, sized to its hint, and
        // drawn through the painter after moving the origin to the right of the time column.
        StatusBadge badge(entry.action);
        badge.resize(badge.sizeHint());
        painter->save();
        painter->translate(content.left() + kTimeWidth, content.top());
        badge.render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter->restore();

        // The text column starts after the time column, the badge's own width and the gap.
        const int left = content.left() + kTimeWidth + badge.width() + kGap;
        int top = content.top();
        const QStringList lines = auditDetailLines(entry, m_bare);
        for (int line = 0; line < lines.size(); ++line) {
            const QFont font = lineFont(line, entry);
            const int height = wrappedHeight(font, lines[line], content.right() - left);
            painter->setFont(font);
            painter->setPen(QColor(AppTheme::kBlack));
            painter->drawText(QRect(left, top, content.right() - left, height), Qt::TextWordWrap,
                              lines[line]);
            // Each line moves the next one down by its wrapped height plus kLineGap, the same sum
            // contentHeight adds up.
            top += height + kLineGap;
        }
    }

    int contentHeight(const QModelIndex& index, int contentWidth) const override {
        const AuditLogEntry& entry = entryAt(index);
        const int badgeWidth = StatusBadge(entry.action).sizeHint().width();
        // The floor of 1 keeps the wrap width positive in a very narrow list.
        const int textWidth = qMax(1, contentWidth - kTimeWidth - badgeWidth - kGap);
        int height = 0;
        const QStringList lines = auditDetailLines(entry, m_bare);
        for (int line = 0; line < lines.size(); ++line)
            height += wrappedHeight(lineFont(line, entry), lines[line], textWidth) + kLineGap;
        // An entry with no lines, under ShowNothing, is still one time line tall.
        return qMax(height, QFontMetrics(timeFont()).height());
    }

private:
    BareAuditEntry m_bare;
};

} // namespace

// Lines come in a fixed order: field name, then the change, then the notes.
QStringList auditDetailLines(const AuditLogEntry& entry, BareAuditEntry bare) {
    QStringList lines;
    if (entry.fieldName && !entry.fieldName->isEmpty())
        lines.append(*entry.fieldName);
    // When either value is missing, no change line is added at all.
    if (entry.oldValue && entry.newValue)
        lines.append(*entry.oldValue + QStringLiteral(" → ") + *entry.newValue);
    if (entry.notes && !entry.notes->isEmpty())
        lines.append(*entry.notes);
    // The action is repeated only when none of the other three lines was added.
    if (lines.isEmpty() && bare == BareAuditEntry::RepeatAction)
        lines.append(entry.action);
    return lines;
}

AuditLogTab::AuditLogTab(const QList<AuditLogEntry>& entries, BareAuditEntry bare, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no entries, the list is never built and the method returns early.
    if (entries.isEmpty()) {
        layout->addWidget(new EmptyState(QStringLiteral("No audit entries"), icons::history()));
        return;
    }
    auto* view = new QListView;
    view->setObjectName(QStringLiteral("audit-list"));
    // cardList parents the model to the view, and the delegate's base takes the view as its
    // parent, so both go with the list.
    layout->addWidget(
        cardList(new AuditModel(entries, [](const AuditLogEntry& entry) { return entry.action; }),
                 new AuditDelegate(view, bare), view));
}

} // namespace vexlow
