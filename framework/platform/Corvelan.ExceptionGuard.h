#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <typeinfo>
#include <utility>

// A class's name as written in the source, e.g. "TConfigMemberOrm".
QString ReadableTypeName(const std::type_info& type);

// What the application-wide handler is told of a failure nobody handled.
struct TFailureReport {
    QString ClassName; // the exception's class, e.g. "Exception"
    QString Message;
    QString Sender; // where it was caught: an object, a screen, a timer
};

using TFailureHandler = std::function<void(const TFailureReport& Report)>;

// Keeps exceptions from crossing the Qt event loop. Every slot, timer or event
// handler body that can throw runs through Run(); the failure goes to the one
// application-wide handler (the issue report window in the desktop program),
// except ESilentAbort, which ends the body without any report.
//
//   TExceptionGuard::Connect(button, &QPushButton::clicked, this, QStringLiteral("Customers"),
//                            [this] { OnClick_Delete(); });
class TExceptionGuard {
public:
    TExceptionGuard() = delete;

    // Empty restores the default handler, which writes the failure to the log output.
    static void SetHandler(TFailureHandler handler);

    // True when the body ended normally.
    template <class F> static bool Run(const QString& sender, F&& body) noexcept {
        try {
            body();
            return true;
        } catch (...) {
            Report(std::current_exception(), sender);
            return false;
        }
    }

    // connect() of a signal to a handler whose body runs through Run(); the handler takes
    // as many of the signal's arguments as it declares, as with connect().
    template <class Sender, class Signal, class Body>
    static QMetaObject::Connection Connect(const Sender* sender, Signal signal, const QObject* context,
                                           const QString& name, Body body) {
        return QObject::connect(sender, signal, context, TGuardedSlot<Body>{name, std::move(body)});
    }

    // Hands a caught failure to the handler; never throws.
    static void Report(std::exception_ptr failure, const QString& sender) noexcept;
    // The report of a failure, or an empty class name for a silent abort.
    static TFailureReport Describe(std::exception_ptr failure, const QString& sender);

private:
    template <class Body> struct TGuardedSlot {
        QString Name;
        Body Fn;
        // Callable only with arguments the body takes, so that connect() passes the right ones.
        template <class... Args>
        auto operator()(Args&&... args)
            -> decltype(std::declval<Body&>()(std::forward<Args>(args)...), void()) {
            Run(Name, [&] { Fn(std::forward<Args>(args)...); });
        }
    };
};
