#include "ProgramEnd.h"

#include <QCoreApplication>

namespace {

class TSystemProgramEnd : public TProgramEnd {
public:
    void End(int AExitCode) override { QCoreApplication::exit(AExitCode); }
};

} // namespace

std::shared_ptr<TProgramEnd> TProgramEnd::CreateSystem() {
    return std::make_shared<TSystemProgramEnd>();
}
