/*
 * Shows a company's defaults either read-only or as editors, and rebuilds the whole view on every
 * reload or change of mode. m_loaded holds the active company's defaults, and m_editing can only
 * be true while m_loaded holds a value. State changes and non-spontaneous shows trigger a reload,
 * but not during editing, so typed values survive. store builds a new version from the latest
 * stored defaults plus every editor's text, saves it, leaves editing and reloads. DefaultsTabTexts
 * supplies the labels, icons, note, object-name prefix and cancel behaviour.
 */
#include "features/settings/defaults_tab.h"

#include "core/state/app_state.h"
#include "features/settings/settings_column.h"
#include "shared/controls/empty_state.h"
#include "shared/controls/keyboard_shortcuts.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_text_field.h"
#include "shared/controls/vx_toolbar.h"
#include "shared/theme/app_icons.h"

#include <QDebug>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vexlow {

DefaultsTab::DefaultsTab(AppState& state, DefaultsTabTexts texts, QWidget* parent)
    : QWidget(parent), m_state(state), m_texts(std::move(texts)), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    // A save on the other rates tab is a new version this one must show (and its history list).
    connect(&m_state, &AppState::changed, this, &DefaultsTab::reloadUnlessEditing);
}

void DefaultsTab::reload() {
    // Cleared first, so no company, a company without an id, or a failed read all end in the empty
    // state.
    m_loaded.reset();
    const std::optional<Company>& company = m_state.activeCompany();
    if (company && company->id) {
        try {
            m_loaded = m_state.getCompanyDefaults(*company->id);
            loadDetails(*company->id);
        } catch (const std::exception& error) {
            // The failure is only logged; the tab then shows the empty message.
            qWarning() << "Loading company defaults failed:" << error.what();
        }
    }
    // Edit mode ends whenever there is nothing to edit.
    if (!m_loaded)
        m_editing = false;
    render();
}

void DefaultsTab::reloadUnlessEditing() {
    if (!m_editing)
        reload();
}

void DefaultsTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring the window; only shows
    // raised by the application reload.
    if (!event->spontaneous())
        reloadUnlessEditing();
}

void DefaultsTab::loadDetails(qint64 /*companyId*/) {}

void DefaultsTab::setEditing(bool editing) {
    // Asking to edit without loaded data leaves the tab read-only.
    m_editing = editing && m_loaded;
    render();
}

void DefaultsTab::store(const std::function<void(CompanyDefaults&)>& complete, const QString& notice) {
    try {
        CompanyDefaults version = typedVersion();
        // complete fills in what the editors alone don't, and runs before the save.
        complete(version);
        m_state.updateCompanyDefaults(version);
    } catch (const std::exception& error) {
        // On failure the editors and their typed text stay as they are, because nothing is
        // re-rendered.
        NoticeBar::of(this)->show(QStringLiteral("Error saving: ") + QString::fromUtf8(error.what()),
                                  NoticeBar::kStandardMs);
        return;
    }
    m_editing = false;
    reload();
    NoticeBar::of(this)->show(notice, NoticeBar::kShortMs);
}

void DefaultsTab::cancel() {
    m_editing = false;
    // cancelReloads chooses between fetching the defaults again and just redrawing the values
    // already held.
    if (m_texts.cancelReloads)
        reload();
    else
        render();
}

bool DefaultsTab::validateEditors() {
    bool valid = true;
    for (const Editor& editor : m_editors)
        if (!editor.inUse || editor.inUse())
            valid = editor.widget->validate() && valid;
    return valid;
}

QWidget* DefaultsTab::numberRow(const NumberField& field) {
    if (!m_editing)
        return settingsRow(field.label,
                           valueLabel(field.key, displayText(field.format, (*m_loaded).*field.member)));
    return settingsRow(field.label, addEditor(field));
}

VxTextField* DefaultsTab::addEditor(const NumberField& field, std::function<bool()> inUse) {
    VxTextField* editor = numberEditor(field, *m_loaded);
    // Recorded so validateEditors and typedVersion see it; render clears the list before each
    // rebuild.
    m_editors.append({field, editor, std::move(inUse)});
    return editor;
}

CompanyDefaults DefaultsTab::typedVersion() const {
    // Starts from the stored defaults when they can still be read, falling back to m_loaded, and
    // drops the id so the saved value carries no earlier version's id.
    CompanyDefaults version = m_state.getCompanyDefaults(m_loaded->companyId).value_or(*m_loaded);
    version.id.reset();
    // Every editor's text is applied, including editors whose inUse check is false.
    for (const Editor& editor : m_editors)
        applyTyped(version, editor.field, editor.widget->text());
    return version;
}

void DefaultsTab::render() {
    if (m_view) {
        // The view may hold the button whose click led here.
        m_view->hide();
        // deleteLater instead of delete, because the clicked button's handler may still be
        // running; hide removes the view from sight at once.
        m_view->deleteLater();
    }
    // The new page's addEditor calls refill this list.
    m_editors.clear();
    m_view = m_loaded ? buildPage() : new EmptyState(m_texts.emptyMessage, icons::info());
    m_layout->addWidget(m_view);
}

QWidget* DefaultsTab::buildToolbar() {
    auto* toolbar = new VxToolbar;
    // Each button's object name is the tab's prefix plus a fixed suffix such as "-save".
    const auto button = [this, toolbar](const QString& label, const QString& name,
                                        std::function<void()> action, const QIcon& icon, bool primary) {
        auto* control = new ToolbarButton(label, std::move(action), icon, primary);
        control->setObjectName(m_texts.objectPrefix + name);
        toolbar->addControl(control);
        return control;
    };
    if (m_editing) {
        button(
            QStringLiteral("Cancel"), QStringLiteral("-cancel"), [this] { cancel(); }, m_texts.cancelIcon,
            false);
        QPushButton* saveButton = button(
            m_texts.saveLabel, QStringLiteral("-save"),
            [this] {
                // Nothing is saved unless every editor in use validates.
                if (validateEditors())
                    save();
            },
            icons::save(), true);
        // The save shortcut exists only in edit mode, since the Save button is built only then.
        keyboard_shortcuts::bindButton(saveButton, keyboard_shortcuts::save());
    } else {
        button(
            m_texts.editLabel, QStringLiteral("-edit"), [this] { setEditing(true); }, icons::edit(), true);
    }
    toolbar->addStretch();
    // The note is added after the stretch, so it sits at the toolbar's far end.
    if (!m_texts.note.isEmpty())
        toolbar->addControl(greyNote(m_texts.note, false));
    return toolbar;
}

QWidget* DefaultsTab::buildPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolbar());
    // The sections take the spare height, and the toolbar keeps its natural height.
    layout->addWidget(scrollingGroupColumn(buildSections()), 1);
    return page;
}

} // namespace vexlow
