/*
 * The subcontractor list page, owning a model, a filter over it and a view of the filter. The
 * toolbar's search field and status dropdown push values into the filter and then call
 * refreshBody, which updates the count and the placeholder. Loading waits for the first showEvent,
 * which queues reload to read the active company's rows. On failure showLoadError sets
 * m_loadFailed, and refreshBody leaves the error in place until a later reload succeeds and clears
 * the flag.
 */
#include "features/subcontractors/subcontractor_list_screen.h"

#include "core/errors.h"
#include "core/state/app_state.h"
#include "features/subcontractors/subcontractor_list_filter.h"
#include "features/subcontractors/subcontractor_list_model.h"
#include "features/subcontractors/subcontractor_list_queries.h"
#include "features/subcontractors/subcontractor_list_view.h"
#include "shared/controls/busy_indicator.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/load_error_state.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kSearchWidth = 220;

} // namespace

// m_filter receives m_model, so m_model must stay declared before m_filter for it to be built
// first.
SubcontractorListScreen::SubcontractorListScreen(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_model(new SubcontractorListModel(this)),
      m_filter(new SubcontractorListFilter(m_model, this)), m_view(new SubcontractorListView) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(buildToolbar());
    m_view->setModel(m_filter);
    // The busy indicator stays until the first reload's refreshBody replaces it.
    m_view->setPlaceholder(busyIndicator(QStringLiteral("subcontractors-busy")));
    layout->addWidget(m_view, 1);
    // The view's rowOpened is forwarded straight out as subcontractorOpened.
    connect(m_view, &ListTableView::rowOpened, this, &SubcontractorListScreen::subcontractorOpened);
}

QWidget* SubcontractorListScreen::buildToolbar() {
    m_add = new ToolbarButton(
        QStringLiteral("Add Subcontractor"), [this] { emit addSubcontractorRequested(); }, icons::personAdd(),
        true);
    m_add->setObjectName(QStringLiteral("add-subcontractor"));
    keyboard_shortcuts::bindButton(m_add, keyboard_shortcuts::addNew());
    m_search = new VxTextField(QString(), QStringLiteral("Search name or trade..."));
    m_search->setObjectName(QStringLiteral("subcontractor-search"));
    keyboard_shortcuts::bindFocus(m_search->lineEdit(), keyboard_shortcuts::search());
    m_search->setFieldWidth(kSearchWidth);
    // refreshBody runs after each edit so the count and the empty state follow the search.
    connect(m_search, &VxTextField::edited, this, [this](const QString& text) {
        m_filter->setSearchText(text);
        refreshBody();
    });
    m_count = plainLabel();
    m_count->setObjectName(QStringLiteral("subcontractor-count"));

    auto* toolbar = new VxToolbar({m_add, m_search, statusChoice()});
    toolbar->addStretch();
    toolbar->addControl(m_count);
    return toolbar;
}

// Active subcontractors at first; the inactive ones are a choice away, to be opened and taken back.
QWidget* SubcontractorListScreen::statusChoice() {
    using Status = SubcontractorListFilter::Status;
    auto* status = new VxDropdown({{static_cast<int>(Status::Active), QStringLiteral("Active")},
                                   {static_cast<int>(Status::Inactive), QStringLiteral("Inactive")},
                                   {static_cast<int>(Status::All), QStringLiteral("All")}},
                                  static_cast<int>(Status::Active));
    status->setObjectName(QStringLiteral("subcontractor-status"));
    connect(status, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        // An invalid value falls back to Active.
        m_filter->setStatus(value.isValid() ? static_cast<Status>(value.toInt()) : Status::Active);
        refreshBody();
    });
    return status;
}

int SubcontractorListScreen::shownCount() const {
    return m_filter->rowCount();
}

void SubcontractorListScreen::reload() {
    QList<SubcontractorListRow> rows;
    const std::optional<Company>& company = m_context.state.activeCompany();
    // With no active company, or one without an id, rows stays empty and the page shows the empty
    // state, not an error.
    if (company && company->id) {
        try {
            rows = subcontractor_list_queries::loadRows(m_context.database(), *company->id);
        } catch (const std::exception& error) {
            // Said so, never shown as a company without subcontractors.
            qWarning() << "Subcontractor load error:" << errorMessage(error);
            showLoadError(errorMessage(error));
            return;
        }
    }
    // The flag is cleared before refreshBody, which does nothing while it is set.
    m_loadFailed = false;
    m_model->setRows(std::move(rows));
    refreshBody();
}

void SubcontractorListScreen::showLoadError(const QString& reason) {
    m_loadFailed = true;
    // Emptying the model makes the filter count 0 and the count label is cleared, so no stale
    // number stays beside the error.
    m_model->setRows({});
    m_count->clear();
    // The error state's retry action calls reload again.
    m_view->setPlaceholder(new LoadErrorState(QStringLiteral("The subcontractors could not be loaded"),
                                              reason, this, [this] { reload(); }));
}

void SubcontractorListScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show queues a load; later reloads come from the caller.
    if (m_loadScheduled)
        return;
    m_loadScheduled = true;
    // After the first paint, so that the busy indicator shows while a long list loads.
    QTimer::singleShot(0, this, &SubcontractorListScreen::reload);
}

void SubcontractorListScreen::refreshBody() {
    if (m_loadFailed)
        return;
    // The count is of filtered rows, so it follows the search and status.
    m_count->setText(countText(shownCount(), QStringLiteral("subcontractor")));
    if (shownCount() > 0) {
        m_view->setPlaceholder(nullptr);
        return;
    }
    // An empty state already in place is kept rather than rebuilt on every keystroke.
    if (m_view->placeholder() && m_view->placeholder()->objectName() == QLatin1String("subcontractors-empty"))
        return;
    auto* empty =
        new EmptyState(QStringLiteral("No subcontractors found"), icons::engineering(),
                       QStringLiteral("Add Subcontractor"), [this] { emit addSubcontractorRequested(); });
    empty->setObjectName(QStringLiteral("subcontractors-empty"));
    m_view->setPlaceholder(empty);
}

} // namespace vexlow
