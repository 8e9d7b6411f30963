#pragma once

#include "core/models/subcontractor.h"

#include <QWidget>

namespace vexlow {

// Tab "Insurance": each policy with its provider, cover, expiry and status, and the right-to-work check.
class SubcontractorInsuranceTab final : public QWidget {
    Q_OBJECT

public:
    explicit SubcontractorInsuranceTab(const Subcontractor& subcontractor,
                                       const QDateTime& now = QDateTime::currentDateTime(),
                                       QWidget* parent = nullptr);
};

} // namespace vexlow
