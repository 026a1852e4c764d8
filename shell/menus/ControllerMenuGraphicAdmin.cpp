#include "ControllerMenuGraphicAdmin.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "GraphicMenuItems.h"
#include "ShellAddresses.h"
#include "ViewMenuGraphicAdmin.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

TMenuGraphicAdminView* TMenuGraphicAdminController::AdminView() const {
    return static_cast<TMenuGraphicAdminView*>(View());
}

TMenuGraphicView* TMenuGraphicAdminController::CreateView() {
    return new TMenuGraphicAdminView;
}

TMenuGraphicAdminController::TMenuGraphicAdminController(TSetup& ASetup) : TMenuGraphicController(ASetup) {
    CreateModuleMng(TAppModule::amMenuGraphicAdmin, TAppGroup::agAdministration);
}

void TMenuGraphicAdminController::SetIntlViewTexts() {
    Setup().RenewIntl();
    TMenuGraphicAdminView* view = AdminView();
    view->setWindowTitle(TIntlCommon::CaptionMenuAdministration);
    view->ExpanderConfiguration->setTitle(TIntlCommon::CaptionExpanderConfiguration);
    view->BtnExitApplication->setText(TIntlCommon::CaptionQuit);
    for (const TAdminButtonDef& def : AdministrationGraphicMenu())
        view->Button(QString::fromLatin1(def.Name))->setText(*def.Label);
}

void TMenuGraphicAdminController::InitializeView() {
    TMenuGraphicAdminView* view = AdminView();
    for (const TAdminButtonDef& def : AdministrationGraphicMenu()) {
        QToolButton* button = view->Button(QString::fromLatin1(def.Name));
        OnClick(button, [this, &def] { OnButton(def); });
        DisableIfMissing(button, def.Controller);
    }
    view->HideComponent(view->Button(QStringLiteral("BtnEnterprises")));
    view->SetFormMode(TMode::fmView);
}

void TMenuGraphicAdminController::OnButton(const TAdminButtonDef& ADef) {
    const QString name = QString::fromLatin1(ADef.Name);
    if (ADef.Controller)
        OpenScreen(QString::fromLatin1(ADef.Controller));
    else if (name == QLatin1String("BtnHelp"))
        CallWebHelp(ModuleHelpAddress(Setup(), TAppGroup::agAdministration, TAppModule::amHelp));
    else if (name == QLatin1String("BtnNews"))
        ShowWebPage(ModuleHelpAddress(Setup(), TAppGroup::agAdministration, TAppModule::amNews));
}

void TMenuGraphicAdminController::PlaceView() {
    AdminView()->resize(600, 210);
    PlaceBelowMainWindow();
}
