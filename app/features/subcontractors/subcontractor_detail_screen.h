#pragma once

#include "features/subcontractors/subcontractor_detail_queries.h"
#include "shared/app_context.h"
#include "shared/controls/document_actions.h"

#include <QStringList>
#include <QWidget>
#include <optional>

namespace vexlow {

class TabbedDetailPage;

// One subcontractor as seen from the active company, as a full-window page: business details, the
// engagement and its rate history, insurance, projects, notes and documents, and the audit trail. It
// reloads after every change made on it; the selected tab survives reloads.
class SubcontractorDetailScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubcontractorDetailScreen)

public:
    enum Tab { BusinessDetails, Engagement, Insurance, Projects, NotesDocs, AuditLog };
    static const QStringList& tabTitles();

    SubcontractorDetailScreen(const AppContext& context, qint64 subcontractorId, QWidget* parent = nullptr);

    qint64 subcontractorId() const { return m_subcontractorId; }
    // What the last load found; none while loading or when there is no such subcontractor.
    const std::optional<subcontractor_detail::SubcontractorDetail>& detail() const { return m_detail; }
    int selectedTab() const;
    void selectTab(int index);
    void setFilePicker(DocumentActions::FilePicker picker) { m_documents.setFilePicker(std::move(picker)); }

    void reload();

signals:
    // "Edit" was pressed: the opener shows the wizard and calls reload() when it closes.
    void editRequested();

private:
    void showDetail();
    // Sets the subcontractor aside, or takes it back, after asking; then reloads.
    void toggleActive();
    void addNote();

    AppContext m_context;
    qint64 m_subcontractorId;
    std::optional<subcontractor_detail::SubcontractorDetail> m_detail;
    DocumentActions m_documents;
    TabbedDetailPage* m_page;
};

} // namespace vexlow
