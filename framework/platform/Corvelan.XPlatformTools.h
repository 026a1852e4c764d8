#pragma once

#include "Corvelan.Services.h"

#include <QString>

#include <functional>
#include <memory>

// Opens files, folders and addresses with the desktop's program for them and
// starts other programs. The system service runs the desktop opener and the
// programs directly with an argument list (never through a shell); tests put a
// double in place with TXPlatformService::Set.
class TXPlatformService : public TReplaceable<TXPlatformService> {
public:
    virtual ~TXPlatformService() = default;

    // True when the opener was started.
    virtual bool OpenURL(const QString& sCommand) = 0;
    // Opens a web address; AOnFailure runs, now or once the opener has ended, when no
    // browser could show it.
    virtual void OpenWebAddress(const QString& AAddress, std::function<void()> AOnFailure) {
        if (!OpenURL(AAddress)) AOnFailure();
    }
    // Opens a file with the desktop's program for its kind; AOnFailure runs, now or once
    // the opener has ended, when no program could open it.
    virtual void OpenDocument(const QString& APath, std::function<void()> AOnFailure) {
        OpenWebAddress(APath, std::move(AOnFailure));
    }
    // Starts the program with one argument (none when empty) and returns at once;
    // true when it was started.
    virtual bool OpenExternalProgram(const QString& sCommand, const QString& aParameter) = 0;

    static std::shared_ptr<TXPlatformService> CreateSystem();
};

// The operations the screens call.
class TXPlatform {
public:
    TXPlatform() = delete;

    static bool OpenURL(const QString& sCommand) { return TXPlatformService::Current().OpenURL(sCommand); }
    static void OpenDocument(const QString& APath, std::function<void()> AOnFailure) {
        TXPlatformService::Current().OpenDocument(APath, std::move(AOnFailure));
    }
    static bool OpenExternalProgram(const QString& sCommand, const QString& aParameter) {
        return TXPlatformService::Current().OpenExternalProgram(sCommand, aParameter);
    }
    // Both open the lower-cased address; when no browser can show it, the handler
    // set by SetOnNoBrowser is told.
    static void CallWebHelp(const QString& aHelpPath) { OpenWebAddress(aHelpPath.toLower()); }
    static void CallWebPage(const QString& aHelpPath) { OpenWebAddress(aHelpPath.toLower()); }

    using TNoBrowserHandler = std::function<void(const QString& AAddress)>;
    // The program says so in its own window; an empty handler keeps quiet.
    static void SetOnNoBrowser(TNoBrowserHandler AHandler);

private:
    static void OpenWebAddress(const QString& AAddress);
};
