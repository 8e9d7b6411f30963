/*
 * Shows a subcontractor's project assignments as cards, or an empty-state panel when there are
 * none. Each card has three columns. On the left is a brand-blue folder icon, and in the middle
 * the project name with an optional word-wrapped scope of work. On the right, a fixed 180-pixel
 * column holds the lines from assignmentRightLines. contentHeight measures the same columns so the
 * card is as tall as the tallest one.
 */
#include "features/subcontractors/subcontractor_projects_tab.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"
#include "shared/controls/card_delegate.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/empty_state.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace vexlow {
namespace {

using subcontractor_detail::ProjectAssignment;
using AssignmentsModel = ValueListModel<ProjectAssignment>;

constexpr int kIconSize = 24;
constexpr int kGap = 8;
constexpr int kRightWidth = 180;

QFont nameFont() {
    return AppTheme::uiFont(AppTheme::kBodyPixelSize, true);
}

QFont smallFont() {
    return AppTheme::uiFont(10);
}

// Assumes the index comes from an AssignmentsModel; the tab installs this delegate only on such a
// model.
const ProjectAssignment& assignmentAt(const QModelIndex& index) {
    return static_cast<const AssignmentsModel*>(index.model())->at(index.row());
}

// A scope that is missing or only whitespace counts as absent, so it is neither painted nor
// measured.
bool hasScope(const ProjectAssignment& assignment) {
    return assignment.scopeOfWork && !assignment.scopeOfWork->trimmed().isEmpty();
}

// Folder icon, project name over its scope of work, and the agreed amount over the start date.
class AssignmentDelegate final : public CardDelegate {
public:
    explicit AssignmentDelegate(QListView* view) : CardDelegate(view, true) {}

protected:
    void paintContent(QPainter* painter, const QRect& content, const QModelIndex& index) const override {
        const ProjectAssignment& assignment = assignmentAt(index);
        const QRect icon(content.left(), content.top(), kIconSize, kIconSize);
        painter->drawPixmap(icon, icons::tinted(icons::folder(), kIconSize, QColor(AppTheme::kBrandBlue)));

        // content.right() is the last pixel inside the rect, so the +1 makes the 180-pixel column
        // end flush with the content's right edge.
        const QRect right(content.right() - kRightWidth + 1, content.top(), kRightWidth, content.height());
        // The middle column runs from one gap after the icon to one gap before the right column.
        const QRect text(icon.right() + kGap, content.top(), right.left() - icon.right() - 2 * kGap,
                         content.height());
        const int nameHeight = QFontMetrics(nameFont()).height();
        painter->setFont(nameFont());
        painter->setPen(QColor(AppTheme::kBlack));
        // The name is elided rather than wrapped, so it always fits on one line of the name font.
        painter->drawText(
            text.adjusted(0, 0, 0, nameHeight - text.height()), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(nameFont()).elidedText(assignment.projectName, Qt::ElideRight, text.width()));
        if (hasScope(assignment)) {
            painter->setFont(smallFont());
            painter->setPen(QColor(AppTheme::kSecondaryText));
            painter->drawText(text.adjusted(0, nameHeight, 0, 0), Qt::TextWordWrap, *assignment.scopeOfWork);
        }

        const auto [agreed, from] = assignmentRightLines(assignment);
        int top = right.top();
        // Without an agreed amount the date moves up into the first line instead of leaving a
        // blank line above it.
        if (!agreed.isEmpty()) {
            painter->setFont(nameFont());
            painter->setPen(QColor(AppTheme::kBlack));
            painter->drawText(QRect(right.left(), top, right.width(), nameHeight),
                              Qt::AlignRight | Qt::AlignVCenter, agreed);
            top += nameHeight;
        }
        painter->setFont(smallFont());
        painter->setPen(QColor(AppTheme::kSecondaryText));
        painter->drawText(QRect(right.left(), top, right.width(), QFontMetrics(smallFont()).height()),
                          Qt::AlignRight | Qt::AlignVCenter, from);
    }

    int contentHeight(const QModelIndex& index, int contentWidth) const override {
        const ProjectAssignment& assignment = assignmentAt(index);
        // Width left for the middle column after the icon, the right column and both gaps, floored
        // at 1 so wrapping never gets a zero or negative width.
        const int textWidth = qMax(1, contentWidth - kIconSize - kRightWidth - 2 * kGap);
        const int scope =
            hasScope(assignment) ? wrappedHeight(smallFont(), *assignment.scopeOfWork, textWidth) : 0;
        const int left = QFontMetrics(nameFont()).height() + scope;
        // The right column always reserves two lines, even when no agreed amount is painted.
        const int right = QFontMetrics(nameFont()).height() + QFontMetrics(smallFont()).height();
        // Example: a 20-pixel name line, a 14-pixel small line and a 28-pixel wrapped scope give
        // left 48 and right 34, so the content is 48 tall; a short name with no scope is still at
        // least 24, the icon's height.
        return qMax(kIconSize, qMax(left, right));
    }
};

} // namespace

// Example: an assignment with neither an agreed amount nor an assigned-from date gives an empty
// first string and "—", so the card shows only the dash, on the top line.
std::pair<QString, QString> assignmentRightLines(const ProjectAssignment& assignment) {
    const QString agreed = assignment.agreedAmount
                               ? QStringLiteral("Agreed: ") + formatMoney(*assignment.agreedAmount)
                               : QString();
    const QString from =
        assignment.assignedFrom ? formatDisplayDate(assignment.assignedFrom->date()) : QStringLiteral("—");
    return {agreed, from};
}

SubcontractorProjectsTab::SubcontractorProjectsTab(const QList<ProjectAssignment>& assignments,
                                                   QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no assignments the tab holds only the empty-state panel and creates no list view.
    if (assignments.isEmpty()) {
        layout->addWidget(new EmptyState(QStringLiteral("Not assigned to any projects"), icons::folder()));
        return;
    }
    auto* view = new QListView;
    view->setObjectName(QStringLiteral("assignments-list"));
    layout->addWidget(
        cardList(new AssignmentsModel(
                     assignments, [](const ProjectAssignment& assignment) { return assignment.projectName; }),
                 new AssignmentDelegate(view), view));
}

} // namespace vexlow
