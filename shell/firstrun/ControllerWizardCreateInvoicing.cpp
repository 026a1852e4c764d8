#include "ControllerWizardCreateInvoicing.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Encode.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "DataRequests.h"
#include "FirstRunCreation.h"
#include "ModelEnterprises.h"
#include "ProgramEnd.h"
#include "ViewWizardCreateInvoicing.h"

#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

bool IsValidCode(const QString& ACode) {
    static const QRegularExpression code(
        QStringLiteral("^[A-Za-z0-9_]{1,%1}$").arg(TWizardCreateInvoicingController::MaxCodeLength));
    return code.match(ACode).hasMatch();
}

TFirstRunRequest RequestFromSetup(TSetup& ASetup) {
    TFirstRunRequest request;
    request.Language = ASetup.Language();
    request.DBType = ASetup.DBType();
    request.DBSubtype = ASetup.DBSubtype();
    request.UserName = ASetup.UserName();
    request.Password = DecodePassword(ASetup.GetPassword());
    request.HostName = ASetup.HostName();
    request.DataFolder = ASetup.DatabaseFolder();
    return request;
}

} // namespace

TWizardCreateInvoicingController::TWizardCreateInvoicingController(TSetup& ASetup)
    : TViewController(ASetup), FView(new TFormWizardCreateInvoicing), FIntlWizard(ASetup.Language()) {
    CreateModuleMng(TAppModule::amEnterprises, TAppGroup::agInvoicing);
    AttachView(FView);
    SetIntlViewTexts();
    InitializeView();
}

void TWizardCreateInvoicingController::SetIntlViewTexts() {
    FIntlWizard = TIntlWizard(Setup().Language());
    FView->ApplyFrameTexts(FIntlWizard);
    FView->RBtnPresentation->setText(FIntlWizard.RBtnPresentation);
    FView->RBtnEnterpriseName->setText(FIntlWizard.RBtnEnterpriseName);
    FView->RBtnFinalization->setText(FIntlWizard.RBtnFinalization);
    FView->LabelTitlePresentation->setText(FIntlWizard.LabelTitlePresentation);
    FView->LabelTitleIdentification->setText(FIntlWizard.LabelTitleIdentification);
    FView->LabelTitleConfirmation->setText(FIntlWizard.LabelTitleConfirmation);
    FView->LabelPressFinalize->setText(FIntlWizard.LabelPressFinalize);
    FView->LabelCode->setText(FIntlWizard.LabelCode);
    FView->LabelDescription->setText(FIntlWizard.LabelDescription);
    FView->MemoExplanation->setPlainText(FIntlWizard.MemoExplanation.join(u'\n'));
    // One paragraph that wraps at the memo's width.
    QStringList identification;
    for (const QString& line : FIntlWizard.MemoIdentification)
        identification << line.trimmed();
    FView->MemoIdentification->setPlainText(identification.join(u' '));
}

void TWizardCreateInvoicingController::InitializeView() {
    SetCurWizardStep(wsPresentation);
    GuardedConnect(FView->BtnHelp, &QPushButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(FView->BtnCancel, &QPushButton::clicked, [this] { OnClick_BtnCancel(); });
    GuardedConnect(FView->BtnFinish, &QPushButton::clicked, [this] { OnClick_BtnFinish(); });
    GuardedConnect(FView->BtnNext, &QPushButton::clicked, [this] { OnClick_BtnNext(); });
    GuardedConnect(FView->BtnBack, &QPushButton::clicked, [this] { OnClick_BtnBack(); });
}

TFormWizardCreateInvoicing* TWizardCreateInvoicingController::WizardView() const {
    return FView;
}

void TWizardCreateInvoicingController::Run() {
    FView->show();
}

void TWizardCreateInvoicingController::ViewClosing() {
    if (FOnResult) FOnResult(this, FOwnResult);
}

bool TWizardCreateInvoicingController::EnterprisePreviuslyExists(const QString& ACode) const {
    TEnterprisesModel enterprises(*Setup().MainDBController(), Setup().DisplayFormats(), false);
    return enterprises.EnterpriseExists(ACode);
}

void TWizardCreateInvoicingController::SetCurWizardStep(TWizardStep AStep) {
    FCurWizardStep = AStep;
    FView->ShowStepAndNavigator(AStep);
}

void TWizardCreateInvoicingController::OnClick_BtnBack() {
    if (FCurWizardStep != wsPresentation) SetCurWizardStep(static_cast<TWizardStep>(FCurWizardStep - 1));
}

void TWizardCreateInvoicingController::OnClick_BtnNext() {
    switch (FCurWizardStep) {
    case wsPresentation:
        SetCurWizardStep(wsEnterpriseName);
        return;
    case wsEnterpriseName:
        if (!IdentificationIsValid()) return;
        FView->LabelCD_EMPRESA->setText(FView->EditCD_ENTERPRISE->text().trimmed());
        FView->LabelDS_ENTERPRISE->setText(FView->EditDS_ENTERPRISE->text().trimmed());
        SetCurWizardStep(wsFinalization);
        return;
    case wsFinalization:
        return;
    }
}

// The code names the database file too: letters, digits and "_" only, as many as the
// system database holds.
bool TWizardCreateInvoicingController::IdentificationIsValid() {
    const QString code = FView->EditCD_ENTERPRISE->text().trimmed();
    if (!IsValidCode(code)) {
        FView->ShowStatus(FIntlWizard.TextNeedAValidCode);
        FView->EditCD_ENTERPRISE->setFocus();
        return false;
    }
    if (EnterprisePreviuslyExists(code)) {
        TMessage::Information(FView, QString(FIntlWizard.TextPreviouslyExists)
                                         .replace(QStringLiteral("%s"), FView->EditCD_ENTERPRISE->text()));
        FView->EditCD_ENTERPRISE->setFocus();
        return false;
    }
    const QString name = FView->EditDS_ENTERPRISE->text().trimmed();
    if (name.isEmpty() || name.size() > MaxNameLength) {
        FView->ShowStatus(FIntlWizard.TextNeedValidDescription);
        FView->EditDS_ENTERPRISE->setFocus();
        return false;
    }
    return true;
}

void TWizardCreateInvoicingController::OnClick_BtnCancel() {
    if (TMessage::Confirmation(FView, FIntlWizard.TextAskCancelWizard, TBtnMessage::mbNo) !=
        TModalResult::mrYes)
        return;
    FOwnResult = 2;
    FView->close();
}

void TWizardCreateInvoicingController::OnClick_BtnFinish() {
    const QString code = FView->EditCD_ENTERPRISE->text().trimmed();
    const QString name = FView->EditDS_ENTERPRISE->text().trimmed();
    const QString libraryFile = Setup().GetDataDefLibrary();
    QLibrary library(libraryFile);
    if (library.load()) {
        // The library is let go also when the creation fails.
        const auto release = qScopeGuard([&library] {
            if (auto shutdown = reinterpret_cast<void (*)()>(library.resolve("Shutdown"))) shutdown();
            library.unload();
        });
        CreateEnterprise(code, name, library);
    } else {
        TMessage::Information(FView, QDir::toNativeSeparators(libraryFile) +
                                         QStringLiteral(" not found / not loaded"));
    }
    TMessage::Information(FView, QStringLiteral("Application will close. Run it again manually, please!"));
    TProgramEnd::Current().End(ExitCodeAfterCreation);
}

// The window stays disabled while the database program builds the database; a
// failure leaves nothing registered and the wizard open.
void TWizardCreateInvoicingController::CreateEnterprise(const QString& ACode, const QString& AName,
                                                        QLibrary& ALibrary) {
    FView->setEnabled(false);
    const auto enable = qScopeGuard([this] {
        if (FView) FView->setEnabled(true);
    });
    TFirstRunCreation creation(Setup(), RequestFromSetup(Setup()));
    creation.SetOnShowMessage([this](const QString& AText) { TMessage::Information(FView, AText); });
    creation.SetOnAskRebuild([this](const QString& AText) {
        return TMessage::Confirmation(FView, AText, TBtnMessage::mbNo) == TModalResult::mrYes;
    });
    creation.BuildEnterprise(ACode, AName);
    {
        const auto database = OpenSettingsDatabase(Setup(), ACode);
        // Looked up only: the database program has built the enterprise.
        if (!ALibrary.resolve("CreateENTERPRISE"))
            TMessage::Information(FView, QStringLiteral("\"CreateENTERPRISE\" function not found inside '") +
                                             QDir::toNativeSeparators(Setup().GetDataDefLibrary()) + u'\'');
    }
    creation.RegisterEnterprise(ACode, AName);
}
