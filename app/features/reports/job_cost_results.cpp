/*
 * Fills the right side of the job comparison with either an EmptyState message or a scrollable
 * page. That page holds a header naming the work, a table of the candidates, grey notes on CIS,
 * VAT and how employees are costed, and the break-even section. Both show methods build a fresh
 * widget and hand it to replaceBody(), which deletes the previous one, so only one body is in the
 * layout at a time. The table bolds its first row as the cheapest, relying on the comparison
 * listing candidates cheapest first.
 */
#include "features/reports/job_cost_results.h"

#include "core/reporting/job_cost_texts.h"
#include "core/utils/number_format.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/scroll_page.h"
#include "shared/controls/section_header.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// The column order must match the five cells of candidateRow() and the five weights given to
// ColumnShares.
const QStringList kColumns{QStringLiteral("Candidate"), QStringLiteral("How it is costed"),
                           QStringLiteral("Cost for the work"), QStringLiteral("Per hour"),
                           QStringLiteral("Warnings")};

// Wrapping label with an object name; `grey` sets the secondary text colour for the notes.
QLabel* paragraph(const QString& text, const char* name, bool grey = false) {
    QLabel* label = plainLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    if (grey)
        label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kSecondaryText)));
    return label;
}

// Read-only, vertically centred cell whose tooltip repeats its text, so a cut-off value can still
// be read.
QStandardItem* cell(const QString& text, bool bold, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setToolTip(plainToolTip(text));
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

// Warnings are joined with "; " in amber; for the cheapest row the name and the cost are bold.
QList<QStandardItem*> candidateRow(const JobCandidate& candidate, bool cheapest) {
    QStandardItem* warnings = cell(candidate.warnings.join(QStringLiteral("; ")), false);
    warnings->setForeground(QColor(AppTheme::kAmber));
    return {cell(job_cost_texts::candidate(candidate), cheapest), cell(candidate.basis, false),
            cell(job_cost_texts::cost(candidate.cost), cheapest, Qt::AlignRight),
            cell(job_cost_texts::cost(candidate.costPerHour), false, Qt::AlignRight), warnings};
}

} // namespace

// m_body stays null until the first show call.
JobCostResults::JobCostResults(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("job-cost-results"));
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void JobCostResults::showMessage(const QString& message) {
    auto* empty = new EmptyState(message, icons::engineering());
    empty->setObjectName(QStringLiteral("job-cost-message"));
    replaceBody(empty);
}

void JobCostResults::showComparison(const JobCostComparison& comparison) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(
        new SectionHeader(QStringLiteral("Cheapest first — ") + job_cost_texts::work(comparison.work)));
    layout->addWidget(candidateTable(comparison));
    layout->addWidget(paragraph(report_data::cisNote(), "job-cost-cis", true));
    layout->addWidget(paragraph(job_cost_texts::vat(comparison.vatReclaimed), "job-cost-vat", true));
    layout->addWidget(paragraph(job_cost_texts::employeesCosted(comparison.basis), "job-cost-basis", true));
    layout->addWidget(breakEvens(comparison));
    layout->addStretch(1);
    auto* page = verticalScrollPage(content);
    page->setObjectName(QStringLiteral("job-cost-comparison"));
    replaceBody(page);
}

QWidget* JobCostResults::candidateTable(const JobCostComparison& comparison) const {
    auto* model = new QStandardItemModel(0, int(kColumns.size()));
    model->setHorizontalHeaderLabels(kColumns);
    for (qsizetype row = 0; row < comparison.candidates.size(); ++row)
        model->appendRow(candidateRow(comparison.candidates.at(row), row == 0));
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("job-cost-table"));
    table->setModel(model);
    // Parented to the table, so the model is deleted with it when replaceBody() drops the page.
    model->setParent(table);
    setUpReadOnlyTable(table);
    table->setWordWrap(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    new ColumnShares(table, {2.2, 2.6, 1.5, 1, 2.6});
    const int rows = int(comparison.candidates.size());
    // Room for the header plus 34 px per row and one spare row; 3 candidates need the header
    // height + 136.
    table->setMinimumHeight(table->horizontalHeader()->height() + (rows + 1) * 34);
    return table;
}

QWidget* JobCostResults::breakEvens(const JobCostComparison& comparison) const {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(new SectionHeader(QStringLiteral("Employ or subcontract: the break-even")));
    // Without any break-even, the user is told how to get one; otherwise each sentence follows,
    // with its grey note when there is one.
    if (comparison.breakEvens.isEmpty())
        layout->addWidget(
            paragraph(QStringLiteral("Choose an employee and a subcontractor of the same trade to "
                                     "see the hours a year above which employing costs less."),
                      "job-cost-no-break-even", true));
    for (const BreakEven& breakEven : comparison.breakEvens) {
        QLabel* sentence = paragraph(breakEven.sentence, "job-cost-break-even");
        AppTheme::setTextStyle(sentence, AppTheme::TextStyle::Label);
        layout->addWidget(sentence);
        if (!breakEven.note.isEmpty())
            layout->addWidget(paragraph(breakEven.note, "job-cost-break-even-note", true));
    }
    return box;
}

// Deleting the old body also removes it from the layout; on the first call m_body is null and
// delete does nothing.
void JobCostResults::replaceBody(QWidget* body) {
    delete m_body;
    m_body = body;
    m_layout->addWidget(m_body);
    // A child added after its parent is shown stays hidden until it is shown itself.
    m_body->show();
}

} // namespace vexlow
