/*
 * Runs the report command. The first argument is a report kind, which is looked up in a table of
 * catalogue ids, and the remaining arguments are options. An output path ending in .xlsx is
 * written as a spreadsheet table without starting a GUI application. Any other path starts one,
 * builds a context from the company row and its defaults in force, prepares a renderer and writes
 * its output as a PDF. Refusals about the kind or --out carry the usage line and the kind list.
 */
#include "report_command.h"

#include "cli_database.h"
#include "cli_gui_application.h"
#include "cli_options.h"
#include "cli_progress.h"
#include "cli_text.h"
#include "core/errors.h"
#include "core/files/pdf_target.h"
#include "core/reporting/report_titles.h"
#include "core/reporting/report_workbooks.h"
#include "core/state/company_defaults_versions.h"
#include "reports/report_builder.h"

namespace vexlow::cli {

namespace {

// Each kind with its catalogue id.
constexpr std::pair<const char*, int> kKinds[] = {
    {"employee-cost", 0},
    {"team-cost", 1},
    {"project-labour", 2},
    {"subcontractors", 3},
    {"company-overview", 4},
    {"rate-history", 5},
    {"redundancy", 6},
    {"quick-calculation", 7},
    {"employee-list", 8},
    {"company-list", 9},
    {"unassigned-employees", 10},
    {"charge-out-rates", report_titles::kChargeOutRatesId},
    {"minimum-wage-check", report_titles::kMinimumWageCheckId},
};

// Kinds are listed in table order, joined with commas.
QString kindList() {
    QStringList kinds;
    for (const auto& [kind, id] : kKinds)
        kinds << QLatin1String(kind);
    return kinds.join(QStringLiteral(", "));
}

// A refusal that reminds how the command is called, kept to one line like every refusal.
[[noreturn]] void refuseWithUsage(const QString& reason) {
    // One line: the reason, then the synopsis, then every kind name.
    throw InvalidArgumentError(reason + QStringLiteral("; usage: vexlow-cli ") +
                               QString::fromUtf8(kReportSynopsis) + QStringLiteral("; kinds: ") + kindList());
}

// Linear search over kKinds. An empty kind reports a missing kind, otherwise an unknown one;
// refuseWithUsage never returns, so no value is needed after it.
int reportId(const QString& kind) {
    for (const auto& [name, id] : kKinds) {
        if (kind == QLatin1String(name))
            return id;
    }
    refuseWithUsage(kind.isEmpty() ? QStringLiteral("missing report kind")
                                   : QStringLiteral("unknown report kind %1").arg(quoted(kind)));
}

// Ids that are given must exist; absent dates stay empty.
ReportConfig configFrom(const CommandOptions& options) {
    ReportConfig config;
    if (const std::optional<QString> employee = options.value("--employee"))
        config.employeeId = existingEmployeeId(*employee);
    if (const std::optional<QString> project = options.value("--project"))
        config.projectId = existingProjectId(*project);
    if (const std::optional<QString> calculation = options.value("--calculation"))
        config.calculationId = existingCalculationId(*calculation);
    config.from = options.date("--from");
    config.to = options.date("--to");
    return config;
}

// A spreadsheet of the lists accountants work in, written without laying out any page.
std::string writeWorkbook(int reportId, const ReportConfig& config, qint64 companyId, const QString& out) {
    // Kinds without a workbook are refused before any data is gathered.
    if (!report_workbooks::hasWorkbook(reportId))
        throw InvalidArgumentError(
            QStringLiteral("only the employee-list and team-cost reports can be written as .xlsx"));
    reportProgress(commandProgress(), QStringLiteral("Gathering the report's data"));
    const std::optional<XlsxTable> table = report_workbooks::prepare(
        database(), reportId, config, companyId, companyDefaultsInForce(database(), companyId),
        QDateTime::currentDateTime());
    // No table means nothing matched the selections, which is refused like an empty PDF report.
    if (!table)
        throw InvalidArgumentError(QStringLiteral("Nothing to report — check your selections."));
    writeXlsxTable(out, *table);
    return out.toStdString() + "\n";
}

} // namespace

std::string runReport(const QStringList& arguments, std::istream&) {
    const QString kind = arguments.value(0);
    // A first argument that starts with "-" counts as a missing kind, so "report --db x" says the
    // kind is missing instead of calling "--db" unknown.
    const int id = reportId(kind.startsWith(QLatin1Char('-')) ? QString() : kind);
    const CommandOptions options(
        QStringLiteral("report"), arguments.mid(1),
        {"--db", "--company", "--employee", "--project", "--calculation", "--from", "--to", "--out"});
    const std::optional<QString> out = options.value("--out");
    // --out is checked before the other required options so that its refusal carries the usage
    // line.
    if (!out)
        refuseWithUsage(QStringLiteral("missing option --out for report"));
    const QString databasePath = options.required("--db");
    const QString companyText = options.required("--company");
    useExistingDatabase(databasePath);
    const qint64 companyId = existingCompanyId(companyText);
    const ReportConfig config = configFrom(options);
    // The extension test ignores case, so "costs.XLSX" also goes to the workbook path.
    if (out->endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return writeWorkbook(id, config, companyId, *out);

    const std::unique_ptr<QGuiApplication> application = startGuiApplication();
    const Company company = Company::fromMap(
        database().query(QStringLiteral("SELECT * FROM companies WHERE id = ?"), {companyId}).first());
    const ReportContext context{company, companyDefaultsInForce(database(), companyId),
                                QDateTime::currentDateTime()};
    reportProgress(commandProgress(), QStringLiteral("Gathering the report's data"));
    // An empty renderer means nothing to report and is refused.
    const std::optional<ReportRenderer> render = prepareReport(database(), id, config, context);
    if (!render)
        throw InvalidArgumentError(QStringLiteral("Nothing to report — check your selections."));
    reportProgress(commandProgress(), QStringLiteral("Laying out the report"));
    // The renderer is called here, after the progress message, and its output is written to the
    // --out path.
    pdf_target::write(*out, (*render)());
    return out->toStdString() + "\n";
}

} // namespace vexlow::cli
