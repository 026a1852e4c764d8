#pragma once

#include "Corvelan.Services.h"

#include <QString>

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
    static bool OpenExternalProgram(const QString& sCommand, const QString& aParameter) {
        return TXPlatformService::Current().OpenExternalProgram(sCommand, aParameter);
    }
    // Both open the lower-cased address.
    static void CallWebHelp(const QString& aHelpPath) { OpenURL(aHelpPath.toLower()); }
    static void CallWebPage(const QString& aHelpPath) { OpenURL(aHelpPath.toLower()); }
};
