/*
 * Checks that names containing HTML-like tags, after a round trip through an exported and
 * re-imported bundle, are shown literally by the shell's title and status labels and by the
 * employee detail page. Each label must hold the stored text unchanged and use Qt::PlainText, so
 * Qt never interprets the tags.
 */
#include "core/bundle/bundle_service.h"
#include "core/database/database_helper.h"
#include "features/employees/employee_detail_screen.h"
#include "features/shell/app_shell.h"
#include "shared/controls/detail_row.h"
#include "shell_fixture.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace vexlow::test {
namespace {

// Texts that Qt would render as a heading, colours, italics and bold if it read them as markup.
const QString kCompanyName = QStringLiteral("<i>Ital</i> <b>Co</b>");
const QString kFirstName = QStringLiteral("<h1>BIG</h1><font color=red>Red</font>");
const QString kLastName = QStringLiteral("<u>Under</u> & Sons");

class StoredMarkupTest : public ShellFixture {
protected:
    // Exports a company with one employee into a bundle, starts an empty database and imports the bundle,
    // so the names arrive as they would from someone else's file; returns the imported employee's id.
    qint64 importCompanyFromBundle() {
        const qint64 companyId = addCompany(kCompanyName);
        db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES (?, ?)"),
                     {kFirstName, kLastName});
        // lastInsertId is read right after the employee insert, so the record links that employee
        // to the company.
        db().execute(
            QStringLiteral("INSERT INTO employment_records (employee_id, company_id, job_title, pay_rate, "
                           "start_date, effective_date, is_current) VALUES (?, ?, '<b>Lead</b>', 15.0, "
                           "'2024-01-01', '2024-01-01', 1)"),
            {db().lastInsertId(), companyId});
        const QString bundle = m_dir.filePath(QStringLiteral("markup.vexlow"));
        BundleService::exportCompanies(db(), {companyId}, bundle, QStringLiteral("secret"));

        // Closing and deleting the database file leaves the import to fill an empty database.
        DatabaseHelper::instance().closeDatabase();
        QFile::remove(DatabaseHelper::instance().getDatabasePath());
        // The same password as the export; one imported company is expected.
        EXPECT_EQ(BundleService::importBundleFile(db(), bundle, QStringLiteral("secret")), 1);
        state.loadCompanies();
        // With only the imported company present, the first one is selected so the screens show
        // it.
        state.selectCompany(state.companies().constFirst());
        // The imported database holds a single employee, so the first row's id is that employee's.
        return db()
            .query(QStringLiteral("SELECT id FROM employees"))
            .constFirst()
            .value(QStringLiteral("id"))
            .toLongLong();
    }

    static SqliteConnection& db() { return DatabaseHelper::instance().database(); }

    // Holds the bundle file and is deleted along with the fixture.
    QTemporaryDir m_dir;
};

// The label shows exactly the stored text, and never as rich text.
void expectShownAsStored(const QLabel* label, const QString& text) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), text);
    // The format is checked too, because QLabel's default AutoText would take these strings for
    // rich text and render them.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << text.toStdString();
}

TEST_F(StoredMarkupTest, ImportedNamesShowAsStoredInTheShellAndOnTheEmployeePage) {
    const qint64 employeeId = importCompanyFromBundle();
    ASSERT_EQ(state.activeCompany()->name, kCompanyName);

    AppShell shell(context(), 0);
    shell.show();
    expectShownAsStored(shell.findChild<QLabel*>(QStringLiteral("title-bar-company")),
                        QStringLiteral(" — ") + kCompanyName);
    expectShownAsStored(shell.findChild<QLabel*>(QStringLiteral("status-right")), kCompanyName);

    EmployeeDetailScreen detail(context(), employeeId);
    detail.show();
    // The page's rows appear only after it loads, so the test waits for the first DetailRow before
    // reading labels.
    ASSERT_TRUE(QTest::qWaitFor([&detail] { return detail.findChild<DetailRow*>() != nullptr; }));
    const QString fullName = kFirstName + QLatin1Char(' ') + kLastName;
    expectShownAsStored(detail.findChild<QLabel*>(QStringLiteral("detail-title")), fullName);
    const DetailRow* fullNameRow = nullptr;
    // Picks the row captioned Full name; its value label must show both names joined by one space.
    for (const auto* row : detail.findChildren<DetailRow*>())
        if (row->label() == QStringLiteral("Full name"))
            fullNameRow = row;
    ASSERT_NE(fullNameRow, nullptr);
    expectShownAsStored(fullNameRow->findChild<QLabel*>(QStringLiteral("detail-value")), fullName);
}

} // namespace
} // namespace vexlow::test
