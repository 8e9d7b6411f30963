/*
 * Hosts the subcontractor detail page inside a TabbedDetailPage. It loads through loadDetail after
 * the first paint and again on every reload(). Each successful load rebuilds all six tabs from the
 * result. Note adding, the active toggle and the document helper (given reload() as its callback)
 * each lead back to reload(), which re-reads everything for whichever company is active at that
 * moment. m_detail keeps the last successful result and is what toggleActive works from.
 */
#include "features/subcontractors/subcontractor_detail_screen.h"

#include "core/database/active_flag.h"
#include "core/errors.h"
#include "core/state/app_state.h"
#include "features/subcontractors/subcontractor_business_tab.h"
#include "features/subcontractors/subcontractor_engagement_tab.h"
#include "features/subcontractors/subcontractor_insurance_tab.h"
#include "features/subcontractors/subcontractor_notes_docs_tab.h"
#include "features/subcontractors/subcontractor_projects_tab.h"
#include "shared/controls/active_toggle.h"
#include "shared/controls/audit_tab.h"
#include "shared/controls/notes_tab.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/tabbed_detail_page.h"

#include <QVBoxLayout>

namespace vexlow {
namespace {

// With no active company this returns none, so loads skip the company links and writes pass no
// company.
std::optional<qint64> activeCompanyId(const AppState& state) {
    const std::optional<Company>& company = state.activeCompany();
    return company ? company->id : std::nullopt;
}

} // namespace

// The order must match both the Tab enum and the order of the pages showDetail passes to
// showPages.
const QStringList& SubcontractorDetailScreen::tabTitles() {
    static const QStringList kTitles{QStringLiteral("Business Details"), QStringLiteral("Engagement"),
                                     QStringLiteral("Insurance"),        QStringLiteral("Projects"),
                                     QStringLiteral("Notes & Docs"),     QStringLiteral("Audit Log")};
    return kTitles;
}

// The page is created without a parent and becomes a child of this screen when the layout adds it.
// m_documents is built before m_page, matching the declaration order.
SubcontractorDetailScreen::SubcontractorDetailScreen(const AppContext& context, qint64 subcontractorId,
                                                     QWidget* parent)
    : QWidget(parent), m_context(context), m_subcontractorId(subcontractorId),
      m_documents(context, this, DocumentOwner::Subcontractor, [this] { reload(); }),
      m_page(
          new TabbedDetailPage(QStringLiteral("Subcontractor"), QStringLiteral("Not found"), tabTitles())) {
    setObjectName(QStringLiteral("subcontractor-detail-screen"));
    connect(m_page, &TabbedDetailPage::editRequested, this, &SubcontractorDetailScreen::editRequested);
    connect(m_page, &TabbedDetailPage::activeToggleRequested, this, &SubcontractorDetailScreen::toggleActive);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    // The first load is deferred until after the first paint, so the screen can appear before the
    // database is read.
    m_page->loadAfterFirstPaint([this] { reload(); });
}

int SubcontractorDetailScreen::selectedTab() const {
    return m_page->selectedTab();
}

void SubcontractorDetailScreen::selectTab(int index) {
    m_page->selectTab(index);
}

// The company is read again on each reload, so a change of active company takes effect on the next
// reload.
void SubcontractorDetailScreen::reload() {
    try {
        m_detail = subcontractor_detail_queries::loadDetail(m_context.database(), m_subcontractorId,
                                                            activeCompanyId(m_context.state));
    } catch (const std::exception& error) {
        NoticeBar::of(this)->show(QStringLiteral("Error loading: ") + errorMessage(error),
                                  NoticeBar::kStandardMs);
        // A first load that fails leaves nothing to show, and must not leave the screen spinning.
        if (m_page->isLoading())
            m_page->showNotFound();
        return;
    }
    // No row for the id gives the not-found state rather than an error notice.
    if (m_detail)
        showDetail();
    else
        m_page->showNotFound();
}

// Every call creates six new tab widgets from the loaded detail and hands them to the page. The
// tab order here must follow tabTitles().
void SubcontractorDetailScreen::showDetail() {
    const subcontractor_detail::SubcontractorDetail& detail = *m_detail;
    const SubcontractorNotesDocsTab::Actions notesDocs{
        [this] { addNote(); },
        [this](ProgressLine* progress) { m_documents.upload(m_subcontractorId, progress); },
        [this](const DocumentRecord& document) { m_documents.open(document); }};
    m_page->showPages(detail.subcontractor.displayName(),
                      {new SubcontractorBusinessTab(detail.subcontractor, m_context.state),
                       new SubcontractorEngagementTab(detail.currentLink, detail.linkHistory),
                       new SubcontractorInsuranceTab(detail.subcontractor),
                       new SubcontractorProjectsTab(detail.assignments),
                       new SubcontractorNotesDocsTab(detail.notes, detail.documents, notesDocs),
                       new AuditLogTab(detail.auditEntries, BareAuditEntry::RepeatAction)});
    m_page->showActiveToggle(detail.subcontractor.isActive);
}

// Does nothing until a load has succeeded. The new state is the opposite of the loaded isActive
// flag. The write runs inside the callback passed to changeActive, and the screen reloads only
// when changeActive returns true.
void SubcontractorDetailScreen::toggleActive() {
    if (!m_detail)
        return;
    const bool makeActive = !m_detail->subcontractor.isActive;
    if (changeActive(this, m_detail->subcontractor.displayName(), makeActive, [this, makeActive] {
            setActive(m_context.database(), ActiveFlagOwner::Subcontractor, m_subcontractorId,
                      activeCompanyId(m_context.state), makeActive);
        }))
        reload();
}

// Reloads only when addNoteFromDialog returns true. The note is tied to the active company, if
// there is one.
void SubcontractorDetailScreen::addNote() {
    if (addNoteFromDialog(this, m_context, NoteOwner::Subcontractor, m_subcontractorId,
                          activeCompanyId(m_context.state)))
        reload();
}

} // namespace vexlow
