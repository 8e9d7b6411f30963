#pragma once

#include "features/settings/defaults_tab.h"
#include "shared/app_context.h"

#include <QDate>

class QCheckBox;

namespace vexlow {

// National Insurance, pension and statutory sick pay rates; a save is a new version effective from a
// date the user picks, and the history of versions is listed below, then the minimum wage rates.
class StatutoryRatesTab final : public DefaultsTab {
    Q_OBJECT

public:
    static QDate firstEffectiveDate() { return QDate(2020, 1, 1); }
    static QDate lastEffectiveDate() { return QDate(2030, 1, 1); }

    explicit StatutoryRatesTab(const AppContext& context, QWidget* parent = nullptr);

protected:
    void loadDetails(qint64 companyId) override;
    QList<QWidget*> buildSections() override;
    void save() override;

private:
    QWidget* nationalInsuranceGroup();
    QWidget* pensionGroup();
    QWidget* otherStatutoryGroup();
    QWidget* allowanceRow();
    QWidget* levyRow();
    QWidget* rateHistory();

    AppContext m_context;
    QList<CompanyDefaults> m_history;
    QCheckBox* m_allowance = nullptr;
    QCheckBox* m_levy = nullptr;
};

} // namespace vexlow
