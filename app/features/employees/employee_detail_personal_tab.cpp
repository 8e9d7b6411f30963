/*
 * Builds the personal tab for one employee: four field groups stacked in a column, with the photo
 * beside them when a readable file exists, all inside a vertical scroll page. Optional values go
 * through isBlank, so a missing or whitespace-only value leaves its row out. Only the contact
 * group gets a placeholder when it has no rows. The NI number is shown through a masked field tied
 * to the app state.
 */
#include "features/employees/employee_detail_personal_tab.h"

#include "core/utils/date_time.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/field_group.h"
#include "shared/controls/masked_field.h"
#include "shared/controls/scroll_page.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace vexlow::employee_detail {
namespace {

// A missing value and a value of only whitespace are treated alike.
bool isBlank(const std::optional<QString>& text) {
    return !text || text->trimmed().isEmpty();
}

void addIfPresent(QList<QWidget*>& rows, const QString& label, const std::optional<QString>& value) {
    if (!isBlank(value))
        rows.append(new DetailRow(label, *value));
}

FieldGroup* personalDetails(const Employee& employee) {
    QList<QWidget*> rows{new DetailRow(QStringLiteral("Full name"), employee.fullName())};
    addIfPresent(rows, QStringLiteral("Preferred name"), employee.preferredName);
    addIfPresent(rows, QStringLiteral("Employee number"), employee.employeeNumber);
    // A date of birth gives both a date row and an age row. A stored but unparseable date, listed
    // in unreadable, gives a placeholder row instead. With neither, no row is added.
    if (employee.dateOfBirth) {
        rows.append(
            new DetailRow(QStringLiteral("Date of birth"), formatDisplayDate(employee.dateOfBirth->date())));
        rows.append(new DetailRow(QStringLiteral("Age"), ageText(employee)));
    } else if (employee.unreadable.contains(QLatin1String("date_of_birth"))) {
        rows.append(new DetailRow(QStringLiteral("Date of birth"), QStringLiteral("Unreadable date")));
    }
    return new FieldGroup(QStringLiteral("Personal Details"), rows);
}

// Shown even without any contact detail, so the user sees that none is on record.
FieldGroup* contactDetails(const Employee& employee) {
    QList<QWidget*> rows;
    const QString address = employee.fullAddress();
    if (!address.trimmed().isEmpty())
        rows.append(new DetailRow(QStringLiteral("Address"), address));
    addIfPresent(rows, QStringLiteral("Phone"), employee.phone);
    addIfPresent(rows, QStringLiteral("Email"), employee.email);
    if (rows.isEmpty())
        rows.append(new QWidget);
    return new FieldGroup(QStringLiteral("Contact Details"), rows);
}

FieldGroup* sensitiveInformation(const Employee& employee, AppState& state) {
    QList<QWidget*> rows;
    // The NI row appears only when there is a number; otherwise this group is built with no rows.
    if (!isBlank(employee.niNumber)) {
        auto* masked = new MaskedField(*employee.niNumber, state);
        masked->setObjectName(QStringLiteral("ni-number"));
        rows.append(new DetailRow(QStringLiteral("NI Number"), masked));
    }
    return new FieldGroup(QStringLiteral("Sensitive Information"), rows);
}

FieldGroup* emergencyContact(const Employee& employee) {
    QList<QWidget*> rows;
    addIfPresent(rows, QStringLiteral("Name"), employee.emergencyContactName);
    addIfPresent(rows, QStringLiteral("Phone"), employee.emergencyContactPhone);
    return new FieldGroup(QStringLiteral("Emergency Contact"), rows);
}

// The photo scaled to cover the frame and cropped to its centre; none when the file is gone.
QLabel* photo(const Employee& employee) {
    // A blank path, a missing file, or an image Qt cannot load each mean no photo, and the caller
    // then leaves out the photo column.
    if (isBlank(employee.photoPath) || !QFileInfo::exists(*employee.photoPath))
        return nullptr;
    const QPixmap source(*employee.photoPath);
    if (source.isNull())
        return nullptr;
    const QSize frame(PersonalTab::kPhotoWidth, PersonalTab::kPhotoHeight);
    // Expanding keeps the aspect ratio while making both sides at least as large as the frame. For
    // example, a 600×600 source becomes 150×150 for the 120×150 frame, and the copy below starts
    // 15 pixels from the left and 0 from the top.
    const QPixmap scaled = source.scaled(frame, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("employee-photo"));
    label->setFixedSize(frame);
    label->setPixmap(scaled.copy((scaled.width() - frame.width()) / 2, (scaled.height() - frame.height()) / 2,
                                 frame.width(), frame.height()));
    return label;
}

} // namespace

QString ageText(const Employee& employee, const QDate& today) {
    const std::optional<int> age = employee.age(today);
    // Without an age there is nothing to show, not even the relief note.
    if (!age)
        return {};
    QString text = QString::number(*age) + QStringLiteral(" years old");
    if (employee.isUnder21(today))
        text += QStringLiteral(" — ⚠ Under 21 (employer NI relief up to £50,270/year)");
    return text;
}

PersonalTab::PersonalTab(const Employee& employee, AppState& state, QWidget* parent) : QWidget(parent) {
    auto* content = new QWidget;
    auto* groups = new QVBoxLayout;
    groups->setSpacing(12);
    groups->addWidget(personalDetails(employee));
    groups->addWidget(contactDetails(employee));
    groups->addWidget(sensitiveInformation(employee, state));
    groups->addWidget(emergencyContact(employee));
    // The stretch keeps the groups at the top when the page is taller than they are.
    groups->addStretch(1);

    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(16, 16, 16, 16);
    columns->setSpacing(16);
    // The groups take all spare width, while the photo keeps its fixed size and is aligned to the
    // top.
    columns->addLayout(groups, 1);
    if (QLabel* picture = photo(employee))
        columns->addWidget(picture, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(verticalScrollPage(content));
}

} // namespace vexlow::employee_detail
