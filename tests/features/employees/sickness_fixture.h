#pragma once

#include "core/database/sqlite_connection.h"
#include "core/models/sickness_record.h"
#include "core/state/app_state.h"
#include "shared/app_context.h"
#include "support/database_fixture.h"
#include "support/widgets/fake_platform_services.h"
#include "support/widgets/modal_fixture.h"

#include <QDate>
#include <functional>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vexlow {
class VxDateField;
}

namespace vexlow::test {

// A fresh database with one company (active) and one employee for every sickness test.
class SicknessFixture : public DatabaseFixture {
protected:
    void SetUp() override;

    AppContext context() { return {state, platform}; }

    // A record on the standard basis paying every qualifying weekday (Monday to Friday).
    void storeStandard(const QDate& start, const QDate& end,
                       const QString& status = QStringLiteral("estimate"));
    // A payroll-confirmed amount without exact days.
    void storeManualPaid(const QDate& start, const QDate& end, double amount, const QString& notes = {});
    // The employee's sickness rows as stored, and the same read as records; newest start first.
    Rows storedRows() const;
    QList<SicknessRecord> storedRecords() const;

    // Picks `date` in the field's calendar, as a user would.
    static void pickDate(VxDateField* field, const QDate& date);

    FakePlatformServices platform;
    AppState state{nullptr};
    qint64 companyId = 0;
    qint64 employeeId = 0;
};

} // namespace vexlow::test
