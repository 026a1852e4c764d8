#pragma once

#include "ConfigurationDeploy.h"
#include "ConfigurationItemProperties.h"
#include "ControllerConfigurations.h"
#include "ModelItems.h"
#include "OpenSCADViewerLink.h"

#include <memory>

class TListMissingPropertiesController;
class TParamsMnfModel;
class TPropertyGroupsModel;
class TPropertyTypeOrm;

// The configuration editor with its drawing panel and the item header's property menu:
// drawings handed to the embedded 3D viewer (found by class name; without one the
// drawing buttons stay disabled and auto drawing is off), the opacity and view buttons,
// the placement of the second and third drawings, and new property values for the
// configured item.
class TConfigurationsDrawingController : public TConfigurationsController {
    Q_OBJECT

public:
    explicit TConfigurationsDrawingController(TSetup& ASetup);
    ~TConfigurationsDrawingController() override;

    void Run() override;

    TOpenSCADViewerLink& OpenSCAD() { return FOpenSCAD; }
    int DrawingOpacity() const { return FDrawingOpacity; }

    // New property values for the configured item, shown again afterwards.
    void SetItemProperty(const TPropertyTypeOrm& APropertyType);
    void SetPropertyGroup(const QString& ACD_PROPERTY_GROUP);
    void InheritProperty(const TItemPropertyOrm& AProperty);
    // The open list of the containing item's properties the configured item lacks.
    TListMissingPropertiesController* MissingProperties() const { return FMissingProperties.get(); }

protected:
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;
    void ViewClosing() override;

    void OnClick_DrawOpenSCAD() override;

private:
    void WireCommands();
    void OnClick_DrawingCommand(const QString& AButton);
    void OnClick_ItemPropertyCommand(const QString& AMenuItem);
    void DisableDrawingWithoutViewer();
    void WireTrackBars();
    void OnTrackBarAlphaAssignedValue(int ADrawing);
    void StepOpacity(bool ARaise);
    void DrawIfAutoDrawing();
    // Copying into or clearing drawing 2 or 3 of the edited member.
    void ChangeDrawing(int ADrawing, bool AClone);
    void OnPopup_MenuItemPopup();
    void OnClick_LocateItem();
    void OpenPicker(const QString& AClassName,
                    void (TConfigurationsDrawingController::*AChosen)(TCustomOrm*));
    void PropertyTypeChosen(TCustomOrm* ARecord);
    void PropertyGroupChosen(TCustomOrm* ARecord);
    void OnClick_InheritProperties();
    void OnClick_OK_ListMissingProperties(const TItemPropertyOrm& AProperty);
    void ResultOfMissingProperties();
    void OnChanged_ExpanderDraw();
    // The configured item read again and shown, and drawn when auto drawing is on.
    void ShowItemAgain();
    bool InViewMode() const;
    bool ItemStackEmpty() const;

    TOpenSCADViewerLink FOpenSCAD;
    std::unique_ptr<TConfigurationDeploy> FDeploy;
    std::unique_ptr<TParamsMnfModel> FParams;
    std::unique_ptr<TItemsModel> FItems;
    std::unique_ptr<TConfigurationItemProperties> FItemProperties;
    std::unique_ptr<TListMissingPropertiesController> FMissingProperties;
    int FDrawingOpacity = 100;
};
