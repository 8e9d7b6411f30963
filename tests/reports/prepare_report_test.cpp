/*
 * Drives report preparation end to end against a test database. Each case seeds employment
 * records, projects or assignments through SspFixture, calls prepareReport with a report id, a
 * config and a context, and reads back the PDF that the returned renderer writes. An empty
 * optional means the report has nothing to show, and a throw from prepareReport means an unknown
 * id. A throw from the renderer means data was found but could not be drawn. Rendering is a
 * separate call, so tests can change the database or drop the connection between preparing and
 * rendering.
 */
#include "support/employment_record_builder.h"
#include "support/pdf_read_back.h"
#include "support/ssp_fixture.h"

#include "core/errors.h"
#include "reports/report_builder.h"

#include <QImage>
#include <QTemporaryDir>
#include <future>

namespace vexlow::test {
namespace {

// Fixed clock passed in every context, so generated dates and as-at lines in the expected text do
// not depend on when the test runs.
const QDateTime kNow(QDate(2024, 6, 1), QTime(12, 0));

class PrepareReportTest : public SspFixture {
protected:
    // Without defaults the optional is empty, and several cases below expect that alone to make
    // prepareReport give nothing.
    ReportContext context(bool withDefaults = true) const {
        Company company;
        company.id = m_companyId;
        company.name = QStringLiteral("Acme Builders");
        return {company, withDefaults ? std::optional(standardDefaults()) : std::nullopt, kNow};
    }
    static ReportConfig forEmployee(std::optional<qint64> employeeId,
                                    std::optional<QDate> from = std::nullopt,
                                    std::optional<QDate> to = std::nullopt) {
        ReportConfig config;
        config.employeeId = employeeId;
        config.from = from;
        config.to = to;
        return config;
    }
    // Prepares with the default context and then renders. A report that yields nothing records a
    // test failure and returns empty text, so the caller's expectInOrder fails too instead of the
    // test dereferencing an empty optional.
    QString render(int reportId, const ReportConfig& config) {
        const std::optional<ReportRenderer> renderer = prepareReport(db(), reportId, config, context());
        if (!renderer) {
            ADD_FAILURE() << "report " << reportId << " has nothing to show";
            return {};
        }
        return pdfText((*renderer)());
    }
    // Inserts a project under the given company with a fixed name, reference and client, and
    // returns its new id. The expected text in the project test relies on those fixed values.
    qint64 addProject(qint64 companyId, double quotedLabourCost) {
        db().execute(QStringLiteral("INSERT INTO projects (company_id, project_name, project_number, "
                                    "client_name, quoted_labour_cost) VALUES (?, 'Mill Lane', 'P-7', "
                                    "'Harbour Homes', ?)"),
                     {companyId, quotedLabourCost});
        return db().lastInsertId();
    }
    static ReportConfig forProject(std::optional<qint64> projectId) {
        ReportConfig config;
        config.projectId = projectId;
        return config;
    }
};

TEST_F(PrepareReportTest, NothingToShowGivesNoDocument) {
    store(version(12, QDate(2023, 1, 1)));
    const qint64 unemployed = addEmployee(QStringLiteral("Bea"));
    // Each case changes one thing from a report that would otherwise render. The check after the
    // loop shows that the employee report renders with a chosen employee and defaults, so each
    // empty result is due to the listed situation.
    const struct {
        const char* situation;
        int reportId;
        ReportConfig config;
        bool withDefaults;
    } cases[] = {
        {"no employee chosen", 0, forEmployee(std::nullopt), true},
        {"no defaults", 0, forEmployee(m_employeeId), false},
        {"no such employee", 0, forEmployee(9999), true},
        {"no current record", 0, forEmployee(unemployed), true},
        {"no band in the period", 0, forEmployee(m_employeeId, QDate(2022, 1, 1), QDate(2022, 12, 31)), true},
        {"team without defaults", 1, {}, false},
        {"no project chosen", 2, forProject(std::nullopt), true},
        {"another company's project", 2, forProject(addProject(addCompany(), 100)), true},
        {"chosen employee without a current record", 6, forEmployee(unemployed), true},
        {"no statutory rates saved", 5, {}, true},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(prepareReport(db(), c.reportId, c.config, context(c.withDefaults)).has_value())
            << c.situation;
    }
    EXPECT_TRUE(prepareReport(db(), 0, forEmployee(m_employeeId), context()).has_value());
    // An id outside the known reports is an error, not an empty result.
    EXPECT_THROW(prepareReport(db(), 11, {}, context()), InvalidArgumentError);
}

TEST_F(PrepareReportTest, EmployeeReportOverAPeriodCostsEachPayVersion) {
    // The older version is stored as not current, so only the later band carries the current
    // marker. The two bands split the year into 181 and 184 days, which sum to the 365 in the
    // period line.
    store(version(12, QDate(2023, 1, 1), false));
    store(version(13, QDate(2023, 7, 1)));
    const QString text = render(0, forEmployee(m_employeeId, QDate(2023, 1, 1), QDate(2023, 12, 31)));
    expectInOrder(text, {"Acme Builders", "Employee Cost Report", "Employee: Ada Stone",
                         "01/01/2023 \u2013 31/12/2023 (365 days)", "Report generated", "01/06/2024",
                         "01/01/2023", "30/06/2023", "£12.00 / hourly", "181", "01/07/2023", "31/12/2023",
                         "£13.00 / hourly (current)", "184", "TOTAL", "365", "TOTAL TRUE COST"});
}

TEST_F(PrepareReportTest, TeamReportGivesAnEmployeeWithoutABandARowOfZeros) {
    store(version(12, QDate(2023, 1, 1)));
    // The second employee's only record starts after the chosen period ends, so she has no band in
    // it. The team report still lists her, with zero in each of the six amount columns that the
    // pattern below counts up to the line end.
    store(hourlyVersion(addEmployee(QStringLiteral("Bea")), m_companyId, 15, QDate(2024, 1, 1), true));
    const QString text = render(1, forEmployee(std::nullopt, QDate(2023, 1, 1), QDate(2023, 12, 31)));
    expectInOrder(text, {"Team Cost Report", "Period: 01/01/2023 - 31/12/2023", "Ada Stone", "24,942.92"});
    const QRegularExpression zeros(QStringLiteral("Bea Stone(\\s+0\\.00){6}\\n"));
    EXPECT_TRUE(zeros.match(text).hasMatch()) << text.toStdString();
}

TEST_F(PrepareReportTest, PhotographIsPlacedWhenItsFileExists) {
    store(version(12, QDate(2023, 1, 1)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ada.png"));
    // A 4:3 source against the box's 4:5 shape. The 300 by 375 size expected below keeps the box's
    // proportions rather than the source's.
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(path));

    db().execute(QStringLiteral("UPDATE employees SET photo_path = ? WHERE id = ?"), {path, m_employeeId});
    const auto withPhoto = prepareReport(db(), 0, forEmployee(m_employeeId), context());
    ASSERT_TRUE(withPhoto.has_value());
    // One image, cut to the box's shape (72 x 90) rather than squeezed into it.
    EXPECT_TRUE(pdfImages((*withPhoto)()).contains(QRegularExpression(QStringLiteral("\\b300\\s+375\\b"))));

    // A file that is there but is no picture fails the document with a message rather than leave it out.
    QFile damaged(path);
    // Overwrites the picture in place. The path still exists, so preparation succeeds, and the
    // failure comes only when the renderer reads the file.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture");
    damaged.close();
    const auto unreadable = prepareReport(db(), 0, forEmployee(m_employeeId), context());
    ASSERT_TRUE(unreadable.has_value());
    EXPECT_THROW((*unreadable)(), StateError);

    // With the file gone, the report still renders, only without an image.
    ASSERT_TRUE(QFile::remove(path));
    const auto without = prepareReport(db(), 0, forEmployee(m_employeeId), context());
    ASSERT_TRUE(without.has_value());
    EXPECT_FALSE(pdfImages((*without)()).contains(QStringLiteral("image")));
}

// The screen writes documents off the interface thread: the renderer holds its data and needs no connection.
TEST_F(PrepareReportTest, RendererRunsOnAWorkerThreadAfterTheConnectionHasGone) {
    store(version(12, QDate(2023, 1, 1)));
    const auto renderer = prepareReport(db(), 0, forEmployee(m_employeeId), context());
    ASSERT_TRUE(renderer.has_value());
    // Tears down the database connection before rendering. The renderer is copied into std::async
    // and run on another thread, which can only succeed if it reads nothing from the database.
    DatabaseFixture::TearDown();
    std::future<QByteArray> written = std::async(std::launch::async, *renderer);
    expectInOrder(pdfText(written.get()), {"Employee: Ada Stone", "£12.00 / hourly", "TOTAL TRUE COST"});
}

// The project's hours are costed at the current record's rate and set against its quote.
TEST_F(PrepareReportTest, ProjectReportCostsTheAssignedHoursAgainstTheQuote) {
    store(version(12, QDate(2023, 1, 1)));
    // A quote of 400 against 37.5 assigned hours at the record's 12 an hour: 37.5 × 12 = 450, so
    // the variance is 400 − 450 = −50, worded as over quote.
    const qint64 projectId = addProject(m_companyId, 400);
    db().execute(
        QStringLiteral("INSERT INTO project_employee_assignments (project_id, employee_id, company_id, "
                       "role_on_project, assigned_from, actual_hours) VALUES (?, ?, ?, 'Joiner', "
                       "'2024-01-08', 37.5)"),
        {projectId, m_employeeId, m_companyId});
    ReportConfig config = forProject(projectId);
    config.from = QDate(2024, 1, 1);
    expectInOrder(render(2, config), {"Project Labour Cost Report",
                                      "Project",
                                      "Mill Lane",
                                      "Reference",
                                      "P-7",
                                      "Client",
                                      "Harbour Homes",
                                      "Report period",
                                      "From 01/01/2024",
                                      "Employees",
                                      "Ada Stone",
                                      "Joiner",
                                      "37.5",
                                      "£12.00 / hourly",
                                      "£450.00",
                                      "TOTAL",
                                      "£450.00",
                                      "Subcontractors",
                                      "No subcontractors assigned.",
                                      "Summary",
                                      "Total labour cost",
                                      "£450.00",
                                      "Quoted labour cost",
                                      "£400.00",
                                      "Variance",
                                      "£-50.00 (over quote)"});
}

TEST_F(PrepareReportTest, RedundancyReportForAChosenEmployeeHasThatRowAlone) {
    store(version(12, QDate(2023, 1, 1)));
    store(hourlyVersion(addEmployee(QStringLiteral("Bea")), m_companyId, 15, QDate(2020, 1, 1), true));
    // With no employee chosen every row is listed. Choosing one employee narrows the report to
    // that row and its total.
    const QString everyone = render(6, {});
    expectInOrder(everyone,
                  {"Figures as at 01/06/2024", "Ada Stone", "not enough data", "Bea Stone", "TOTAL"});
    const QString chosen = render(6, forEmployee(m_employeeId));
    expectInOrder(chosen, {"Ada Stone", "not enough data", "TOTAL"});
    EXPECT_FALSE(chosen.contains(QStringLiteral("Bea Stone")));
}

TEST_F(PrepareReportTest, ListsReadTheirRowsFromTheDatabase) {
    // One employee has a record and one has none. The employee and company lists each count one
    // active entry, the unassigned list names only the employee without a record, and the overview
    // counts one active employee.
    store(version(12, QDate(2023, 1, 1)));
    addEmployee(QStringLiteral("Bea"));
    expectInOrder(render(8, {}), {"Employee List", "1 active employee as at 01/06/2024", "Ada Stone",
                                  "£12.00 / hourly", "06/01/2020"});
    expectInOrder(render(9, {}), {"Company List", "1 active company as at 01/06/2024", "Acme Builders"});
    expectInOrder(render(10, {}),
                  {"Unassigned Employees", "1 employee with no company assignment", "Bea Stone"});
    expectInOrder(render(4, {}),
                  {"Company Labour Overview", "Active employees", "1", "Period", "06/04/2024 - 01/06/2024"});
}

} // namespace
} // namespace vexlow::test
