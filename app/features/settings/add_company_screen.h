#pragma once

#include "core/models/company.h"
#include "shared/app_context.h"

#include <QWidget>
#include <optional>

class QProgressBar;
class QPushButton;

namespace vexlow {

class LogoField;
class VxTextField;

// Full-window page that creates a company (with its first defaults version) or edits one's details
// and logo. Closes itself once saved; on failure it stays open with everything typed.
class AddCompanyScreen final : public QWidget {
    Q_OBJECT

public:
    // Without a company the page creates one; with one it edits it.
    explicit AddCompanyScreen(const AppContext& context, std::optional<Company> company = std::nullopt,
                              QWidget* parent = nullptr);

    bool isSaving() const { return m_saving; }

private:
    VxTextField* addField(const QString& name, const std::optional<QString>& value, const QString& hint = {});
    QWidget* buildForm();
    QWidget* buildButtonBar();
    void save();
    void setSaving(bool saving);
    // The company as typed: trimmed texts, empty ones absent; fields the page does not show are kept.
    Company typedCompany() const;

    AppContext m_context;
    std::optional<Company> m_company;
    bool m_saving = false;
    VxTextField* m_name;
    VxTextField* m_tradingName;
    VxTextField* m_registrationNumber;
    VxTextField* m_vatNumber;
    VxTextField* m_industry;
    VxTextField* m_address;
    VxTextField* m_town;
    VxTextField* m_postcode;
    VxTextField* m_phone;
    VxTextField* m_email;
    LogoField* m_logo;
    QPushButton* m_save = nullptr;
    QProgressBar* m_progress = nullptr;
};

} // namespace vexlow
