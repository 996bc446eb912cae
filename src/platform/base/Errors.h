// The exception classes of the platform layer, all derived from RuntimeException.

#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The exceptions the toolkit layer raises. Every one carries a message text; the
// hierarchy mirrors what the program catches: a handler that catches RuntimeException
// catches them all.
class RuntimeException : public std::exception {
  public:
    explicit RuntimeException(QString message = {}, int errorNumber = 0);
    const QString& Message() const noexcept { return message_; }
    // The error's number; 0 unless the raiser gives one.
    int ErrorNumber() const noexcept { return errorNumber_; }
    const char* what() const noexcept override { return utf8_.constData(); }

  private:
    QString message_;
    QByteArray utf8_;
    int errorNumber_ = 0;
};

// An object that should be there is missing (a control looked up by an unknown name,
// a window that does not exist).
class NilObjectException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
};

// A row, column or item index outside the valid range.
class OutOfBoundsException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
};

// A file or stream operation failed; the message is the system's description.
class IOException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
};

// An operation was asked of an object that cannot do it.
class UnsupportedOperationException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
};

// An object was not of the class a cast expected.
class IllegalCastException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
};
