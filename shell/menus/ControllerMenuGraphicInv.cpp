#include "ControllerMenuGraphicInv.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.ProfileControls.h"
#include "Corvelan.ProfileOptions.h"
#include "Corvelan.Setup.h"
#include "GraphicMenuItems.h"
#include "ViewMenuGraphicInv.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TMenuGraphicInvView* TMenuGraphicInvController::InvView() const {
    return static_cast<TMenuGraphicInvView*>(View());
}

TMenuGraphicView* TMenuGraphicInvController::CreateView() {
    return new TMenuGraphicInvView;
}

TMenuGraphicInvController::TMenuGraphicInvController(TSetup& ASetup) : TMenuGraphicController(ASetup) {
    CreateModuleMng(TAppModule::amMenuGraphicInv, TAppGroup::agInvoicing);
}

// The saved size and place apply, then the menu goes below the main window at the left edge.
void TMenuGraphicInvController::PlaceView() {
    LoadViewLayout();
    PlaceBelowMainWindow();
}

void TMenuGraphicInvController::SetIntlViewTexts() {
    Setup().RenewIntl();
    TMenuGraphicInvView* view = InvView();
    view->setWindowTitle(TIntlCommon::CaptionMenuGraphicInv);
    view->BtnExitApplication->setText(TIntlCommon::CaptionQuit);
    for (const TGraphicGroupDef& group : WorkingGraphicMenu()) {
        view->Heading(QString::fromLatin1(group.Heading))->setText(*group.Caption);
        for (const TGraphicButtonDef& def : group.Buttons)
            view->Button(QString::fromLatin1(def.Name))->setText(*def.Label);
    }
}

void TMenuGraphicInvController::InitializeView() {
    TMenuGraphicInvView* view = InvView();
    view->ModeListAdd(view->Button(QStringLiteral("BtnCustomers")),
                      GetOptionStatus(Setup().ProfileOptions(), QStringLiteral("Customers"), TMode::fmView));
    ApplyProfile();
    for (const TGraphicGroupDef& group : WorkingGraphicMenu())
        for (const TGraphicButtonDef& def : group.Buttons) {
            QToolButton* button = view->Button(QString::fromLatin1(def.Name));
            const QString controller = def.Controller ? QString::fromLatin1(def.Controller) : QString();
            OnClick(button, [this, controller] {
                if (!controller.isEmpty()) OpenScreen(controller);
            });
        }
    view->SetFormMode(TMode::fmView);
    // A button without a screen (the warehouse movements) would do nothing.
    for (const TGraphicGroupDef& group : WorkingGraphicMenu())
        for (const TGraphicButtonDef& def : group.Buttons) {
            QToolButton* button = view->Button(QString::fromLatin1(def.Name));
            if (def.Controller)
                DisableIfMissing(button, def.Controller);
            else
                button->setEnabled(false);
        }
}

void TMenuGraphicInvController::ApplyProfile() {
    TMenuGraphicInvView* view = InvView();
    const TOptionList& options = Setup().ProfileOptions();
    for (const TGraphicGroupDef& group : WorkingGraphicMenu()) {
        bool headingShown = false;
        for (const TGraphicButtonDef& def : group.Buttons) {
            QToolButton* button = view->Button(QString::fromLatin1(def.Name));
            ApplyProfileToComponent(options, button, QString::fromLatin1(def.Option));
            headingShown = headingShown || (def.DecidesHeading && !button->isHidden());
        }
        view->Heading(QString::fromLatin1(group.Heading))->setVisible(headingShown);
    }
}
