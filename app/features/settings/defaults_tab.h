#pragma once

#include "core/models/company_defaults.h"
#include "features/settings/settings_form.h"

#include <QIcon>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace vexlow {

class AppState;
class VxTextField;

// What tells the two rates tabs apart on screen.
struct DefaultsTabTexts {
    QString objectPrefix; // "rates" -> "rates-edit", "rates-save", "rates-cancel"
    QString emptyMessage;
    QString editLabel;
    QString saveLabel;
    QIcon cancelIcon;
    QString note;               // grey note at the right end of the toolbar, if any
    bool cancelReloads = false; // Cancel reads the version again instead of refilling from the loaded one
};

// A tab that shows the company's current defaults version and saves edits as a new version: the
// empty state without a version, else a toolbar that switches between viewing and editing above the
// tab's sections. Rows are shown as text while viewing and as fields while editing.
class DefaultsTab : public QWidget {
    Q_OBJECT

public:
    const std::optional<CompanyDefaults>& loadedVersion() const { return m_loaded; }
    bool isEditing() const { return m_editing; }

protected:
    DefaultsTab(AppState& state, DefaultsTabTexts texts, QWidget* parent);

    AppState& state() const { return m_state; }
    // Reads the active company's current version (and the tab's details) and redraws.
    void reload();
    void setEditing(bool editing);
    // Stores a new version: the company's version stored at this moment with every field's typed value,
    // finished by `complete` (the tab's choices and the effective date). The other tab may have saved
    // since this one loaded, so what this tab does not show comes from the stored version, not the
    // loaded one. On success leaves editing, reloads and shows `notice`.
    void store(const std::function<void(CompanyDefaults&)>& complete, const QString& notice);

    // A labelled row for `field`: its value as text, or while editing its field.
    QWidget* numberRow(const NumberField& field);
    // The field for `field`, whose text typedVersion() takes; for rows laid out by the tab itself.
    // A field that is not `inUse` is not validated: it is hidden and saves its default if not a number.
    VxTextField* addEditor(const NumberField& field, std::function<bool()> inUse = {});

    virtual void loadDetails(qint64 companyId);
    virtual QList<QWidget*> buildSections() = 0;
    virtual void save() = 0;

    // What is stored may have changed while the tab was hidden.
    void showEvent(QShowEvent* event) override;

private:
    // The version stored now, without its id and with every field's typed value.
    CompanyDefaults typedVersion() const;
    void reloadUnlessEditing();
    void render();
    void cancel();
    // Shows the message of every field that holds no number; true when there is none.
    bool validateEditors();
    QWidget* buildToolbar();
    QWidget* buildPage();

    AppState& m_state;
    DefaultsTabTexts m_texts;
    std::optional<CompanyDefaults> m_loaded;
    bool m_editing = false;
    struct Editor {
        NumberField field;
        VxTextField* widget;
        std::function<bool()> inUse;
    };
    QList<Editor> m_editors;
    QVBoxLayout* m_layout;
    QWidget* m_view = nullptr;
};

} // namespace vexlow
