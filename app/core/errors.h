#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace vexlow {

// Base of every error the application raises; carries a user-facing message.
class VexlowError : public std::runtime_error {
public:
    explicit VexlowError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A caller passed a value the operation does not accept.
class InvalidArgumentError : public VexlowError {
public:
    using VexlowError::VexlowError;
};

// The operation is not allowed in the current state of the data.
class StateError : public VexlowError {
public:
    using VexlowError::VexlowError;
};

// A stored row or outside document could not be converted into a record.
class ConversionError : public VexlowError {
public:
    using VexlowError::VexlowError;
};

// SQLite reported a failure; the message is SQLite's own. sqliteCode() is SQLite's primary result code
// (SQLITE_BUSY, SQLITE_NOTADB, ...), 0 when the failure was found by the application itself.
class DatabaseError : public VexlowError {
public:
    explicit DatabaseError(const QString& message, int sqliteCode = 0)
        : VexlowError(message), m_sqliteCode(sqliteCode) {}
    int sqliteCode() const { return m_sqliteCode; }
    // Another connection kept its lock past the busy timeout: the file is in use, not broken.
    bool isBusy() const;

private:
    int m_sqliteCode;
};

// The text to show for an error: message() of the application's own errors, what() of any other.
QString errorMessage(const std::exception& error);

} // namespace vexlow
