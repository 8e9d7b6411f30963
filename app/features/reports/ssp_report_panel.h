#pragma once

#include "core/reporting/ssp_period_report.h"
#include "shared/app_context.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

class QLabel;

namespace vexlow {

class LoadStatePages;

class VxDateField;

// "Sickness & SSP Costs" on the Reports page: for one company, the confirmed SSP paid and the unpaid
// estimates of each employee that fall on days of a chosen period (from the start of the tax year to now at
// first), as totals, a grouped bar chart and a table.
class SspReportPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SspReportPanel)

public:
    SspReportPanel(const AppContext& context, qint64 companyId, QWidget* parent = nullptr);

    qint64 companyId() const { return m_companyId; }
    void setCompanyId(qint64 companyId);
    QDateTime from() const { return m_from; }
    QDateTime to() const { return m_to; }
    // A chosen date sets that end of the period and loads again.
    void setFrom(const QDate& date);
    void setTo(const QDate& date);
    // Loads again once the loading state has been drawn.
    void reload();

    bool isLoading() const { return m_loading; }
    QString errorText() const { return m_error; }
    const QList<SspPeriodRow>& rows() const { return m_rows; }

private:
    struct Request {
        qint64 companyId;
        QDateTime from;
        QDateTime to;
    };

    void load(const Request& request);
    bool isCurrent(const Request& request) const;
    void present();
    QWidget* buildContent() const;

    AppContext m_context;
    qint64 m_companyId;
    QDateTime m_from;
    QDateTime m_to;
    QList<SspPeriodRow> m_rows;
    bool m_loading = true;
    QString m_error;
    VxDateField* m_fromField;
    VxDateField* m_toField;
    LoadStatePages* m_body;
};

} // namespace vexlow
