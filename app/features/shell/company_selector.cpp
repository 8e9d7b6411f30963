/*
 * Shows the companies from AppState in a drop-down under a caption, or a "No companies" label
 * while the list is empty. refresh rebuilds the items with company ids as values and marks the
 * active one. A choice goes back to AppState::selectCompany after a lookup by id.
 */
#include "features/shell/company_selector.h"

#include "core/models/company.h"
#include "core/state/app_state.h"
#include "shared/controls/plain_text.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/theme/app_theme.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vexlow {

CompanySelector::CompanySelector(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_empty(plainLabel(QStringLiteral("No companies"), this)),
      m_caption(plainLabel(QStringLiteral("COMPANY"), this)), m_dropdown(new VxDropdown({}, {}, this)) {
    m_empty->setFont(AppTheme::uiFont(10));
    m_empty->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kHintGrey)));
    QFont caption = AppTheme::uiFont(9);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    m_caption->setFont(caption);
    m_caption->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kSecondaryText)));
    m_dropdown->setObjectName(QStringLiteral("company-selector"));
    m_dropdown->setFont(AppTheme::uiFont(11, true));
    m_dropdown->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_dropdown->setMinimumContentsLength(10);
    m_dropdown->setAccessibleName(QStringLiteral("Company"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(3);
    layout->addWidget(m_empty);
    layout->addWidget(m_caption);
    layout->addWidget(m_dropdown);

    // The chosen value is compared with each company's id, and only a matching company is
    // selected, so an unmatched value changes nothing.
    connect(m_dropdown, &VxDropdown::valueChosen, this, [this](const QVariant& id) {
        for (const Company& company : m_state.companies())
            if (company.id == id.toLongLong()) {
                m_state.selectCompany(company);
                return;
            }
    });
    refresh();
}

void CompanySelector::refresh() {
    const bool hasCompanies = !m_state.companies().isEmpty();
    m_empty->setVisible(!hasCompanies);
    m_caption->setVisible(hasCompanies);
    m_dropdown->setVisible(hasCompanies);

    QList<VxDropdown::Item> items;
    for (const Company& company : m_state.companies())
        items.append({QVariant::fromValue(company.id.value_or(0)), company.displayName()});
    // Blocks the dropdown's signals during the rebuild, so setItems and setSelectedValue cannot
    // emit valueChosen and call selectCompany from inside refresh.
    const QSignalBlocker blocker(m_dropdown);
    m_dropdown->setItems(items);
    // With no active company, the selection is left as setItems leaves it.
    if (m_state.activeCompany())
        m_dropdown->setSelectedValue(QVariant::fromValue(m_state.activeCompany()->id.value_or(0)));
}

} // namespace vexlow
