/*
 * Parses one command's arguments into a map from option name to its values. The constructor walks
 * the list once. It splits "--name=value" or takes the next argument as the value, and checks each
 * name against the known and repeatable lists. add then refuses empty values and repeats of a
 * non-repeatable option. The accessors only read the map, so flags must be taken out with takeFlag
 * beforehand, because here every option takes a value.
 */
#include "cli_options.h"

#include "cli_text.h"
#include "core/errors.h"

#include <algorithm>

namespace vexlow::cli {
namespace {

const QLatin1String kPasswordOption("--password");

// Matches "--password" and "--password=…" but not "--password-file", which is neither equal to it
// nor starts with "--password=".
bool isPasswordOption(const QString& argument) {
    return argument == kPasswordOption || argument.startsWith(kPasswordOption + QLatin1Char('='));
}

bool isKnown(const QString& name, std::initializer_list<const char*> known) {
    return std::any_of(known.begin(), known.end(),
                       [&](const char* option) { return name == QLatin1String(option); });
}

} // namespace

CommandOptions::CommandOptions(const QString& command, const QStringList& arguments,
                               std::initializer_list<const char*> known,
                               std::initializer_list<const char*> repeatable)
    : m_command(command) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // This is checked before the known-option test, so the refusal says where to give the
        // password even for a command that does not list the option.
        if (isPasswordOption(argument))
            throw InvalidArgumentError(
                QStringLiteral("option --password is not accepted: give the password on "
                               "standard input or with --password-file"));
        if (!argument.startsWith(QLatin1Char('-')))
            throw InvalidArgumentError(
                QStringLiteral("unexpected argument %1 for %2").arg(quoted(argument), command));
        // Only the first '=' splits, so "--raise=a=b" gives the value "a=b".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        if (!isKnown(name, known) && !isKnown(name, repeatable))
            throw InvalidArgumentError(
                QStringLiteral("unknown option %1 for %2").arg(quoted(argument), command));
        // A name given last has nothing to take. Otherwise the next argument is taken whatever it
        // looks like, so "--raise -5" reads "-5" as the value.
        if (equals < 0 && i + 1 == arguments.size())
            throw InvalidArgumentError(QStringLiteral("option %1 needs a value").arg(name));
        // ++i steps over the argument just used as the value.
        add(name, equals < 0 ? arguments.at(++i) : argument.mid(equals + 1), isKnown(name, repeatable));
    }
}

void CommandOptions::add(const QString& name, const QString& value, bool repeatable) {
    // Both "--db=" and an empty next argument are refused here.
    if (value.isEmpty())
        throw InvalidArgumentError(QStringLiteral("option %1 needs a value").arg(name));
    // The first occurrence of a non-repeatable option is stored; a second one throws.
    if (m_values.contains(name) && !repeatable)
        throw InvalidArgumentError(QStringLiteral("option %1 given more than once").arg(name));
    m_values[name].append(value);
}

std::optional<QString> CommandOptions::value(const char* name) const {
    const auto found = m_values.constFind(QLatin1String(name));
    if (found == m_values.constEnd())
        return std::nullopt;
    // A non-repeatable option has exactly one value, and a repeatable one gives its first here.
    return found->first();
}

QStringList CommandOptions::values(const char* name) const {
    return m_values.value(QLatin1String(name));
}

QString CommandOptions::required(const char* name) const {
    const std::optional<QString> found = value(name);
    if (!found)
        throw InvalidArgumentError(
            QStringLiteral("missing option %1 for %2").arg(QLatin1String(name), m_command));
    return *found;
}

std::optional<QDate> CommandOptions::date(const char* name) const {
    const std::optional<QString> text = value(name);
    if (!text)
        return std::nullopt;
    // A string that does not match the format, or names no real calendar day, gives an invalid
    // QDate.
    const QDate date = QDate::fromString(*text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw InvalidArgumentError(
            QStringLiteral("%1 for %2 is not a date \"YYYY-MM-DD\"").arg(quoted(*text), QLatin1String(name)));
    return date;
}

bool takeFlag(QStringList& arguments, const char* flag) {
    // removeAll drops every occurrence, so a repeated flag counts once.
    return arguments.removeAll(QString::fromLatin1(flag)) > 0;
}

} // namespace vexlow::cli
