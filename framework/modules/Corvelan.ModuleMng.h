#pragma once

#include "Corvelan.AppModules.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.JsonMarshal.h"
#include "Corvelan.LanguageLocation.h"
#include "ModelViewLayout.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

class QListWidget;
class TSetup;

// The identity of a controller's module: its name, group and help address, and the
// screen's layout saved per user and view in VIEW_LAYOUT (the enterprise database once
// one is open, the system database before).
class TModuleMng {
public:
    using TViewLayoutEvent = std::function<void(TCustomViewLayout& Layout)>;

    // Throws when the settings object holds no database connection.
    explicit TModuleMng(TSetup& ASetup);
    virtual ~TModuleMng();
    TModuleMng(const TModuleMng&) = delete;
    TModuleMng& operator=(const TModuleMng&) = delete;

    // The current layout; a new, empty one when the last was serialised.
    TCustomViewLayout& ViewLayout();
    void SetOnApplyViewLayout(TViewLayoutEvent Value) { FOnApplyViewLayout = std::move(Value); }
    void SetOnSaveViewLayout(TViewLayoutEvent Value) { FOnSaveViewLayout = std::move(Value); }
    TAppModule AppModule() const { return FAppModule; }
    void SetAppModule(TAppModule Value) { FAppModule = Value; }
    TAppGroup AppGroup() const { return FAppGroup; }
    void SetAppGroup(TAppGroup Value) { FAppGroup = Value; }

    // The enumeration name without its prefix ("Customers"); "error" for a value out of range.
    QString ModuleName() const;
    QString GroupName() const;
    QString HelpURL() const;
    // The address to open for help: HelpURL, or the help index for a module without a page.
    QString HelpURLToOpen() const;
    // "help_es/<page>.html" or "help_en/<page>.html"; the caller puts the help root in front.
    static QString AssemblesHelpURL(TLanguageLocation ALanguage, TAppGroup AAppGroup, TAppModule AAppModule);
    // The page behind the web root.
    static QString WebPage(TWebPage APage);

    // Reads the logged user's layout of this module and hands it to OnApplyViewLayout.
    void LoadViewLayout();
    // Lets OnSaveViewLayout fill the layout, then stores it.
    void SaveCurrentViewLayout();
    void CleanCurrentViewLayout();

    // The layout as JSON; the layout is then discarded.
    TOrderedJsonObject GetSerialized();
    // A new layout from the JSON; anything unreadable gives an empty layout.
    void SetSerialized(const QJsonObject& Value);
    const QJsonObject& Serialized() const { return FSerialized; }

    TViewLayoutModel& ViewLayoutModel() { return *FViewLayoutModel; }

    // List boxes whose choice a layout keeps (defined with the screens).
    static QString GetSelected(const QListWidget& AListBox);
    static void SetSelected(QListWidget& AListBox, const QString& AText);
    // Ticks every item whose text is one of the comma-separated values.
    static void SetCheckeds(QListWidget& AListBox, const QString& Values);
    static QString GetCSVWithListBoxCheckeds(const QListWidget& AListBox, bool Cuoted);

private:
    static TJsonMarshal LayoutMarshal();
    // False when no user is logged in: there is no key to store under.
    bool SetKey();

    TSetup& FSetup;
    std::unique_ptr<TViewLayoutModel> FViewLayoutModel;
    QJsonObject FSerialized;
    TViewLayoutEvent FOnApplyViewLayout;
    TViewLayoutEvent FOnSaveViewLayout;
    std::unique_ptr<TCustomViewLayout> FViewLayout;
    TAppModule FAppModule = TAppModule::amNotSet;
    TAppGroup FAppGroup = TAppGroup::agNotSet;
};
