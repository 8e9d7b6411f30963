/*
 * Shows one employee's sickness records at the active company on a stack of four pages: no
 * company, load error with retry, loading, and the list. reload reads the records through
 * SicknessService, fills the model and the guidance rate, and showState picks the page from the
 * company, error and loaded state. Card buttons and the Delete key lead to the dialog or a
 * confirmed delete, each followed by reload and, when something was stored or removed,
 * recordsChanged. A change of active company in AppState triggers a fresh reload.
 */
#include "features/employees/sickness_tab.h"

#include "core/sickness/sickness_service.h"
#include "core/state/app_state.h"
#include "features/employees/sickness_card_delegate.h"
#include "features/employees/sickness_dialog.h"
#include "features/employees/sickness_list_model.h"
#include "features/employees/sickness_ssp_guidance.h"
#include "shared/controls/card_list.h"
#include "shared/controls/confirm_delete_dialog.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/field_group.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QAction>
#include <QDebug>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Empty when no company is active; otherwise the company's id, which may itself be empty.
std::optional<qint64> activeCompanyId(const AppState& state) {
    return state.activeCompany() ? state.activeCompany()->id : std::nullopt;
}

QLabel* smallText(const QString& text, const char* objectName) {
    auto* label = plainLabel(text);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    AppTheme::setTextStyle(label, AppTheme::TextStyle::BodySmall);
    return label;
}

QWidget* loadingPage() {
    auto* busy = new QProgressBar;
    busy->setObjectName(QStringLiteral("sickness-loading"));
    // A 0 to 0 range makes the bar an indeterminate busy indicator.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedWidth(160);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(busy, 0, Qt::AlignCenter);
    return page;
}

QAction* shortcut(QWidget* owner, const QList<QKeySequence>& keys) {
    auto* action = new QAction(owner);
    action->setShortcuts(keys);
    // Widget context: the keys fire only while the owner has focus, so Delete typed elsewhere
    // leaves records alone.
    action->setShortcutContext(Qt::WidgetShortcut);
    owner->addAction(action);
    return action;
}

} // namespace

SicknessTab::SicknessTab(const AppContext& context, qint64 employeeId, QWidget* parent)
    : QWidget(parent), m_context(context), m_employeeId(employeeId),
      m_companyId(activeCompanyId(context.state)), m_model(new SicknessListModel(this)),
      m_pages(new QStackedWidget) {
    setObjectName(QStringLiteral("sickness-tab"));
    m_retry = new QPushButton;
    m_retry->setObjectName(QStringLiteral("sickness-retry"));
    AppTheme::setButtonKind(m_retry, AppTheme::ButtonKind::Text);
    connect(m_retry, &QPushButton::clicked, this, &SicknessTab::reload);
    auto* errorPage = new QWidget;
    (new QVBoxLayout(errorPage))->addWidget(m_retry, 0, Qt::AlignCenter);

    // Pages are inserted in the order of the Page enum so each page's index equals its enum value,
    // which showState relies on.
    m_pages->insertWidget(
        NoCompanyPage,
        new EmptyState(QStringLiteral("Select a company to record sickness."), icons::medical()));
    m_pages->insertWidget(ErrorPage, errorPage);
    m_pages->insertWidget(LoadingPage, loadingPage());
    m_pages->insertWidget(ListPage, buildListPage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // The first reload runs only after every page exists, since showState writes to the list-page
    // widgets.
    connect(&m_context.state, &AppState::changed, this, &SicknessTab::followActiveCompany);
    reload();
}

QWidget* SicknessTab::buildListPage() {
    auto* toolbar = new VxToolbar;
    auto* add = new ToolbarButton(
        QStringLiteral("Add sickness"), [this] { openDialog(std::nullopt); }, icons::addLarge(), true);
    add->setObjectName(QStringLiteral("sickness-add"));
    toolbar->addControl(add);
    toolbar->addStretch();

    m_totals = smallText({}, "sickness-totals");
    AppTheme::setTextStyle(m_totals, AppTheme::TextStyle::Label);
    auto* summary = new FieldGroup(
        QStringLiteral("Sickness & SSP — all recorded dates"),
        {m_totals,
         smallText(QStringLiteral("Upload sick notes in Documents. Confirmed SSP replaces normal pay for "
                                  "its selected days in cost reports. Unpaid estimates remain separate."),
                   "sickness-note")});

    m_noRecords = new EmptyState(QStringLiteral("No sickness dates recorded."), icons::medical());
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("sickness-list"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new SicknessCardDelegate(m_list));
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setStyleSheet(QStringLiteral("QListView { border: none; background: transparent; }"));
    m_list->setMinimumHeight(SicknessCardDelegate::kButtonSize * 4);
    auto* cards = new CardList(m_list, [](const QRect& cell, const QModelIndex& /*index*/) {
        return SicknessCardDelegate::buttonRects(cell);
    });
    cards->setDefaultButton(int(SicknessCardDelegate::CardButton::Edit));
    cards->setButtonNames([](const QModelIndex&) { return SicknessCardDelegate::buttonNames(); });
    // The record is copied when the button is pressed, so the queued call still acts on that
    // record even if the model is reset before it runs.
    connect(cards, &CardList::buttonPressed, this, [this](const QModelIndex& index, int button) {
        // Queued: the dialogs run their own event loop, which must not start inside the view's event
        // handling.
        QMetaObject::invokeMethod(
            this,
            [this, record = m_model->recordAt(index.row()), button] {
                // Any button other than Edit means delete.
                if (button == int(SicknessCardDelegate::CardButton::Edit))
                    openDialog(record);
                else
                    deleteRecord(record);
            },
            Qt::QueuedConnection);
    });
    // Delete on the focused list removes the current card after the same confirmation as its
    // button.
    connect(shortcut(m_list, {QKeySequence::Delete}), &QAction::triggered, this, &SicknessTab::deleteCurrent);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(toolbar);
    layout->addWidget(summary);
    m_guidance = new SspGuidance(m_context.platform);
    layout->addWidget(m_guidance);
    layout->addWidget(m_noRecords, 1);
    layout->addWidget(m_list, 1);
    return page;
}

void SicknessTab::followActiveCompany() {
    const std::optional<qint64> companyId = activeCompanyId(m_context.state);
    // Signals that leave the active company unchanged do not reload.
    if (companyId == m_companyId)
        return;
    m_companyId = companyId;
    reload();
}

void SicknessTab::reload() {
    // Cleared first, so a failed read leaves the tab unloaded and the old cards are not shown as
    // current.
    m_loaded = false;
    if (m_companyId) {
        // Shows the loading page before the read, or the error page while an earlier error is
        // still held.
        showState();
        try {
            m_model->setRecords(SicknessService::list(m_context.database(), m_employeeId, *m_companyId));
            m_guidance->showWeeklyRate(
                m_context.state.getCompanyDefaults(*m_companyId).value_or(CompanyDefaults{}).sspWeeklyRate);
            m_loaded = true;
            // The error is cleared only after a successful read, which is what takes the tab off
            // the error page.
            m_error.clear();
        } catch (const std::exception& error) {
            qWarning() << "Loading sickness records failed:" << error.what();
            m_error = QStringLiteral("Could not load sickness records.");
        }
    }
    showState();
}

void SicknessTab::showState() {
    // The order sets priority: no company, then an error, then still loading, then the list.
    if (!m_companyId) {
        m_pages->setCurrentIndex(NoCompanyPage);
    } else if (!m_error.isEmpty()) {
        // The retry button carries the message, for example "Could not load sickness records.
        // Retry".
        m_retry->setText(m_error + QStringLiteral(" Retry"));
        m_pages->setCurrentIndex(ErrorPage);
    } else if (!m_loaded) {
        m_pages->setCurrentIndex(LoadingPage);
    } else {
        m_totals->setText(m_model->totalsText());
        // An empty list swaps the card view for the empty-state message on the same page.
        const bool empty = m_model->rowCount() == 0;
        m_noRecords->setVisible(empty);
        m_list->setVisible(!empty);
        m_pages->setCurrentIndex(ListPage);
    }
}

void SicknessTab::openDialog(const std::optional<SicknessRecord>& stored) {
    if (!m_companyId)
        return;
    const bool saved = SicknessDialog::run(m_context.database(), m_employeeId, *m_companyId, stored, this);
    // Reloads even when the dialog was cancelled; recordsChanged is raised only when it saved.
    reload();
    // Last: the host may rebuild itself, and this tab with it.
    if (saved)
        emit recordsChanged();
}

void SicknessTab::deleteRecord(const SicknessRecord& record) {
    // With no company the confirmation is never shown; a declined confirmation changes nothing.
    if (!m_companyId ||
        !showConfirmDeleteDialog(this, QStringLiteral("Delete sickness record"),
                                 QStringLiteral("Remove this date range and its recorded SSP cost?"),
                                 QStringLiteral("Delete")))
        return;
    try {
        SicknessService::deleteRecord(m_context.database(), record.id.value_or(0), m_employeeId,
                                      *m_companyId);
    } catch (const std::exception& error) {
        qWarning() << "Deleting a sickness record failed:" << error.what();
        NoticeBar::of(this)->show(QStringLiteral("Could not delete sickness record."),
                                  NoticeBar::kStandardMs);
        // The list may be out of date, for example when the record was already removed.
        reload();
        return;
    }
    reload();
    emit recordsChanged();
}

void SicknessTab::deleteCurrent() {
    // Without a current card the key does nothing.
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid())
        deleteRecord(m_model->recordAt(current.row()));
}

} // namespace vexlow
