#pragma once

#include "Corvelan.Clock.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.XPlatformTools.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// Puts a test double in place of an outside-world service for the life of the
// object and restores the system one afterwards.
template <class TService, class TDouble> class TScopedService {
public:
    template <class... Args>
    explicit TScopedService(Args&&... args)
        : FDouble(std::make_shared<TDouble>(std::forward<Args>(args)...)) {
        TService::Set(FDouble);
    }
    ~TScopedService() { TService::Set(nullptr); }
    TScopedService(const TScopedService&) = delete;
    TScopedService& operator=(const TScopedService&) = delete;

    TDouble* operator->() const { return FDouble.get(); }
    TDouble& operator*() const { return *FDouble; }

private:
    std::shared_ptr<TDouble> FDouble;
};

// A clock whose time moves only when the test says so; its timers fire inside
// Advance, in the order their periods end.
class TManualClock : public TClock {
public:
    TManualClock();
    QDateTime Now() const override;
    std::unique_ptr<TClockTimer> CreateTimer() override;
    void Advance(int msec);
    qint64 Elapsed() const;

    struct TState;

private:
    std::shared_ptr<TState> FState;
};

// Answers message boxes in place of the user and keeps what each box said.
class TAnsweringMessages : public TMessagePresenter {
public:
    struct TAsked {
        QString Caption;
        QString Text;
        QStringList Buttons;  // object names, left to right
        QString Focused;      // object name of the focused button
        QStringList Captions; // the buttons' texts, left to right
    };

    // Answers given in turn; without one, the box's default button is pressed.
    void Answer(int AModalResult) { FAnswers.push_back(AModalResult); }
    // Runs the box's own modal loop and lets `user` act on it once it runs.
    void SetUser(std::function<void(TOwnMessagesView&)> user) { FUser = std::move(user); }
    const std::vector<TAsked>& Asked() const { return FAsked; }
    // Empty when exactly one box was shown and it gave the refusal of a save over a row
    // another user changed, with the user's entry AEntry ("City: City84") for re-entry;
    // otherwise what was shown instead.
    QString OtherThanRefusal(const QString& ARefusal, const QString& AEntry) const;

    int Present(TOwnMessagesView& Box) override;

private:
    std::deque<int> FAnswers;
    std::function<void(TOwnMessagesView&)> FUser;
    std::vector<TAsked> FAsked;
};

// Keeps what would have been opened or started.
class TRecordingXPlatform : public TXPlatformService {
public:
    QStringList Opened;
    QStringList Started; // program and argument, joined by a blank
    // A desktop without a browser: nothing opens.
    bool BrowserMissing = false;

    bool OpenURL(const QString& sCommand) override {
        Opened << sCommand;
        return !BrowserMissing;
    }
    bool OpenExternalProgram(const QString& sCommand, const QString& aParameter) override {
        Started << (sCommand + QLatin1Char(' ') + aParameter);
        return true;
    }
};

using TTestClock = TScopedService<TClock, TManualClock>;
using TTestMessages = TScopedService<TMessagePresenter, TAnsweringMessages>;
using TTestXPlatform = TScopedService<TXPlatformService, TRecordingXPlatform>;
