#pragma once

#include "features/subcontractors/subcontractor_draft.h"

#include <QList>
#include <QWidget>
#include <utility>

class QVBoxLayout;

namespace vexlow {

// The label/value rows the review lists for `draft`.
QList<std::pair<QString, QString>> subcontractorReviewRows(const SubcontractorDraft& draft);

// Step "Review": the draft read back, rebuilt each time the step is shown.
class AddSubcontractorStepReview final : public QWidget {
    Q_OBJECT

public:
    explicit AddSubcontractorStepReview(const SubcontractorDraft& draft, QWidget* parent = nullptr);

    void refresh();

private:
    const SubcontractorDraft& m_draft;
    QVBoxLayout* m_group;
};

} // namespace vexlow
