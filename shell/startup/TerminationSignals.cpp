#include "TerminationSignals.h"

#include "Corvelan.Exceptions.h"

#include <QSocketNotifier>

#include <csignal>
#include <ibase.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int Handled[] = {SIGTERM, SIGINT};

// The writing end of the pair; a signal handler may only write to it.
volatile std::sig_atomic_t WriteFd = -1;

extern "C" void OnSignal(int signal) {
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(WriteFd, &number, 1);
}

// The embedded engine answers the same signals by shutting its connections down from a
// thread of its own, under the windows that still use them; the program's own end closes
// them in order instead.
void RefuseTheEnginesShutdownOnSignals() {
    static const bool registered = [] {
        ISC_STATUS_ARRAY status{};
        fb_shutdown_callback(
            status, [](const int AReason, const int, void*) { return AReason == fb_shutrsn_signal ? 1 : 0; },
            fb_shut_confirmation, nullptr);
        return true;
    }();
    (void)registered;
}

} // namespace

TTerminationSignals::TTerminationSignals(std::function<void(int)> AHandler) : FHandler(std::move(AHandler)) {
    if (WriteFd != -1) throw Exception(QStringLiteral("The termination signals are already handled."));
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, FFds) != 0)
        throw Exception(QStringLiteral("The termination signals cannot be handled."));
    WriteFd = FFds[0];
    FNotifier = std::make_unique<QSocketNotifier>(FFds[1], QSocketNotifier::Read);
    connect(FNotifier.get(), &QSocketNotifier::activated, this, [this] { Deliver(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : Handled)
        sigaction(signal, &action, nullptr);
    RefuseTheEnginesShutdownOnSignals();
}

TTerminationSignals::~TTerminationSignals() {
    for (int signal : Handled)
        std::signal(signal, SIG_DFL);
    FNotifier.reset();
    WriteFd = -1;
    ::close(FFds[0]);
    ::close(FFds[1]);
}

void TTerminationSignals::Deliver() {
    unsigned char number = 0;
    while (::read(FFds[1], &number, 1) == 1)
        if (FHandler) FHandler(number);
}
