/*
 * Builds the top of the dashboard from one DashboardData load: a row of stat cards and the two
 * recent-item lists. Each card or list line is a ClickableFrame whose clicked signal calls a
 * captured callback. Stat cards pass a fixed sidebar index; list lines pass the record's id. The
 * helpers in the unnamed namespace share the grey hint text and the tinted icons, and keep no
 * state between calls. Every public function returns a new widget with no parent, so the caller
 * must put it in a layout or delete it.
 */
#include "features/dashboard/dashboard_summary.h"

#include "shared/controls/clickable_frame.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/section_header.h"
#include "shared/controls/status_badge.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace vexlow::dashboard_summary {
namespace {

constexpr int kStatIconSize = 28;
constexpr int kLineIconSize = 16;

// The icon is tinted to `colour` at `size` pixels. The label comes back without a parent and
// belongs to whichever layout it is added to.
QLabel* iconLabel(const QIcon& icon, int size, QRgb colour) {
    auto* label = new QLabel;
    label->setPixmap(icons::tinted(icon, size, QColor(colour)));
    return label;
}

// A `points` of 0 or less keeps the label's default font size; only a positive value sets it. For
// example, greyText(caption, 10) gives 10 pt text, while greyText(text) leaves the size alone.
QLabel* greyText(const QString& text, double points = 0) {
    QLabel* label = plainLabel(text);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kHintGrey)));
    if (points > 0) {
        QFont font = label->font();
        font.setPointSizeF(points);
        label->setFont(font);
    }
    return label;
}

// The accessible name joins the number and the caption, so 12 active employees reads "12 Active
// Employees". The number is written with QString::number, so 1500 shows as "1500" with no
// grouping.
QWidget* statCard(const QString& name, const QString& caption, const QIcon& icon, qint64 number, int target,
                  const std::function<void(int)>& navigate) {
    auto* card = new ClickableFrame(true);
    card->setObjectName(name);
    card->setAccessibleName(QString::number(number) + QLatin1Char(' ') + caption);
    auto* frame = new QVBoxLayout(card);
    frame->setContentsMargins(0, 0, 0, 0);
    // The face is wrapped in a RaisedPanel inside the clickable card. The card's own layout has no
    // margins, so the panel fills the whole card.
    auto* face = new QWidget;
    auto* row = new QHBoxLayout(face);
    row->addWidget(iconLabel(icon, kStatIconSize, AppTheme::kBrandBlue));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* value = new QLabel(QString::number(number));
    value->setObjectName(QStringLiteral("stat-number"));
    QFont bold = value->font();
    bold.setPointSizeF(22);
    bold.setBold(true);
    value->setFont(bold);
    texts->addWidget(value);
    texts->addWidget(greyText(caption, 10));
    row->addLayout(texts, 1);
    frame->addWidget(new RaisedPanel(face));
    // `navigate` and `target` are copied into the lambda, so the card keeps working after the
    // caller's function object is gone. Using the card as the context object ends the connection
    // when the card is deleted.
    QObject::connect(card, &ClickableFrame::clicked, card, [navigate, target] { navigate(target); });
    return card;
}

// A titled list: the header, then the lines or the grey note when there are none.
QWidget* listPanel(const QString& title, const char* name, const QList<QWidget*>& lines,
                   const QString& none) {
    auto* panel = new QWidget;
    panel->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SectionHeader(title));
    auto* body = new SunkenPanel(nullptr, 2);
    if (lines.isEmpty())
        body->contentLayout()->addWidget(greyText(none));
    // With an empty list this loop adds nothing, and only the grey note above is shown.
    for (QWidget* line : lines)
        body->contentLayout()->addWidget(line);
    // The two lists stand side by side at the height of the longer; the lines stay at the top.
    body->contentLayout()->setAlignment(Qt::AlignTop);
    column->addWidget(body, 1);
    return panel;
}

// The object name is the prefix followed by the id, for example "recent-employee-42". The `right`
// widget moves into this row's layout.
ClickableFrame* lineOf(const QString& name, qint64 id, const QIcon& icon, const QString& text, QWidget* right,
                       const std::function<void(qint64)>& open) {
    auto* line = new ClickableFrame(true);
    line->setObjectName(name + QString::number(id));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(4, 3, 4, 3);
    row->addWidget(iconLabel(icon, kLineIconSize, AppTheme::kBrandBlue));
    QLabel* label = plainLabel(text);
    // An Ignored horizontal policy lets a long name give up width instead of pushing `right` out
    // of the row, which keeps lines of different lengths aligned.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(label, 1);
    row->addWidget(right);
    // Both `open` and `id` are copied, so each line reports its own id however the list that built
    // it changes later.
    QObject::connect(line, &ClickableFrame::clicked, line, [open, id] { open(id); });
    return line;
}

} // namespace

QWidget* statsRow(const DashboardData& data, const std::function<void(int)>& navigate) {
    auto* stats = new QWidget;
    stats->setObjectName(QStringLiteral("stats-row"));
    auto* row = new QHBoxLayout(stats);
    row->setContentsMargins(0, 0, 0, 0);
    // The cards pass sidebar indices 1, 2 and 3 to `navigate`. A stretch of 1 on each card gives
    // the three cards equal widths.
    row->addWidget(statCard(QStringLiteral("stat-employees"), QStringLiteral("Active Employees"),
                            icons::people(), data.activeEmployees, 1, navigate),
                   1);
    row->addWidget(statCard(QStringLiteral("stat-subcontractors"), QStringLiteral("Subcontractors"),
                            icons::engineering(), data.subcontractors, 2, navigate),
                   1);
    row->addWidget(statCard(QStringLiteral("stat-projects"), QStringLiteral("Active Projects"),
                            icons::folder(), data.activeProjects, 3, navigate),
                   1);
    return stats;
}

QWidget* recentEmployees(const QList<RecentEmployee>& employees, const std::function<void(qint64)>& open) {
    QList<QWidget*> lines;
    for (const RecentEmployee& recent : employees)
        lines.append(lineOf(QStringLiteral("recent-employee-"), recent.employee.id.value_or(0),
                            icons::person(), recent.employee.fullName(), greyText(recent.jobTitle), open));
    return listPanel(QStringLiteral("Recent Employees"), "recent-employees", lines,
                     QStringLiteral("No employees"));
}

QWidget* recentProjects(const QList<Project>& projects, const std::function<void(qint64)>& open) {
    QList<QWidget*> lines;
    for (const Project& project : projects)
        lines.append(lineOf(QStringLiteral("recent-project-"), project.id.value_or(0), icons::folder(),
                            project.projectName, new StatusBadge(project.status), open));
    return listPanel(QStringLiteral("Recent Projects"), "recent-projects", lines,
                     QStringLiteral("No projects"));
}

} // namespace vexlow::dashboard_summary
