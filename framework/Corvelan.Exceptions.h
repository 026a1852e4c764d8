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
