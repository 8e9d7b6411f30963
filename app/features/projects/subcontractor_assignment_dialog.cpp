/*
 * Builds a dialog that assigns a subcontractor to a project or edits an existing assignment. Both
 * public constructors go through a private one that creates the fields, then fill the fields, lay
 * out the form with build() and add the buttons. The primary button runs save(), which collects
 * the fields into terms(), checks them with problemWith(), and hands them to the `Write` callback
 * through writeAndClose(); a validation problem is shown on the dialog, which stays open.
 */
#include "features/projects/subcontractor_assignment_dialog.h"

#include "features/projects/assignment_fields.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/form_row.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kWidth = 480;

// An empty date-time stays empty instead of becoming a null date.
std::optional<QDate> dateOf(const std::optional<QDateTime>& dateTime) {
    return dateTime ? std::optional<QDate>(dateTime->date()) : std::nullopt;
}

VxCurrencyField* amountField(const char* name, const std::optional<double>& amount) {
    auto* field = new VxCurrencyField;
    field->setObjectName(QLatin1String(name));
    // Puts the amount into the field as stored text, the form that numberIn() reads back later.
    field->setStoredText(assignment_fields::numberText(amount));
    return field;
}

} // namespace

using namespace assignment_fields;

// Only creates the fields; the layout and the buttons come from the public constructors, which
// fill the fields first.
SubcontractorAssignmentDialog::SubcontractorAssignmentDialog(const QString& title,
                                                             std::optional<qint64> subcontractorId,
                                                             Write write, QWidget* parent)
    : DialogFrame(title, Look::Banded, parent), m_subcontractorId(subcontractorId), m_write(std::move(write)),
      m_scope(new VxTextField), m_agreed(amountField("agreed-amount", std::nullopt)),
      m_actual(amountField("actual-cost", std::nullopt)), m_from(dateField("assigned-from", {}, false)),
      m_to(dateField("assigned-to", {}, true)) {
    setObjectName(QStringLiteral("subcontractor-assignment-dialog"));
    setFixedWidth(kWidth);
    m_scope->setObjectName(QStringLiteral("scope-of-work"));
}

SubcontractorAssignmentDialog::SubcontractorAssignmentDialog(const QList<AssignableWorker>& choices,
                                                             Write write, QWidget* parent)
    : SubcontractorAssignmentDialog(QStringLiteral("Assign Subcontractor to Project"), std::nullopt,
                                    std::move(write), parent) {
    QList<VxDropdown::Item> items;
    for (const AssignableWorker& choice : choices)
        items.append({choice.id, choice.name});
    m_chooser = new VxDropdown(items);
    m_chooser->setObjectName(QStringLiteral("subcontractor-choice"));
    // Only new assignments default "From" to today; edited ones keep their stored date.
    m_from->setDate(QDate::currentDate());
    build(m_chooser);
    addButtons(QStringLiteral("Assign"));
    // "Assign" stays disabled until a subcontractor is chosen, because save() does nothing without
    // an id.
    primaryButton()->setEnabled(false);
    connect(m_chooser, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        // Clearing the choice clears the id and disables "Assign" again.
        m_subcontractorId = value.isValid() ? std::optional<qint64>(value.toLongLong()) : std::nullopt;
        primaryButton()->setEnabled(m_subcontractorId.has_value());
    });
}

SubcontractorAssignmentDialog::SubcontractorAssignmentDialog(const ProjectSubcontractorLabour& assignment,
                                                             Write write, QWidget* parent)
    : SubcontractorAssignmentDialog(QStringLiteral("Edit Assignment: ") + assignment.name,
                                    assignment.subcontractorId, std::move(write), parent) {
    m_scope->setText(assignment.scopeOfWork.value_or(QString()));
    m_agreed->setStoredText(numberText(assignment.agreedAmount));
    m_actual->setStoredText(numberText(assignment.actualCost));
    m_from->setDate(dateOf(assignment.assignedFrom));
    m_to->setDate(dateOf(assignment.assignedTo));
    // An edit has no chooser: the subcontractor comes from the assignment and cannot be changed.
    build(nullptr);
    addButtons(QStringLiteral("Save"));
}

void SubcontractorAssignmentDialog::build(VxDropdown* chooser) {
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(16, 12, 16, 4);
    layout->setSpacing(8);
    if (chooser)
        layout->addWidget(new FormRow(QStringLiteral("Subcontractor"), chooser, true));
    // The rows appear in this order below the optional chooser; "Subcontractor" and "From" are the
    // rows built with a third argument of true.
    for (QWidget* row : QList<QWidget*>{new FormRow(QStringLiteral("Scope of work"), m_scope),
                                        new FormRow(QStringLiteral("Agreed amount (£)"), m_agreed),
                                        new FormRow(QStringLiteral("Actual cost (£)"), m_actual),
                                        new FormRow(QStringLiteral("From"), m_from, true),
                                        new FormRow(QStringLiteral("To"), m_to)})
        layout->addWidget(row);
    // The error line sits under the fields, where showError() puts validation problems.
    layout->addWidget(errorLine());
    body()->addWidget(form);
    connect(this, &DialogFrame::primaryRequested, this, &SubcontractorAssignmentDialog::save);
}

// Blank or whitespace-only scope becomes no scope; an empty agreed amount stays empty, an empty
// actual cost becomes 0, an empty "From" becomes a null date, and "To" stays optional.
SubcontractorAssignmentTerms SubcontractorAssignmentDialog::terms() const {
    SubcontractorAssignmentTerms terms;
    const QString scope = m_scope->text().trimmed();
    terms.scopeOfWork = scope.isEmpty() ? std::nullopt : std::optional<QString>(scope);
    terms.agreedAmount = numberIn(m_agreed);
    terms.actualCost = numberIn(m_actual).value_or(0);
    terms.from = m_from->date().value_or(QDate());
    terms.to = m_to->date();
    return terms;
}

void SubcontractorAssignmentDialog::save() {
    // No subcontractor chosen: nothing is written and the dialog stays.
    if (!m_subcontractorId)
        return;
    const SubcontractorAssignmentTerms chosen = terms();
    // A problem found by the check is shown and the dialog stays open with everything typed.
    if (const std::optional<QString> problem = project_assignment_queries::problemWith(chosen)) {
        showError(*problem);
        return;
    }
    // The terms are copied into the callback so the write uses the values that were checked.
    writeAndClose(this, [this, chosen] { m_write(*m_subcontractorId, chosen); });
}

} // namespace vexlow
