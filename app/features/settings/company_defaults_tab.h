#pragma once

#include "features/settings/defaults_tab.h"

namespace vexlow {

class VxDropdown;

// Working hours, holiday and annual overhead defaults that prefill new employment records; a save is
// a new version effective at once.
class CompanyDefaultsTab final : public DefaultsTab {
    Q_OBJECT

public:
    explicit CompanyDefaultsTab(AppState& state, QWidget* parent = nullptr);

protected:
    QList<QWidget*> buildSections() override;
    void save() override;

private:
    QWidget* holidayMethodRow();

    VxDropdown* m_holidayMethod = nullptr;
};

} // namespace vexlow
