#pragma once

#include "core/models/sickness_record.h"
#include "shared/app_context.h"

#include <QWidget>
#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

namespace vexlow {

class SicknessListModel;
class SspGuidance;

// The employee's sickness absences at the active company with their totals and the SSP guidance;
// adds, edits and deletes records. Follows the active company of the application state.
class SicknessTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SicknessTab)

public:
    SicknessTab(const AppContext& context, qint64 employeeId, QWidget* parent = nullptr);

    // Reads the records again.
    void reload();

signals:
    // A record was saved or deleted: confirmed SSP changes the employee's cost figures.
    void recordsChanged();

private:
    enum Page { NoCompanyPage, ErrorPage, LoadingPage, ListPage };

    QWidget* buildListPage();
    void followActiveCompany();
    void showState();
    void openDialog(const std::optional<SicknessRecord>& stored);
    void deleteRecord(const SicknessRecord& record);
    void deleteCurrent();

    AppContext m_context;
    qint64 m_employeeId;
    std::optional<qint64> m_companyId;
    bool m_loaded = false;
    QString m_error;
    SicknessListModel* m_model;
    QStackedWidget* m_pages;
    QPushButton* m_retry = nullptr;
    QLabel* m_totals = nullptr;
    SspGuidance* m_guidance = nullptr;
    QWidget* m_noRecords = nullptr;
    QListView* m_list = nullptr;
};

} // namespace vexlow
