#include "MainMenus.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.ProfileControls.h"
#include "Corvelan.Setup.h"
#include "Corvelan.XPlatformTools.h"
#include "ModelConfigUser.h"
#include "ShellAddresses.h"
#include "ShellScreens.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

namespace {

const QString MainWindowSender = QStringLiteral("TFormMainMenu");

void SetShown(QAction* AAction, bool AEnabled, bool AVisible) {
    AAction->setEnabled(AEnabled);
    AAction->setVisible(AVisible);
}

// The open windows take the locale the language switch made the default: their spin
// boxes and date edits write their values anew with it.
void AnnounceLocaleChange() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->testAttribute(Qt::WA_SetLocale)) window->unsetLocale();
}

} // namespace

TMainMenus::TMainMenus(QMainWindow& AWindow, TSetup& ASetup, TControllersManager& AControllers,
                       TMainMenuHooks AHooks)
    : QObject(&AWindow), FWindow(AWindow), FSetup(ASetup), FControllers(AControllers),
      FHooks(std::move(AHooks)) {
    FMenuInvoicing = new QMenu(&AWindow);
    FMenuInvoicing->setObjectName(QStringLiteral("MenuInvoicing"));
    FMenuAdministration = new QMenu(&AWindow);
    FMenuAdministration->setObjectName(QStringLiteral("MenuAdministration"));
    BuildTree(FMenuInvoicing, WorkingMenuItems());
    BuildTree(FMenuAdministration, AdministrationMenuItems());
}

TMainMenus::~TMainMenus() = default;

void TMainMenus::BuildTree(QMenu* ARoot, std::span<const TMenuItemDef> AItems) {
    std::vector<QMenu*> parents{ARoot};
    for (std::size_t i = 0; i < AItems.size(); ++i) {
        const TMenuItemDef& def = AItems[i];
        parents.resize(def.Level + 1);
        QMenu* parent = parents.back();
        const QString name = QString::fromLatin1(def.Name);
        const QString caption = MenuItemCaption(def, false);
        QMenu* menu = nullptr;
        QAction* action = nullptr;
        if (def.Separator) {
            action = parent->addSeparator();
        } else if (IsHeader(AItems, i)) {
            menu = parent->addMenu(caption);
            menu->setObjectName(name);
            action = menu->menuAction();
            parents.push_back(menu);
        } else {
            action = parent->addAction(caption);
        }
        action->setObjectName(name);
        if (!def.Separator) FCaptions.insert(action, caption);
        if (!def.DesignedVisible) SetShown(action, false, false);
        FBuilt.push_back({&def, action, menu});
    }
}

QAction* TMainMenus::Item(const QString& AName) const {
    for (const TBuiltItem& item : FBuilt)
        if (item.Action->objectName() == AName) return item.Action;
    return nullptr;
}

const TMainMenus::TBuiltItem* TMainMenus::Built(const QAction* AAction) const {
    for (const TBuiltItem& item : FBuilt)
        if (item.Action == AAction) return &item;
    return nullptr;
}

void TMainMenus::ConfigureMenus() {
    FWindow.setUpdatesEnabled(false);
    const auto endUpdate = qScopeGuard([this] { FWindow.setUpdatesEnabled(true); });
    FWindow.setWindowTitle(FWindow.windowTitle() + QStringLiteral("       (") + FSetup.CD_ENTERPRISE() +
                           u')');
    if (FSetup.APPLICATION() == TTypeOfApplication::taInvoicing)
        ConfigureInvoicing();
    else if (FSetup.APPLICATION() == TTypeOfApplication::taAdministration)
        ConfigureAdministration();
    WireItems();
    AssignMnemonics();
    emit MenuBarChanged();
}

void TMainMenus::ConfigureInvoicing() {
    for (const TBuiltItem& item : FBuilt)
        item.Action->setVisible(false);
    for (const TBuiltItem& item : FBuilt)
        if (item.Action->objectName().startsWith(QLatin1String("Separator"))) item.Action->setVisible(true);
    ApplyProfile();
    DisableMissingScreens();
    ShowAsCorvelanItem(QStringLiteral("NoMenuItem"), QStringLiteral("MenuItemQuit"));
    MoveIntoMenuBar(FMenuInvoicing);
}

void TMainMenus::ConfigureAdministration() {
    DisableMissingScreens();
    MoveIntoMenuBar(FMenuAdministration);
    ShowAsCorvelanItem(QStringLiteral("NoMenuItemAdmin"), QStringLiteral("MenuItemQuitAdmin"));
}

// An item without an option in the profile keeps its state.
void TMainMenus::ApplyProfile() {
    for (const TBuiltItem& item : FBuilt)
        ApplyProfileToMenuEntry(FSetup.ProfileOptions(), *item.Action);
}

// An item whose screen is not built yet, or that has no action at all, would do nothing.
void TMainMenus::DisableMissingScreens() {
    for (const TBuiltItem& item : FBuilt) {
        const bool missingScreen = item.Def->Controller &&
                                   !TControllerClass::IsRegistered(QString::fromLatin1(item.Def->Controller));
        const bool noAction = !item.Menu && !item.Def->Separator && item.Def->Action == TMenuAction::maNone;
        if (missingScreen || noAction) item.Action->setEnabled(false);
    }
}

void TMainMenus::ShowAsCorvelanItem(const QString& AHeader, const QString& AQuit) {
    QAction* header = Item(AHeader);
    SetShown(header, true, true);
    SetCaption(header, QStringLiteral("Corvelan"));
    QAction* quit = Item(AQuit);
    SetShown(quit, true, true);
    quit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
}

void TMainMenus::MoveIntoMenuBar(QMenu* ARoot) {
    const QList<QAction*> topLevel = ARoot->actions();
    for (QAction* action : topLevel) {
        ARoot->removeAction(action);
        FWindow.menuBar()->addAction(action);
    }
}

void TMainMenus::WireItems() {
    for (const TBuiltItem& item : FBuilt) {
        const QString name = item.Action->objectName();
        if (!name.startsWith(QLatin1String("MenuItem")) || name.startsWith(QLatin1String("MenuItemSubMenu")))
            continue;
        connect(item.Action, &QAction::triggered, this, &TMainMenus::OnItemTriggered, Qt::UniqueConnection);
    }
}

void TMainMenus::OnItemTriggered() {
    auto* action = qobject_cast<QAction*>(sender());
    TExceptionGuard::Run(MainWindowSender, [this, action] { MenuOptionClick(action); });
}

void TMainMenus::MenuOptionClick(QAction* Sender) {
    const TBuiltItem* item = Built(Sender);
    if (!item) return;
    const TLanguageLocation language = FSetup.Language();
    switch (item->Def->Action) {
    case TMenuAction::maScreen:
        OpenScreen(QString::fromLatin1(item->Def->Controller));
        break;
    case TMenuAction::maQuit:
        if (FHooks.CloseMainWindow) FHooks.CloseMainWindow();
        break;
    case TMenuAction::maGraphicMenu:
        if (FHooks.LaunchGraphicMenu) FHooks.LaunchGraphicMenu();
        break;
    case TMenuAction::maHelp:
        TXPlatform::CallWebHelp(ModuleHelpAddress(FSetup, TAppGroup::agInvoicing, TAppModule::amHelp));
        break;
    case TMenuAction::maHelpAdmin:
        // The administration has no page of its own: its help is the help index.
        TXPlatform::CallWebHelp(ModuleHelpAddress(FSetup, TAppGroup::agAdministration, TAppModule::amIndex));
        break;
    case TMenuAction::maNews:
        TXPlatform::CallWebHelp(ModuleHelpAddress(FSetup, TAppGroup::agNotSet, TAppModule::amNews));
        break;
    case TMenuAction::maContact:
        TXPlatform::CallWebPage(ContactPageAddress(language));
        break;
    case TMenuAction::maBugReport:
        TXPlatform::CallWebPage(SupportPortalAddress());
        break;
    case TMenuAction::maSpanish:
        ChangeLanguage(TLanguageLocation::es_ES, true);
        break;
    case TMenuAction::maEnglish:
        ChangeLanguage(TLanguageLocation::en_GB, true);
        break;
    case TMenuAction::maSpanishAdmin:
        ChangeLanguage(TLanguageLocation::es_ES, false);
        break;
    case TMenuAction::maEnglishAdmin:
        ChangeLanguage(TLanguageLocation::en_GB, false);
        break;
    case TMenuAction::maNone:
        break;
    }
}

void TMainMenus::OpenScreen(const QString& AClassName) {
    OpenScreenByName(FControllers, FSetup, AClassName);
}

void TMainMenus::ChangeLanguage(TLanguageLocation ALanguage, bool ASave) {
    FSetup.SetLanguage(ALanguage);
    AnnounceLocaleChange();
    SetIntlViewTexts();
    if (!ASave) return;
    const TUserOrm* user = FSetup.UserLogged();
    SaveIdLanguage(user ? user->FCD_USER->AsString() : QString(), ALanguage);
}

void TMainMenus::SetIntlViewTexts() {
    FSetup.RenewIntl();
    FControllers.BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
    const bool spanish = IsSpanishLanguage(FSetup.Language());
    for (const TBuiltItem& item : FBuilt)
        if (item.Def->English && item.Def->Spanish)
            SetCaption(item.Action, MenuItemCaption(*item.Def, spanish));
    AssignMnemonics();
    emit MenuBarChanged();
}

void TMainMenus::SetCaption(QAction* AAction, const QString& ACaption) {
    FCaptions.insert(AAction, ACaption);
    AAction->setText(ACaption);
}

void TMainMenus::AssignMnemonics() {
    std::vector<QWidget*> menus{FWindow.menuBar(), FMenuInvoicing, FMenuAdministration};
    for (const TBuiltItem& item : FBuilt)
        if (item.Menu) menus.push_back(item.Menu);
    for (QWidget* menu : menus) {
        QList<QAction*> shown;
        QStringList captions;
        for (QAction* action : menu->actions())
            if (action->isVisible() && FCaptions.contains(action)) {
                shown << action;
                captions << FCaptions.value(action);
            }
        const QStringList marked = WithMnemonics(captions);
        for (qsizetype i = 0; i < shown.size(); ++i)
            shown[i]->setText(marked[i]);
    }
}

void TMainMenus::SaveIdLanguage(const QString& AUser, TLanguageLocation ALanguage) {
    if (FHooks.SaveLanguageOnConfigFile) FHooks.SaveLanguageOnConfigFile(LanguageLocationToText(ALanguage));
    if (TDBController* enterprise = FSetup.DBController())
        TConfigUserModel(*enterprise, FSetup.DisplayFormats(), false).UpdateIdLanguage(AUser, ALanguage);
}
