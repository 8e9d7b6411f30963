/*
 * Implements SicknessFixture's setup and helpers. Each test gets one active company and one
 * employee, and its sickness records are written and read through SicknessService, so they hold
 * what the app itself would store. pickDate answers a field's calendar popup: it registers the
 * answer first and then opens the picker.
 */
#include "sickness_fixture.h"

#include "core/sickness/sickness_service.h"
#include "shared/controls/vx_date_field.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <memory>

namespace vexlow::test {
namespace {

// Midnight UTC on the date, the form of the timestamps the tests expect in stored rows.
QDateTime utcDay(const QDate& date) {
    return QDateTime(date, QTime(0, 0), QTimeZone::utc());
}

SicknessRecord recordFor(qint64 employeeId, qint64 companyId, const QDate& start, const QDate& end) {
    SicknessRecord record;
    record.employeeId = employeeId;
    record.companyId = companyId;
    record.startDate = utcDay(start);
    record.endDate = utcDay(end);
    // Weekdays 1 to 5, which the tests treat as Monday to Friday.
    record.qualifyingWeekdays = {1, 2, 3, 4, 5};
    return record;
}

} // namespace

void SicknessFixture::SetUp() {
    DatabaseFixture::SetUp();
    Company company;
    company.name = QStringLiteral("Harbour Joinery Ltd");
    state.addCompany(company, CompanyDefaults{});
    // The company just added is the active one, so its id is read back from there.
    companyId = *state.activeCompany()->id;
    db().execute(QStringLiteral("INSERT INTO employees (first_name, last_name) VALUES ('Ada', 'Okafor')"));
    employeeId = db().lastInsertId();
}

void SicknessFixture::storeStandard(const QDate& start, const QDate& end, const QString& status) {
    SicknessRecord record = recordFor(employeeId, companyId, start, end);
    // Selects every qualifying date and estimates from them with no earnings (nullopt), so the
    // amount comes from the weekly rate alone.
    record.sspDates =
        SicknessService::qualifyingDates(record.startDate, record.endDate, record.qualifyingWeekdays);
    record.amount = SicknessService::estimateSelected(
        record.startDate, record.endDate, record.qualifyingWeekdays, *record.sspDates, std::nullopt);
    record.status = status;
    SicknessService::save(db(), record);
}

void SicknessFixture::storeManualPaid(const QDate& start, const QDate& end, double amount,
                                      const QString& notes) {
    SicknessRecord record = recordFor(employeeId, companyId, start, end);
    // No sspDates are set, so the row is stored without exact days.
    record.calculationBasis = QStringLiteral("manual");
    record.status = QStringLiteral("paid");
    record.amount = amount;
    record.notes = notes;
    SicknessService::save(db(), record);
}

Rows SicknessFixture::storedRows() const {
    // Newest start first; id breaks ties between equal start dates.
    return db().query(
        QStringLiteral("SELECT * FROM employee_sickness WHERE employee_id = ? AND company_id = ? "
                       "ORDER BY start_date DESC, id DESC"),
        {employeeId, companyId});
}

QList<SicknessRecord> SicknessFixture::storedRecords() const {
    return SicknessService::list(db(), employeeId, companyId);
}

void SicknessFixture::pickDate(VxDateField* field, const QDate& date) {
    // The answer is registered before openPicker, because the picker runs as a modal popup. The
    // handler sets the date and presses OK from inside it.
    whenModal([date](QWidget* picker) {
        picker->findChild<QCalendarWidget*>(QStringLiteral("date-picker-calendar"))->setSelectedDate(date);
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("date-picker-ok")), Qt::LeftButton);
    });
    field->openPicker();
}

} // namespace vexlow::test
