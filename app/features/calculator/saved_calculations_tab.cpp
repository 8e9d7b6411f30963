/*
 * Lists saved calculations in a stack that shows a busy indicator, an empty state, the list or a
 * load-error panel. The list is read with the active company's id. Each time the tab is shown it
 * reloads after the first paint, then picks the list or the empty state by row count and updates
 * the count label. Activating a row opens the summary dialog and may emit loadRequested. A row's
 * delete button asks for confirmation, deletes and reloads.
 */
#include "features/calculator/saved_calculations_tab.h"

#include "core/errors.h"
#include "core/state/app_state.h"
#include "features/calculator/calculator_queries.h"
#include "features/calculator/saved_calculation_delegate.h"
#include "features/calculator/saved_calculation_model.h"
#include "features/calculator/saved_calculation_summary_dialog.h"
#include "shared/controls/busy_indicator.h"
#include "shared/controls/card_list.h"
#include "shared/controls/confirm_delete_dialog.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/load_error_state.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/read_only_table.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QLabel>
#include <QListView>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace vexlow {

SavedCalculationsTab::SavedCalculationsTab(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_model(new SavedCalculationModel(this)), m_list(new QListView),
      m_count(plainLabel()), m_stack(new QStackedLayout), m_busy(busyIndicator(QStringLiteral("saved-busy"))),
      m_empty(new EmptyState(QStringLiteral("No saved calculations yet"), icons::calculator())) {
    setObjectName(QStringLiteral("saved-calculations-tab"));
    m_count->setObjectName(QStringLiteral("saved-count"));
    auto* toolbar = new VxToolbar({m_count});
    toolbar->addStretch();

    m_list->setObjectName(QStringLiteral("saved-list"));
    m_list->setModel(m_model);
    // The delegate is parented to the list, so it lives as long as the view that uses it.
    m_list->setItemDelegate(new SavedCalculationDelegate(m_list));
    makeReadOnly(m_list);
    // This matches the delegate's fixed row height, so the view can size every row from one.
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The CardList takes its button rectangle from the delegate's own deleteButtonRect, so clicks
    // land where the trash icon is painted; the one button is named Delete.
    auto* cards = new CardList(m_list, [](const QRect& cell, const QModelIndex& /*index*/) {
        return QList<QRect>{SavedCalculationDelegate::deleteButtonRect(cell)};
    });
    cards->setButtonNames([](const QModelIndex&) { return QStringList{QStringLiteral("Delete")}; });
    // Both actions pass on the row index and read the model at that row.
    connect(cards, &CardList::rowActivated, this,
            [this](const QModelIndex& index) { openSummary(index.row()); });
    connect(cards, &CardList::buttonPressed, this,
            [this](const QModelIndex& index, int /*button*/) { deleteCalculation(index.row()); });

    m_empty->setObjectName(QStringLiteral("saved-empty"));
    // The busy indicator, the empty state and the list are added once; the error panel is added
    // only when a load fails.
    m_stack->addWidget(m_busy);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_list);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addLayout(m_stack, 1);
}

QString SavedCalculationsTab::countText(int count) {
    // A count of 0 gives "0 saved calculations", 1 gives "1 saved calculation" and 3 gives "3
    // saved calculations".
    return QString::number(count) + QStringLiteral(" saved calculation") +
           (count == 1 ? QString() : QStringLiteral("s"));
}

void SavedCalculationsTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Read afresh every time, so a calculation saved a moment ago is listed; the busy indicator shows
    // until the read, queued behind this paint, is done.
    m_stack->setCurrentWidget(m_busy);
    QTimer::singleShot(0, this, &SavedCalculationsTab::reload);
}

void SavedCalculationsTab::reload() {
    const std::optional<Company>& company = m_context.state.activeCompany();
    try {
        // Without an active company, no id is passed to the query.
        m_model->setCalculations(
            calculator_queries::loadCalculations(m_context.database(), company ? company->id : std::nullopt));
    } catch (const std::exception& error) {
        // Said so, never shown as "No saved calculations yet".
        qWarning() << "Saved calculations not loaded:" << errorMessage(error);
        showLoadError(errorMessage(error));
        return;
    }
    showLines();
}

void SavedCalculationsTab::showLoadError(const QString& reason) {
    // Clearing the model and the count keeps stale rows from standing behind the error.
    m_model->setCalculations({});
    m_count->clear();
    // Any earlier error panel is destroyed first, so repeated failures leave one panel in the
    // stack; on the first failure m_error is null and the delete does nothing.
    delete m_error;
    m_error = new LoadErrorState(QStringLiteral("The saved calculations could not be loaded"), reason, this,
                                 [this] { reload(); });
    m_stack->addWidget(m_error);
    m_stack->setCurrentWidget(m_error);
}

void SavedCalculationsTab::showLines() {
    const int count = m_model->rowCount();
    m_count->setText(countText(count));
    // The cast gives both branches one pointer type.
    m_stack->setCurrentWidget(count > 0 ? static_cast<QWidget*>(m_list) : m_empty);
}

void SavedCalculationsTab::openSummary(int row) {
    // A copy is taken before the modal dialog runs, so the emitted calculation does not depend on
    // the model's list afterwards.
    const QuickCalculation calculation = m_model->calculationAt(row);
    if (showSavedCalculationSummary(calculation, this))
        emit loadRequested(calculation);
}

void SavedCalculationsTab::deleteCalculation(int row) {
    // A row without an id cannot be deleted, and the method returns before asking for
    // confirmation.
    const std::optional<qint64> id = m_model->calculationAt(row).id;
    if (!id || !showConfirmDeleteDialog(this, QStringLiteral("Delete Calculation"),
                                        QStringLiteral("This saved calculation will be permanently deleted."),
                                        QStringLiteral("Delete")))
        return;
    try {
        // On failure the list is left as it was and the error goes to the notice bar.
        calculator_queries::deleteCalculation(m_context.database(), *id);
    } catch (const std::exception& error) {
        NoticeBar::of(this)->show(QStringLiteral("Could not delete calculation: ") + errorMessage(error),
                                  NoticeBar::kStandardMs);
        return;
    }
    // Reloading rebuilds the model, so the row indices and the count follow the deletion.
    reload();
}

} // namespace vexlow
