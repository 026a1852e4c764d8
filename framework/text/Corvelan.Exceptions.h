#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <initializer_list>
#include <string>

// The plain failure with a message text; every own exception derives from it.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toStdString()) {}
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};

// A statement or commit the database refused. NativeCode() is the engine's own
// error code as the driver reports it (Firebird: the SQLCODE, such as "-803";
// SQL Server: the native error number).
class EDatabaseError : public Exception {
public:
    EDatabaseError(QString message, QString nativeCode)
        : Exception(std::move(message)), FNativeCode(std::move(nativeCode)) {}
    const QString& NativeCode() const noexcept { return FNativeCode; }

    // A primary or unique key already holds the values (Firebird -803; SQL Server 2627, 2601).
    bool IsUniqueKeyViolation() const { return HasCode({"-803", "2627", "2601"}); }
    // Another transaction changed or holds the row first (Firebird -913, update conflict or
    // deadlock; SQL Server 1205 deadlock victim, 1222 lock time-out). Worth a new attempt.
    bool IsLockConflict() const { return HasCode({"-913", "1205", "1222"}); }

private:
    // The driver may join several codes with ';'.
    bool HasCode(std::initializer_list<const char*> codes) const {
        for (const QString& part : FNativeCode.split(QLatin1Char(';')))
            for (const char* code : codes)
                if (part.trimmed() == QLatin1String(code)) return true;
        return false;
    }

    QString FNativeCode;
};

// A statement waited for a lock held by another connection longer than its time-out
// and was cancelled.
class ELockWaitTimeout : public Exception {
public:
    ELockWaitTimeout()
        : Exception(QStringLiteral("The wait for a lock held by another connection timed out.")) {}
};

// A text that does not read as a value of a number or date field; the screens tell the
// user in words of their own, naming the field by its caption.
class EConvertError : public Exception {
public:
    EConvertError(QString message, QString text, QString fieldName, bool date, int maxDecimals = -1)
        : Exception(std::move(message)), FText(std::move(text)), FFieldName(std::move(fieldName)),
          FDate(date), FMaxDecimals(maxDecimals) {}
    const QString& Text() const noexcept { return FText; }
    const QString& FieldName() const noexcept { return FFieldName; }
    // A date or time field, rather than a number.
    bool IsDate() const noexcept { return FDate; }
    // A number with more decimals than the field holds: how many it holds; -1 otherwise.
    int MaxDecimals() const noexcept { return FMaxDecimals; }

private:
    QString FText;
    QString FFieldName;
    bool FDate;
    int FMaxDecimals;
};

// Ends a handler without any report to the user.
class ESilentAbort : public Exception {
public:
    ESilentAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

// A model's write that the database refused or that found no row. The message is
// the short text the edit screens recognise; Reason() keeps the engine's own text.
class EcvModelException : public Exception {
public:
    explicit EcvModelException(QString message, QString reason = {})
        : Exception(std::move(message)), FReason(std::move(reason)) {}
    const QString& Reason() const noexcept { return FReason; }

private:
    QString FReason;
};

class EcvModelInsertImpossible : public EcvModelException {
public:
    explicit EcvModelInsertImpossible(QString message = QStringLiteral("Insert impossible!"),
                                      QString reason = {})
        : EcvModelException(std::move(message), std::move(reason)) {}
};

// Caught by every edit screen around an update.
class EcvModelUpdateImpossible : public EcvModelException {
public:
    using EcvModelException::EcvModelException;
};

class EcvModelDeleteImpossible : public EcvModelException {
public:
    explicit EcvModelDeleteImpossible(QString message = QStringLiteral("Delete Impossible!"),
                                      QString reason = {})
        : EcvModelException(std::move(message), std::move(reason)) {}
};

// A save met a stored row that another user changed since it was read: nothing was
// stored. The message is the changed-by-another-user text of the user's language.
class EcvRecordChangedByAnotherUser : public EcvModelException {
public:
    using EcvModelException::EcvModelException;
};

// A write over a stored row asked with a record that was never read from it.
class EcvRecordNotRead : public EcvModelException {
public:
    using EcvModelException::EcvModelException;
};

class EcvModelRecordNotFound : public EcvModelException {
public:
    explicit EcvModelRecordNotFound(QString message = QStringLiteral("Record not found!"),
                                    QString reason = {})
        : EcvModelException(std::move(message), std::move(reason)) {}
};
