// The engine alone numbering one series: each transaction locks series A's row and
// increments its counter, through the Firebird client library only (the transaction
// mode Qt's driver starts: concurrency, wait). A transaction refused by a concurrent
// one is rolled back and tried again at once. Prints the start and end of the work, in
// milliseconds since the epoch, and the number of refused attempts.
// With NUMBERING_SERVER ("host/port") it connects through that server, as SYSDBA with
// NUMBERING_PASSWORD; FIREBIRD names the embedded engine's root.
//   raw_counter_helper <database file> <increments>
#include <ibase.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const Increment = "EXECUTE BLOCK AS DECLARE C INTEGER; BEGIN "
                              "SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'A' WITH LOCK INTO :C; "
                              "UPDATE SERIES SET COUNTER = :C + 1 WHERE CD_SERIES = 'A'; END";

long long NowMsec() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Environment(const char* AName) {
    const char* value = std::getenv(AName);
    return value ? value : "";
}

void AddParameter(std::string& ABlock, char ATag, const std::string& AValue) {
    ABlock += ATag;
    ABlock += static_cast<char>(AValue.size());
    ABlock += AValue;
}

bool Failed(const ISC_STATUS* AStatus) {
    return AStatus[0] == 1 && AStatus[1] != 0;
}

bool Refused(const ISC_STATUS* AStatus) {
    return AStatus[1] == isc_lock_conflict || AStatus[1] == isc_update_conflict || AStatus[1] == isc_deadlock;
}

void Report(const ISC_STATUS* AStatus) {
    const ISC_STATUS* vector = AStatus;
    char text[512];
    while (fb_interpret(text, sizeof text, &vector))
        std::fprintf(stderr, "%s\n", text);
}

// One increment, retried until it commits; the number of refused attempts, or -1.
int IncrementOnce(isc_db_handle& AAttachment) {
    ISC_STATUS_ARRAY status;
    for (int refused = 0;; ++refused) {
        isc_tr_handle transaction = 0;
        if (isc_start_transaction(status, &transaction, 1, &AAttachment, 0, nullptr))
            return Report(status), -1;
        isc_dsql_execute_immediate(status, &AAttachment, &transaction, 0, Increment, SQL_DIALECT_V6, nullptr);
        if (!Failed(status) && !isc_commit_transaction(status, &transaction)) return refused;
        const bool retry = Refused(status);
        if (!retry) Report(status);
        ISC_STATUS_ARRAY ignored;
        if (transaction) isc_rollback_transaction(ignored, &transaction);
        if (!retry) return -1;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) return 2;
    const std::string server = Environment("NUMBERING_SERVER");
    const std::string path = server.empty() ? argv[1] : server + ":" + argv[1];
    std::string parameters(1, static_cast<char>(isc_dpb_version1));
    AddParameter(parameters, isc_dpb_user_name, "SYSDBA");
    if (!server.empty()) AddParameter(parameters, isc_dpb_password, Environment("NUMBERING_PASSWORD"));
    ISC_STATUS_ARRAY status;
    isc_db_handle attachment = 0;
    if (isc_attach_database(status, 0, path.c_str(), &attachment, static_cast<short>(parameters.size()),
                            parameters.data()))
        return Report(status), 1;
    const int increments = std::atoi(argv[2]);
    long long refusals = 0;
    const long long start = NowMsec();
    for (int i = 0; i < increments; ++i) {
        const int refused = IncrementOnce(attachment);
        if (refused < 0) return 1;
        refusals += refused;
    }
    std::printf("%lld %lld %lld\n", start, NowMsec(), refusals);
    isc_detach_database(status, &attachment);
    return 0;
}
