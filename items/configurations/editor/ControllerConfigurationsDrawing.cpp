#include "ControllerConfigurationsDrawing.h"

#include "ConfigurationMemberForm.h"
#include "ConfiguredItem.h"
#include "ControllerListMissingProperties.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Setup.h"
#include "IntlConfigurations.h"
#include "ModelParamsMnf.h"
#include "ModelPropertyGroups.h"
#include "ORMPropertyType.h"
#include "ViewConfigurations.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QString ViewerButtons[] = {QStringLiteral("BtnDrawOpenSCAD"), QStringLiteral("BtnDeclineOpacity"),
                                 QStringLiteral("BtnRaiseOpacity"), QStringLiteral("BtnExplodedView"),
                                 QStringLiteral("BtnDetailedView"), QStringLiteral("BtnWindowSize"),
                                 QStringLiteral("BtnResetView")};
const QString InheritEntry = QStringLiteral("MenuItemInheritProperties");
// The registered screen each entry of the item header's menu opens; the inherit entry's
// window is made here.
const QHash<QString, QString> MenuScreens{
    {QStringLiteral("MenuItemLocateItem"), QStringLiteral("TItemsController")},
    {QStringLiteral("MenuItemAddProperty"), QStringLiteral("TPropertyTypesController")},
    {QStringLiteral("MenuItemAddPropertiesGroup"), QStringLiteral("TPropertyGroupsController")}};
constexpr int ExpandedOptionsWidth = 200;
constexpr int CollapsedOptionsWidth = 100;

QString TrackBarName(int ADrawing) {
    return QStringLiteral("TrackBarAlpha_") + QString::number(ADrawing);
}

} // namespace

TConfigurationsDrawingController::TConfigurationsDrawingController(TSetup& ASetup)
    : TConfigurationsController(ASetup),
      FDeploy(std::make_unique<TConfigurationDeploy>(Configured().Model())),
      FParams(std::make_unique<TParamsMnfModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FItems(std::make_unique<TItemsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FItemProperties(std::make_unique<TConfigurationItemProperties>(*FItems)) {}

TConfigurationsDrawingController::~TConfigurationsDrawingController() = default;

void TConfigurationsDrawingController::Run() {
    TConfigurationsController::Run();
    DisableDrawingWithoutViewer();
    WireCommands();
    WireTrackBars();
    TConfigurationsView* v = ConfigurationsView();
    GuardedConnect(v->PopupMenuItem, &QMenu::aboutToShow, [this] { OnPopup_MenuItemPopup(); });
    GuardedConnect(v->ExpanderDraw, &QAbstractButton::toggled, [this] { OnChanged_ExpanderDraw(); });
    OnChanged_ExpanderDraw();
}

void TConfigurationsDrawingController::WireCommands() {
    TConfigurationsView* v = ConfigurationsView();
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(v->BtnDeclineOpacity),
          static_cast<QAbstractButton*>(v->BtnRaiseOpacity),
          static_cast<QAbstractButton*>(v->BtnExplodedView),
          static_cast<QAbstractButton*>(v->BtnDetailedView), static_cast<QAbstractButton*>(v->BtnWindowSize),
          static_cast<QAbstractButton*>(v->BtnResetView),
          static_cast<QAbstractButton*>(v->ImageCloneSecondFromMain),
          static_cast<QAbstractButton*>(v->ImageCloneThirdFromMain),
          static_cast<QAbstractButton*>(v->ImageCleanSecondInfo),
          static_cast<QAbstractButton*>(v->ImageCleanThirdInfo)})
        GuardedConnect(button, &QAbstractButton::clicked,
                       [this, name = button->objectName()] { OnClick_DrawingCommand(name); });
    for (QAction* action : v->PopupMenuItem->actions())
        GuardedConnect(action, &QAction::triggered,
                       [this, name = action->objectName()] { OnClick_ItemPropertyCommand(name); });
}

void TConfigurationsDrawingController::OnChanged_ExpanderDraw() {
    TConfigurationsView* v = ConfigurationsView();
    const bool expanded = v->ExpanderDraw->isChecked();
    v->ExpanderDraw->setFixedWidth(expanded ? ExpandedOptionsWidth : CollapsedOptionsWidth);
    v->PanelOptionsDraw->setVisible(expanded);
}

void TConfigurationsDrawingController::DisableDrawingWithoutViewer() {
    if (TOpenSCADViewerLink::Available()) return;
    TConfigurationsView* v = ConfigurationsView();
    for (const QString& name : ViewerButtons)
        v->Control<QWidget>(name)->setEnabled(false);
    v->SwitchAutoDrawing->setChecked(false);
    v->SwitchAutoDrawing->setEnabled(false);
}

void TConfigurationsDrawingController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    TConfigurationsController::ApplyViewLayout(ALayout);
    FDrawingOpacity = Opacity();
}

void TConfigurationsDrawingController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TConfigurationsController::SaveViewLayout(ALayout);
    if (View()) ALayout.Opacity = FDrawingOpacity;
}

// The missing-properties list goes with the editor.
void TConfigurationsDrawingController::ViewClosing() {
    if (FMissingProperties) FMissingProperties.release()->deleteLater();
    TConfigurationsController::ViewClosing();
}

bool TConfigurationsDrawingController::InViewMode() const {
    return ConfigurationsView() && ConfigurationsView()->Mode() == TMode::fmView;
}

bool TConfigurationsDrawingController::ItemStackEmpty() const {
    return ItemStack().isEmpty();
}

// Drawing

void TConfigurationsDrawingController::OnClick_DrawOpenSCAD() {
    if (!Item() || !CallerManager() || !TOpenSCADViewerLink::Available()) return;
    TConfigurationsView* v = ConfigurationsView();
    if (v) Item()->SendUpdates();
    const std::unique_ptr<TParamsMnfOrm> parameters = FParams->GetCurrent();
    const TDrawRequest request{*Item(),
                               Item()->Configuration(),
                               *parameters,
                               v ? v->TabControlDrawings->currentIndex() : 0,
                               !v || ItemStackEmpty(),
                               TfwTools::IsShiftKeyPressed()};
    FOpenSCAD.Draw(*CallerManager(), Setup(), *FDeploy, request);
}

void TConfigurationsDrawingController::DrawIfAutoDrawing() {
    if (ConfigurationsView()->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

void TConfigurationsDrawingController::OnClick_DrawingCommand(const QString& AButton) {
    if (AButton == QLatin1String("BtnDeclineOpacity") || AButton == QLatin1String("BtnRaiseOpacity")) {
        StepOpacity(AButton == QLatin1String("BtnRaiseOpacity"));
    } else if (AButton == QLatin1String("BtnExplodedView")) {
        if (FOpenSCAD.ToggleExpandParts()) OnClick_DrawOpenSCAD();
    } else if (AButton == QLatin1String("BtnDetailedView")) {
        if (FOpenSCAD.ToggleShowAllDetails()) OnClick_DrawOpenSCAD();
    } else if (AButton == QLatin1String("BtnWindowSize")) {
        if (CallerManager()) FOpenSCAD.SendWindowSize(*CallerManager(), Setup());
    } else if (AButton == QLatin1String("BtnResetView")) {
        if (CallerManager()) FOpenSCAD.SendResetView(*CallerManager(), Setup());
    } else if (AButton == QLatin1String("ImageCloneSecondFromMain")) {
        ChangeDrawing(2, true);
    } else if (AButton == QLatin1String("ImageCloneThirdFromMain")) {
        ChangeDrawing(3, true);
    } else if (AButton == QLatin1String("ImageCleanSecondInfo")) {
        ChangeDrawing(2, false);
    } else if (AButton == QLatin1String("ImageCleanThirdInfo")) {
        ChangeDrawing(3, false);
    }
}

void TConfigurationsDrawingController::StepOpacity(bool ARaise) {
    const std::optional<int> opacity = FOpenSCAD.StepOpacity(ARaise, TfwTools::IsShiftKeyPressed());
    if (!opacity) return;
    FDrawingOpacity = *opacity;
    ConfigurationsView()->LabelAlpha->setText(QString::number(*opacity) + u'%');
    DrawIfAutoDrawing();
}

void TConfigurationsDrawingController::ChangeDrawing(int ADrawing, bool AClone) {
    TConfigurationsView* v = ConfigurationsView();
    TConfigMemberOrm* member = EditComponent();
    if (v->Mode() != TMode::fmEdit || !member) return;
    MemberForm().Submit();
    if (AClone)
        ConfigurationDrawing::CloneMainDrawing(*member, ADrawing);
    else
        ConfigurationDrawing::CleanDrawing(*member, ADrawing);
    member->SendUpdates();
}

void TConfigurationsDrawingController::WireTrackBars() {
    TConfigurationsView* v = ConfigurationsView();
    for (int n = 1; n <= 3; ++n)
        GuardedConnect(v->Control<QAbstractSlider>(TrackBarName(n)), &QAbstractSlider::valueChanged,
                       [this, n] { OnTrackBarAlphaAssignedValue(n); });
}

void TConfigurationsDrawingController::OnTrackBarAlphaAssignedValue(int ADrawing) {
    TConfigurationsView* v = ConfigurationsView();
    TConfigMemberOrm* member = EditComponent();
    if (v->Mode() != TMode::fmEdit || !member) return;
    // The bars' own signals stay quiet while the flag is written and shown.
    const QSignalBlocker bar1(v->Control<QAbstractSlider>(TrackBarName(1)));
    const QSignalBlocker bar2(v->Control<QAbstractSlider>(TrackBarName(2)));
    const QSignalBlocker bar3(v->Control<QAbstractSlider>(TrackBarName(3)));
    MemberForm().Submit();
    ConfigurationDrawing::ApplyOpacityFlag(*member, ADrawing);
    member->SendUpdates();
}

// Item properties

void TConfigurationsDrawingController::OnClick_ItemPropertyCommand(const QString& AMenuItem) {
    if (AMenuItem == QLatin1String("MenuItemLocateItem"))
        OnClick_LocateItem();
    else if (AMenuItem == QLatin1String("MenuItemAddProperty"))
        OpenPicker(QStringLiteral("TPropertyTypesController"),
                   &TConfigurationsDrawingController::PropertyTypeChosen);
    else if (AMenuItem == QLatin1String("MenuItemAddPropertiesGroup"))
        OpenPicker(QStringLiteral("TPropertyGroupsController"),
                   &TConfigurationsDrawingController::PropertyGroupChosen);
    else if (AMenuItem == QLatin1String("MenuItemInheritProperties"))
        OnClick_InheritProperties();
}

void TConfigurationsDrawingController::OnPopup_MenuItemPopup() {
    const bool view = InViewMode() && Item();
    for (QAction* action : ConfigurationsView()->PopupMenuItem->actions()) {
        if (action->objectName() == InheritEntry) {
            action->setEnabled(view && !ItemStackEmpty());
            continue;
        }
        // An entry whose screen is not part of the program stays disabled.
        action->setEnabled(view && TControllerClass::IsRegistered(MenuScreens.value(action->objectName())));
    }
}

void TConfigurationsDrawingController::OnClick_LocateItem() {
    if (!Item() || !CallerManager()) return;
    CallerManager()->Instantiate(TControllerClass::Named(QStringLiteral("TItemsController")),
                                 QStringLiteral("CD_ITEM"),
                                 Item()->Field(QStringLiteral("CD_ITEM")).AsString(), TLocateOptions(),
                                 Setup(), TfwTools::IsShiftKeyPressed());
}

void TConfigurationsDrawingController::OpenPicker(
    const QString& AClassName, void (TConfigurationsDrawingController::*AChosen)(TCustomOrm*)) {
    if (!Item() || !CallerManager()) return;
    const TConfirmSearchEvent pick(this, [this, AChosen](TCustomController&, TCustomOrm* ARecord) {
        Guard([this, AChosen, ARecord] { (this->*AChosen)(ARecord); });
    });
    CallerManager()->Instantiate(TControllerClass::Named(AClassName), pick, Setup(),
                                 TfwTools::IsShiftKeyPressed());
}

void TConfigurationsDrawingController::PropertyTypeChosen(TCustomOrm* ARecord) {
    const auto* type = dynamic_cast<const TPropertyTypeOrm*>(ARecord);
    if (type && InViewMode()) SetItemProperty(*type);
}

void TConfigurationsDrawingController::PropertyGroupChosen(TCustomOrm* ARecord) {
    if (ARecord && InViewMode())
        SetPropertyGroup(ARecord->Field(QStringLiteral("CD_PROPERTY_GROUP")).AsString());
}

void TConfigurationsDrawingController::SetItemProperty(const TPropertyTypeOrm& APropertyType) {
    const QString code = Item()->Field(QStringLiteral("CD_ITEM")).AsString();
    if (!FItemProperties->AddPropertyType(code, APropertyType)) {
        ConfigurationsView()->ShowMessage(TIntlConfigurations::TextThePropertyExistsPreviously);
        return;
    }
    ShowItemAgain();
}

void TConfigurationsDrawingController::SetPropertyGroup(const QString& ACD_PROPERTY_GROUP) {
    TPropertyGroupsModel groups(*Setup().DBController(), Setup().DisplayFormats(), true);
    FItemProperties->AddPropertyGroup(Item()->Field(QStringLiteral("CD_ITEM")).AsString(), groups,
                                      ACD_PROPERTY_GROUP);
    ShowItemAgain();
}

void TConfigurationsDrawingController::OnClick_InheritProperties() {
    TConfigurationsView* v = ConfigurationsView();
    if (!Item() || ItemStackEmpty() || FMissingProperties) return;
    if (v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextAcceptOrCancelFirst);
        return;
    }
    // The containing item is the newest parent on the stack.
    const QString parent = ItemStack().last().ItemCode;
    FMissingProperties = std::make_unique<TListMissingPropertiesController>(Setup());
    FMissingProperties->FCD_ITEM = Item()->Field(QStringLiteral("CD_ITEM")).AsString();
    FMissingProperties->FCD_PARENT = parent;
    FMissingProperties->SetIncludeHook(
        this, [this](TListMissingPropertiesController&, const TItemPropertyOrm& AProperty) {
            Guard([this, &AProperty] { OnClick_OK_ListMissingProperties(AProperty); });
        });
    FMissingProperties->FOnResult = [this](QObject*, int) { ResultOfMissingProperties(); };
    v->LayoutRoot->setEnabled(false);
    try {
        FMissingProperties->Run();
    } catch (...) {
        v->LayoutRoot->setEnabled(true);
        FMissingProperties.reset();
        throw;
    }
}

void TConfigurationsDrawingController::OnClick_OK_ListMissingProperties(const TItemPropertyOrm& AProperty) {
    if (!Item() || !InViewMode()) return;
    InheritProperty(AProperty);
    MemberForm().ShowSelected();
}

// The list calls this once it has closed; it is freed once the call is over.
void TConfigurationsDrawingController::ResultOfMissingProperties() {
    if (ConfigurationsView()) ConfigurationsView()->LayoutRoot->setEnabled(true);
    if (FMissingProperties) FMissingProperties.release()->deleteLater();
}

void TConfigurationsDrawingController::InheritProperty(const TItemPropertyOrm& AProperty) {
    if (FItemProperties->InheritProperties(Item()->Field(QStringLiteral("CD_ITEM")).AsString(),
                                           {&AProperty}) == 0) {
        ConfigurationsView()->ShowMessage(TIntlConfigurations::TextThePropertyExistsPreviously);
        return;
    }
    ShowItemAgain();
}

void TConfigurationsDrawingController::ShowItemAgain() {
    const std::unique_ptr<TItemOrm> item =
        FItemProperties->ReadItem(Item()->Field(QStringLiteral("CD_ITEM")).AsString());
    ShowConfiguration(*item);
    DrawIfAutoDrawing();
}
