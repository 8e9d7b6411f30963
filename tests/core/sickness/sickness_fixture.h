#pragma once

#include "core/models/sickness_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <functional>

namespace vexlow::test {

// Midnight UTC of a calendar date: the form every sickness date takes.
QDateTime day(int year, int month, int dayOfMonth);
// Every date from first to last inclusive whose weekday is in the set.
QList<QDateTime> datesBetween(const QDateTime& first, const QDateTime& last, const Weekdays& weekdays);
// The message of the error of kind Error that the call raises; "(no error)" when it succeeds.
// Errors of any other kind leave the test.
template <typename Error> QString messageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// Runs a scope with the process's local time zone set to a named zone, restoring the previous one after.
class LocalZoneScope {
public:
    explicit LocalZoneScope(const char* zone);
    ~LocalZoneScope();
    LocalZoneScope(const LocalZoneScope&) = delete;
    LocalZoneScope& operator=(const LocalZoneScope&) = delete;

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};

} // namespace vexlow::test
