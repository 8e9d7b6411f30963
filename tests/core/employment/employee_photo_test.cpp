/*
 * Tests how saving an employee handles a photo. A picked file ends up copied into the employee's
 * folder under a time-stamped, sanitised name, and that path is stored on the employee row. The
 * same result is expected whether the wizard staged the copy beforehand or the save makes it. Each
 * later save adds another copy, and removing a photo clears only the stored path. A source file
 * that does not exist fails the save, and no rows are written.
 */
#include "support/employee_save_fixture.h"

#include "core/errors.h"
#include "core/files/photo_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vexlow::test {
namespace {

class PhotoSaveTest : public EmployeeSaveFixture {
protected:
    // Writes a small placeholder file into the test's temporary directory and returns its path.
    // The content is never checked as an image, so any bytes serve.
    QString makePhoto(const QString& name) {
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not really a jpeg");
        return path;
    }
    // Holds the source photos. QTemporaryDir removes the directory and its files when the fixture
    // is destroyed.
    QTemporaryDir m_files;
};

TEST_F(PhotoSaveTest, PendingPhotoIsCopiedIntoTheEmployeesFolderAndRecorded) {
    // The wizard stages the copy off the interface thread first; the save then moves it in place under the
    // name a direct copy gets.
    for (const bool staged : {false, true}) {
        SCOPED_TRACE(staged ? "staged" : "copied by the save");
        EmployeeDraft draft = validDraft();
        draft.pendingPhoto = makePhoto(QStringLiteral("ada: day?.jpg"));
        if (staged)
            draft.stagedPhoto = PhotoStore::stagePhoto(*draft.pendingPhoto);
        const qint64 id = add(draft).employeeId;

        // The expected name is the save time in milliseconds, an underscore, then the source name
        // with ':' and '?' turned into '_'. So "ada: day?.jpg" becomes "<ms>_ada_ day_.jpg" inside
        // the employee's directory.
        const QString expected = PhotoStore::employeeDirectory(id) + QLatin1Char('/') +
                                 QString::number(kNow.toMSecsSinceEpoch()) + QStringLiteral("_ada_ day_.jpg");
        EXPECT_EQ(onlyRow(QStringLiteral("SELECT photo_path FROM employees WHERE id = ?"), {id})
                      .value(QStringLiteral("photo_path")),
                  expected);
        EXPECT_TRUE(QFile::exists(expected));
        EXPECT_TRUE(expected.contains(QStringLiteral("/vexlow/employee_photos/")));
        if (staged) {
            // Once the save has put a staged copy in place, the staged file no longer exists; it
            // is moved rather than left behind.
            EXPECT_FALSE(QFile::exists(*draft.stagedPhoto));
        }
    }
}

TEST_F(PhotoSaveTest, EverySaveKeepsItsOwnCopyAndRemovingClearsThePathOnly) {
    EmployeeDraft draft = validDraft();
    draft.pendingPhoto = makePhoto(QStringLiteral("me.png"));
    const qint64 id = add(draft).employeeId;
    const QString firstCopy = onlyRow(QStringLiteral("SELECT photo_path FROM employees"))
                                  .value(QStringLiteral("photo_path"))
                                  .toString();

    const Employee stored = Employee::fromMap(onlyRow(QStringLiteral("SELECT * FROM employees")));
    // The second save runs one millisecond later, so its copy gets a different time prefix. It
    // becomes a second file rather than overwriting the first.
    EmployeeSaveService::save(db(), draft, stored, currentRecord(id), kNow.addMSecs(1));
    EXPECT_EQ(QDir(PhotoStore::employeeDirectory(id)).entryList(QDir::Files).size(), 2);

    // Clearing the pending photo and setting the removed flag is the edit that drops the photo
    // from the employee.
    draft.pendingPhoto.reset();
    draft.photoRemoved = true;
    edit(id, draft);
    EXPECT_TRUE(onlyRow(QStringLiteral("SELECT photo_path FROM employees"))
                    .value(QStringLiteral("photo_path"))
                    .isNull());
    EXPECT_TRUE(QFile::exists(firstCopy)) << "photo files are never deleted";
}

TEST_F(PhotoSaveTest, AMissingPhotoFailsTheWholeSave) {
    EmployeeDraft draft = validDraft();
    // The path points into the temporary directory, but no file is ever written there.
    draft.pendingPhoto = m_files.filePath(QStringLiteral("gone.jpg"));
    EXPECT_THROW(add(draft), StateError);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employees")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_records")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log")), 0);
}

} // namespace
} // namespace vexlow::test
