#include "ConfigurationDrawingPanel.h"

#include "ConfigurationDeploy.h"
#include "ConfigurationItemNavigation.h"
#include "ConfigurationMemberEdit.h"
#include "ConfigurationMemberForm.h"
#include "ConfigurationsHost.h"
#include "ConfiguredItem.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Setup.h"
#include "ModelParamsMnf.h"
#include "ViewConfigurations.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QString ViewerButtons[] = {QStringLiteral("BtnDrawOpenSCAD"), QStringLiteral("BtnDeclineOpacity"),
                                 QStringLiteral("BtnRaiseOpacity"), QStringLiteral("BtnExplodedView"),
                                 QStringLiteral("BtnDetailedView"), QStringLiteral("BtnWindowSize"),
                                 QStringLiteral("BtnResetView")};
const QString CommandButtons[] = {QStringLiteral("BtnDeclineOpacity"),
                                  QStringLiteral("BtnRaiseOpacity"),
                                  QStringLiteral("BtnExplodedView"),
                                  QStringLiteral("BtnDetailedView"),
                                  QStringLiteral("BtnWindowSize"),
                                  QStringLiteral("BtnResetView"),
                                  QStringLiteral("ImageCloneSecondFromMain"),
                                  QStringLiteral("ImageCloneThirdFromMain"),
                                  QStringLiteral("ImageCleanSecondInfo"),
                                  QStringLiteral("ImageCleanThirdInfo")};
constexpr int ExpandedOptionsWidth = 200;
constexpr int CollapsedOptionsWidth = 100;

QString TrackBarName(int ADrawing) {
    return QStringLiteral("TrackBarAlpha_") + QString::number(ADrawing);
}

} // namespace

TConfigurationDrawingPanel::TConfigurationDrawingPanel(const TConfigurationsHost& AHost,
                                                       TConfiguredItem& AItem,
                                                       TConfigurationMemberEdit& AEdit,
                                                       TConfigurationMemberForm& AForm,
                                                       const TConfigurationItemNavigation& ANavigation)
    : FHost(AHost), FItem(AItem), FEdit(AEdit), FForm(AForm), FNavigation(ANavigation),
      FDeploy(std::make_unique<TConfigurationDeploy>(AItem.Model())),
      FParams(std::make_unique<TParamsMnfModel>(*AHost.Screen.Setup().DBController(),
                                                AHost.Screen.Setup().DisplayFormats(), true)) {}

TConfigurationDrawingPanel::~TConfigurationDrawingPanel() = default;

void TConfigurationDrawingPanel::Attach() {
    TConfigurationsView* v = FHost.View();
    if (!TOpenSCADViewerLink::Available()) {
        for (const QString& name : ViewerButtons)
            v->Control<QWidget>(name)->setEnabled(false);
        v->SwitchAutoDrawing->setChecked(false);
        v->SwitchAutoDrawing->setEnabled(false);
    }
    for (const QString& name : CommandButtons)
        FHost.Connect(v->Control<QAbstractButton>(name), &QAbstractButton::clicked,
                      [this, name] { Command(name); });
    for (int n = 1; n <= 3; ++n)
        FHost.Connect(v->Control<QAbstractSlider>(TrackBarName(n)), &QAbstractSlider::valueChanged,
                      [this, n] { TakeTrackBar(n); });
    FHost.Connect(v->ExpanderDraw, &QAbstractButton::toggled, [this] { FollowExpander(); });
    FollowExpander();
}

void TConfigurationDrawingPanel::FollowExpander() {
    TConfigurationsView* v = FHost.View();
    const bool expanded = v->ExpanderDraw->isChecked();
    v->ExpanderDraw->setFixedWidth(expanded ? ExpandedOptionsWidth : CollapsedOptionsWidth);
    v->PanelOptionsDraw->setVisible(expanded);
}

void TConfigurationDrawingPanel::Draw() {
    TControllersManager* manager = FHost.Screen.CallerManager();
    TItemOrm* item = FItem.Item();
    if (!item || !manager || !TOpenSCADViewerLink::Available()) return;
    TConfigurationsView* v = FHost.View();
    if (v) item->SendUpdates();
    const std::unique_ptr<TParamsMnfOrm> parameters = FParams->GetCurrent();
    const TDrawRequest request{*item,
                               item->Configuration(),
                               *parameters,
                               v ? v->TabControlDrawings->currentIndex() : 0,
                               !v || FNavigation.Stack().isEmpty(),
                               TfwTools::IsShiftKeyPressed()};
    FOpenSCAD.Draw(*manager, FHost.Screen.Setup(), *FDeploy, request);
}

void TConfigurationDrawingPanel::Command(const QString& AButton) {
    TControllersManager* manager = FHost.Screen.CallerManager();
    TSetup& setup = FHost.Screen.Setup();
    if (AButton == QLatin1String("BtnDeclineOpacity") || AButton == QLatin1String("BtnRaiseOpacity")) {
        StepOpacity(AButton == QLatin1String("BtnRaiseOpacity"));
    } else if (AButton == QLatin1String("BtnExplodedView")) {
        if (FOpenSCAD.ToggleExpandParts()) FHost.Draw();
    } else if (AButton == QLatin1String("BtnDetailedView")) {
        if (FOpenSCAD.ToggleShowAllDetails()) FHost.Draw();
    } else if (AButton == QLatin1String("BtnWindowSize")) {
        if (manager) FOpenSCAD.SendWindowSize(*manager, setup);
    } else if (AButton == QLatin1String("BtnResetView")) {
        if (manager) FOpenSCAD.SendResetView(*manager, setup);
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

void TConfigurationDrawingPanel::StepOpacity(bool ARaise) {
    const std::optional<int> opacity = FOpenSCAD.StepOpacity(ARaise, TfwTools::IsShiftKeyPressed());
    if (!opacity) return;
    FOpacity = *opacity;
    FHost.View()->LabelAlpha->setText(QString::number(*opacity) + u'%');
    FHost.DrawIfAutoDrawing();
}

void TConfigurationDrawingPanel::ChangeDrawing(int ADrawing, bool AClone) {
    TConfigMemberOrm* member = FEdit.Edited();
    if (FHost.View()->Mode() != TMode::fmEdit || !member) return;
    FForm.Submit();
    if (AClone)
        ConfigurationDrawing::CloneMainDrawing(*member, ADrawing);
    else
        ConfigurationDrawing::CleanDrawing(*member, ADrawing);
    member->SendUpdates();
}

void TConfigurationDrawingPanel::TakeTrackBar(int ADrawing) {
    TConfigurationsView* v = FHost.View();
    TConfigMemberOrm* member = FEdit.Edited();
    if (v->Mode() != TMode::fmEdit || !member) return;
    // The bars' own signals stay quiet while the flag is written and shown.
    const QSignalBlocker bar1(v->Control<QAbstractSlider>(TrackBarName(1)));
    const QSignalBlocker bar2(v->Control<QAbstractSlider>(TrackBarName(2)));
    const QSignalBlocker bar3(v->Control<QAbstractSlider>(TrackBarName(3)));
    FForm.Submit();
    ConfigurationDrawing::ApplyOpacityFlag(*member, ADrawing);
    member->SendUpdates();
}
