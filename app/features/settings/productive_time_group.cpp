/*
 * Shows and edits a company's productive time and charge-out settings. load() must run before
 * sections(), because it fetches the settings in force and the sickness average. While editing,
 * sections() records each field it creates in m_fields, and the sick-days field separately, so
 * that validate() and typed() can read them. save() turns the typed texts into settings and stores
 * them with the current time. Each numeric row is described by a ProductiveTimeField, which points
 * at its member of ProductiveTimeSettings.
 */
#include "features/settings/productive_time_group.h"

#include "core/productive_time/productive_time_store.h"
#include "core/utils/number_format.h"
#include "features/settings/settings_form.h"
#include "shared/controls/field_group.h"
#include "shared/controls/vx_text_field.h"

#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>

namespace vexlow {

// One number of the settings, with the member it is kept in.
struct ProductiveTimeField {
    QString key;
    QString label;
    NumberFormat format;
    // A pointer to member lets one row() read, and typed() write, any of the double settings;
    // expectedSickDays is optional, so it has its own row.
    double ProductiveTimeSettings::*member;
};

namespace {

using Editor = ProductiveTimeField;

// These constants live as long as the program, so the pointers to them kept in m_fields stay
// valid.
const Editor kBankHolidays{QStringLiteral("bank-holidays"), QStringLiteral("Bank holidays on top (days)"),
                           NumberFormat::Plain, &ProductiveTimeSettings::bankHolidayDays};
const Editor kTrainingDays{QStringLiteral("training-days"), QStringLiteral("Training days a year"),
                           NumberFormat::Plain, &ProductiveTimeSettings::trainingDays};
const Editor kNonProductive{QStringLiteral("non-productive"), QStringLiteral("Non-productive time (%)"),
                            NumberFormat::Percent, &ProductiveTimeSettings::nonProductivePct};
const Editor kTargetMargin{QStringLiteral("target-margin"), QStringLiteral("Target margin (%)"),
                           NumberFormat::Percent, &ProductiveTimeSettings::targetMarginPct};
const Editor kOverheadRecovery{QStringLiteral("overhead-recovery"), QStringLiteral("Overhead recovery (%)"),
                               NumberFormat::Percent, &ProductiveTimeSettings::overheadRecoveryPct};

const QString kSickDaysKey = QStringLiteral("sick-days");

// Every editable number gets the same validator, keyboard hint and width; the object name becomes,
// for example, "field-training-days".
VxTextField* numberField(const QString& key, const QString& text) {
    auto* field = new VxTextField(text);
    field->setKeyboardHints(Qt::ImhFormattedNumbersOnly);
    field->setValidator(numberFieldError);
    field->setObjectName(QStringLiteral("field-") + key);
    field->setFieldWidth(kSettingsFieldWidth);
    return field;
}

// What a field starts with: the value's shortest text, without a bare ".0".
QString editableText(double value) {
    // If shortestDecimal gives "2.0", the field starts as "2"; "2.5" is kept as it is.
    QString text = shortestDecimal(value);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

QWidget* besideNote(QWidget* control, const QString& note) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
    layout->addWidget(greyNote(note, false));
    layout->addStretch(1);
    return row;
}

} // namespace

ProductiveTimeGroup::ProductiveTimeGroup(const AppContext& context) : m_context(context) {}

void ProductiveTimeGroup::load(qint64 companyId) {
    m_loaded = productive_time_store::inForce(m_context.database(), companyId);
    m_sickness = companySicknessAverage(m_context.database(), companyId, QDate::currentDate());
}

QList<QWidget*> ProductiveTimeGroup::sections(bool editing) {
    // Clearing first drops pointers to the fields of an earlier call, which were handed to the
    // caller. After a viewing call both are empty, so validate() passes and typed() returns the
    // loaded settings unchanged.
    m_fields.clear();
    m_sickDays = nullptr;
    return {
        new FieldGroup(
            QStringLiteral("Productive time"),
            {row(kBankHolidays, editing),
             greyNote(QStringLiteral("Only bank holidays given on top of the entitlement: most "
                                     "entitlements of 28 days already hold the 8.")),
             sicknessRow(editing), row(kTrainingDays, editing), row(kNonProductive, editing),
             greyNote(QStringLiteral("Travel between sites, yard time, admin: a share of the hours "
                                     "left after holiday, sickness and training."))}),
        new FieldGroup(QStringLiteral("Charge-out rates"),
                       {row(kTargetMargin, editing), row(kOverheadRecovery, editing),
                        greyNote(QStringLiteral("Charge-out rate = cost per productive hour × (1 + overhead "
                                                "recovery) ÷ (1 − target margin)."))}),
    };
}

QWidget* ProductiveTimeGroup::row(const ProductiveTimeField& editor, bool editing) {
    // Reads the row's own member through the pointer, e.g. m_loaded.trainingDays for
    // kTrainingDays.
    const double value = m_loaded.*editor.member;
    if (!editing)
        return settingsRow(editor.label, valueLabel(editor.key, displayText(editor.format, value)));
    VxTextField* field = numberField(editor.key, editableText(value));
    // Stores the address of the constant editor, not a copy, so typed() can later write through
    // its member pointer.
    m_fields.append({&editor, field});
    return settingsRow(editor.label, field);
}

// Left blank, the expected sick days follow the company's own record, which is shown beside the field.
QWidget* ProductiveTimeGroup::sicknessRow(bool editing) {
    const QString label = QStringLiteral("Expected sick days a year");
    const QString average = shortestDecimal(m_sickness.daysPerEmployee());
    // The average is of the last 12 months of confirmed sickness.
    const QString note = QStringLiteral("Company average: %1").arg(average);
    if (!editing) {
        // A set value is shown with the company average as a note beside it; with no value the
        // average itself is shown, marked "(company average)", with no note so it is not said
        // twice.
        const QString shown = m_loaded.expectedSickDays
                                  ? displayText(NumberFormat::Plain, *m_loaded.expectedSickDays)
                                  : average + QStringLiteral(" (company average)");
        return settingsRow(
            label, besideNote(valueLabel(kSickDaysKey, shown), m_loaded.expectedSickDays ? note : QString()));
    }
    // With no own value the field starts blank, and the "Company average" hint stands in for it.
    m_sickDays = numberField(
        kSickDaysKey, m_loaded.expectedSickDays ? editableText(*m_loaded.expectedSickDays) : QString());
    m_sickDays->setHint(QStringLiteral("Company average"));
    return settingsRow(label, besideNote(m_sickDays, note));
}

bool ProductiveTimeGroup::validate() {
    bool valid = true;
    // validate() is called before the && so every field runs it and shows its message, not only
    // the first failing one.
    for (const auto& [editor, field] : m_fields)
        valid = field->validate() && valid;
    if (m_sickDays)
        valid = m_sickDays->validate() && valid;
    return valid;
}

ProductiveTimeSettings ProductiveTimeGroup::typed() const {
    // Default-constructed settings supply the value for any text that does not parse, member by
    // member.
    static const ProductiveTimeSettings fallback{};
    ProductiveTimeSettings settings = m_loaded;
    for (const auto& [editor, field] : m_fields)
        settings.*editor->member = parsedOr(field->text(), fallback.*editor->member);
    if (m_sickDays) {
        const QString text = m_sickDays->text().trimmed();
        // A blank field stores no value, so the company average applies again; text that does not
        // parse stores 0.
        settings.expectedSickDays = text.isEmpty() ? std::nullopt : std::optional<double>(parsedOr(text, 0));
    }
    return settings;
}

void ProductiveTimeGroup::save() {
    // typed() reads the live fields, so save() must run while the editing fields from sections()
    // still exist; the new version takes effect at the moment of saving.
    productive_time_store::save(m_context.database(), typed(), QDateTime::currentDateTime());
}

} // namespace vexlow
