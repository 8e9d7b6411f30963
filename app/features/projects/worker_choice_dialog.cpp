/*
 * Builds a dialog with a single drop-down for choosing an employee. "Assign" is enabled only while
 * a choice is made, and on press the chosen id goes to the `Write` callback through
 * writeAndClose().
 */
#include "features/projects/worker_choice_dialog.h"

#include "features/projects/assignment_fields.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/vx_dropdown.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kWidth = 400;

} // namespace

WorkerChoiceDialog::WorkerChoiceDialog(const QList<AssignableWorker>& choices, Write write, QWidget* parent)
    : DialogFrame(QStringLiteral("Assign Employee to Project"), Look::Banded, parent),
      m_write(std::move(write)), m_chooser(new VxDropdown) {
    setObjectName(QStringLiteral("assign-employee-dialog"));
    setFixedWidth(kWidth);
    QList<VxDropdown::Item> items;
    for (const AssignableWorker& choice : choices)
        items.append({choice.id, choice.name});
    m_chooser->setItems(items);
    // Clears the selection so nobody is picked at first, which matches the disabled "Assign"
    // button.
    m_chooser->setSelectedValue({});
    m_chooser->setObjectName(QStringLiteral("employee-choice"));
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 12, 16, 4);
    layout->addWidget(m_chooser);
    layout->addWidget(errorLine());
    body()->addWidget(form);
    addButtons(QStringLiteral("Assign"));
    primaryButton()->setEnabled(false);
    connect(m_chooser, &VxDropdown::valueChosen, this,
            [this](const QVariant& value) { primaryButton()->setEnabled(value.isValid()); });
    connect(this, &DialogFrame::primaryRequested, this, [this] {
        const QVariant chosen = m_chooser->selectedValue();
        // The selection is checked again at press time; without a valid choice nothing is written.
        if (chosen.isValid())
            assignment_fields::writeAndClose(this, [this, chosen] { m_write(chosen.toLongLong()); });
    });
}

} // namespace vexlow
