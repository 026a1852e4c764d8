#pragma once

#include <QString>

#include <exception>
#include <functional>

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
//   connect(button, &QPushButton::clicked, this,
//           [this] { TExceptionGuard::Run(QStringLiteral("Customers"), [this] { OnClick_Delete(); }); });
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

    // Hands a caught failure to the handler; never throws.
    static void Report(std::exception_ptr failure, const QString& sender) noexcept;
    // The report of a failure, or an empty class name for a silent abort.
    static TFailureReport Describe(std::exception_ptr failure, const QString& sender);
};
