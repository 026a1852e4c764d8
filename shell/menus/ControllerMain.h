#pragma once

#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "InstanceLock.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

// The spine of the desktop program: owns the controllers manager and the settings
// object, and decides the application type from the executable's file name. The
// manager goes first when it ends (freeing every screen), then the settings.
class TCustomMainController {
public:
    // The application type of each file-name prefix (the first five characters).
    using TPrefixTable = std::vector<std::pair<QString, QString>>;

    // AProgramFile: the executable, normally the running one.
    explicit TCustomMainController(const QString& AProgramFile);
    virtual ~TCustomMainController();
    TCustomMainController(const TCustomMainController&) = delete;
    TCustomMainController& operator=(const TCustomMainController&) = delete;

    TControllersManager& Controllers() { return *FControllers; }
    TSetup& Setup() { return *FSetup; }

    // Opens the system connection, swallowing its failure but a damage found (raised);
    // true when connected. When it cannot be opened, AReason (when given) says why.
    bool ConnectToDatabase(QString* AReason = nullptr);

    // The type for a program file by a table; Exception for a name too short or
    // with an unknown prefix.
    static QString ApplicationTypeOf(const QString& AProgramFile, const TPrefixTable& ATable);
    static const TPrefixTable& BaseTable();

protected:
    void DecideApplicationType(const TPrefixTable& ATable);

private:
    QString FProgramFile;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FControllers;
};

// The desktop program's main controller: its own prefix table, the configuration
// file, the system connection and the lock on the data folder.
class TMainController : public TCustomMainController {
public:
    explicit TMainController(const QString& AProgramFile);

    static const TPrefixTable& MainTable();

    // Reads the configuration file into the settings and builds the system connection.
    void ConfigureConnection();
    // Refuses (EProgramEnd, exit code 1) when another running program holds the
    // folder of the embedded databases this start works on, whatever configuration
    // file or home folder led it there; a server connection locks nothing.
    void LockDataFolder();
    // The same for a folder decided later (the first run's); the earlier folder is freed.
    void LockDataFolder(const QString& AFolder);

private:
    // The embedded data folder named by the configuration file (the default one before
    // the first run); empty for a server or an unreadable configuration.
    QString LockedFolder();
    // The language the configuration file names, for the refusal of a second copy.
    TLanguageLocation FLockLanguage = TLanguageLocation::en_GB;

    std::unique_ptr<TInstanceLock> FLock;
    std::unique_ptr<TInstanceLock> FTemporalLock;
};
