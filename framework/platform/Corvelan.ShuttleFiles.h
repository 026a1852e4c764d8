#pragma once

// The request file through which the desktop program asks the database program for
// one operation, the answer file of the version check, and the routine that starts
// the database program and waits for it.

#include "Corvelan.Exceptions.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The database program's edition mark; the desktop program expects the same.
inline constexpr char ShuttleEditionMark[] = "BRENOLIT";

// Key names of the request's flags and counts, in the order the operations take them.
extern const std::array<const char*, 14> AuxiliaryFlagKeys;
extern const std::array<const char*, 7> SheetFlagKeys; // the six master-data kinds, then "SERIES"
extern const std::array<const char*, 7> SheetCountKeys;
extern const std::array<const char*, 9> DocumentFlagKeys;
extern const std::array<const char*, 9> DocumentCountKeys;

// The connection and operation keys every writer puts in; the password is plain here
// and written encoded.
struct TShuttleRequestKeys {
    QString Operation;
    QString HostName;
    QString Database;
    QString UserName;
    QString DataFolder;
    QString Password;
    QString EntCode;
    QString EntName;
    QString Language;
    QString DBType;
    QString DBSubType;
};

// What the data wizards choose: the flags and counts of their three operations.
struct TShuttleDataChoices {
    std::array<bool, 14> Auxiliary{};
    std::array<bool, 7> Sheets{};
    std::array<int, 7> SheetCounts{};
    std::array<bool, 9> Documents{};
    std::array<int, 9> DocumentCounts{};
};

// The same flags and counts as the data wizards write them: each flag "Y", "N" or "F"
// (a group the request does not use), each count the text typed ("-1" unused).
struct TShuttleDataTexts {
    std::array<QString, 14> Auxiliary;
    std::array<QString, 7> Sheets;
    std::array<QString, 7> SheetCounts;
    std::array<QString, 9> Documents;
    std::array<QString, 9> DocumentCounts;
    // Every group unused.
    TShuttleDataTexts();
    static QString Flag(bool AValue) { return AValue ? QStringLiteral("Y") : QStringLiteral("N"); }
};

// A request as the database program reads it, each key with its default.
struct TShuttleRequest {
    QString Password; // encoded, as written
    QString Operation;
    QString HostName;
    QString Database;
    QString UserName;
    QString DataFolder;
    QString EntCode;
    QString EntName;
    QString Language;
    QString DBType;
    QString DBSubType;
    TShuttleDataChoices Data; // flags off, counts -1 unless written
    QString CD_PROFILE = QStringLiteral("ERROR");
};

// The last line of every request: "END=<number of keys above it>".
inline constexpr char ShuttleEndKey[] = "END";

// Writers: each updates the request file key by key, keeping the keys of a leftover
// file that it does not write, and ends it with the end line. The file is written aside
// and renamed over the request, private to its owner (mode 0600).
void CreateShuttleFile(const QString& FileName, const TShuttleRequestKeys& Keys);
// The same eleven keys and "CD_PROFILE" (the profiles screen).
void CreateShuttleFile(const QString& FileName, const TShuttleRequestKeys& Keys, const QString& CD_PROFILE);
// The same eleven keys and every flag and count (the data wizards).
void CreateShuttleFile(const QString& FileName, const TShuttleRequestKeys& Keys,
                       const TShuttleDataChoices& Choices);
// All 57 keys in the order operation, ten connection keys, the groups' flags and counts.
void CreateShuttleFile(const QString& FileName, const TShuttleRequestKeys& Keys,
                       const TShuttleDataTexts& Data);
void DeleteShuttleFile(const QString& FileName);

// Refuses (Exception, naming the file and why) a request that is not exactly as the
// writers make it: not UTF-8, cut short (no end line, or one that counts other keys),
// a line that is not key=value, a key twice, or without a key its operation needs
// (RequiredShuttleKeys). A key no operation needs reads as its default when missing;
// only the exact text "Y" is a set flag.
TShuttleRequest ReadShuttleRequest(const QString& FileName);
// The operation of a request that reads whole; empty otherwise.
QString PeekShuttleOperation(const QString& FileName);
// "Operation" and the keys the operation works with.
QStringList RequiredShuttleKeys(const QString& Operation);

// A request file of its own for one run in the folder: "Shuttle_<process>_<run>.INI", a
// name no other program and no other run of this one uses, so that a database program
// left over from an earlier run never takes another run's request for its own.
QString NewShuttleFileName(const QString& Folder);
// Removes the request and answer files that programs no longer running left in the
// folder ("Shuttle.INI" and "CHECK_FILE.INI" of earlier versions included).
void RemoveLeftoverShuttleFiles(const QString& Folder);

// The answer file beside the request: "CHECK_FILE" and what follows "Shuttle" in the
// request's name, "CHECK_FILE.INI" for "Shuttle.INI".
QString AnswerFileName(const QString& RequestFileName);
// Sets the edition mark in the answer file of that request, keeping its other keys.
void SaveCheckVersionFile(const QString& RequestFileName);
// The answer's mark ("NOT FOUND" when missing); the answer file is deleted.
QString ReadCheckVersionFile(const QString& RequestFileName);

// The installation's time-out of a request (setting Shuttle/RequestTimeoutSeconds).
inline constexpr int DefaultRequestTimeoutS = 600;

// How long the caller waits: between checks of the request file, and in all.
struct TShuttleWait {
    int PollMs = 3000;
    int TimeoutMs = 0; // 0: the installation's setting
    // Keeps the caller's windows painted meanwhile; none of the caller's timers,
    // queued slots or input handlers runs until the wait ends.
    bool KeepWindowsAlive = false;
    // Asked at every check; true stops the program and fails the run.
    std::function<bool()> Cancelled = {};
};
inline constexpr int VersionCheckPollMs = 1000;

// How a run of the database program ended.
enum class TShuttleRunEnd {
    reDone,
    reNotStarted, // the program could not be started
    reCancelled,  // stopped on the caller's request
    reTimedOut,   // stopped after the time-out
    reNotEnded,   // did not end after its request and was stopped
    reCrashed,    // ended abnormally (a signal)
    reFailed,     // ended with an exit code other than 0
    reUnfinished, // ended with 0 and left its request behind
};

struct TShuttleRunResult {
    bool Ok = false;
    int ExitCode = -1;
    QString Error; // why it failed, with what the program wrote to its error output
    TShuttleRunEnd End = TShuttleRunEnd::reDone;
    QString Output; // what the program wrote to its error output, its own prefix removed
};

// Starts the database program with the request file as its only argument and waits
// until the request file is gone or the program has ended, whichever comes first,
// The program ends with the caller: it is killed when the caller dies.
// or the time-out passes (the program is then stopped). A run fails when the
// program cannot start, times out, crashes, exits with a code other than 0 or
// leaves the request file behind.
TShuttleRunResult RunDBShuttle(const QString& Program, const QString& RequestFileName,
                               const TShuttleWait& Wait = {});

// The version check: writes a "CHECK_VERSION" request with every other key empty,
// runs the database program and reads its answer.
struct TShuttleVersionCheck {
    TShuttleRunResult Run;
    QString Version;
    bool Matches() const { return Version == QLatin1String(ShuttleEditionMark); }
    // The text the desktop program shows when the marks differ.
    QString MismatchMessage() const;
};
TShuttleVersionCheck CheckCorrectShuttleVersion(const QString& Program, const QString& RequestFileName);

// The database program answered with another edition mark, or not at all: the
// desktop program shows the message and ends with ExitCode.
class EShuttleVersionMismatch : public Exception {
public:
    static constexpr int ExitCode = 2;
    explicit EShuttleVersionMismatch(const TShuttleVersionCheck& ACheck)
        : Exception(ACheck.MismatchMessage()), Check(ACheck) {}
    TShuttleVersionCheck Check; // Check.Run.Error tells why a run failed
};
// The version check; a mismatch raises EShuttleVersionMismatch.
void RequireCorrectShuttleVersion(const QString& Program, const QString& RequestFileName);
