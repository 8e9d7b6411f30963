#pragma once

#include "core/employee_import/column_mapping.h"
#include "core/spreadsheet/sheet_table.h"

#include <QList>
#include <QWidget>

class QFormLayout;
class QLabel;

namespace vexlow {

class VxDropdown;

// The column choices of an import: for each column of the sheet, its header and first value beside a
// drop-down of the fields (or "Ignore"), then what a plain pay rate means, then the required fields no
// column fills. Every choice is a drop-down in tab order, so the mapping is made with the keyboard.
class ImportMappingPanel final : public QWidget {
    Q_OBJECT

public:
    explicit ImportMappingPanel(QWidget* parent = nullptr);

    void setSheet(const SheetTable& sheet, const ColumnMapping& mapping);
    const ColumnMapping& mapping() const { return m_mapping; }
    // The drop-down of one column, for tests.
    VxDropdown* fieldChoice(int column) const { return m_choices.value(column); }

signals:
    void mappingChanged();

private:
    void choose(int column, ImportField field);
    void refreshMissing();

    ColumnMapping m_mapping;
    QFormLayout* m_rows;
    QList<VxDropdown*> m_choices;
    VxDropdown* m_payMeaning;
    QLabel* m_missing;
};

} // namespace vexlow
