#pragma once

#include <QString>
#include <QVariant>

// How an exported value is shown to the person it is about: every stored column gets a label made from its
// name, so a column added later is exported with a readable label too.
namespace vexlow::personal_data_format {

// "ni_number" gives "NI number", "address_line1" "Address line 1", "is_ni_exempt" "NI exempt".
QString fieldLabel(const QString& column);

// A section's title for the table its rows come from: "employment_records" gives "Pay versions"; a table
// without a title of its own gets one made from its name.
QString sectionTitle(const QString& table);

// The stored value as text: "—" for none, "Yes"/"No" for a flag, dates as dd/MM/yyyy (with the time when
// there is one), numbers in their shortest form, and any other text as stored.
QString displayValue(const QString& column, const QVariant& value);

} // namespace vexlow::personal_data_format
