#include "Corvelan.GuardedApplication.h"

#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.WheelGuard.h"
#include "Corvelan.WindowGone.h"

namespace {

QString NameOf(const QObject* receiver) {
    if (!receiver) return QString();
    const QString name = receiver->objectName();
    const QString kind = QString::fromLatin1(receiver->metaObject()->className());
    return name.isEmpty() ? kind : kind + QLatin1Char(' ') + name;
}

} // namespace

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    TWheelGuard::Install();
    TWindowGoneFilter::Install();
}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        TExceptionGuard::Report(std::current_exception(), NameOf(receiver));
        return false;
    }
}
