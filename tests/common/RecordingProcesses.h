#pragma once

#include "Corvelan.ProcessService.h"

#include <memory>
#include <vector>

// Starts nothing: keeps every request, and hands out processes that run until the test
// ends them or they are stopped, recording the signals they were sent.
class TRecordingProcesses : public TProcessService {
public:
    struct TState {
        bool Running = true;
        int Terminated = 0;
        int Killed = 0;
        int ExitCode = 0;
        // A process that ignores Terminate and ends only when killed.
        bool IgnoresTerminate = false;
    };

    std::vector<TProcessRequest> Requests;
    std::vector<std::shared_ptr<TState>> States;
    // The next start fails.
    bool FailNext = false;

    std::unique_ptr<TStartedProcess> Start(const TProcessRequest& ARequest) override {
        Requests.push_back(ARequest);
        auto state = std::make_shared<TState>();
        state->Running = !FailNext;
        States.push_back(state);
        const bool started = !FailNext;
        FailNext = false;
        return std::make_unique<TProcess>(state, started);
    }

private:
    class TProcess : public TStartedProcess {
    public:
        TProcess(std::shared_ptr<TState> AState, bool AStarted)
            : FState(std::move(AState)), FStarted(AStarted) {}
        bool Started() const override { return FStarted; }
        bool Running() const override { return FStarted && FState->Running; }
        bool WaitForFinished(int) override { return !Running(); }
        void Terminate() override {
            ++FState->Terminated;
            if (!FState->IgnoresTerminate) FState->Running = false;
        }
        void Kill() override {
            ++FState->Killed;
            FState->Running = false;
        }
        int ExitCode() const override { return FState->ExitCode; }
        QByteArray ErrorOutput() override { return {}; }
        QString ErrorText() const override {
            return FStarted ? QString() : QStringLiteral("No such program");
        }

    private:
        std::shared_ptr<TState> FState;
        bool FStarted;
    };
};
