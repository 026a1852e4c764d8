#include "ConfigurationPropertyMenu.h"

#include "ConfigurationItemNavigation.h"
#include "ConfigurationItemProperties.h"
#include "ConfigurationMemberForm.h"
#include "ConfigurationsHost.h"
#include "ConfiguredItem.h"
#include "ControllerListMissingProperties.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Setup.h"
#include "IntlConfigurations.h"
#include "ModelPropertyGroups.h"
#include "ORMPropertyType.h"
#include "ViewConfigurations.h"

#include <QAction>
#include <QHash>
#include <QMenu>

namespace {

const QString InheritEntry = QStringLiteral("MenuItemInheritProperties");
// The registered screen each entry of the menu opens; the inherit entry's window is made here.
const QHash<QString, QString> MenuScreens{
    {QStringLiteral("MenuItemLocateItem"), QStringLiteral("TItemsController")},
    {QStringLiteral("MenuItemAddProperty"), QStringLiteral("TPropertyTypesController")},
    {QStringLiteral("MenuItemAddPropertiesGroup"), QStringLiteral("TPropertyGroupsController")}};

} // namespace

TConfigurationPropertyMenu::TConfigurationPropertyMenu(const TConfigurationsHost& AHost,
                                                       TConfiguredItem& AItem,
                                                       const TConfigurationItemNavigation& ANavigation,
                                                       TConfigurationMemberForm& AForm,
                                                       std::function<void(TItemOrm&)> AShowAgain)
    : FHost(AHost), FItem(AItem), FNavigation(ANavigation), FForm(AForm), FShowAgain(std::move(AShowAgain)),
      FItems(std::make_unique<TItemsModel>(*AHost.Screen.Setup().DBController(),
                                           AHost.Screen.Setup().DisplayFormats(), true)),
      FItemProperties(std::make_unique<TConfigurationItemProperties>(*FItems)) {}

TConfigurationPropertyMenu::~TConfigurationPropertyMenu() = default;

void TConfigurationPropertyMenu::Attach() {
    TConfigurationsView* v = FHost.View();
    for (QAction* action : v->PopupMenuItem->actions())
        FHost.Connect(action, &QAction::triggered, [this, name = action->objectName()] { Command(name); });
    FHost.Connect(v->PopupMenuItem, &QMenu::aboutToShow, [this] { UpdateEntries(); });
}

bool TConfigurationPropertyMenu::InViewMode() const {
    return FHost.View() && FHost.View()->Mode() == TMode::fmView;
}

void TConfigurationPropertyMenu::Command(const QString& AEntry) {
    if (AEntry == QLatin1String("MenuItemLocateItem"))
        LocateItem();
    else if (AEntry == QLatin1String("MenuItemAddProperty"))
        OpenPicker(QStringLiteral("TPropertyTypesController"),
                   &TConfigurationPropertyMenu::PropertyTypeChosen);
    else if (AEntry == QLatin1String("MenuItemAddPropertiesGroup"))
        OpenPicker(QStringLiteral("TPropertyGroupsController"),
                   &TConfigurationPropertyMenu::PropertyGroupChosen);
    else if (AEntry == InheritEntry)
        OpenMissingProperties();
}

void TConfigurationPropertyMenu::UpdateEntries() {
    const bool view = InViewMode() && FItem.Item();
    for (QAction* action : FHost.View()->PopupMenuItem->actions()) {
        if (action->objectName() == InheritEntry) {
            action->setEnabled(view && !FNavigation.Stack().isEmpty());
            continue;
        }
        action->setEnabled(view && TControllerClass::IsRegistered(MenuScreens.value(action->objectName())));
    }
}

void TConfigurationPropertyMenu::LocateItem() {
    TControllersManager* manager = FHost.Screen.CallerManager();
    if (!FItem.Item() || !manager) return;
    manager->Instantiate(TControllerClass::Named(QStringLiteral("TItemsController")),
                         QStringLiteral("CD_ITEM"), FItem.Code(), TLocateOptions(), FHost.Screen.Setup(),
                         TfwTools::IsShiftKeyPressed());
}

void TConfigurationPropertyMenu::OpenPicker(const QString& AClassName,
                                            void (TConfigurationPropertyMenu::*AChosen)(TCustomOrm*)) {
    TControllersManager* manager = FHost.Screen.CallerManager();
    if (!FItem.Item() || !manager) return;
    const TConfirmSearchEvent pick(&FHost.Screen, [this, AChosen](TCustomController&, TCustomOrm* ARecord) {
        FHost.Guard([this, AChosen, ARecord] { (this->*AChosen)(ARecord); });
    });
    manager->Instantiate(TControllerClass::Named(AClassName), pick, FHost.Screen.Setup(),
                         TfwTools::IsShiftKeyPressed());
}

void TConfigurationPropertyMenu::PropertyTypeChosen(TCustomOrm* ARecord) {
    const auto* type = dynamic_cast<const TPropertyTypeOrm*>(ARecord);
    if (type && InViewMode()) SetItemProperty(*type);
}

void TConfigurationPropertyMenu::PropertyGroupChosen(TCustomOrm* ARecord) {
    if (ARecord && InViewMode())
        SetPropertyGroup(ARecord->Field(QStringLiteral("CD_PROPERTY_GROUP")).AsString());
}

void TConfigurationPropertyMenu::SetItemProperty(const TPropertyTypeOrm& APropertyType) {
    if (!FItemProperties->AddPropertyType(FItem.Code(), APropertyType)) {
        FHost.View()->ShowMessage(TIntlConfigurations::TextThePropertyExistsPreviously);
        return;
    }
    ShowItemAgain();
}

void TConfigurationPropertyMenu::SetPropertyGroup(const QString& ACD_PROPERTY_GROUP) {
    TSetup& setup = FHost.Screen.Setup();
    TPropertyGroupsModel groups(*setup.DBController(), setup.DisplayFormats(), true);
    FItemProperties->AddPropertyGroup(FItem.Code(), groups, ACD_PROPERTY_GROUP);
    ShowItemAgain();
}

void TConfigurationPropertyMenu::OpenMissingProperties() {
    TConfigurationsView* v = FHost.View();
    if (!FItem.Item() || FNavigation.Stack().isEmpty() || FMissingProperties) return;
    if (v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextAcceptOrCancelFirst);
        return;
    }
    // The containing item is the newest parent on the stack.
    const QString parent = FNavigation.Stack().last().ItemCode;
    FMissingProperties = std::make_unique<TListMissingPropertiesController>(FHost.Screen.Setup());
    FMissingProperties->FCD_ITEM = FItem.Code();
    FMissingProperties->FCD_PARENT = parent;
    FMissingProperties->SetIncludeHook(
        &FHost.Screen, [this](TListMissingPropertiesController&, const TItemPropertyOrm& AProperty) {
            FHost.Guard([this, &AProperty] { Inherited(AProperty); });
        });
    // The list calls this once it has closed; it is freed once the call is over.
    FMissingProperties->FOnResult = [this](QObject*, int) {
        if (FHost.View()) FHost.View()->LayoutRoot->setEnabled(true);
        if (FMissingProperties) FMissingProperties.release()->deleteLater();
    };
    v->LayoutRoot->setEnabled(false);
    try {
        FMissingProperties->Run();
    } catch (...) {
        v->LayoutRoot->setEnabled(true);
        FMissingProperties.reset();
        throw;
    }
}

void TConfigurationPropertyMenu::CloseMissingProperties() {
    if (FMissingProperties) FMissingProperties.release()->deleteLater();
}

void TConfigurationPropertyMenu::Inherited(const TItemPropertyOrm& AProperty) {
    if (!FItem.Item() || !InViewMode()) return;
    InheritProperty(AProperty);
    FForm.ShowSelected();
}

void TConfigurationPropertyMenu::InheritProperty(const TItemPropertyOrm& AProperty) {
    if (FItemProperties->InheritProperties(FItem.Code(), {&AProperty}) == 0) {
        FHost.View()->ShowMessage(TIntlConfigurations::TextThePropertyExistsPreviously);
        return;
    }
    ShowItemAgain();
}

// The configured item read again and shown, and drawn when auto drawing is on.
void TConfigurationPropertyMenu::ShowItemAgain() {
    const std::unique_ptr<TItemOrm> item = FItemProperties->ReadItem(FItem.Code());
    FShowAgain(*item);
    FHost.DrawIfAutoDrawing();
}
