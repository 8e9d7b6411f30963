/*
 * Lists the state's companies as cards, each with a switch button and an edit button, above a
 * toolbar with Add Company. AppState::changed drives refresh, which reloads the model and picks
 * the list or the empty state. Switching selects the company in the state. Adding or editing
 * pushes a company page onto the nearest PageStack, and the companies are reloaded when that page
 * closes.
 */
#include "features/settings/companies_tab.h"

#include "core/state/app_state.h"
#include "features/settings/add_company_screen.h"
#include "features/settings/company_list_model.h"
#include "features/settings/company_row_delegate.h"
#include "shared/controls/card_list.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/navigation/page_stack.h"
#include "shared/theme/app_icons.h"

#include <QListView>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace vexlow {

CompaniesTab::CompaniesTab(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_model(new CompanyListModel(this)), m_list(new QListView),
      m_stack(new QStackedLayout) {
    // The toolbar button and the empty-state button share this action; nullopt opens the page for
    // a new company.
    const auto addCompany = [this] { openCompanyPage(std::nullopt); };
    auto* add = new ToolbarButton(QStringLiteral("Add Company"), addCompany, icons::addBusiness(), true);
    keyboard_shortcuts::bindButton(add, keyboard_shortcuts::addNew());
    add->setObjectName(QStringLiteral("companies-add"));
    auto* toolbar = new VxToolbar({add});
    toolbar->addStretch();

    m_list->setObjectName(QStringLiteral("company-list"));
    m_list->setAccessibleName(QStringLiteral("Companies"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new CompanyRowDelegate(m_list));
    m_list->setSpacing(4);
    makeReadOnly(m_list);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    // The button rectangles depend only on the cell, so every row has the same button layout.
    auto* cards = new CardList(m_list, [](const QRect& cell, const QModelIndex& /*index*/) {
        return CompanyRowDelegate::buttonRects(cell);
    });
    // Enter opens the company rather than switching to it, as the row's least surprising action.
    cards->setDefaultButton(int(CompanyRowDelegate::Button::Edit));
    cards->setButtonNames(&CompanyRowDelegate::buttonNames);
    // Any button other than Switch opens the company page for that row.
    connect(cards, &CardList::buttonPressed, this, [this](const QModelIndex& index, int button) {
        if (button == int(CompanyRowDelegate::Button::Switch))
            switchTo(index.row());
        else
            openCompanyPage(m_model->companyAt(index.row()));
    });

    m_empty = new EmptyState(QStringLiteral("No companies yet"), icons::business(),
                             QStringLiteral("Add Company"), addCompany);
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_empty);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addLayout(m_stack, 1);

    connect(&m_context.state, &AppState::changed, this, &CompaniesTab::refresh);
    // Called once here so the tab is filled before the first change signal arrives.
    refresh();
}

void CompaniesTab::refresh() {
    const std::optional<Company>& active = m_context.state.activeCompany();
    // With no active company, nullopt is passed and no row is marked active.
    m_model->setCompanies(m_context.state.companies(), active ? active->id : std::nullopt);
    // Zero companies shows the empty state instead of an empty list.
    m_stack->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget*>(m_list) : m_empty);
}

void CompaniesTab::switchTo(int row) {
    const Company chosen = m_model->companyAt(row); // the model is reset while the state reports the change
    m_context.state.selectCompany(chosen);
}

void CompaniesTab::openCompanyPage(const std::optional<Company>& company) {
    PageStack* stack = PageStack::of(this);
    // Outside a PageStack there is nowhere to push the page, so nothing happens.
    if (!stack)
        return;
    // The page may outlive this tab (switching company rebuilds the settings tabs); the state does not.
    AppState& state = m_context.state;
    stack->push(new AddCompanyScreen(m_context, company), [&state] { state.loadCompanies(); });
}

} // namespace vexlow
