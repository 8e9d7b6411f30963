#pragma once

#include <QList>
#include <QWidget>
#include <functional>

namespace vexlow::employee_detail {

struct EmployeeNote;

// The employee's notes, newest first, and the button that adds one.
class NotesTab final : public QWidget {
    Q_OBJECT

public:
    NotesTab(const QList<EmployeeNote>& notes, std::function<void()> addNote, QWidget* parent = nullptr);
};

} // namespace vexlow::employee_detail
