#include "OpenSCADViewerLink.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMImage.h"
#include "ModelConfigurations.h"

#include <QTimer>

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

bool TOpenSCADViewerLink::Draw(TControllersManager& AManager, TSetup& ASetup, TConfigurationDeploy& ADeploy,
                               const TDrawRequest& ARequest) {
    if (!Available()) return false;
    ConfigurationDrawing::Draw(
        ADeploy, Viewer(), [&]() -> TOpenSCADViewer& { return Open(AManager, ASetup); }, ARequest);
    return true;
}

std::optional<int> TOpenSCADViewerLink::StepOpacity(bool ARaise, bool AShift) {
    TOpenSCADViewer* viewer = Viewer();
    if (!viewer) return std::nullopt;
    const int opacity = ARaise ? ConfigurationDrawing::RaisedOpacity(viewer->Opacity(), AShift)
                               : ConfigurationDrawing::DeclinedOpacity(viewer->Opacity(), AShift);
    viewer->SetOpacity(opacity);
    return opacity;
}

bool TOpenSCADViewerLink::ToggleExpandParts() {
    TOpenSCADViewer* viewer = Viewer();
    if (viewer) viewer->SetExpandParts(!viewer->ExpandParts());
    return viewer != nullptr;
}

bool TOpenSCADViewerLink::ToggleShowAllDetails() {
    TOpenSCADViewer* viewer = Viewer();
    if (viewer) viewer->SetShowAllDetails(!viewer->ShowAllDetails());
    return viewer != nullptr;
}

void TOpenSCADViewerLink::SendWindowSize(TControllersManager& AManager, TSetup& ASetup) {
    Open(AManager, ASetup).SendWindowSizeCommand();
}

void TOpenSCADViewerLink::SendResetView(TControllersManager& AManager, TSetup& ASetup) {
    Open(AManager, ASetup);
    // A viewer just opened needs its window first; a viewer closed meanwhile gets nothing.
    QTimer::singleShot(ResetViewDelayMsec, FController.data(), [this] {
        if (TOpenSCADViewer* viewer = Viewer()) viewer->SendResetViewCommand();
    });
}

bool ShowImgDraw1(TConfigurationsModel& AModel, const QString& ACD_ITEM, QLabel& AImage) {
    AModel.TryToShowImgDraw1(ACD_ITEM);
    return GetBitmap(AModel.ImgDraw1(), AImage);
}
