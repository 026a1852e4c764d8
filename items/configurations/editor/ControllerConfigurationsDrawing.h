#pragma once

#include "ControllerConfigurations.h"
#include "OpenSCADViewerLink.h"

#include <memory>

class TConfigurationDrawingPanel;
class TConfigurationPropertyMenu;
class TItemPropertyOrm;
class TListMissingPropertiesController;
class TPropertyTypeOrm;

// The configuration editor with its drawing panel (TConfigurationDrawingPanel: drawings in
// the embedded 3D viewer, opacity, view buttons, the second and third drawings) and the
// item header's property menu (TConfigurationPropertyMenu: new property values for the
// configured item).
class TConfigurationsDrawingController : public TConfigurationsController {
    Q_OBJECT

public:
    explicit TConfigurationsDrawingController(TSetup& ASetup);
    ~TConfigurationsDrawingController() override;

    void Run() override;

    TOpenSCADViewerLink& OpenSCAD();
    int DrawingOpacity() const;

    // New property values for the configured item, shown again afterwards.
    void SetItemProperty(const TPropertyTypeOrm& APropertyType);
    void SetPropertyGroup(const QString& ACD_PROPERTY_GROUP);
    void InheritProperty(const TItemPropertyOrm& AProperty);
    // The open list of the containing item's properties the configured item lacks.
    TListMissingPropertiesController* MissingProperties() const;

protected:
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;
    void ViewClosing() override;

private:
    std::unique_ptr<TConfigurationDrawingPanel> FPanel;
    std::unique_ptr<TConfigurationPropertyMenu> FMenu;
};
