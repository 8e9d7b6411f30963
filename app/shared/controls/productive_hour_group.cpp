/*
 * Builds the "Per productive hour" group from productiveRateLines(): one read-only form row per
 * line. When the rate has a refusal, its text follows in amber. Everything sits inside a
 * FieldGroup that fills the widget with no margins.
 */
#include "shared/controls/productive_hour_group.h"

#include "shared/controls/field_group.h"
#include "shared/controls/form_row.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// One label width is passed to every FormRow so the value column lines up across rows.
constexpr int kLabelWidth = 330;

QWidget* lineRow(const ProductiveRateLine& line) {
    QLabel* value = plainLabel(line.value);
    // The label is named from the line's key; for example, a key "x" gives "productive-x".
    value->setObjectName(QStringLiteral("productive-") + line.key);
    // The text can be selected by mouse so a figure can be copied, but not edited or selected by
    // keyboard.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setFont(AppTheme::monospaceFont(12));
    return new FormRow(line.label, value, false, kLabelWidth);
}

} // namespace

ProductiveHourGroup::ProductiveHourGroup(const ProductiveRate& rate, const ProductiveRateBasis& basis,
                                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("productive-hour-group"));
    QList<QWidget*> rows;
    for (const ProductiveRateLine& line : productiveRateLines(rate, basis))
        rows.append(lineRow(line));
    // An empty refusal adds no label, so the group shows only the lines.
    if (!rate.refusal.isEmpty()) {
        QLabel* refusal = plainLabel(rate.refusal);
        refusal->setObjectName(QStringLiteral("productive-refusal"));
        refusal->setWordWrap(true);
        refusal->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kAmber)));
        rows.append(refusal);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new FieldGroup(QStringLiteral("Per productive hour"), rows));
}

} // namespace vexlow
