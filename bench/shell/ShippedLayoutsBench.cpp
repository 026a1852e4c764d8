// The start-up's installation of the printed layouts the program ships, on a copy of a new
// enterprise (forced writes as the copy has them, on by default): into an enterprise that
// lacks every one of them (the goal is under 1 s), and when nothing is missing (under
// 50 ms). Prints the first round and the median of nine more of each.
#include "BenchEnvironment.h"
#include "Milliseconds.h"
#include "ModelStartUp.h"
#include "TestTemplates.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void Report(const char* AName, const std::function<void()>& APrepare, const std::function<void()>& AWork) {
    APrepare();
    const double first = Milliseconds(AWork);
    std::vector<double> later;
    for (int round = 0; round < 9; ++round) {
        APrepare();
        later.push_back(Milliseconds(AWork));
    }
    std::sort(later.begin(), later.end());
    std::printf("%-52s first %8.1f ms   median %8.1f ms\n", AName, first, later[later.size() / 2]);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrepareTestEnvironment();
    EndOnTerminationSignals(TestProgramFolder());
    EnterpriseCopy db;
    std::printf("forced writes %s\n", db.DB().ForcedWrites() ? "on" : "off");
    TStartUpModel model(db.DB(), TDisplayFormats(), true);
    int written = 0;
    Report(
        "install the shipped layouts into an enterprise without",
        [&db] {
            db.Exec(QStringLiteral("DELETE FROM REPORTS_USERS"));
            db.Exec(QStringLiteral("DELETE FROM REPORTS"));
        },
        [&] { written = model.InstallShippedReports(); });
    std::printf("%d layouts written each round\n", written);
    Report(
        "the same when nothing is missing", [] {}, [&] { written = model.InstallShippedReports(); });
    return written == 0 ? 0 : 1;
}
