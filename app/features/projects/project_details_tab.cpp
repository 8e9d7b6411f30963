/*
 * Lays out the Details tab of a project as two field groups of label and value rows. Helpers
 * append a row only when an optional field holds a value, so absent facts leave no row at all. The
 * project rows always start with the name and always include the status. The financial rows come
 * out empty unless a quoted value or a target labour cost exists.
 */
#include "features/projects/project_details_tab.h"

#include "core/utils/date_time.h"
#include "core/utils/number_format.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/field_group.h"

#include <QVBoxLayout>

namespace vexlow {
namespace {

void addText(QList<QWidget*>& rows, const QString& label, const std::optional<QString>& text) {
    // An empty string is treated like an absent one, so a blank reference or contact leaves no
    // row.
    if (text && !text->isEmpty())
        rows.append(new DetailRow(label, *text));
}

void addDate(QList<QWidget*>& rows, const QString& label, const std::optional<QDateTime>& date) {
    if (date)
        rows.append(new DetailRow(label, formatDisplayDate(date->date())));
}

void addAmount(QList<QWidget*>& rows, const QString& label, const std::optional<double>& amount) {
    if (amount)
        rows.append(new DetailRow(label, formatMoney(*amount)));
}

QList<QWidget*> projectRows(const Project& project) {
    QList<QWidget*> rows{new DetailRow(QStringLiteral("Project name"), project.projectName)};
    addText(rows, QStringLiteral("Reference"), project.projectNumber);
    addText(rows, QStringLiteral("Client"), project.clientName);
    addText(rows, QStringLiteral("Client contact"), project.clientContactName);
    addText(rows, QStringLiteral("Client phone"), project.clientContactPhone);
    addText(rows, QStringLiteral("Client email"), project.clientContactEmail);
    // Status is shown unconditionally, even when its text is empty.
    rows.append(new DetailRow(QStringLiteral("Status"), project.status));
    addText(rows, QStringLiteral("Description"), project.description);
    addDate(rows, QStringLiteral("Start date"), project.startDate);
    addDate(rows, QStringLiteral("Expected end"), project.expectedEndDate);
    addDate(rows, QStringLiteral("Actual end"), project.actualEndDate);
    return rows;
}

QList<QWidget*> financialRows(const Project& project) {
    // The gate looks only at the quoted value and the target labour cost. A project with just a
    // quoted labour cost of 5000 and neither of those gets no financial rows.
    if (!project.quotedValue && !project.targetLabourCost)
        return {};
    QList<QWidget*> rows;
    addAmount(rows, QStringLiteral("Quoted value"), project.quotedValue);
    addAmount(rows, QStringLiteral("Quoted labour cost"), project.quotedLabourCost);
    addAmount(rows, QStringLiteral("Target labour cost"), project.targetLabourCost);
    // The rate is followed by " / " and its type. With no type set, the text ends with the slash,
    // for example a rate of 85 gives the money text plus " / ".
    if (project.chargeOutRate)
        rows.append(new DetailRow(QStringLiteral("Charge out rate"),
                                  formatMoney(*project.chargeOutRate) + QStringLiteral(" / ") +
                                      project.chargeOutRateType.value_or(QString())));
    return rows;
}

} // namespace

ProjectDetailsTab::ProjectDetailsTab(const Project& project, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(new FieldGroup(QStringLiteral("Project Details"), projectRows(project)));
    // The group is built and added even when financialRows returned no rows.
    auto* financial = new FieldGroup(QStringLiteral("Financial"), financialRows(project));
    financial->setObjectName(QStringLiteral("financial-group"));
    layout->addWidget(financial);
    // The stretch keeps both groups packed at the top when the tab is taller than its rows.
    layout->addStretch(1);
}

} // namespace vexlow
