#pragma once

#include <QString>
#include <exception>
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

class EcvModelRecordNotFound : public EcvModelException {
public:
    explicit EcvModelRecordNotFound(QString message = QStringLiteral("Record not found!"),
                                    QString reason = {})
        : EcvModelException(std::move(message), std::move(reason)) {}
};
