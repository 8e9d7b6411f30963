/*
 * Builds the employment tab from an EmployeeDetail. When a current record exists, three field
 * groups show its terms, its annual overheads and its bonuses. The history section is always
 * shown, with its add button and either an empty note or the history table. The Actions callbacks
 * pass through unchanged: addRecord to the toolbar button, editRecord and deleteRecord to
 * historyTable. Everything is placed in one vertically scrolling page.
 */
#include "features/employees/employee_detail_employment_tab.h"

#include "core/models/stored_codes.h"
#include "core/utils/date_time.h"
#include "core/utils/number_format.h"
#include "features/employees/employee_detail_history_table.h"
#include "features/employees/employee_detail_queries.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/field_group.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/section_header.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow::employee_detail {
namespace {

// Used when a record has regular overtime but no stored multiplier. The history table uses the
// same 1.5.
constexpr double kDefaultOvertimeMultiplier = 1.5;

QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString date(const QDateTime& value) {
    return formatDisplayDate(value.date());
}

// Only kHolidayFixedDays reads as "fixed days"; every other method code, including an unknown one,
// shows as "12.07%".
QString holidayText(const EmploymentRecord& record) {
    const QString method = record.holidayCalcMethod == codes::kHolidayFixedDays ? QStringLiteral("fixed days")
                                                                                : QStringLiteral("12.07%");
    return shortestDecimal(record.holidayEntitlement) + QStringLiteral(" days (") + method + QLatin1Char(')');
}

FieldGroup* currentRecordGroup(const EmploymentRecord& record) {
    QList<QWidget*> rows{new DetailRow(QStringLiteral("Job title"), record.jobTitle)};
    // A department that is missing, or only whitespace, gets no row at all rather than an empty
    // one.
    if (record.department && !record.department->trimmed().isEmpty())
        rows.append(new DetailRow(QStringLiteral("Department"), *record.department));
    rows.append({
        new DetailRow(QStringLiteral("Pay type"), record.payType),
        new DetailRow(QStringLiteral("Pay rate"),
                      formatMoney(record.payRate) + QStringLiteral(" / ") + record.payPeriod),
        new DetailRow(QStringLiteral("Hours per week"), shortestDecimal(record.contractedHoursPerWeek)),
        new DetailRow(QStringLiteral("Working days/week"), shortestDecimal(record.workingDaysPerWeek)),
        new DetailRow(QStringLiteral("Holiday entitlement"), holidayText(record)),
        new DetailRow(QStringLiteral("Employer pension"), shortestDecimal(record.employerPensionPct) +
                                                              QStringLiteral("% (") + record.pensionBasis +
                                                              QLatin1Char(')')),
        new DetailRow(QStringLiteral("NI exempt"), yesNo(record.isNiExempt)),
        new DetailRow(QStringLiteral("Apprentice"), yesNo(record.isApprentice)),
    });
    // Records without regular overtime leave the row out. With overtime but no multiplier, the row
    // shows the 1.5 default.
    if (record.regularOvertimeHoursPerWeek > 0)
        rows.append(new DetailRow(
            QStringLiteral("Regular overtime"),
            shortestDecimal(record.regularOvertimeHoursPerWeek) + QStringLiteral(" hrs/week @ ") +
                shortestDecimal(record.overtimeRateMultiplier.value_or(kDefaultOvertimeMultiplier)) +
                QStringLiteral("x")));
    // The two dates always close the group, whatever rows came before.
    rows.append({new DetailRow(QStringLiteral("Pay effective from"), date(record.effectiveDate)),
                 new DetailRow(QStringLiteral("Start date"), date(record.startDate))});
    return new FieldGroup(QStringLiteral("Current Employment Record"), rows);
}

FieldGroup* overheadsGroup(const EmploymentRecord& record) {
    QList<QWidget*> rows{
        new DetailRow(QStringLiteral("Uniform / PPE"), formatMoney(record.uniformPpe)),
        new DetailRow(QStringLiteral("Training"), formatMoney(record.training)),
        new DetailRow(QStringLiteral("Tools / equipment"), formatMoney(record.tools)),
        new DetailRow(QStringLiteral("Travel / mileage"), formatMoney(record.travel)),
        new DetailRow(QStringLiteral("Other"), formatMoney(record.otherOverhead)),
    };
    // A blank recruitment source is hidden. A recruitment cost shows whenever it is set, even when
    // it is 0.
    if (record.recruitmentSource && !record.recruitmentSource->trimmed().isEmpty())
        rows.append(new DetailRow(QStringLiteral("Recruitment source"), *record.recruitmentSource));
    if (record.recruitmentCost)
        rows.append(new DetailRow(QStringLiteral("Recruitment cost"), formatMoney(*record.recruitmentCost)));
    return new FieldGroup(QStringLiteral("Overhead Costs (Annual)"), rows);
}

FieldGroup* bonusGroup(const QList<BonusLine>& bonuses) {
    QList<QWidget*> rows;
    for (const BonusLine& bonus : bonuses)
        rows.append(new DetailRow(QStringLiteral("Bonus"), bonusText(bonus)));
    // With no bonuses, the group holds a single plain label, so the heading still appears.
    if (rows.isEmpty())
        rows.append(plainLabel(QStringLiteral("No bonuses on record.")));
    return new FieldGroup(QStringLiteral("Bonus Structure"), rows);
}

QWidget* historySection(const QList<EmploymentRecord>& history, const EmploymentTab::Actions& actions) {
    auto* add =
        new ToolbarButton(QStringLiteral("Add Historical Record"), actions.addRecord, icons::add(), true);
    add->setObjectName(QStringLiteral("add-historical-record"));
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new SectionHeader(QStringLiteral("Rate & Employment History"), add));
    // Empty history gets a wrapped note instead of a table with no rows.
    if (history.isEmpty()) {
        auto* empty =
            plainLabel(QStringLiteral("No previous pay rates on record. Use \"Add Historical Record\" "
                                      "to back-fill past rates."));
        empty->setObjectName(QStringLiteral("history-empty"));
        empty->setWordWrap(true);
        empty->setContentsMargins(8, 8, 8, 8);
        layout->addWidget(empty);
    } else {
        layout->addWidget(historyTable(history, actions.editRecord, actions.deleteRecord));
    }
    return section;
}

} // namespace

QString bonusText(const BonusLine& bonus) {
    // Fixed bonuses show money; any other type shows a percentage with two decimals. A missing
    // amount or percentage counts as 0.
    const QString amount =
        bonus.bonusType == codes::kBonusFixed
            ? formatMoney(bonus.bonusAmount.value_or(0))
            : QString::number(bonus.bonusPercentage.value_or(0), 'f', 2) + QStringLiteral("% of salary");
    return amount + QStringLiteral(" — ") +
           QString(bonus.bonusFrequency).replace(QLatin1Char('_'), QLatin1Char(' '));
}

EmploymentTab::EmploymentTab(const EmployeeDetail& detail, Actions actions, QWidget* parent)
    : QWidget(parent) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    // The three groups need the current record, but the history section below is added either way.
    if (detail.currentRecord) {
        layout->addWidget(currentRecordGroup(*detail.currentRecord));
        layout->addWidget(overheadsGroup(*detail.currentRecord));
        layout->addWidget(bonusGroup(detail.bonuses));
    }
    layout->addWidget(historySection(detail.history, actions));
    layout->addStretch(1);

    // The tab itself holds only the scroll page, with no margins; the padding lives on the content
    // widget.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(verticalScrollPage(content));
}

} // namespace vexlow::employee_detail
