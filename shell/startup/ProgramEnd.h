#pragma once

#include "Corvelan.Exceptions.h"
#include "Corvelan.Services.h"

#include <memory>

// Ends the running program with an exit code once control is back in its event loop.
// Tests put a double in place that only records the code.
class TProgramEnd : public TReplaceable<TProgramEnd> {
public:
    virtual ~TProgramEnd() = default;
    virtual void End(int AExitCode) = 0;
    // Ends the program at once, without unwinding: a thread of it waits inside the
    // database engine, and a normal end would wait for that thread.
    virtual void EndNow(int AExitCode) { End(AExitCode); }

    static std::shared_ptr<TProgramEnd> CreateSystem();
};

// Stops the program's start before its window exists: the entry shows the message
// (when there is one) and exits with the code.
class EProgramEnd : public Exception {
public:
    EProgramEnd(int AExitCode, QString AMessage) : Exception(std::move(AMessage)), FExitCode(AExitCode) {}
    int ExitCode() const { return FExitCode; }

private:
    int FExitCode;
};
