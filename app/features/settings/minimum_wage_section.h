#pragma once

#include "shared/app_context.h"

#include <QWidget>

class QVBoxLayout;

namespace vexlow {

// The "Minimum wage" section of the Statutory Rates tab: every set of minimum hourly rates, a note when the
// coming April's are not entered yet, and "Add rates from…" for the next announced change. Sets are only
// added, never edited; each addition writes an audit row.
class MinimumWageSection final : public QWidget {
    Q_OBJECT

public:
    explicit MinimumWageSection(const AppContext& context, QWidget* parent = nullptr);

    // Asks for the next set of rates and, once stored, shows it.
    void addRates();

private:
    void reload();

    AppContext m_context;
    QVBoxLayout* m_body;
    QWidget* m_content = nullptr;
};

} // namespace vexlow
