#pragma once

#include "OpenSCADViewer.h"

#include <QPointer>

class QLabel;
class TConfigurationsModel;
class TControllersManager;
class TCustomController;
class TSetup;

// A screen's hold on the embedded 3D viewer: the viewer is opened by class name through
// the controllers manager, which keeps it; the link forgets it once its controller is freed.
class TOpenSCADViewerLink {
public:
    // Whether a viewer is registered; without one nothing can be drawn.
    static bool Available();
    // The viewer while it lives; none before the first Open and after it closed.
    TOpenSCADViewer* Viewer() const;
    // Opens the viewer, reusing the one open unless AForceNew.
    TOpenSCADViewer& Open(TControllersManager& AManager, TSetup& ASetup, bool AForceNew = false);

private:
    QPointer<TCustomController> FController;
};

// Shows the first drawing picture of the item in the label; nothing for an item without
// one or with bytes that are no picture. True when a picture is shown.
bool ShowImgDraw1(TConfigurationsModel& AModel, const QString& ACD_ITEM, QLabel& AImage);
