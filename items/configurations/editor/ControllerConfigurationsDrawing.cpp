#include "ControllerConfigurationsDrawing.h"

#include "ConfigurationDrawingPanel.h"
#include "ConfigurationPropertyMenu.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.CustomViewLayout.h"

TConfigurationsDrawingController::TConfigurationsDrawingController(TSetup& ASetup)
    : TConfigurationsController(ASetup) {
    const TParts parts = Parts();
    parts.Host.Draw = [this] { FPanel->Draw(); };
    FPanel = std::make_unique<TConfigurationDrawingPanel>(parts.Host, parts.Item, parts.Edit, parts.Form,
                                                          parts.Navigation);
    FMenu =
        std::make_unique<TConfigurationPropertyMenu>(parts.Host, parts.Item, parts.Navigation, parts.Form,
                                                     [this](TItemOrm& AItem) { ShowConfiguration(AItem); });
}

TConfigurationsDrawingController::~TConfigurationsDrawingController() = default;

void TConfigurationsDrawingController::Run() {
    TConfigurationsController::Run();
    FPanel->Attach();
    FMenu->Attach();
}

TOpenSCADViewerLink& TConfigurationsDrawingController::OpenSCAD() {
    return FPanel->OpenSCAD();
}

int TConfigurationsDrawingController::DrawingOpacity() const {
    return FPanel->Opacity();
}

void TConfigurationsDrawingController::SetItemProperty(const TPropertyTypeOrm& APropertyType) {
    FMenu->SetItemProperty(APropertyType);
}

void TConfigurationsDrawingController::SetPropertyGroup(const QString& ACD_PROPERTY_GROUP) {
    FMenu->SetPropertyGroup(ACD_PROPERTY_GROUP);
}

void TConfigurationsDrawingController::InheritProperty(const TItemPropertyOrm& AProperty) {
    FMenu->InheritProperty(AProperty);
}

TListMissingPropertiesController* TConfigurationsDrawingController::MissingProperties() const {
    return FMenu->MissingProperties();
}

void TConfigurationsDrawingController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    TConfigurationsController::ApplyViewLayout(ALayout);
    FPanel->SetOpacity(Opacity());
}

void TConfigurationsDrawingController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TConfigurationsController::SaveViewLayout(ALayout);
    if (View()) ALayout.Opacity = FPanel->Opacity();
}

// The missing-properties list goes with the editor.
void TConfigurationsDrawingController::ViewClosing() {
    FMenu->CloseMissingProperties();
    TConfigurationsController::ViewClosing();
}
