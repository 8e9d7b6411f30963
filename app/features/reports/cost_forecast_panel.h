#pragma once

#include "core/forecast/cost_forecast.h"
#include "shared/app_context.h"
#include "shared/controls/pdf_save_dialog.h"

#include <QHash>
#include <QWidget>
#include <optional>

class QLabel;
class QStackedWidget;
class QTableView;

namespace vexlow {

class CostForecastSummary;
class CostForecastTableModel;
class VxCheckbox;
class VxDateField;
class VxTextField;

// "Cost Forecast" on the Reports page: the user picks the date (the next 6 April at first), a pay rise for
// everyone, each employee's own rise in the table, and whether pay is raised to the minimum wage; every
// employee's annual true cost today and on the date, with the causes of the difference, is worked out again
// at once, totalled with a waterfall of the causes, and can be saved as a PDF. The company's data is read
// once, when the panel opens.
class CostForecastPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CostForecastPanel)

public:
    CostForecastPanel(const AppContext& context, qint64 companyId, PdfSaveChooser chooser,
                      QWidget* parent = nullptr);

    qint64 companyId() const { return m_companyId; }
    const std::optional<CostForecast>& forecast() const { return m_forecast; }
    QTableView* table() const { return m_table; }
    CostForecastSummary* summary() const { return m_summary; }
    // Works the forecast out again from what the form and the table hold.
    void recompute();
    // Asks where to save the forecast and writes it as a PDF.
    void savePdf();

private:
    QWidget* buildToolbar();
    QWidget* buildForm();
    QWidget* buildResults();
    void load();
    std::optional<ForecastScenario> scenario();
    void showMessage(const QString& message);
    void setEmployeeRaise(qint64 employeeId, std::optional<double> raisePct);

    AppContext m_context;
    qint64 m_companyId;
    PdfSaveChooser m_chooser;
    std::optional<ForecastBasis> m_basis;
    QString m_loadError;
    QHash<qint64, double> m_employeeRaises;
    VxDateField* m_on;
    VxTextField* m_raise;
    VxCheckbox* m_minimumWage;
    QLabel* m_rates;
    QLabel* m_minimumWageNote;
    QStackedWidget* m_body;
    QLabel* m_message;
    CostForecastSummary* m_summary;
    CostForecastTableModel* m_model;
    QTableView* m_table;
    QWidget* m_save = nullptr;
    std::optional<CostForecast> m_forecast;
};

} // namespace vexlow
