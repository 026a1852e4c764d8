#include "ControllerMenuGraphicInv.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "GraphicMenuItems.h"
#include "ProfileRights.h"
#include "ViewMenuGraphicInv.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// The mode a control takes from its option: the default when enabled and visible,
// read-only when visible but disabled, hidden otherwise (also without the option).
TMode GetOptionStatus(const TOptionList& AOptions, const QString& AOption, TMode ADefault) {
    switch (ProfileOptionRight(AOptions, AOption)) {
    case TOptionRight::orEnabled:
        return ADefault;
    case TOptionRight::orDisabled:
        return TMode::fmReadOnly;
    default:
        return TMode::fmHidden;
    }
}

// Without the option the button is hidden and disabled too.
void ApplyProfileToComponent(QWidget* AControl, const TOptionList& AOptions, const QString& AOption) {
    const TOptionRight right = ProfileOptionRight(AOptions, AOption);
    AControl->setEnabled(right == TOptionRight::orEnabled);
    AControl->setVisible(right == TOptionRight::orEnabled || right == TOptionRight::orDisabled);
}

} // namespace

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
    for (const TGraphicGroupDef& group : WorkingGraphicMenu())
        for (const TGraphicButtonDef& def : group.Buttons)
            DisableIfMissing(view->Button(QString::fromLatin1(def.Name)), def.Controller);
}

void TMenuGraphicInvController::ApplyProfile() {
    TMenuGraphicInvView* view = InvView();
    const TOptionList& options = Setup().ProfileOptions();
    for (const TGraphicGroupDef& group : WorkingGraphicMenu()) {
        bool headingShown = false;
        for (const TGraphicButtonDef& def : group.Buttons) {
            QToolButton* button = view->Button(QString::fromLatin1(def.Name));
            ApplyProfileToComponent(button, options, QString::fromLatin1(def.Option));
            headingShown = headingShown || (def.DecidesHeading && !button->isHidden());
        }
        view->Heading(QString::fromLatin1(group.Heading))->setVisible(headingShown);
    }
}
