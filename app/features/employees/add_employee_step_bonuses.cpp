/*
 * Edits the draft's list of bonus lines through one BonusEntryRow per line. Adding or removing a
 * line changes the draft first and then rebuilds every row from it, so each row's captured index
 * always matches its position. An edit inside a row writes straight back to its slot without a
 * rebuild. Each change is reported through the binder's notifyChanged.
 */
#include "features/employees/add_employee_step_bonuses.h"

#include "features/employees/add_employee_fields.h"
#include "shared/controls/bonus_entry_row.h"
#include "shared/controls/field_group.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {

AddEmployeeStepBonuses::AddEmployeeStepBonuses(EmployeeBinder& binder, QWidget* parent)
    : QWidget(parent), m_binder(binder), m_rows(new QVBoxLayout),
      m_empty(plainLabel(QStringLiteral("No bonus structure — add lines above if applicable"))) {
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(6);
    auto* add = new QPushButton(QStringLiteral("Add bonus line"));
    add->setIcon(QIcon(icons::tinted(icons::add(), add->iconSize().width(), QColor(AppTheme::kBrandBlue))));
    add->setObjectName(QStringLiteral("bonus-add"));
    add->setAutoDefault(false);
    AppTheme::setButtonKind(add, AppTheme::ButtonKind::Text);
    connect(add, &QPushButton::clicked, this, &AddEmployeeStepBonuses::addLine);
    m_empty->setObjectName(QStringLiteral("bonus-empty"));
    m_empty->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kHintGrey)));

    auto* lines = new QWidget;
    auto* linesLayout = new QVBoxLayout(lines);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    linesLayout->setSpacing(6);
    linesLayout->addLayout(m_rows);
    linesLayout->addWidget(add, 0, Qt::AlignLeft);
    linesLayout->addWidget(m_empty);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(new FieldGroup(QStringLiteral("Bonus Structure"), {lines}));
    layout->addStretch();
    // Builds rows for whatever lines the draft already holds when the step is created.
    rebuildRows();
}

void AddEmployeeStepBonuses::addLine() {
    m_binder.draft().bonuses.append(BonusEntry{});
    rebuildRows();
    m_binder.notifyChanged();
}

void AddEmployeeStepBonuses::removeLine(int index) {
    // Removing index 1 of three lines shifts the last line to index 1, and the rebuild gives its
    // new row that index.
    m_binder.draft().bonuses.removeAt(index);
    rebuildRows();
    m_binder.notifyChanged();
}

void AddEmployeeStepBonuses::rebuildRows() {
    // A row may be the sender of the removal, so old rows leave at once but are deleted later.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        QWidget* row = item->widget();
        delete item;
        // Hiding and unparenting take the row off screen at once; deleteLater waits until its
        // signal handler has returned.
        row->hide();
        row->setParent(nullptr);
        row->deleteLater();
    }
    const QList<BonusEntry>& lines = m_binder.draft().bonuses;
    for (int index = 0; index < lines.size(); ++index) {
        auto* row = new BonusEntryRow(lines[index]);
        connect(row, &BonusEntryRow::changed, this, [this, index](const BonusEntry& entry) {
            // Writing in place without rebuilding keeps the row, and whatever is being typed in
            // it, on screen.
            m_binder.draft().bonuses[index] = entry;
            m_binder.notifyChanged();
        });
        connect(row, &BonusEntryRow::removeRequested, this, [this, index] { removeLine(index); });
        m_rows->addWidget(row);
    }
    // The hint shows only while there are no lines.
    m_empty->setVisible(lines.isEmpty());
}

} // namespace vexlow
