#pragma once

#include "OpenSCADViewerLink.h"

#include <QString>

#include <memory>

struct TConfigurationsHost;
class TConfigurationDeploy;
class TConfigurationItemNavigation;
class TConfigurationMemberEdit;
class TConfigurationMemberForm;
class TConfiguredItem;
class TParamsMnfModel;

// The drawing panel of the window: drawings handed to the embedded 3D viewer (found by
// class name; without one the drawing buttons stay disabled and auto drawing is off), the
// opacity and view buttons, and the placement of the edited member's second and third
// drawings.
class TConfigurationDrawingPanel {
public:
    TConfigurationDrawingPanel(const TConfigurationsHost& AHost, TConfiguredItem& AItem,
                               TConfigurationMemberEdit& AEdit, TConfigurationMemberForm& AForm,
                               const TConfigurationItemNavigation& ANavigation);
    ~TConfigurationDrawingPanel();

    void Attach();
    TOpenSCADViewerLink& OpenSCAD() { return FOpenSCAD; }
    // The opacity the panel shows and the window's layout keeps.
    int Opacity() const { return FOpacity; }
    void SetOpacity(int AOpacity) { FOpacity = AOpacity; }

    // The configured item drawn in the viewer: the top level or a component's, in the
    // active drawing tab's drawing; Shift starts a new OpenSCAD.
    void Draw();
    // A button of the panel, by name.
    void Command(const QString& AButton);

private:
    void StepOpacity(bool ARaise);
    // Copying into or clearing drawing 2 or 3 of the edited member.
    void ChangeDrawing(int ADrawing, bool AClone);
    void TakeTrackBar(int ADrawing);
    void FollowExpander();

    const TConfigurationsHost& FHost;
    TConfiguredItem& FItem;
    TConfigurationMemberEdit& FEdit;
    TConfigurationMemberForm& FForm;
    const TConfigurationItemNavigation& FNavigation;
    TOpenSCADViewerLink FOpenSCAD;
    std::unique_ptr<TConfigurationDeploy> FDeploy;
    std::unique_ptr<TParamsMnfModel> FParams;
    int FOpacity = 100;
};
