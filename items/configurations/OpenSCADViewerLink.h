#pragma once

#include "ConfigurationDrawing.h"
#include "OpenSCADViewer.h"

#include <QPointer>

#include <optional>

class QLabel;
class TConfigurationsModel;
class TControllersManager;
class TCustomController;
class TSetup;

// A screen's hold on the embedded 3D viewer: the viewer is opened by class name through
// the controllers manager, which keeps it; the link forgets it once its controller is
// freed. The drawing panel's commands go through it.
class TOpenSCADViewerLink {
public:
    static constexpr int ResetViewDelayMsec = 500;

    // Whether a viewer is registered; without one nothing can be drawn.
    static bool Available();
    // The viewer while it lives; none before the first Open and after it closed.
    TOpenSCADViewer* Viewer() const;
    // Opens the viewer, reusing the one open unless AForceNew.
    TOpenSCADViewer& Open(TControllersManager& AManager, TSetup& ASetup, bool AForceNew = false);

    // Draws the request in the viewer, opened or reused; false, drawing nothing, when
    // no viewer is registered.
    bool Draw(TControllersManager& AManager, TSetup& ASetup, TConfigurationDeploy& ADeploy,
              const TDrawRequest& ARequest);
    // The opacity buttons: the viewer's opacity one step down or up, given to the viewer
    // and answered; none before the viewer exists.
    std::optional<int> StepOpacity(bool ARaise, bool AShift);
    // Exploded parts and all details switched over; false before the viewer exists.
    bool ToggleExpandParts();
    bool ToggleShowAllDetails();
    // The view-all and reset-view commands, to the viewer opened or reused; reset view
    // is sent ResetViewDelayMsec later, from the event loop.
    void SendWindowSize(TControllersManager& AManager, TSetup& ASetup);
    void SendResetView(TControllersManager& AManager, TSetup& ASetup);

private:
    QPointer<TCustomController> FController;
};

// Shows the first drawing picture of the item in the label; nothing for an item without
// one or with bytes that are no picture. True when a picture is shown.
bool ShowImgDraw1(TConfigurationsModel& AModel, const QString& ACD_ITEM, QLabel& AImage);
