#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class QVBoxLayout;

namespace vexlow {

// One titled group of a wizard's review: label/value rows.
struct ReviewSection {
    QString title;
    QList<std::pair<QString, QString>> rows;
};

// A wizard's last step: what was entered, read back as titled groups of label/value rows (the values
// named "review-value" and selectable), rebuilt on each refresh.
class WizardReview final : public QWidget {
    Q_OBJECT

public:
    using Sections = std::function<QList<ReviewSection>()>;

    explicit WizardReview(Sections sections, QWidget* parent = nullptr);

    // Reads the sections again; call it each time the step is shown.
    void refresh();

private:
    Sections m_sections;
    QVBoxLayout* m_groups;
};

} // namespace vexlow
