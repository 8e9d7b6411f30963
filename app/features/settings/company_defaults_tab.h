#pragma once

#include "features/settings/defaults_tab.h"
#include "features/settings/productive_time_group.h"
#include "shared/app_context.h"

namespace vexlow {

class VxDropdown;

// Working hours, holiday and annual overhead defaults that prefill new employment records; a save is
// a new version effective at once. Below them the company's productive time and charge-out terms, kept in
// their own versions and saved with the same button.
class CompanyDefaultsTab final : public DefaultsTab {
    Q_OBJECT

public:
    explicit CompanyDefaultsTab(const AppContext& context, QWidget* parent = nullptr);

protected:
    void loadDetails(qint64 companyId) override;
    QList<QWidget*> buildSections() override;
    void save() override;

private:
    QWidget* holidayMethodRow();

    VxDropdown* m_holidayMethod = nullptr;
    ProductiveTimeGroup m_productiveTime;
};

} // namespace vexlow
