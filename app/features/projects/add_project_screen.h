#pragma once

#include "core/models/project.h"
#include "shared/app_context.h"

#include <QWidget>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace vexlow {

class BusyButton;
class VxCurrencyField;
class VxDateField;
class VxDropdown;
class VxTextField;

// The full-window form that creates a project for the active company, or edits the one it is given. It
// closes its page after a successful save; a failed save keeps everything typed and says why.
class AddProjectScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddProjectScreen)

public:
    explicit AddProjectScreen(const AppContext& context, std::optional<Project> project = std::nullopt,
                              QWidget* parent = nullptr);

    bool isEditing() const { return m_project.has_value(); }
    bool isSaving() const { return m_saving; }
    QPushButton* saveButton() const;

    // Validates, then writes the project and closes the page.
    void save();
    // The project as the form stands, for the active company `companyId`.
    Project builtProject(qint64 companyId) const;

private:
    QWidget* titleBar() const;
    QWidget* form();
    QWidget* bottomBar();
    void fillFrom(const Project& project);
    void failSave(const QString& reason);
    void setSaving(bool saving);

    AppContext m_context;
    std::optional<Project> m_project;
    bool m_saving = false;
    VxTextField* m_name = nullptr;
    VxTextField* m_reference = nullptr;
    VxDropdown* m_status = nullptr;
    VxDateField* m_start = nullptr;
    VxDateField* m_expectedEnd = nullptr;
    QPlainTextEdit* m_description = nullptr;
    VxTextField* m_clientName = nullptr;
    VxTextField* m_contactName = nullptr;
    VxTextField* m_contactPhone = nullptr;
    VxTextField* m_contactEmail = nullptr;
    VxCurrencyField* m_quotedValue = nullptr;
    VxCurrencyField* m_quotedLabourCost = nullptr;
    VxCurrencyField* m_targetLabourCost = nullptr;
    VxCurrencyField* m_chargeOutRate = nullptr;
    VxDropdown* m_chargeOutType = nullptr;
    QPushButton* m_cancel = nullptr;
    BusyButton* m_save = nullptr;
};

} // namespace vexlow
