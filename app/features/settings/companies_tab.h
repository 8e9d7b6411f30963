#pragma once

#include "core/models/company.h"
#include "shared/app_context.h"

#include <QWidget>
#include <optional>

class QListView;
class QStackedLayout;

namespace vexlow {

class CompanyListModel;

// The companies of the application: switches the active one and opens the company page to add or
// edit one. Redraws whenever the application state changes.
class CompaniesTab final : public QWidget {
    Q_OBJECT

public:
    explicit CompaniesTab(const AppContext& context, QWidget* parent = nullptr);

    QListView* listView() const { return m_list; }

private:
    void refresh();
    void switchTo(int row);
    // Opens the company page for `company`, or for a new one; the list is reloaded however it closes.
    void openCompanyPage(const std::optional<Company>& company);

    AppContext m_context;
    CompanyListModel* m_model;
    QListView* m_list;
    QStackedLayout* m_stack;
    QWidget* m_empty;
};

} // namespace vexlow
