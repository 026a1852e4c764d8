#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"
#include "Corvelan.ORMOption.h"
#include "EnterpriseTables.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class TSetup;

// A screen registered under a name the menus open: a bare window that records
// the messages it is told and shows the language it was last told of.
class TStubScreen : public TViewController {
    Q_OBJECT

public:
    explicit TStubScreen(TSetup& ASetup);
    void Run() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    std::vector<std::pair<int, int>> Messages;
    int BringToFrontCalls = 0;
    void BringToFront() override;
};

// Registers TStubScreen under the class name.
void RegisterStubScreen(const QString& AClassName);

// A profile's option tree, built flat: (code, enabled, visible) at the top level.
struct TOptionRow {
    const char* Code;
    const char* Enabled;
    const char* Visible;
};
TOptionList ProfileOf(std::initializer_list<TOptionRow> ARows);
// Every option of the working menu, enabled and visible.
TOptionList FullProfile();

// An enterprise database with the tables the screens of the shell use (USERS,
// VIEW_LAYOUT, CONFIG_USER) and one user, USER, with a CONFIG_USER row.
class TShellDatabase {
public:
    TShellDatabase();
    // An open connection for a settings object.
    std::unique_ptr<TDBController> Connect() const { return FTables.NewController(); }
    // CONFIG_USER.ID_LANGUAGE of USER.
    QString UserLanguage();

private:
    EnterpriseTables FTables;
};

// Prepares a test program of the shell's screens (engine, no animations, the
// shell's screens registered) and builds its database.
std::unique_ptr<TShellDatabase> PrepareShellScreens();

// A settings object working in ENT_01 on that database as USER, with the profile's options.
std::unique_ptr<TSetup> WorkingSetup(const TShellDatabase& ADatabase, TOptionList AOptions);

// Lets posted deletes run.
void FlushDeletes();
