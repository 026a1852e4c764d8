#pragma once

#include <QString>

#include <functional>
#include <memory>

struct TConfigurationsHost;
class TConfigurationItemNavigation;
class TConfigurationItemProperties;
class TConfigurationMemberForm;
class TConfiguredItem;
class TCustomOrm;
class TItemOrm;
class TItemPropertyOrm;
class TItemsModel;
class TListMissingPropertiesController;
class TPropertyTypeOrm;

// The item header's menu: the item located on the item screen, and new property values
// for the configured item (of a property type, of a property group, or inherited from the
// containing item), after which the item is shown again.
class TConfigurationPropertyMenu {
public:
    // AShowAgain shows the item read again, as the item screen's ShowConfiguration does.
    TConfigurationPropertyMenu(const TConfigurationsHost& AHost, TConfiguredItem& AItem,
                               const TConfigurationItemNavigation& ANavigation,
                               TConfigurationMemberForm& AForm, std::function<void(TItemOrm&)> AShowAgain);
    ~TConfigurationPropertyMenu();

    void Attach();
    // The menu's entry, by name.
    void Command(const QString& AEntry);
    // Only in view mode with an item; an entry whose screen is not part of the program,
    // and inheriting without a containing item, stay disabled.
    void UpdateEntries();

    void SetItemProperty(const TPropertyTypeOrm& APropertyType);
    void SetPropertyGroup(const QString& ACD_PROPERTY_GROUP);
    void InheritProperty(const TItemPropertyOrm& AProperty);
    // The open list of the containing item's properties the configured item lacks.
    TListMissingPropertiesController* MissingProperties() const { return FMissingProperties.get(); }
    // The list goes with the editor's window.
    void CloseMissingProperties();

private:
    bool InViewMode() const;
    void LocateItem();
    void OpenPicker(const QString& AClassName, void (TConfigurationPropertyMenu::*AChosen)(TCustomOrm*));
    void PropertyTypeChosen(TCustomOrm* ARecord);
    void PropertyGroupChosen(TCustomOrm* ARecord);
    void OpenMissingProperties();
    void Inherited(const TItemPropertyOrm& AProperty);
    void ShowItemAgain();

    const TConfigurationsHost& FHost;
    TConfiguredItem& FItem;
    const TConfigurationItemNavigation& FNavigation;
    TConfigurationMemberForm& FForm;
    std::function<void(TItemOrm&)> FShowAgain;
    std::unique_ptr<TItemsModel> FItems;
    std::unique_ptr<TConfigurationItemProperties> FItemProperties;
    std::unique_ptr<TListMissingPropertiesController> FMissingProperties;
};
