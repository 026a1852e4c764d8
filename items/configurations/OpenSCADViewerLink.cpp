#include "OpenSCADViewerLink.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMImage.h"
#include "ModelConfigurations.h"

bool TOpenSCADViewerLink::Available() {
    return TControllerClass::IsRegistered(TOpenSCADViewer::ClassName);
}

TOpenSCADViewer* TOpenSCADViewerLink::Viewer() const {
    return dynamic_cast<TOpenSCADViewer*>(FController.data());
}

TOpenSCADViewer& TOpenSCADViewerLink::Open(TControllersManager& AManager, TSetup& ASetup, bool AForceNew) {
    const int index =
        AManager.Instantiate(TControllerClass::Named(TOpenSCADViewer::ClassName), ASetup, AForceNew);
    TCustomController& controller = AManager.Controllers(index);
    auto* viewer = dynamic_cast<TOpenSCADViewer*>(&controller);
    if (!viewer)
        throw Exception(QStringLiteral("The screen registered as \"%1\" is no 3D viewer.")
                            .arg(TOpenSCADViewer::ClassName));
    FController = &controller;
    return *viewer;
}

bool ShowImgDraw1(TConfigurationsModel& AModel, const QString& ACD_ITEM, QLabel& AImage) {
    AModel.TryToShowImgDraw1(ACD_ITEM);
    return GetBitmap(AModel.ImgDraw1(), AImage);
}
