/*
 * Builds the About tab once, in the constructor, as a scrolling column of field groups. The
 * demo-data group appears only if demo data was found in the database at that moment. The tab has
 * two actions. The update check disables its button and shows a busy bar where the icon was until
 * the platform calls back. Demo removal asks for confirmation, deletes on a worker thread, then
 * reloads the companies in the app state and hides the group. Both callbacks hold a QPointer and
 * touch widgets only while the tab still exists. The member pointers they use are set by
 * updatesGroup and demoDataGroup during construction.
 */
#include "features/settings/about_tab.h"

#include "core/build_config.h"
#include "core/demo_data/demo_data_service.h"
#include "core/state/app_state.h"
#include "features/settings/settings_column.h"
#include "features/settings/settings_form.h"
#include "platform/platform_services.h"
#include "shared/controls/background_task.h"
#include "shared/controls/confirm_delete_dialog.h"
#include "shared/controls/field_group.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QSysInfo>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Pixel size of the logo, used both for the pixmap and for the fixed size of its label.
constexpr int kLogoSize = 72;

// Build settings are narrow strings, read here as UTF-8.
QString fromBuild(const char* setting) {
    return QString::fromUtf8(setting);
}

QWidget* textRow(const QString& label, const QString& key, const QString& text) {
    return settingsRow(label, valueLabel(key, text));
}

// A range of 0 to 0 makes Qt draw an indefinite busy bar with no percentage. It starts hidden, and
// each action shows its own bar.
QProgressBar* busyIndicator(const QString& name, const QSize& size) {
    auto* bar = new QProgressBar;
    bar->setObjectName(name);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(size);
    bar->hide();
    return bar;
}

// Holds `controls` side by side at the left of a form row.
QWidget* inlineControls(const QList<QWidget*>& controls) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (QWidget* control : controls)
        row->addWidget(control);
    // The stretch keeps the controls at their natural width, pushed to the left, instead of
    // spreading across the row.
    row->addStretch(1);
    return holder;
}

bool demoDataPresent(SqliteConnection& connection) {
    // If the check fails, it is logged and treated as "no demo data", so the tab still builds,
    // only without the removal group.
    try {
        return DemoDataService::hasAnyDemoData(connection);
    } catch (const std::exception& error) {
        qWarning() << "Checking for demo data failed:" << error.what();
        return false;
    }
}

QWidget* shortcutsGroup() {
    QList<QWidget*> rows;
    // One row per shortcut entry: the keys as the label and the action as the value.
    for (const keyboard_shortcuts::Entry& entry : keyboard_shortcuts::entries())
        rows.append(textRow(entry.keys, QStringLiteral("shortcut"), entry.action));
    return new FieldGroup(QStringLiteral("Keyboard shortcuts"), rows);
}

} // namespace

AboutTab::AboutTab(const AppContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    // The list order is the order on screen. updatesGroup() runs here, so m_checkUpdates and
    // m_checkProgress are set before any click can reach them.
    QList<QWidget*> sections{
        heading(),
        new FieldGroup(
            QStringLiteral("Version Information"),
            {textRow(QStringLiteral("Version"), QStringLiteral("version"),
                     QLatin1Char('v') + fromBuild(build::kVersion)),
             textRow(QStringLiteral("Platform"), QStringLiteral("platform"), QSysInfo::prettyProductName())}),
        new FieldGroup(
            QStringLiteral("Developer"),
            {textRow(QStringLiteral("Company"), QStringLiteral("company"), QStringLiteral("Orvane")),
             textRow(QStringLiteral("Description"), QStringLiteral("description"),
                     QStringLiteral("UK Labour Cost Management Tool"))}),
        updatesGroup(),
        new FieldGroup(QStringLiteral("Support"),
                       {textRow(QStringLiteral("Email"), QStringLiteral("support-email"),
                                fromBuild(build::kSupportEmail))}),
        new FieldGroup(QStringLiteral("Legal"),
                       {textRow(QStringLiteral("Licence"), QStringLiteral("licence"),
                                QStringLiteral("Proprietary software. © Orvane. All rights reserved.")),
                        textRow(QStringLiteral("Data"), QStringLiteral("data"),
                                QStringLiteral("All data stored locally on this device only"))}),
        shortcutsGroup(),
    };
    // Added last and only when present. Otherwise m_removeDemo, m_removeProgress and m_demoGroup
    // stay null, and removeDemoData has no button to be connected to.
    if (demoDataPresent(m_context.database()))
        sections.append(demoDataGroup());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollingGroupColumn(sections));
}

QWidget* AboutTab::heading() const {
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("about-logo"));
    logo->setPixmap(icons::logo(kLogoSize));
    logo->setFixedSize(kLogoSize, kLogoSize);
    logo->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel(QStringLiteral("Vexlow"));
    name->setObjectName(QStringLiteral("about-name"));
    AppTheme::setTextStyle(name, AppTheme::TextStyle::DisplayLarge);
    auto* maker = new QLabel(QStringLiteral("by Orvane"));
    maker->setObjectName(QStringLiteral("about-maker"));
    AppTheme::setTextStyle(maker, AppTheme::TextStyle::Body);

    // Logo, name and maker are each centred in one column.
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(4);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addWidget(name, 0, Qt::AlignHCenter);
    column->addWidget(maker, 0, Qt::AlignHCenter);
    return block;
}

QWidget* AboutTab::updatesGroup() {
    m_checkUpdates = new ToolbarButton(
        QStringLiteral("Check for Updates"), [this] { checkForUpdates(); },
        style()->standardIcon(QStyle::SP_BrowserReload));
    m_checkUpdates->setObjectName(QStringLiteral("about-check-updates"));
    m_checkProgress = busyIndicator(QStringLiteral("about-update-progress"),
                                    QSize(ToolbarButton::kIconSize, ToolbarButton::kIconSize));
    // The bar is not in any layout: as a child of the button it floats over it, and setChecking
    // moves it onto the icon's place.
    m_checkProgress->setParent(m_checkUpdates);

    QLabel* feed = greyNote(fromBuild(build::kUpdateFeedUrl), false);
    feed->setObjectName(QStringLiteral("about-update-feed"));
    // Selectable, so the feed address can be copied, but not a link.
    feed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return new FieldGroup(QStringLiteral("Updates"),
                          {settingsRow(QStringLiteral("Check for updates"), inlineControls({m_checkUpdates})),
                           settingsRow(QStringLiteral("Update feed"), feed)});
}

QWidget* AboutTab::demoDataGroup() {
    m_removeDemo = new QPushButton(QStringLiteral("Remove Demo Data"));
    m_removeDemo->setObjectName(QStringLiteral("about-remove-demo"));
    // The Danger style marks a permanent delete.
    AppTheme::setButtonKind(m_removeDemo, AppTheme::ButtonKind::Danger);
    connect(m_removeDemo, &QPushButton::clicked, this, &AboutTab::removeDemoData);
    m_removeProgress = busyIndicator(QStringLiteral("about-remove-progress"), QSize(60, 10));

    QLabel* note =
        greyNote(QStringLiteral("Deletes all demo companies, employees, projects and subcontractors."));
    m_demoGroup = new FieldGroup(
        QStringLiteral("Demo Data"),
        {settingsRow(QStringLiteral("Demo data is active"), inlineControls({m_removeDemo, m_removeProgress})),
         note});
    // Kept in m_demoGroup, so a successful removal can hide the whole group.
    m_demoGroup->setObjectName(QStringLiteral("about-demo-data"));
    return m_demoGroup;
}

void AboutTab::checkForUpdates() {
    setChecking(true);
    QPointer<AboutTab> self(this);
    // The result is not read here. Every outcome, success or failure, only ends the busy state.
    m_context.platform.checkForUpdates([self](const PlatformResult&) {
        // The outcome is the client's to show; the tab only waits for it, if it is still there.
        if (self)
            self->setChecking(false);
    });
}

void AboutTab::setChecking(bool checking) {
    m_checkUpdates->setEnabled(!checking);
    if (checking) {
        // The indicator takes the icon's place: the button keeps its size and its text stays put.
        m_checkUpdates->setFixedSize(m_checkUpdates->size());
        // This is the width of the button's centred content: icon, a 4-pixel gap, then the text.
        // With a 180-pixel button and a labelWidth of 140, the bar goes to x = 20, which is where
        // the icon starts. It is centred vertically as well.
        const int labelWidth = ToolbarButton::kIconSize + 4 +
                               m_checkUpdates->fontMetrics().horizontalAdvance(m_checkUpdates->text());
        m_checkProgress->move((m_checkUpdates->width() - labelWidth) / 2,
                              (m_checkUpdates->height() - m_checkProgress->height()) / 2);
        // A transparent icon of the same size keeps the icon's space, so the text does not slide
        // left while the bar covers that space.
        QPixmap blank(ToolbarButton::kIconSize, ToolbarButton::kIconSize);
        blank.fill(Qt::transparent);
        m_checkUpdates->setIcon(QIcon(blank));
    } else {
        // Restores the normal icon; the fixed size set while checking is kept.
        m_checkUpdates->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    }
    m_checkProgress->setVisible(checking);
}

void AboutTab::removeDemoData() {
    // Declining the dialog returns with nothing changed.
    if (!showConfirmDeleteDialog(
            this, QStringLiteral("Remove Demo Data"),
            QStringLiteral("This will permanently delete all 10 demo companies and their "
                           "employees, subcontractors, and projects. Your own data will not "
                           "be affected."),
            QStringLiteral("Remove")))
        return;
    // The bar takes the button's place, so the removal cannot be started twice while it runs.
    m_removeDemo->hide();
    m_removeProgress->show();
    QPointer<AboutTab> self(this);
    AppState& state = m_context.state;
    // The deletes run on a worker so the window keeps drawing; the state receives the outcome, so the
    // companies are read again even if the tab has gone by then.
    runDatabaseWorkOffUiThread(
        &state, m_context.database(),
        [](SqliteConnection& connection) { DemoDataService::remove(connection); },
        [self, &state](const std::optional<QString>& error) {
            // On failure, the companies are not reloaded. If the tab still exists, the button
            // returns so the user can try again, and the error text is shown for the longer time.
            if (error) {
                qWarning() << "Removing demo data failed:" << *error;
                if (self) {
                    self->m_removeProgress->hide();
                    self->m_removeDemo->show();
                    NoticeBar::of(self)->show(QStringLiteral("Could not remove demo data: ") + *error,
                                              NoticeBar::kLongMs);
                }
                return;
            }
            // This runs before the check on `self`, so the app state is refreshed even when the
            // tab no longer exists.
            state.loadCompanies();
            if (!self)
                return;
            // The group is hidden, not rebuilt. It does not come back unless the tab is built
            // again and finds demo data.
            self->m_demoGroup->hide();
            NoticeBar::of(self)->show(QStringLiteral("Demo data removed"), NoticeBar::kShortMs);
        });
}

} // namespace vexlow
