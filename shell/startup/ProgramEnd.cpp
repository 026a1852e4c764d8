#include "ProgramEnd.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

class TSystemProgramEnd : public TProgramEnd {
public:
    void End(int AExitCode) override { QCoreApplication::exit(AExitCode); }
    void EndNow(int AExitCode) override { std::_Exit(AExitCode); }
};

} // namespace

std::shared_ptr<TProgramEnd> TProgramEnd::CreateSystem() {
    return std::make_shared<TSystemProgramEnd>();
}
