#pragma once

#include "core/models/subcontractor.h"

#include <QWidget>

namespace vexlow {

class AppState;

// Tab "Business Details": the business, its contacts and its address, each row only when it has a value.
class SubcontractorBusinessTab final : public QWidget {
    Q_OBJECT

public:
    SubcontractorBusinessTab(const Subcontractor& subcontractor, AppState& state, QWidget* parent = nullptr);
};

} // namespace vexlow
