#pragma once

#include "support/database_fixture.h"

#include <QString>
#include <gtest/gtest.h>

namespace vexlow::test {

// A fresh database file per test, with the lookups the demo data checks share.
class DemoDataFixture : public DatabaseFixture {
public:
    static Row settings();
    static QList<qint64> idsOf(const char* table);

    static qint64 addCompany(const QString& name, const QString& registrationNumber);
    static qint64 addEmployee(const QString& firstName, const QString& lastName);
    static qint64 addSubcontractor(const QString& businessName);
    static qint64 addProject(qint64 companyId, const QString& name);
    static qint64 idByColumn(const char* table, const char* column, const QString& value);
};

// The comma-separated id list stored in app_settings, as numbers.
QList<qint64> storedIds(const QVariant& value);

} // namespace vexlow::test
