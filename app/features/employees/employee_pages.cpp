/*
 * Wires the employees area together by answering the list screen's requests. Each request pushes
 * the wizard, the import, the comparison or the detail page onto the opener's page stack. Each
 * page pushed with a callback reloads its opener when it closes. When the opener has no page
 * stack, nothing opens.
 */
#include "features/employees/employee_pages.h"

#include "features/employees/add_employee_screen.h"
#include "features/employees/employee_compare_screen.h"
#include "features/employees/employee_detail_screen.h"
#include "features/employees/employee_list_screen.h"
#include "features/employees/import_employees_screen.h"
#include "shared/app_context.h"
#include "shared/navigation/page_stack.h"

#include <QPointer>

namespace vexlow::employee_pages {
namespace {

// Shows the employee wizard over `opener`; `onClosed` refreshes whatever the wizard may have changed.
void pushEmployeeWizard(QWidget* opener, const AppContext& context, std::optional<qint64> employeeId,
                        std::function<void()> onClosed) {
    if (PageStack* stack = PageStack::of(opener))
        stack->push(new AddEmployeeScreen(context, employeeId), std::move(onClosed));
}

} // namespace

void openDetail(QWidget* opener, const AppContext& context, qint64 employeeId,
                std::function<void()> onClosed) {
    PageStack* stack = PageStack::of(opener);
    if (!stack)
        return;
    auto* detail = new EmployeeDetailScreen(context, employeeId);
    QObject::connect(detail, &EmployeeDetailScreen::editRequested, detail, [detail, context](qint64 id) {
        // The guard lets the close callback skip the reload if the detail page has been deleted by
        // the time the wizard closes.
        QPointer<EmployeeDetailScreen> guard(detail);
        pushEmployeeWizard(detail, context, id, [guard] {
            if (guard)
                guard->reload();
        });
    });
    // onClosed is handed to the stack with the detail page, so it runs when this page closes, not
    // when its edit wizard does.
    stack->push(detail, std::move(onClosed));
}

QWidget* createScreen(const AppContext& context) {
    auto* list = new EmployeeListScreen(context);
    QObject::connect(list, &EmployeeListScreen::addEmployeeRequested, list, [list, context] {
        QPointer<EmployeeListScreen> guard(list);
        pushEmployeeWizard(list, context, std::nullopt, [guard] {
            if (guard)
                guard->reload();
        });
    });
    QObject::connect(list, &EmployeeListScreen::importRequested, list, [list, context] {
        QPointer<EmployeeListScreen> guard(list);
        if (PageStack* stack = PageStack::of(list))
            stack->push(new ImportEmployeesScreen(context), [guard] {
                if (guard)
                    guard->reload();
            });
    });
    QObject::connect(list, &EmployeeListScreen::compareRequested, list, [list, context] {
        // The comparison is pushed without a close callback, so closing it does not reload the
        // list.
        if (PageStack* stack = PageStack::of(list))
            stack->push(new EmployeeCompareScreen(context));
    });
    // Opening a row goes through openDetail, so the detail page keeps its own edit wizard and the
    // list reloads once the detail page closes.
    QObject::connect(list, &EmployeeListScreen::employeeOpened, list, [list, context](qint64 id) {
        QPointer<EmployeeListScreen> guard(list);
        openDetail(list, context, id, [guard] {
            if (guard)
                guard->reload();
        });
    });
    return list;
}

} // namespace vexlow::employee_pages
