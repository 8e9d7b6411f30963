/*
 * Shows sickness and SSP costs per employee for one company over a chosen period: a date toolbar
 * above a LoadStatePages body that shows a busy, error or content page. Changing a date, pressing
 * Refresh or calling setCompanyId goes through reload, which shows the busy page and queues load
 * with a snapshot of the company and dates. load drops any snapshot that no longer matches the
 * fields, so only the newest request fills m_rows. present then picks the page from m_loading and
 * m_error, and buildContent rebuilds the totals, chart and table from m_rows on each call.
 */
#include "features/reports/ssp_report_panel.h"

#include "core/errors.h"
#include "shared/charts/bar_chart.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/first_paint.h"
#include "shared/controls/load_state_pages.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/section_header.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Sizes in pixels; the table's fixed height below is computed from kTableRowHeight.
constexpr int kChartHeight = 300;
constexpr int kBarWidth = 20;
constexpr int kTableRowHeight = 24;

QLabel* plainLabel(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// Two decimals and no currency sign, which callers add; for example, 12.5 gives "12.50".
QString pounds(double value) {
    return QString::number(value, 'f', 2);
}

BarChart* periodChart(const QList<SspPeriodRow>& rows) {
    BarChartSetup setup;
    setup.layout = BarChartSetup::Layout::Grouped;
    BarPart paid{QStringLiteral("Confirmed SSP paid"), chart_colours::kBasePay, {}};
    BarPart estimated{QStringLiteral("Unpaid estimate"), chart_colours::kUnpaidEstimate, {}};
    // The largest single value across both series sets the scale.
    double largest = 0;
    for (const SspPeriodRow& row : rows) {
        setup.categories.append(row.name);
        paid.values.append(row.totals.paid);
        estimated.values.append(row.totals.estimated);
        largest = std::max({largest, row.totals.paid, row.totals.estimated});
    }
    setup.parts = {paid, estimated};
    // Leaves 15% headroom above the tallest bar, so a largest value of 200 gives a scale up to
    // 230.
    setup.scaleMax = largest * 1.15;
    setup.barWidth = kBarWidth;
    setup.height = kChartHeight;
    setup.fixedWidth = ssp_period_report::chartWidth(static_cast<int>(rows.size()));
    setup.axisLabel = [](double value) { return QStringLiteral("£") + QString::number(value, 'f', 0); };
    // Part 0 is the paid series and part 1 the estimate, matching the order of setup.parts; the
    // rows are captured by copy, so the tooltip does not refer back to the caller's list.
    setup.tooltip = [rows](int part, int index) {
        const SspReportTotals& totals = rows[index].totals;
        return rows[index].name + QStringLiteral("\n£") + pounds(part == 0 ? totals.paid : totals.estimated);
    };
    auto* chart = new BarChart(setup);
    chart->setObjectName(QStringLiteral("ssp-report-chart"));
    return chart;
}

QTableView* periodTable(const QList<SspPeriodRow>& rows) {
    auto* model = new QStandardItemModel(static_cast<int>(rows.size()), 3);
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Employee"), QStringLiteral("Paid (£)"), QStringLiteral("Unpaid estimate (£)")});
    model->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < rows.size(); ++i) {
        model->setItem(i, 0, new QStandardItem(rows[i].name));
        auto* paid = new QStandardItem(pounds(rows[i].totals.paid));
        auto* estimated = new QStandardItem(pounds(rows[i].totals.estimated));
        paid->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        estimated->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model->setItem(i, 1, paid);
        model->setItem(i, 2, estimated);
    }
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("ssp-report-table"));
    table->setModel(model);
    // The table becomes the model's parent, so deleting the table deletes the model too.
    model->setParent(table);
    setUpReadOnlyTable(table, true);
    table->verticalHeader()->setDefaultSectionSize(kTableRowHeight);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The page scrolls, not the table: it is as tall as its rows.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header height, plus one fixed row height per row, plus the frame on both sides: with a
    // 30-pixel header, 5 rows and a 1-pixel frame, the height is 30 + 120 + 2 = 152.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          kTableRowHeight * static_cast<int>(rows.size()) + 2 * table->frameWidth());
    return table;
}

} // namespace

// The period runs from SspReportingService::taxYearStart to now, and the date fields are seeded
// from those same values so the toolbar and the stored period agree.
SspReportPanel::SspReportPanel(const AppContext& context, qint64 companyId, QWidget* parent)
    : QWidget(parent), m_context(context), m_companyId(companyId),
      m_from(SspReportingService::taxYearStart()), m_to(QDateTime::currentDateTime()),
      m_fromField(new VxDateField(m_from.date())), m_toField(new VxDateField(m_to.date())),
      m_body(new LoadStatePages(QStringLiteral("ssp-report"))) {
    setObjectName(QStringLiteral("ssp-report-panel"));
    m_fromField->setObjectName(QStringLiteral("ssp-report-from"));
    m_toField->setObjectName(QStringLiteral("ssp-report-to"));
    // Clearing a date leaves the period as it was.
    connect(m_fromField, &VxDateField::dateChosen, this, &SspReportPanel::setFrom);
    connect(m_toField, &VxDateField::dateChosen, this, &SspReportPanel::setTo);
    auto* refresh = new ToolbarButton(
        QStringLiteral("Refresh"), [this] { reload(); }, icons::refresh());
    refresh->setObjectName(QStringLiteral("ssp-report-refresh"));
    auto* toolbar = new VxToolbar({new QLabel(QStringLiteral("From")), m_fromField,
                                   new QLabel(QStringLiteral("To")), m_toField, refresh});
    toolbar->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(toolbar);
    layout->addWidget(m_body, 1);
    // present runs before any data is read so the body has a page at once; the first load waits
    // until after the first paint and reads the fields as they stand at that time.
    present();
    afterFirstPaint(this, [this] { load({m_companyId, m_from, m_to}); });
}

// A company change goes through reload like a date change, so a load still queued for the old
// company is dropped.
void SspReportPanel::setCompanyId(qint64 companyId) {
    m_companyId = companyId;
    reload();
}

void SspReportPanel::setFrom(const QDate& date) {
    // Stored as midnight of the chosen day, and the field is set back so it shows the same day as
    // the stored period.
    m_from = QDateTime(date, QTime(0, 0));
    m_fromField->setDate(date);
    reload();
}

void SspReportPanel::setTo(const QDate& date) {
    m_to = QDateTime(date, QTime(0, 0));
    m_toField->setDate(date);
    reload();
}

void SspReportPanel::reload() {
    m_loading = true;
    m_error.clear();
    present();
    // The zero-delay timer lets the busy page show before the query runs on the interface thread,
    // and the request is captured by value at this moment.
    QTimer::singleShot(0, this, [this, request = Request{m_companyId, m_from, m_to}] { load(request); });
}

bool SspReportPanel::isCurrent(const Request& request) const {
    // All three fields must be equal; any difference marks the request as stale.
    return request.companyId == m_companyId && request.from == m_from && request.to == m_to;
}

// A load for a company or period that has since changed is dropped: the load that change queued follows.
void SspReportPanel::load(const Request& request) {
    if (!isCurrent(request))
        return;
    m_loading = true;
    m_error.clear();
    QList<SspPeriodRow> rows;
    try {
        rows = ssp_period_report::load(m_context.database(), request.companyId, request.from, request.to);
    } catch (const InvalidArgumentError& error) {
        m_error = error.message();
    } catch (const std::exception& error) {
        qWarning() << "SSP report could not load:" << error.what();
        m_error = QStringLiteral("Could not load SSP costs.");
    }
    // Checked again after the query, so a result for a request that is no longer current never
    // reaches m_rows and never clears the loading flag.
    if (!isCurrent(request))
        return;
    // On error the old rows are dropped, so present shows the error and no later build uses stale
    // figures.
    m_rows = m_error.isEmpty() ? rows : QList<SspPeriodRow>();
    m_loading = false;
    present();
}

void SspReportPanel::present() {
    // Busy takes precedence over an error, and the content page is rebuilt from scratch on every
    // call.
    if (m_loading)
        m_body->showBusy();
    else if (!m_error.isEmpty())
        m_body->showError(m_error);
    else
        m_body->showContent(verticalScrollPage(buildContent()));
}

QWidget* SspReportPanel::buildContent() const {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(new SectionHeader(QStringLiteral("Sickness & SSP costs by employee")));
    // The totals and the apportioned flag both come from ssp_period_report::sum over m_rows.
    const SspReportTotals total = ssp_period_report::sum(m_rows);
    QLabel* totals = plainLabel(QStringLiteral("Confirmed paid: £") + pounds(total.paid) +
                                    QStringLiteral("    Unpaid estimates: £") + pounds(total.estimated),
                                "ssp-report-totals");
    QFont bold = totals->font();
    bold.setBold(true);
    totals->setFont(bold);
    layout->addWidget(totals);
    layout->addWidget(plainLabel(QStringLiteral("Costs relate to sickness dates in the selected period. "
                                                "Estimates are shown separately from payments."),
                                 "ssp-report-note"));
    // With no rows, the totals and the note still show, but the chart, table and apportioned note
    // are left out.
    if (m_rows.isEmpty()) {
        auto* empty = new EmptyState(QStringLiteral("No SSP records in this period."), icons::medical());
        empty->setObjectName(QStringLiteral("ssp-report-empty"));
        layout->addWidget(empty);
        layout->addStretch(1);
        return page;
    }
    layout->addWidget(periodChart(m_rows));
    layout->addWidget(plainLabel(QStringLiteral("Blue: confirmed SSP paid    Orange: unpaid estimate"),
                                 "ssp-report-caption"));
    layout->addWidget(periodTable(m_rows));
    // Shown only when the sum reports that some row was apportioned.
    if (total.hasApportioned) {
        layout->addWidget(plainLabel(QStringLiteral("Older/manual entries without exact SSP dates are "
                                                    "apportioned across their qualifying absence days."),
                                     "ssp-report-apportioned"));
    }
    layout->addStretch(1);
    return page;
}

} // namespace vexlow
