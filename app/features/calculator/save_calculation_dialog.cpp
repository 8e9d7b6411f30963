/*
 * Runs the modal Save Calculation dialog, with a required one-line label and a two-line notes box,
 * and returns their texts when accepted. The dialog lives on the stack, so its fields can still be
 * read after exec returns.
 */
#include "features/calculator/save_calculation_dialog.h"

#include "shared/controls/busy_button.h"
#include "shared/controls/dialog_frame.h"
#include "shared/controls/form_row.h"
#include "shared/controls/vx_text_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kDialogWidth = 440;
constexpr int kNotesLines = 2;
constexpr int kLabelWidth = 80;

} // namespace

std::optional<CalculationLabel> askCalculationLabel(QWidget* parent) {
    DialogFrame dialog(QStringLiteral("Save Calculation"), DialogFrame::Look::Banded, parent);
    dialog.setObjectName(QStringLiteral("save-calculation-dialog"));
    dialog.setFixedWidth(kDialogWidth);

    auto* label = new VxTextField(QString(), QStringLiteral("e.g. Site Manager £35k"));
    label->setObjectName(QStringLiteral("calculation-label"));
    auto* notes = new QPlainTextEdit;
    notes->setObjectName(QStringLiteral("calculation-notes"));
    // Tab moves focus on instead of typing a tab character into the notes.
    notes->setTabChangesFocus(true);
    // Sizes the box to exactly two text lines: for example, a line spacing of 16, a frame width of
    // 1 and a document margin of 4 give 32 + 2 + 8 = 42 pixels.
    notes->setFixedHeight(kNotesLines * notes->fontMetrics().lineSpacing() + 2 * notes->frameWidth() +
                          qRound(2 * notes->document()->documentMargin()));
    auto* form = new QVBoxLayout;
    form->setContentsMargins(16, 12, 16, 12);
    form->setSpacing(8);
    form->addWidget(new FormRow(QStringLiteral("Label"), label, true, kLabelWidth));
    form->addWidget(new FormRow(QStringLiteral("Notes"), notes, false, kLabelWidth));
    dialog.body()->setContentsMargins(0, 0, 0, 0);
    dialog.body()->addLayout(form);
    dialog.addButtons(QStringLiteral("Save"));
    dialog.primaryButton()->setObjectName(QStringLiteral("calculation-save"));

    const auto followLabel = [&dialog, label] {
        dialog.primaryButton()->setEnabled(!label->text().isEmpty());
    };
    QObject::connect(label, &VxTextField::edited, &dialog, followLabel);
    // Run once here, so Save starts disabled over the empty label.
    followLabel();
    // Checked again here, so a request to accept is ignored while the label is empty, however that
    // request arrives.
    QObject::connect(&dialog, &DialogFrame::primaryRequested, &dialog, [&dialog, label] {
        if (!label->text().isEmpty())
            dialog.accept();
    });
    // Focus starts in the label, so the user can type at once.
    label->lineEdit()->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return CalculationLabel{label->text(), notes->toPlainText()};
}

} // namespace vexlow
