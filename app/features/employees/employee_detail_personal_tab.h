#pragma once

#include "core/models/employee.h"

#include <QWidget>

namespace vexlow {
class AppState;
}

namespace vexlow::employee_detail {

// "37 years old", with the under-21 relief note for a younger employee; empty without a date of birth.
QString ageText(const Employee& employee, const QDate& today = QDate::currentDate());

// Personal and contact details, the NI number behind the masking setting, the emergency contact and
// the photo.
class PersonalTab final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPhotoWidth = 120;
    static constexpr int kPhotoHeight = 150;

    PersonalTab(const Employee& employee, AppState& state, QWidget* parent = nullptr);
};

} // namespace vexlow::employee_detail
