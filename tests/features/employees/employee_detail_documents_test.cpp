/*
 * Covers employee documents: first the DocumentStore and file_store helpers for type and file
 * name, then the Documents tab of the detail screen. Uploads go through a picker installed with
 * setFilePicker and are copied on a worker. The employee_documents row appears only once the copy
 * finishes, so tests poll the row count before checking the stored path, audit entry and list.
 * Opening a document goes through the fixture's platform object, which records requested paths and
 * returns a preset result.
 */
#include "employee_detail_fixture.h"

#include "core/errors.h"
#include "core/files/document_store.h"
#include "core/files/file_store.h"
#include "shared/controls/documents_tab.h"
#include "shared/controls/progress_line.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace vexlow::test {
namespace {

// The type depends only on the extension, compared without regard to case. A name with no dot,
// even one reading pdf, is other.
TEST(EmployeeDetailDocumentStoreTest, TypeFollowsTheExtensionInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"contract.pdf", "pdf"},      {"Letter.DOCX", "word"},    {"old.doc", "word"},
        {"hours.csv", "spreadsheet"}, {"pay.xls", "spreadsheet"}, {"pay.xlsx", "spreadsheet"},
        {"id.JPeG", "image"},         {"scan.tiff", "image"},     {"scan.tif", "image"},
        {"logo.gif", "image"},        {"notes.rtf", "text"},      {"notes.txt", "text"},
        {"archive.zip", "other"},     {"README", "other"},        {"pdf", "other"},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(DocumentStore::documentType(QString::fromLatin1(name)), QString::fromLatin1(type)) << name;
}

// Backslash, slash, colon, asterisk, question mark, double quote, less than, greater than and pipe
// each become an underscore. The space and the extension dot stay.
TEST(EmployeeDetailDocumentStoreTest, EachOfTheNineUnsafeCharactersBecomesAnUnderscore) {
    EXPECT_EQ(file_store::sanitisedFileName(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j k.pdf")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j k.pdf"));
}

class EmployeeDetailDocumentsTest : public EmployeeDetailFixture {
protected:
    // Writes a document row directly, without an upload, so opening can be tested with any path,
    // including an empty one.
    void addDocument(const QString& name, const QString& path, const QString& uploadedAt) {
        db().execute(QStringLiteral("INSERT INTO employee_documents (employee_id, document_name, file_path, "
                                    "uploaded_at) VALUES (?, ?, ?, ?)"),
                     {m_employeeId, name, path, uploadedAt});
    }
    QAbstractItemView* list() const { return find<QAbstractItemView>("documents-list"); }
    // Clicks a row's open button. The delegate places the button's rectangle inside the row's
    // visual rectangle, in viewport coordinates.
    void openDocumentAt(int row) {
        const QRect rowRect = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          DocumentDelegate::openButtonRect(rowRect).center());
    }
    // The picker returns the chosen path, returns an empty string on cancel, or throws. It is
    // installed before the click so the upload uses it.
    void uploadWith(std::function<QString(QWidget*)> picker) {
        m_screen->setFilePicker(std::move(picker));
        click("upload-document");
    }
    // The copy runs on a worker and its row is written once it is whole.
    bool waitForDocuments(int rows) {
        // qWaitFor keeps processing events while it polls, so the worker's completion can be
        // delivered. It returns false if the count is not reached within its default five-second
        // timeout.
        return QTest::qWaitFor([this, rows] {
            return count(QStringLiteral("SELECT COUNT(*) FROM employee_documents")) == rows;
        });
    }
    // Creates a source file in the temporary folder. The QFile closes when it leaves scope, so the
    // bytes are on disk before the caller uses the path.
    QString writeSource(const QString& name, const QByteArray& bytes) {
        const QString path = m_sources.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Holds the test's source files and is removed along with the fixture.
    QTemporaryDir m_sources;
};

TEST_F(EmployeeDetailDocumentsTest, AnUploadStoresASanitisedCopyUnderTheOriginalName) {
    const QString source = m_sources.filePath(QStringLiteral("contract:v2*final.pdf"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 15 bytes, the file_size expected below.
    file.write("%PDF-1.4 twelve");
    file.close();
    openScreen();
    openTab(EmployeeDetailScreen::Documents);
    uploadWith([&](QWidget*) { return source; });
    ASSERT_TRUE(waitForDocuments(1));

    const Rows rows = db().query(QStringLiteral("SELECT * FROM employee_documents"));
    ASSERT_EQ(rows.size(), 1);
    const QString stored = rows[0].value(QStringLiteral("file_path")).toString();
    EXPECT_EQ(rows[0].value(QStringLiteral("document_name")), QStringLiteral("contract:v2*final.pdf"));
    EXPECT_EQ(rows[0].value(QStringLiteral("document_type")), QStringLiteral("pdf"));
    EXPECT_EQ(rows[0].value(QStringLiteral("file_size")).toLongLong(), 15);
    EXPECT_EQ(rows[0].value(QStringLiteral("is_sensitive")).toLongLong(), 0);
    EXPECT_EQ(QFileInfo(stored).absolutePath(),
              DocumentStore::folderFor(DocumentOwner::Employee, m_employeeId));
    // The stored file lives in the employee's folder under a prefixed, sanitised name.
    // document_name keeps the original text with its colon and asterisk.
    EXPECT_TRUE(QFileInfo(stored).fileName().endsWith(QStringLiteral("_contract_v2_final.pdf")));
    EXPECT_TRUE(QFileInfo::exists(stored));
    const Rows audit = db().query(QStringLiteral("SELECT * FROM audit_log WHERE entity_type = 'employee'"));
    ASSERT_EQ(audit.size(), 1);
    EXPECT_EQ(audit[0].value(QStringLiteral("action")), QStringLiteral("document_uploaded"));
    // The upload audit row is recorded against the employee with no company id.
    EXPECT_TRUE(audit[0].value(QStringLiteral("company_id")).isNull());
    EXPECT_EQ(audit[0].value(QStringLiteral("notes")),
              QStringLiteral("Document uploaded: contract:v2*final.pdf"));
    EXPECT_EQ(find<QLabel>("documents-count")->text(), QStringLiteral("1 document"));
    EXPECT_EQ(list()->model()->index(0, 0).data().toString(), QStringLiteral("contract:v2*final.pdf"));
}

// A large file is copied on a worker: the window keeps running and says what it is doing, and the row is
// written only once the copy is whole.
TEST_F(EmployeeDetailDocumentsTest, ALargeFileIsCopiedOffTheWindowWithProgressAndThenRecorded) {
    // 24 << 20 is 24 MiB, large enough that the copy is expected to still be running during the
    // next checks.
    const QByteArray bytes(24 << 20, 'x');
    const QString source = writeSource(QStringLiteral("survey.pdf"), bytes);
    const QString second = writeSource(QStringLiteral("second.pdf"), "%PDF");
    openScreen();
    openTab(EmployeeDetailScreen::Documents);
    uploadWith([&](QWidget*) { return source; });

    // Right after the click, nothing is recorded yet and the progress line names the file being
    // copied.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_documents")), 0);
    auto* progress = find<ProgressLine>("progress-line");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->status(), QStringLiteral("Copying survey.pdf"));
    // A second upload while the first is still copying is refused with a notice, and only one row
    // is written in the end.
    uploadWith([&](QWidget*) { return second; });
    EXPECT_EQ(notice(),
              QStringLiteral("A document is still being copied; upload the next one when it is done."));

    ASSERT_TRUE(waitForDocuments(1));
    const QString stored = onlyRow(QStringLiteral("SELECT file_path FROM employee_documents"))
                               .value(QStringLiteral("file_path"))
                               .toString();
    // The stored copy is whole: its size equals the source's, and the progress line is cleared
    // afterwards.
    EXPECT_EQ(QFileInfo(stored).size(), bytes.size());
    EXPECT_EQ(find<QLabel>("documents-count")->text(), QStringLiteral("1 document"));
    EXPECT_TRUE(find<ProgressLine>("progress-line")->status().isEmpty());
}

// A copy that cannot be made says why and records nothing.
TEST_F(EmployeeDetailDocumentsTest, AFailedCopyIsReportedAndRecordsNothing) {
    const QString source = writeSource(QStringLiteral("contract.pdf"), "%PDF");
    const QString folder = DocumentStore::folderFor(DocumentOwner::Employee, m_employeeId);
    // The owner's folder is replaced by an empty file of the same name, so creating the folder
    // fails and the upload has to report it.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile inTheWay(folder); // a file where the owner's folder goes
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    openScreen();
    openTab(EmployeeDetailScreen::Documents);
    uploadWith([&](QWidget*) { return source; });

    EXPECT_TRUE(QTest::qWaitFor([this] { return notice().startsWith(QStringLiteral("Upload failed: ")); }))
        << notice().toStdString();
    EXPECT_EQ(notice(), QStringLiteral("Upload failed: Could not create the folder ") + folder);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_documents")), 0);
    // Removes the blocking file so it does not outlive the test.
    QFile::remove(folder);
}

TEST_F(EmployeeDetailDocumentsTest, PickerProblemsAreReportedAndStoreNothing) {
    openScreen();
    openTab(EmployeeDetailScreen::Documents);
    // A picker that throws is reported with the exception's message.
    uploadWith([](QWidget*) -> QString { throw StateError(QStringLiteral("no display")); });
    EXPECT_EQ(notice(), QStringLiteral("Could not open file picker: no display"));
    // A path to a file that was never written cannot be read.
    uploadWith([&](QWidget*) { return m_sources.filePath(QStringLiteral("gone.pdf")); });
    EXPECT_EQ(notice(), QStringLiteral("Selected file could not be read."));
    // An empty path means the user cancelled; nothing is stored and the list keeps its empty
    // message.
    uploadWith([](QWidget*) { return QString(); }); // cancelled
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employee_documents")), 0);
    EXPECT_EQ(visibleEmptyMessage(), QStringLiteral("No documents uploaded"));
}

TEST_F(EmployeeDetailDocumentsTest, OpenReportsAMissingPathAMovedFileAndTheOpenersFailure) {
    const QString present = m_sources.filePath(QStringLiteral("present.txt"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // moved.pdf is never created, standing for a file moved after it was recorded.
    const QString moved = m_sources.filePath(QStringLiteral("moved.pdf"));
    // The list shows the newest upload first, so present is row 0, moved is row 1 and nowhere,
    // with its empty path, is row 2.
    addDocument(QStringLiteral("present.txt"), present, QStringLiteral("2024-03-01T10:00:00.000"));
    addDocument(QStringLiteral("moved.pdf"), moved, QStringLiteral("2024-02-01T10:00:00.000"));
    addDocument(QStringLiteral("nowhere.pdf"), QString(), QStringLiteral("2024-01-01T10:00:00.000"));
    openScreen();
    openTab(EmployeeDetailScreen::Documents);
    ASSERT_EQ(list()->model()->rowCount(), 3);

    openDocumentAt(2);
    EXPECT_EQ(notice(), QStringLiteral("No file path stored for this document."));
    openDocumentAt(1);
    EXPECT_EQ(notice(), QStringLiteral("File no longer exists at: ") + moved);
    // The next platform open call is made to fail with this message.
    platform.nextResult = PlatformResult::failure(QStringLiteral("no application for text files"));
    openDocumentAt(0);
    EXPECT_EQ(notice(), QStringLiteral("Could not open file: no application for text files"));
    // Only the existing file reaches the platform opener; the empty path and the missing file are
    // stopped before it.
    EXPECT_EQ(platform.requests, QStringList{present});
}

} // namespace
} // namespace vexlow::test
