#pragma once

#include "core/database/sqlite_connection.h"
#include "features/settings/bundle_dialog.h"
#include "features/settings/data_management_file_choosers.h"

#include <optional>

class QListView;

namespace vexlow {

class BundleCompanyCheckModel;
class PasswordField;

// "Export Company Bundle": the companies to include and a password, then the file; the encryption runs
// off the user-interface thread. Accepted once the bundle is written.
class BundleExportDialog final : public BundleDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumPasswordLength = 8;

    explicit BundleExportDialog(SqliteConnection& connection, QWidget* parent = nullptr);

    void setSaveFileChooser(SaveFileChooser chooser);
    QListView* companyList() const { return m_list; }

protected:
    void primaryAction() override;

private:
    QWidget* companySection();
    QWidget* passwordSection();
    // The first rule the form breaks, in the order the user is told; empty when it may be exported.
    QString validationProblem() const;
    void exportTo(const QString& path);
    void finishExport(const std::optional<QString>& error);

    SqliteConnection& m_connection;
    BundleCompanyCheckModel* m_companies;
    QListView* m_list = nullptr;
    PasswordField* m_password = nullptr;
    PasswordField* m_confirmation = nullptr;
    SaveFileChooser m_chooseSaveFile = chooseSaveFileWithDialog;
};

} // namespace vexlow
