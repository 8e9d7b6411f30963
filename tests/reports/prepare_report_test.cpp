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

const QDateTime kNow(QDate(2024, 6, 1), QTime(12, 0));

class PrepareReportTest : public SspFixture {
protected:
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
    QString render(int reportId, const ReportConfig& config) {
        const std::optional<ReportRenderer> renderer = prepareReport(db(), reportId, config, context());
        if (!renderer) {
            ADD_FAILURE() << "report " << reportId << " has nothing to show";
            return {};
        }
        return pdfText((*renderer)());
    }
};

TEST_F(PrepareReportTest, NothingToShowGivesNoDocument) {
    store(version(12, QDate(2023, 1, 1)));
    const qint64 unemployed = addEmployee(QStringLiteral("Bea"));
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
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(prepareReport(db(), c.reportId, c.config, context(c.withDefaults)).has_value())
            << c.situation;
    }
    EXPECT_TRUE(prepareReport(db(), 0, forEmployee(m_employeeId), context()).has_value());
    EXPECT_THROW(prepareReport(db(), 11, {}, context()), InvalidArgumentError);
}

TEST_F(PrepareReportTest, EmployeeReportOverAPeriodCostsEachPayVersion) {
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
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture");
    damaged.close();
    const auto unreadable = prepareReport(db(), 0, forEmployee(m_employeeId), context());
    ASSERT_TRUE(unreadable.has_value());
    EXPECT_THROW((*unreadable)(), StateError);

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
    DatabaseFixture::TearDown();
    std::future<QByteArray> written = std::async(std::launch::async, *renderer);
    expectInOrder(pdfText(written.get()), {"Employee: Ada Stone", "£12.00 / hourly", "TOTAL TRUE COST"});
}

TEST_F(PrepareReportTest, EntriesWithoutContentYetGiveTheirTitlePage) {
    const struct {
        int reportId;
        const char* title;
    } cases[] = {{2, "Project Labour Cost Report"},
                 {3, "Subcontractor Report"},
                 {5, "Statutory Rate History"},
                 {6, "Redundancy Cost Report"}};
    for (const auto& c : cases) {
        const QString text = render(c.reportId, {});
        expectInOrder(text, {"Acme Builders", c.title, "Report generated: 01/06/2024",
                             "This document contains confidential commercial information."});
        EXPECT_EQ(pageCount(text), 1) << c.title;
    }
}

TEST_F(PrepareReportTest, ListsReadTheirRowsFromTheDatabase) {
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
