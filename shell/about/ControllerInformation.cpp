#include "ControllerInformation.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "ViewInformation.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TInformationController::TInformationController(TSetup& ASetup)
    : TViewController(ASetup), FIntl(ASetup.Language()) {
    CreateModuleMng(TAppModule::amInformation, TAppGroup::agAdministration);
}

TInformationView* TInformationController::InformationView() const {
    return static_cast<TInformationView*>(View());
}

void TInformationController::Run() {
    auto* view = new TInformationView;
    AttachView(view);
    view->ModeListAdd(view->BtnAccept, TMode::fmView);
    connect(view->BtnAccept, &QPushButton::clicked, view, &QWidget::close);
    view->CloseWithEscAndEnter(view->BtnAccept);
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    SetIntlViewTexts();
    ShowData();
    view->show();
    LoadViewLayout();
}

void TInformationController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && View()) SetIntlViewTexts();
}

void TInformationController::SetIntlViewTexts() {
    FIntl.ChangeLanguage(Setup().Language());
    TInformationView* view = InformationView();
    view->setWindowTitle(FIntl.CaptionInformation);
    view->BtnAccept->setText(FIntl.BtnAccept);
    view->LabelProduct->setText(FIntl.LabelProduct);
    view->LabelVersion->setText(FIntl.LabelVersion);
    view->LabelDatabase->setText(FIntl.LabelDatabase);
    view->LabelCurrentEnterprise->setText(FIntl.LabelCurrentEnterprise);
    view->LabelCurrentUser->setText(FIntl.LabelCurrentUser);
    view->LabelUserProfile->setText(FIntl.LabelUserProfile);
}

QString TInformationController::DatabaseText(TDBType AType, TDBSubtype ASubtype) {
    return DBTypeToText(AType).mid(3) + QStringLiteral("   -   ") + DBSubtypeToText(ASubtype).mid(4);
}

// The engine of the enterprise connection; before one is open, the installation's.
void TInformationController::ShowData() {
    TInformationView* view = InformationView();
    const TSetup& setup = Setup();
    const TDBController* enterprise = setup.DBController();
    view->LabelCD_PRODUCT->setText(QStringLiteral("Corvelan   -   BRENOLIT"));
    view->LabelCUR_VERSION->setText(QStringLiteral("01.00"));
    view->LabelDB_TYPE->setText(enterprise ? DatabaseText(enterprise->DBType(), enterprise->DBSubtype())
                                           : DatabaseText(setup.DBType(), setup.DBSubtype()));
    view->LabelCD_ENTERPRISE->setText(setup.CD_ENTERPRISE());
    const TUserOrm* user = setup.UserLogged();
    view->LabelUSER_LOGGED->setText(
        user ? user->FCD_USER->AsString() + QStringLiteral(" --> ") + user->FDS_USER->AsString() : QString());
    view->LabelCD_PROFILE->setText(setup.CD_PROFILE());
}
