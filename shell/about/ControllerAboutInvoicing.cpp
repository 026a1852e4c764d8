#include "ControllerAboutInvoicing.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "IntlInformation.h"
#include "ViewAboutInvoicing.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TAboutInvoicingView* TAboutInvoicingController::AboutView() const {
    return static_cast<TAboutInvoicingView*>(View());
}

TAboutInvoicingController::TAboutInvoicingController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amAbout, TAppGroup::agAdministration);
}

void TAboutInvoicingController::Run() {
    auto* view = new TAboutInvoicingView;
    AttachView(view);
    SetIntlViewTexts();
    view->ModeListAdd(view->BtnClose, TMode::fmView);
    connect(view->BtnClose, &QPushButton::clicked, view, &QWidget::close);
    view->CloseWithEscAndEnter(view->BtnClose);
    GuardedConnect(view->ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->LabelWeb, &QPushButton::clicked, [this] { ShowWebPage(Setup().GetRootHelpPath()); });
    GuardedConnect(view->LabelSupport, &QPushButton::clicked, [this] {
        ShowWebPage(Setup().GetRootHelpPath() + TModuleMng::WebPage(TWebPage::webSupport));
    });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->show();
    LoadViewLayout();
}

void TAboutInvoicingController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && View()) SetIntlViewTexts();
}

void TAboutInvoicingController::SetIntlViewTexts() {
    Setup().RenewIntl();
    const TIntlAboutInvoicing texts(Setup().Language());
    TAboutInvoicingView* view = AboutView();
    view->setWindowTitle(texts.Caption);
    view->BtnClose->setText(texts.BtnClose);
    view->LabelSupport->setText(texts.LabelSupport);
    view->LabelAddress->setText(MakerAddress());
    view->LabelCity->setText(texts.LabelCity);
    view->LabelPhone->setText(MakerPhone());
    view->LabelCountry->setText(texts.LabelCountry);
    view->LabelWeb->setText(texts.LabelWeb);
}
