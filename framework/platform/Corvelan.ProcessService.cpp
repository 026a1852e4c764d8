#include "Corvelan.ProcessService.h"

#include <QProcess>

#include <signal.h>
#include <unistd.h>

bool TStartedProcess::Stop(int AMsec) {
    if (!Started() || !Running()) return true;
    Terminate();
    if (WaitForFinished(AMsec)) return true;
    Kill();
    return WaitForFinished(AMsec);
}

namespace {

class TSystemProcess : public TStartedProcess {
public:
    explicit TSystemProcess(const TProcessRequest& ARequest) {
        FProcess.setProgram(ARequest.Program);
        FProcess.setArguments(ARequest.Arguments);
        FProcess.setProcessEnvironment(ARequest.Environment);
        if (!ARequest.WorkingFolder.isEmpty()) FProcess.setWorkingDirectory(ARequest.WorkingFolder);
        FProcess.setStandardOutputFile(QProcess::nullDevice());
        // A group of its own, so that ending it also ends what it started (xvfb-run).
        FProcess.setChildProcessModifier([] { ::setpgid(0, 0); });
        FProcess.start();
        FStarted = FProcess.waitForStarted();
    }
    bool Started() const override { return FStarted; }
    bool Running() const override { return FProcess.state() != QProcess::NotRunning; }
    bool WaitForFinished(int AMsec) override {
        if (!Running()) return true;
        FProcess.waitForFinished(AMsec);
        ReadErrors();
        return !Running();
    }
    void Terminate() override { Signal(SIGTERM); }
    void Kill() override { Signal(SIGKILL); }
    int ExitCode() const override {
        return FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -1;
    }
    QByteArray ErrorOutput() override {
        ReadErrors();
        return FErrors;
    }
    QString ErrorText() const override { return FStarted ? QString() : FProcess.errorString(); }

private:
    void Signal(int ASignal) {
        const qint64 pid = FProcess.processId();
        if (pid > 0) ::kill(-static_cast<pid_t>(pid), ASignal);
    }
    void ReadErrors() { FErrors += FProcess.readAllStandardError(); }

    QProcess FProcess;
    QByteArray FErrors;
    bool FStarted = false;
};

class TSystemProcessService : public TProcessService {
public:
    std::unique_ptr<TStartedProcess> Start(const TProcessRequest& ARequest) override {
        return std::make_unique<TSystemProcess>(ARequest);
    }
};

} // namespace

std::shared_ptr<TProcessService> TProcessService::CreateSystem() {
    return std::make_shared<TSystemProcessService>();
}
