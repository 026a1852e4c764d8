// Stands in for the validator program: ends the way STAND_IN_MODE names, as the real one
// would print or die.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

void Say(const char* ALine) {
    std::printf("%s\n", ALine);
    std::fflush(stdout);
}

[[noreturn]] void Die(int ASignal) {
    std::signal(ASignal, SIG_DFL);
    std::raise(ASignal);
    std::_Exit(99);
}

const char* const Zero = "counts 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

} // namespace

int main() {
    std::string user, password;
    std::getline(std::cin, user);
    std::getline(std::cin, password);
    const char* chosen = std::getenv("STAND_IN_MODE");
    const std::string mode = chosen ? chosen : "";
    if (mode == "fault-before-began") Die(SIGSEGV);
    if (mode == "cannot-open") {
        std::fprintf(stderr, "unable to open database file\n");
        return 3;
    }
    Say("began");
    if (mode == "sound" || mode == "damage") {
        Say(mode == "sound" ? Zero : "counts 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0");
        Say("-- validation ended --");
        return 0;
    }
    if (mode == "fault-after-began") Die(SIGSEGV);
    if (mode == "bus-error-after-began") Die(SIGBUS);
    if (mode == "killed") Die(SIGKILL);
    if (mode == "aborted") std::abort();
    if (mode == "out-of-memory") return 4;
    if (mode == "hangs") std::this_thread::sleep_for(std::chrono::minutes(2));
    Say(Zero);
    return 0;
}
