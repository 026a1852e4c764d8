#pragma once

#include "Corvelan.LanguageLocation.h"
#include "MenuItems.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;
class TControllersManager;
class TSetup;

// What the menus need of the main window.
struct TMainMenuHooks {
    // The Quit items: close the main window (which asks for confirmation).
    std::function<void()> CloseMainWindow;
    // The "Graphic Menu" items.
    std::function<void()> LaunchGraphicMenu;
    // A language chosen from the working menu, by name ("en_GB"), for the configuration file.
    std::function<void(const QString& ALanguage)> SaveLanguageOnConfigFile;
};

// The two menu trees of the main window, built from one data table: the working
// menu (MenuInvoicing) and the administration menu (MenuAdministration), both
// kept as popup menus until ConfigureMenus moves one of them into the window's
// menu bar. Every item is a QAction named "MenuItem<Option>" or "SubMenu<Option>"
// (a header's QMenu carries the same name as its action).
//
//   TMainMenus menus(window, setup, manager, {closeWindow, launchGraphicMenu, saveLanguage});
//   menus.ConfigureMenus();   // after the login; filters by Setup.ProfileOptions()
//   menus.SetIntlViewTexts(); // working road
class TMainMenus : public QObject {
    Q_OBJECT

public:
    // Builds both trees; MenuItemEnterprises starts disabled and hidden.
    TMainMenus(QMainWindow& AWindow, TSetup& ASetup, TControllersManager& AControllers,
               TMainMenuHooks AHooks);
    ~TMainMenus() override;

    // Appends the enterprise to the caption and moves the tree of the application
    // type into the menu bar: INVOICING filtered by the profile's options (an item
    // whose screen is not registered yet is disabled), ADMINISTRATION as designed.
    void ConfigureMenus();
    // Renews the common texts, tells every live screen (message 2) and captions the items.
    void SetIntlViewTexts();
    // The dispatcher of every item.
    void MenuOptionClick(QAction* Sender);
    // Stores a language chosen from the working menu: configuration file and CONFIG_USER.
    void SaveIdLanguage(const QString& AUser, TLanguageLocation ALanguage);

    QMenu* MenuInvoicing() const { return FMenuInvoicing; }
    QMenu* MenuAdministration() const { return FMenuAdministration; }
    // The item of that component name, or null.
    QAction* Item(const QString& AName) const;

signals:
    // The menu bar shows other items or other captions: its width may differ.
    void MenuBarChanged();

private:
    // One built entry: the action the menus show, with its header menu when it opens items.
    struct TBuiltItem {
        const TMenuItemDef* Def;
        QAction* Action;
        QMenu* Menu;
    };

    void BuildTree(QMenu* ARoot, std::span<const TMenuItemDef> AItems);
    void ConfigureInvoicing();
    void ConfigureAdministration();
    void ApplyProfile();
    void DisableMissingScreens();
    void ShowAsCorvelanItem(const QString& AHeader, const QString& AQuit);
    void MoveIntoMenuBar(QMenu* ARoot);
    void WireItems();
    void OnItemTriggered();
    void SetCaption(QAction* AAction, const QString& ACaption);
    // Every shown item gets a mnemonic unique within its menu.
    void AssignMnemonics();
    const TBuiltItem* Built(const QAction* AAction) const;
    void OpenScreen(const QString& AClassName);
    void ChangeLanguage(TLanguageLocation ALanguage, bool ASave);

    QMainWindow& FWindow;
    TSetup& FSetup;
    TControllersManager& FControllers;
    TMainMenuHooks FHooks;
    QMenu* FMenuInvoicing = nullptr;
    QMenu* FMenuAdministration = nullptr;
    std::vector<TBuiltItem> FBuilt;
    // Each item's caption without the mnemonic the menus gave it.
    QHash<QAction*, QString> FCaptions;
};

// Opens the graphic menu of the application type through the manager without a
// new instance (INVOICING: TMenuGraphicInvController, ADMINISTRATION:
// TMenuGraphicAdminController; any other type nothing) and hands it the main
// window, below whose strip it places itself and which its exit button closes.
void LaunchGraphicMenu(TControllersManager& AControllers, TSetup& ASetup, QWidget* AMainWindow);

// Registers the program's screens by class name: the graphic menus, the about and
// information windows, the start-up window, the issue report, and the administration
// screens the menus open. The program calls it once at start.
void RegisterShellControllers();
