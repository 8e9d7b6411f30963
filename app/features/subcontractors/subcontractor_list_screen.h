#pragma once

#include "shared/app_context.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vexlow {

class SubcontractorListFilter;
class SubcontractorListModel;
class SubcontractorListView;
class VxTextField;

// The "Subcontractors" page: the active company's engaged subcontractors with trade, rate, worst
// insurance status and VAT registration; the search and the status (active at first) apply at once. Adding
// and opening are requests: whoever shows the page opens the wizard or the detail page and calls reload()
// when it closes.
class SubcontractorListScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubcontractorListScreen)

public:
    explicit SubcontractorListScreen(const AppContext& context, QWidget* parent = nullptr);

    // Reads the rows again; runs by itself once the page is first shown.
    void reload();

    VxTextField* searchField() const { return m_search; }
    QPushButton* addButton() const { return m_add; }
    // The rows the search and the status leave, as shown.
    int shownCount() const;

signals:
    void addSubcontractorRequested();
    void subcontractorOpened(qint64 subcontractorId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildToolbar();
    QWidget* statusChoice();
    void refreshBody();
    // The rows are dropped and the list says why in their place, with "Retry".
    void showLoadError(const QString& reason);

    AppContext m_context;
    SubcontractorListModel* m_model;
    SubcontractorListFilter* m_filter;
    SubcontractorListView* m_view;
    QPushButton* m_add = nullptr;
    VxTextField* m_search = nullptr;
    QLabel* m_count = nullptr;
    bool m_loadScheduled = false;
    bool m_loadFailed = false;
};

} // namespace vexlow
