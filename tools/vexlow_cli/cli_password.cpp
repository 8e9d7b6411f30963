/*
 * Reads a password from the first line of the --password-file file, or else of the given stream.
 * The line end is trimmed, an empty password is refused, and a new password must also reach the
 * minimum length.
 */
#include "cli_password.h"

#include "cli_text.h"
#include "core/errors.h"

#include <QFile>
#include <istream>
#include <string>

namespace vexlow::cli {
namespace {

constexpr qsizetype kMinimumNewPasswordLength = 8;

// Any trailing run of '\r' and '\n' is removed, so "abc\r\n" gives "abc". Spaces and tabs are kept
// as part of the password.
QString withoutLineEnd(QByteArray line) {
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QString firstLineOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InvalidArgumentError(
            QStringLiteral("cannot read the password file %1: %2").arg(quoted(path), file.errorString()));
    return withoutLineEnd(file.readLine());
}

QString firstLineOfInput(std::istream& input) {
    std::string line;
    // getline stops at the first '\n'. Empty input gives an empty string, which readPassword
    // refuses.
    std::getline(input, line);
    return withoutLineEnd(QByteArray::fromStdString(line));
}

} // namespace

QString readPassword(const CommandOptions& options, std::istream& input) {
    const std::optional<QString> file = options.value("--password-file");
    const QString password = file ? firstLineOfFile(*file) : firstLineOfInput(input);
    if (password.isEmpty())
        throw InvalidArgumentError(QStringLiteral("Password is required."));
    return password;
}

QString readNewPassword(const CommandOptions& options, std::istream& input) {
    const QString password = readPassword(options, input);
    // QString::size counts UTF-16 code units, so a character outside the basic plane counts as
    // two.
    if (password.size() < kMinimumNewPasswordLength)
        throw InvalidArgumentError(QStringLiteral("Password must be at least 8 characters."));
    return password;
}

} // namespace vexlow::cli
