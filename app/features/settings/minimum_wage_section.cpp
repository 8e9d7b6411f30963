/*
 * Builds the minimum wage section: a header, an "Add rates from…" button and a body that reload()
 * refills. reload() reads every rate set from the database, adds an amber note when the coming
 * April's rates are missing, then adds the table. addRates() opens the dialog with the stored sets
 * and a callback that writes the new set, and reloads once the dialog is accepted. A VexlowError
 * becomes a grey note in the body or a notice rather than escaping the widget.
 */
#include "features/settings/minimum_wage_section.h"

#include "core/errors.h"
#include "core/minimum_wage/minimum_wage_check.h"
#include "core/minimum_wage/minimum_wage_rate_store.h"
#include "features/settings/add_minimum_wage_rates_dialog.h"
#include "features/settings/minimum_wage_rates_table.h"
#include "features/settings/settings_form.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/section_header.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// A grey note recoloured amber; its own object name sets it apart from the other grey notes.
QLabel* unenteredNote(const QString& text) {
    QLabel* note = greyNote(text);
    note->setObjectName(QStringLiteral("minimum-wage-unentered"));
    note->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kAmber)));
    return note;
}

} // namespace

MinimumWageSection::MinimumWageSection(const AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("minimum-wage-section"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new SectionHeader(QStringLiteral("Minimum wage")));
    auto* add = new ToolbarButton(
        QStringLiteral("Add rates from…"), [this] { addRates(); }, icons::add());
    add->setObjectName(QStringLiteral("minimum-wage-add"));
    auto* toolbar = new VxToolbar({add});
    toolbar->addStretch();
    column->addWidget(toolbar);
    m_body = new QVBoxLayout;
    column->addLayout(m_body);
    reload();
}

// A file that cannot be read leaves the section with its message instead of the table.
void MinimumWageSection::reload() {
    // Deleting the previous content first leaves only one table in the body; on the first call
    // m_content is null and the delete does nothing.
    delete m_content;
    m_content = new QWidget;
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    // Today is read once, so the April note and the table's badges agree on the same day.
    const QDate today = QDate::currentDate();
    try {
        const MinimumWageRateTable rates = minimum_wage_rate_store::load(m_context.database());
        // No note is added when unenteredApril finds the coming April's rates already stored.
        if (const std::optional<QDate> april =
                minimum_wage::unenteredApril(rates, minimum_wage::comingApril(today)))
            layout->addWidget(
                unenteredNote(QStringLiteral("Rates from ") + minimum_wage::longDate(*april) +
                              QStringLiteral(" are not entered yet: add them once announced.")));
        layout->addWidget(new MinimumWageRatesTable(rates, today));
    } catch (const VexlowError& error) {
        qWarning() << "Minimum wage rates not loaded:" << error.message();
        layout->addWidget(
            greyNote(QStringLiteral("The minimum wage rates could not be read: ") + error.message()));
    }
    // The content is added even after an error, so after each reload the body holds exactly one
    // content widget.
    m_body->addWidget(m_content);
}

void MinimumWageSection::addRates() {
    try {
        // The sets are loaded before the dialog opens; a VexlowError from that load is reported as
        // "Error loading" and no dialog appears.
        AddMinimumWageRatesDialog dialog(
            minimum_wage_rate_store::load(m_context.database()),
            [this](const MinimumWageRates& rates) {
                minimum_wage_rate_store::add(m_context.database(), rates);
            },
            this);
        // Rejecting the dialog returns without a reload or a notice.
        if (dialog.exec() != QDialog::Accepted)
            return;
    } catch (const VexlowError& error) {
        NoticeBar::of(this)->show(QStringLiteral("Error loading: ") + error.message(),
                                  NoticeBar::kStandardMs);
        return;
    }
    // reload() runs outside the try block because it catches its own read errors.
    reload();
    NoticeBar::of(this)->show(QStringLiteral("Minimum wage rates added"), NoticeBar::kShortMs);
}

} // namespace vexlow
