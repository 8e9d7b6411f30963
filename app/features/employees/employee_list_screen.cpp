/*
 * Builds the employee list page: an action toolbar, a filter toolbar, and an EmployeeListView over
 * an EmployeeListFilter over an EmployeeListModel. The first show schedules reload on the event
 * loop; reload fetches the cost rows for the chosen period, then the minimum wage flags, and
 * refreshBody decides which placeholder, if any, the view shows. Search, status and sort changes
 * only touch the filter, while a period change fetches everything again. A failed load sets
 * m_loadFailed, which keeps the error placeholder up until a later reload succeeds. Add, import,
 * compare and open actions go out as signals.
 */
#include "features/employees/employee_list_screen.h"

#include "core/errors.h"
#include "core/models/stored_codes.h"
#include "features/employees/employee_list_filter.h"
#include "features/employees/employee_list_model.h"
#include "features/employees/employee_list_queries.h"
#include "features/employees/employee_list_view.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/load_error_state.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QDebug>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kSearchWidth = 220;
constexpr int kBusyWidth = 160;

// These are the dropdown item keys, which statusOf and sortOrderOf map back to the filter's enums.
const QString kActive = codes::kEmployeeActive;
const QString kInactive = codes::kEmployeeInactive;
const QString kAll = QStringLiteral("all");
const QString kByName = QStringLiteral("name");
const QString kByCostDescending = QStringLiteral("cost_desc");
const QString kByCostAscending = QStringLiteral("cost_asc");
const QString kByStartDate = QStringLiteral("start_date");
const QString kMonthly = codes::kPeriodMonthly;

// No choice means the active employees.
EmployeeListFilter::Status statusOf(const QVariant& value) {
    // Any other value, kActive or an invalid QVariant included, gives Active.
    if (value.toString() == kInactive)
        return EmployeeListFilter::Status::Inactive;
    return value.toString() == kAll ? EmployeeListFilter::Status::All : EmployeeListFilter::Status::Active;
}

// No choice means by name.
EmployeeListFilter::SortOrder sortOrderOf(const QVariant& value) {
    const QString order = value.toString();
    if (order == kByCostDescending)
        return EmployeeListFilter::SortOrder::CostDescending;
    if (order == kByCostAscending)
        return EmployeeListFilter::SortOrder::CostAscending;
    return order == kByStartDate ? EmployeeListFilter::SortOrder::StartDate
                                 : EmployeeListFilter::SortOrder::Name;
}

VxDropdown* dropdown(const char* name, const QList<VxDropdown::Item>& items, const QString& selected) {
    auto* box = new VxDropdown(items, selected);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A centred progress bar with no end, shown as the placeholder until the first load finishes.
QWidget* busyIndicator() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("employees-busy"));
    auto* layout = new QVBoxLayout(panel);
    auto* bar = new QProgressBar;
    // A range of 0 to 0 makes the bar animate as busy with no progress value.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(kBusyWidth);
    layout->addWidget(bar, 0, Qt::AlignCenter);
    return panel;
}

} // namespace

EmployeeListScreen::EmployeeListScreen(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_model(new EmployeeListModel(this)),
      m_filter(new EmployeeListFilter(m_model, this)), m_view(new EmployeeListView) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(buildActionToolbar());
    layout->addWidget(buildFilterToolbar());
    m_view->setModel(m_filter);
    m_view->setPlaceholder(busyIndicator());
    layout->addWidget(m_view, 1);
    // Clicks on a row's employee are passed on as this screen's employeeOpened signal.
    connect(m_view, &EmployeeListView::employeeClicked, this, &EmployeeListScreen::employeeOpened);
}

QWidget* EmployeeListScreen::buildActionToolbar() {
    auto* add = new ToolbarButton(
        QStringLiteral("Add Employee"), [this] { emit addEmployeeRequested(); }, icons::personAdd(), true);
    add->setObjectName(QStringLiteral("add-employee"));
    keyboard_shortcuts::bindButton(add, keyboard_shortcuts::addNew());
    auto* import = new ToolbarButton(QStringLiteral("Import from File…"), [this] { emit importRequested(); });
    import->setObjectName(QStringLiteral("import-employees"));
    auto* toolbar = new VxToolbar({add, import});
    toolbar->addStretch();
    return toolbar;
}

QWidget* EmployeeListScreen::buildFilterToolbar() {
    auto* compare = new ToolbarButton(
        QStringLiteral("Compare Costs"), [this] { emit compareRequested(); }, icons::barChart());
    compare->setObjectName(QStringLiteral("compare-costs"));

    auto* search = new VxTextField(QString(), QStringLiteral("Search name or job title..."));
    search->setObjectName(QStringLiteral("employee-search"));
    keyboard_shortcuts::bindFocus(search->lineEdit(), keyboard_shortcuts::search());
    search->setFieldWidth(kSearchWidth);
    // Each edit refilters and then may swap the placeholder, since a search can empty the list or
    // fill it again.
    connect(search, &VxTextField::edited, this, [this](const QString& text) {
        m_filter->setSearchText(text);
        refreshBody();
    });

    auto* status = dropdown("status-filter",
                            {{kActive, QStringLiteral("Active")},
                             {kInactive, QStringLiteral("Inactive")},
                             {kAll, QStringLiteral("All")}},
                            kActive);
    connect(status, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        m_filter->setStatus(statusOf(value));
        refreshBody();
    });

    auto* sort = dropdown("sort-order",
                          {{kByName, QStringLiteral("Sort: Name")},
                           {kByCostDescending, QStringLiteral("Sort: Cost ↓")},
                           {kByCostAscending, QStringLiteral("Sort: Cost ↑")},
                           {kByStartDate, QStringLiteral("Sort: Start date")}},
                          kByName);
    connect(sort, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        m_filter->setSortOrder(sortOrderOf(value));
        refreshBody();
    });

    auto* period = dropdown("cost-period",
                            {{codes::kPeriodWeekly, QStringLiteral("Weekly")},
                             {codes::kPeriodFortnightly, QStringLiteral("Fortnightly")},
                             {kMonthly, QStringLiteral("Monthly")},
                             {codes::kPeriodAnnual, QStringLiteral("Annual")}},
                            kMonthly);
    connect(period, &VxDropdown::valueChosen, this, &EmployeeListScreen::choosePeriod);

    // The period dropdown is added after the stretch, so it sits at the end of the row, apart from
    // the other filters.
    auto* toolbar = new VxToolbar({compare, search, status, sort});
    toolbar->addStretch();
    toolbar->addControl(period);
    return toolbar;
}

void EmployeeListScreen::choosePeriod(const QVariant& value) {
    // No choice means monthly; every cost depends on the period, so the rows are built again.
    m_period = value.isValid() ? value.toString() : kMonthly;
    reload();
}

void EmployeeListScreen::reload() {
    // Held in an optional, so a failure leaves the model untouched and a missing company can be
    // told apart from an empty result.
    std::optional<QList<EmployeeCostRow>> rows;
    try {
        rows = employee_list_queries::loadActiveCompanyEmployees(m_context.database(), m_context.state,
                                                                 m_period);
    } catch (const VexlowError& error) {
        // Opening the file or reading it failed: said so, never shown as a company without employees.
        qWarning() << "Employee list not loaded:" << error.message();
        showLoadError(error.message());
        return;
    }
    // Cleared before the refresh, so that refreshBody can replace the error placeholder after a
    // successful retry.
    m_loadFailed = false;
    // Without an active company the rows stay as they were.
    if (rows)
        m_model->setRows(std::move(*rows));
    // Loaded after the rows, so that the flags' dataChanged covers the new row range; a failure
    // here does not undo the rows.
    loadMinimumWageFlags();
    refreshBody();
}

void EmployeeListScreen::showLoadError(const QString& reason) {
    m_loadFailed = true;
    // Cleared so that the first empty state after a recovery is built again rather than skipped as
    // unchanged.
    m_emptyMessage.clear();
    // Emptying the model keeps rows from before the failure off the screen behind the error.
    m_model->setRows({});
    // The retry button calls reload, which clears m_loadFailed when it succeeds.
    m_view->setPlaceholder(new LoadErrorState(QStringLiteral("The employees could not be loaded"), reason,
                                              this, [this] { reload(); }));
}

// A failed check leaves the list without warnings rather than without its rows.
void EmployeeListScreen::loadMinimumWageFlags() {
    try {
        m_model->setMinimumWageFlags(
            employee_list_queries::loadMinimumWageFlags(m_context.database(), m_context.state));
    } catch (const VexlowError& error) {
        qWarning() << "Minimum wage check not loaded:" << error.message();
        m_model->setMinimumWageFlags({});
    }
}

void EmployeeListScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show schedules a load; later shows keep the list as it is until reload() is
    // called.
    if (m_loadScheduled)
        return;
    m_loadScheduled = true;
    // After the first paint, so that the busy indicator shows while a large company loads.
    QTimer::singleShot(0, this, &EmployeeListScreen::reload);
}

void EmployeeListScreen::refreshBody() {
    if (m_loadFailed)
        return;
    // Emptiness is judged on the filtered rows, so a search or status that hides every row also
    // gets a placeholder.
    if (m_filter->rowCount() > 0) {
        m_view->setPlaceholder(nullptr);
        m_emptyMessage.clear();
        return;
    }
    const QString search = m_filter->searchText();
    const QString message = search.isEmpty()
                                ? QStringLiteral("No employees found")
                                : QStringLiteral("No results for \"") + search + QLatin1Char('"');
    // An unchanged message keeps the EmptyState already shown: switching status from Active to All
    // with no search and no matches keeps "No employees found" without building a new widget,
    // while typing another letter changes the message and rebuilds it.
    if (message == m_emptyMessage)
        return;
    m_emptyMessage = message;
    auto* empty = new EmptyState(message, icons::people(), QStringLiteral("Add Employee"),
                                 [this] { emit addEmployeeRequested(); });
    empty->setObjectName(QStringLiteral("employees-empty"));
    m_view->setPlaceholder(empty);
}

} // namespace vexlow
