#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace vexlow::cli {

// The options of one command: every known option takes one value, given as "--name value" or
// "--name=value", at most once unless it is one of the command's repeatable options. Anything else (an
// unknown option, a bare argument, a missing value) is refused with InvalidArgumentError naming the command.
// "--password" is refused outright: a password on the command line is visible to every user of the machine.
class CommandOptions {
public:
    CommandOptions(const QString& command, const QStringList& arguments,
                   std::initializer_list<const char*> known,
                   std::initializer_list<const char*> repeatable = {});

    std::optional<QString> value(const char* name) const;
    // Every value of a repeatable option, in the order given.
    QStringList values(const char* name) const;
    // The value, or InvalidArgumentError "missing option --name for <command>".
    QString required(const char* name) const;
    // The value read as a date "yyyy-MM-dd", none when the option is not given; InvalidArgumentError when it
    // is not a date.
    std::optional<QDate> date(const char* name) const;

private:
    void add(const QString& name, const QString& value, bool repeatable);

    QString m_command;
    QMap<QString, QStringList> m_values;
};

// Removes a flag (an option without a value) from the arguments before they are read as options; true when
// it was there.
bool takeFlag(QStringList& arguments, const char* flag);

} // namespace vexlow::cli
