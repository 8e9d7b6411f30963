/*
 * Converts the static demo tables into the model records that the demo install writes. Each
 * function fills one record from one table entry or index, turns C strings into QString and ISO
 * date strings into local midnight timestamps, and sets the fixed values every demo row shares.
 * Callers insert the company first and pass its database id into the defaults, employment, link
 * and project builders, because those records carry it. employeeRecord instead derives every
 * personal field from the company and role positions alone.
 */
#include "core/demo_data/demo_data_records.h"
#include "core/models/stored_codes.h"

#include <QDate>
#include <QTime>

namespace vexlow::demo {
namespace {

QString text(const char* value) {
    return QString::fromUtf8(value);
}

// A null pointer in the table marks the field as absent and becomes nullopt; any other pointer
// gives a value.
std::optional<QString> optionalText(const char* value) {
    return value ? std::optional<QString>(text(value)) : std::nullopt;
}

// Parses a YYYY-MM-DD string with Qt::ISODate and fixes the time at 00:00 local time. A string
// that fails to parse gives an invalid QDateTime rather than an error.
QDateTime localDate(const char* isoDate) {
    return QDateTime(QDate::fromString(text(isoDate), Qt::ISODate), QTime(0, 0));
}

// Pads on the left with zeros up to width and never truncates: 7 at width 3 gives 007, and 1234
// stays 1234.
QString zeroPadded(std::size_t value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

} // namespace

Company companyRecord(const DemoCompany& company) {
    Company record;
    record.name = text(company.name);
    record.industry = text(company.industry);
    record.addressLine1 = text(company.addressLine1);
    record.town = text(company.town);
    record.postcode = text(company.postcode);
    record.phone = text(company.phone);
    record.email = text(company.email);
    record.companyRegistrationNumber = text(company.registrationNumber);
    record.isActive = true;
    return record;
}

// Every demo company gets the same defaults; only the id differs. The holiday, pay period and
// pension values are the same stored codes the employment records below use.
CompanyDefaults defaultsRecord(qint64 companyId) {
    CompanyDefaults defaults;
    defaults.companyId = companyId;
    defaults.defaultWeeklyHours = 40;
    defaults.defaultWorkingDaysPerWeek = 5;
    defaults.defaultHolidayEntitlement = 28;
    defaults.defaultHolidayCalcMethod = codes::kHolidayFixedDays;
    defaults.defaultPayPeriod = codes::kPeriodMonthly;
    defaults.defaultPensionBasis = codes::kPensionQualifying;
    defaults.defaultEmployerPensionPct = 3;
    defaults.pensionLowerThreshold = 6240;
    defaults.pensionUpperThreshold = 50270;
    defaults.niSecondaryThreshold = 5000;
    defaults.employerNiRate = 15;
    defaults.employmentAllowanceEnabled = false;
    defaults.employmentAllowanceAmount = 10500;
    defaults.sspWeeklyRate = 123.25;
    defaults.apprenticeshipLevyEnabled = false;
    defaults.defaultOvertimeMultiplier = 1.5;
    defaults.defaultUniformPpe = 200;
    defaults.defaultTraining = 150;
    defaults.defaultTools = 0;
    defaults.defaultRecruitment = 0;
    defaults.defaultTravel = 500;
    defaults.effectiveDate = localDate("2024-04-06");
    return defaults;
}

// Personal data cycles through the shared lists by position. The people index is the position
// modulo the people count, and the address index wraps again modulo the address count, so lists
// shorter than the employee total repeat entries. With ten roles per company, company 2 role 3 is
// position 23: employee number prefix plus 004, NI number AB000024C, phone 07700 900024.
// Apprentices take their birth date from the apprentice list by role index instead. The town comes
// from the company, not from the home address.
Employee employeeRecord(std::size_t companyIndex, std::size_t roleIndex) {
    const DemoCompany& company = demoCompanies()[companyIndex];
    const DemoRole& role = demoRoles(companyIndex)[roleIndex];
    const std::size_t position = kDemoRolesPerCompany * companyIndex + roleIndex;
    const std::size_t personIndex = position % demoPeople().size();
    const DemoPerson& person = demoPeople()[personIndex];
    const DemoHomeAddress& home = demoHomeAddresses()[personIndex % demoHomeAddresses().size()];
    const auto apprenticeDates = demoApprenticeBirthDates();

    Employee employee;
    employee.employeeNumber = text(company.prefix) + zeroPadded(roleIndex + 1, 3);
    employee.firstName = text(person.firstName);
    employee.lastName = text(person.lastName);
    employee.dateOfBirth = localDate(role.apprentice ? apprenticeDates[roleIndex % apprenticeDates.size()]
                                                     : demoBirthDates()[personIndex]);
    employee.niNumber = QStringLiteral("AB") + zeroPadded(position + 1, 6) + QStringLiteral("C");
    employee.addressLine1 = text(home.addressLine1);
    employee.postcode = text(home.postcode);
    employee.town = text(company.town);
    employee.phone = QStringLiteral("07700 ") + QString::number(900001 + position);
    // Built from the stored names, lower-cased, so two employees given the same person share an
    // email address.
    employee.email = employee.firstName.toLower() + QLatin1Char('.') + employee.lastName.toLower() +
                     QLatin1Char('@') + text(demoMailDomain());
    employee.isActive = true;
    return employee;
}

// A salary is stored with the "annual" pay period so that the rate, an annual figure, is costed once a
// year; under "monthly" it would count twelve times over.
EmploymentRecord employmentRecord(const DemoRole& role, qint64 employeeId, qint64 companyId) {
    EmploymentRecord record;
    record.employeeId = employeeId;
    record.companyId = companyId;
    record.jobTitle = text(role.jobTitle);
    record.payType = role.salaried ? codes::kPaySalary : codes::kPayHourly;
    record.payRate = role.rate;
    record.payPeriod = role.salaried ? codes::kPeriodAnnual : codes::kPeriodWeekly;
    record.contractedHoursPerWeek = 40;
    record.overtimeRateMultiplier = 1.5;
    record.holidayEntitlement = 28;
    record.holidayCalcMethod = codes::kHolidayFixedDays;
    record.workingDaysPerWeek = 5;
    record.employerPensionPct = 3;
    record.pensionBasis = codes::kPensionQualifying;
    record.isNiExempt = false;
    record.isApprentice = role.apprentice;
    record.recruitmentCost = 0;
    record.uniformPpe = 200;
    // Apprentices get the higher training figure and a later start date. Apart from title, pay and
    // tools, every other term is the same for every role.
    record.training = role.apprentice ? 500 : 150;
    record.tools = role.tools;
    record.travel = 500;
    record.startDate = localDate(role.apprentice ? "2024-09-01" : "2023-01-15");
    record.effectiveDate = localDate("2023-01-15");
    record.isCurrent = true;
    return record;
}

Subcontractor subcontractorRecord(const DemoSubcontractor& subcontractor) {
    Subcontractor record;
    record.entityType = text(subcontractor.entityType);
    record.firstName = optionalText(subcontractor.firstName);
    record.lastName = optionalText(subcontractor.lastName);
    record.businessName = optionalText(subcontractor.businessName);
    record.phone = text(subcontractor.phone);
    record.email = text(subcontractor.email);
    record.town = text(subcontractor.town);
    record.postcode = text(subcontractor.postcode);
    record.isActive = true;
    return record;
}

SubcontractorCompanyLink linkRecord(const DemoSubcontractor& subcontractor, qint64 subcontractorId,
                                    qint64 companyId) {
    SubcontractorCompanyLink link;
    link.subcontractorId = subcontractorId;
    link.companyId = companyId;
    link.trade = text(subcontractor.trade);
    link.rateType = text(subcontractor.rateType);
    link.rateAmount = subcontractor.rateAmount;
    // Every link is paid weekly at a 20% VAT rate whatever its rate type; only the trade and the
    // rate come from the table.
    link.payPeriod = codes::kPeriodWeekly;
    link.vatRate = 20.0;
    link.effectiveDate = localDate("2023-06-01");
    link.isCurrent = true;
    return link;
}

// The number joins the company prefix, the year and the three-digit sequence with hyphens: prefix
// P, year Y and sequence 7 give P-Y-007.
Project projectRecord(const DemoProject& project, qint64 companyId) {
    const DemoCompany& company = demoCompanies()[project.companyIndex];
    Project record;
    record.companyId = companyId;
    record.projectName = text(project.projectName);
    record.projectNumber = text(company.prefix) + QLatin1Char('-') + QString::number(project.year) +
                           QLatin1Char('-') + zeroPadded(static_cast<std::size_t>(project.sequence), 3);
    record.clientName = text(project.clientName);
    record.status = text(project.status);
    record.quotedValue = project.quotedValue;
    record.chargeOutRateType = codes::kRateHourly;
    record.startDate = localDate(project.startDate);
    record.expectedEndDate = localDate(project.expectedEndDate);
    record.isActive = true;
    return record;
}

} // namespace vexlow::demo
