#pragma once

#include "Corvelan.Services.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

// What starts an outside program: its path, its arguments (never a shell line), the
// variables added to the program's own environment and the working folder.
struct TProcessRequest {
    QString Program;
    QStringList Arguments;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    QString WorkingFolder;
};

// One program started by a TProcessService; freeing the handle kills a program still
// running, so the owner stops it first (Stop).
class TStartedProcess {
public:
    virtual ~TStartedProcess() = default;

    // False when the program could not be started (ErrorText says why).
    virtual bool Started() const = 0;
    virtual bool Running() const = 0;
    // Waits at most AMsec; true once the program has ended.
    virtual bool WaitForFinished(int AMsec) = 0;
    // Asks the program to end (SIGTERM), or ends it at once (SIGKILL).
    virtual void Terminate() = 0;
    virtual void Kill() = 0;
    // Terminate, wait at most AMsec, then Kill; true when it has ended.
    bool Stop(int AMsec);
    // Meaningful once ended; -1 after a crash or a kill.
    virtual int ExitCode() const = 0;
    // What the program wrote to its error output, and the start error.
    virtual QByteArray ErrorOutput() = 0;
    virtual QString ErrorText() const = 0;
};

// Starts outside programs and keeps a handle on each; tests put a recording double in
// place with TProcessService::Set.
class TProcessService : public TReplaceable<TProcessService> {
public:
    virtual ~TProcessService() = default;

    virtual std::unique_ptr<TStartedProcess> Start(const TProcessRequest& ARequest) = 0;

    static std::shared_ptr<TProcessService> CreateSystem();
};
