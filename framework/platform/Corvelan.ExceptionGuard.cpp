#include "Corvelan.ExceptionGuard.h"

#include "Corvelan.Exceptions.h"

#include <QtDebug>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

TFailureHandler& Handler() {
    static TFailureHandler handler;
    return handler;
}

void WriteToLog(const TFailureReport& report) {
    qCritical().noquote() << report.ClassName << "in" << report.Sender << ":" << report.Message;
}

} // namespace

QString ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const QString text = QString::fromLatin1(status == 0 && name ? name.get() : type.name());
    // A failure that keeps its cause nested is named as the failure it was thrown as.
    const QLatin1String nested("std::_Nested_exception<");
    if (text.startsWith(nested) && text.endsWith(QLatin1Char('>')))
        return text.mid(nested.size(), text.size() - nested.size() - 1);
    return text;
}

void TExceptionGuard::SetHandler(TFailureHandler handler) {
    Handler() = std::move(handler);
}

TFailureReport TExceptionGuard::Describe(std::exception_ptr failure, const QString& sender) {
    try {
        std::rethrow_exception(failure);
    } catch (const ESilentAbort&) {
        return {QString(), QString(), sender};
    } catch (const Exception& e) {
        return {ReadableTypeName(typeid(e)), e.Message(), sender};
    } catch (const std::exception& e) {
        return {ReadableTypeName(typeid(e)), QString::fromUtf8(e.what()), sender};
    } catch (...) {
        return {QStringLiteral("unknown"), QStringLiteral("Unknown failure"), sender};
    }
}

void TExceptionGuard::Report(std::exception_ptr failure, const QString& sender) noexcept {
    try {
        const TFailureReport report = Describe(failure, sender);
        if (report.ClassName.isEmpty()) return;
        if (Handler())
            Handler()(report);
        else
            WriteToLog(report);
    } catch (...) {
        qCritical("The failure handler failed itself.");
    }
}
