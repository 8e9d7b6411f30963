#pragma once

#include "core/models/bonus_line.h"
#include "core/models/employment_record.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace vexlow::employee_detail {

struct EmployeeDetail;

// "£500.00 — annual" or "10.00% of salary — six monthly".
QString bonusText(const BonusLine& bonus);

// The current employment record with its overheads and bonuses, and the table of every pay version
// at the company with the buttons that add, edit and delete historical versions.
class EmploymentTab final : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> addRecord;
        std::function<void(const EmploymentRecord&)> editRecord;
        std::function<void(const EmploymentRecord&)> deleteRecord;
    };

    EmploymentTab(const EmployeeDetail& detail, Actions actions, QWidget* parent = nullptr);
};

} // namespace vexlow::employee_detail
