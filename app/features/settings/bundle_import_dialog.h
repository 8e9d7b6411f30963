#pragma once

#include "core/bundle/bundle_preview.h"
#include "core/database/sqlite_connection.h"
#include "features/settings/bundle_dialog.h"

#include <optional>

namespace vexlow {

class BundlePreviewTable;
class PasswordField;

// "Import Company Bundle" for one chosen file: the password unlocks it (decryption off the user-interface
// thread), the preview lists its companies, and "Import Data" adds them all in one transaction. Accepted
// once imported; the caller then reloads the companies.
class BundleImportDialog final : public BundleDialog {
    Q_OBJECT

public:
    BundleImportDialog(SqliteConnection& connection, const QString& path, QWidget* parent = nullptr);

    bool isUnlocked() const { return m_preview.has_value(); }
    int importedEmployees() const { return m_importedEmployees; }

protected:
    void primaryAction() override;

private:
    QWidget* lockedPage();
    QWidget* unlockedPage();
    void unlock();
    void showPreview(BundlePreview preview);
    void importData();

    SqliteConnection& m_connection;
    QString m_path;
    PasswordField* m_password = nullptr;
    BundlePreviewTable* m_table = nullptr;
    QWidget* m_lockedPage = nullptr;
    QWidget* m_unlockedPage = nullptr;
    std::optional<BundlePreview> m_preview;
    int m_importedEmployees = 0;
};

} // namespace vexlow
