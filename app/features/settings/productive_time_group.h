#pragma once

#include "core/productive_time/company_sickness_average.h"
#include "core/productive_time/productive_time_settings.h"
#include "shared/app_context.h"

#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace vexlow {

class VxTextField;
struct ProductiveTimeField;

// The "Productive time" and "Charge-out rates" groups of the Company Defaults tab. They are stored in their
// own versioned table, beside the company's defaults, so the tab reads and saves them through this piece:
// shown as text while viewing, as fields while editing.
class ProductiveTimeGroup {
public:
    explicit ProductiveTimeGroup(const AppContext& context);

    // Reads the company's settings in force and its average of confirmed sickness.
    void load(qint64 companyId);
    // The two groups; while editing their fields, whose texts validate() and save() read. Made afresh on
    // each call, and owned by whoever lays them out.
    QList<QWidget*> sections(bool editing);
    // Shows the message of every field that holds no number; true when there is none.
    bool validate();
    // Stores the typed settings as a new version effective now when they differ from those in force.
    // Throws InvalidArgumentError (a percentage out of range, a negative number of days) storing nothing.
    void save();

private:
    QWidget* row(const ProductiveTimeField& field, bool editing);
    QWidget* sicknessRow(bool editing);
    ProductiveTimeSettings typed() const;

    AppContext m_context;
    ProductiveTimeSettings m_loaded;
    CompanySicknessAverage m_sickness;
    QList<std::pair<const ProductiveTimeField*, VxTextField*>> m_fields;
    VxTextField* m_sickDays = nullptr;
};

} // namespace vexlow
