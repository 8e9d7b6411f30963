/*
 * Keeps the column-to-field mapping of an import and shows it as one drop-down per sheet column.
 * setSheet copies the given mapping and rebuilds the rows. Every column choice goes through
 * choose, which writes into the held mapping, refreshes the warning text and emits mappingChanged.
 * The pay-meaning drop-down writes payMeaning and emits the same signal. refreshMissing reports
 * required fields no column fills and any field chosen twice, and it decides whether the
 * pay-meaning choice is enabled.
 */
#include "features/employees/import_mapping_panel.h"

#include "core/models/stored_codes.h"
#include "shared/controls/vx_dropdown.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kSampleLength = 24;

// Every column's drop-down gets this list: "Ignore" first, then each field with its label, all
// keyed by the field's int, which choose casts back to ImportField.
QList<VxDropdown::Item> fieldItems() {
    QList<VxDropdown::Item> items{
        {QVariant::fromValue(static_cast<int>(ImportField::Ignore)), QStringLiteral("Ignore")}};
    for (ImportField field : import_fields::all())
        items.append({static_cast<int>(field), import_fields::label(field)});
    return items;
}

// A blank header becomes "(no header)". A blank sample leaves the name alone. A sample longer than
// kSampleLength is cut, so a 30-character value shows its first 24 characters then "…".
QString columnLabel(const QString& header, const QString& sample) {
    const QString name = header.trimmed().isEmpty() ? QStringLiteral("(no header)") : header.trimmed();
    if (sample.trimmed().isEmpty())
        return name;
    const QString shown = sample.size() > kSampleLength ? sample.left(kSampleLength) + QChar(0x2026) : sample;
    return name + QStringLiteral("  (e.g. ") + shown + QLatin1Char(')');
}

} // namespace

ImportMappingPanel::ImportMappingPanel(QWidget* parent)
    : QWidget(parent), m_rows(new QFormLayout),
      m_payMeaning(
          new VxDropdown({{QString(codes::kPayHourly), QStringLiteral("an hourly rate")},
                          {QString(codes::kPaySalary), QStringLiteral("a salary for the pay period")},
                          {QString(codes::kPayDayRate), QStringLiteral("a day rate")}},
                         QString(codes::kPayHourly))),
      m_missing(new QLabel) {
    setObjectName(QStringLiteral("import-mapping"));
    m_payMeaning->setObjectName(QStringLiteral("import-pay-meaning"));
    m_payMeaning->setAccessibleName(QStringLiteral("A pay rate without a pay type is"));
    m_missing->setObjectName(QStringLiteral("import-missing-fields"));
    m_missing->setWordWrap(true);
    m_missing->setStyleSheet(QStringLiteral("color: #CC0000;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_rows);
    auto* meaning = new QFormLayout;
    meaning->addRow(QStringLiteral("A pay rate without a pay type is"), m_payMeaning);
    layout->addLayout(meaning);
    layout->addWidget(m_missing);
    layout->addStretch(1);
    connect(m_payMeaning, &VxDropdown::valueChosen, this, [this](const QVariant& value) {
        m_mapping.payMeaning = value.toString();
        emit mappingChanged();
    });
}

void ImportMappingPanel::setSheet(const SheetTable& sheet, const ColumnMapping& mapping) {
    m_mapping = mapping;
    // Rows are removed from the top until none remain, and m_choices is cleared with them, so each
    // index in m_choices stays equal to its column number. A column the mapping does not list
    // starts on Ignore, and the sample is empty when the sheet has no rows.
    while (m_rows->rowCount() > 0)
        m_rows->removeRow(0);
    m_choices.clear();
    const QList<VxDropdown::Item> items = fieldItems();
    for (int column = 0; column < sheet.header.size(); ++column) {
        const ImportField field = mapping.columns.value(column, ImportField::Ignore);
        auto* choice = new VxDropdown(items, static_cast<int>(field));
        choice->setObjectName(QStringLiteral("import-field-%1").arg(column));
        const QString label =
            columnLabel(sheet.header.at(column),
                        sheet.rows.isEmpty() ? QString() : sheet.rows.first().cells.value(column));
        choice->setAccessibleName(QStringLiteral("Field for column ") + sheet.header.at(column));
        connect(choice, &VxDropdown::valueChosen, this, [this, column](const QVariant& value) {
            choose(column, static_cast<ImportField>(value.toInt()));
        });
        m_rows->addRow(label, choice);
        m_choices.append(choice);
    }
    m_payMeaning->setSelectedValue(mapping.payMeaning);
    refreshMissing();
}

// Columns past the held mapping's size are ignored. The warnings are refreshed before the signal,
// so listeners read an up-to-date panel.
void ImportMappingPanel::choose(int column, ImportField field) {
    if (column >= m_mapping.columns.size())
        return;
    m_mapping.columns[column] = field;
    refreshMissing();
    emit mappingChanged();
}

void ImportMappingPanel::refreshMissing() {
    const QStringList missing = m_mapping.missingRequired();
    const QString twice = m_mapping.duplicatedField();
    QStringList lines;
    if (!missing.isEmpty())
        lines.append(QStringLiteral("Not mapped yet: ") + missing.join(QStringLiteral(", ")) +
                     QLatin1Char('.'));
    if (!twice.isEmpty())
        lines.append(QStringLiteral("More than one column is chosen for %1.").arg(twice));
    m_missing->setText(lines.join(QLatin1Char('\n')));
    m_missing->setVisible(!lines.isEmpty());
    // A mapped pay type leaves nothing for the meaning to decide, and with no pay rate there is
    // nothing to interpret. The choice is therefore enabled only for a rate without a type.
    m_payMeaning->setEnabled(m_mapping.maps(ImportField::PayRate) && !m_mapping.maps(ImportField::PayType));
}

} // namespace vexlow
