#include "ControllerBanksEnterprise.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewBanksEnterprise.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString Code = QStringLiteral("CD_BANK");
const QString Name = QStringLiteral("DS_BANK");

} // namespace

TBanksEnterpriseController::TBanksEnterpriseController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amBanksEnterprise, TAppGroup::agInvoicing),
      FIntlBanksEnterprise(ASetup.Language()) {
    SetModel(std::make_unique<TBanksEnterpriseModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TBanksEnterpriseView* TBanksEnterpriseController::BanksView() const {
    return static_cast<TBanksEnterpriseView*>(View());
}

TMasterDataView* TBanksEnterpriseController::CreateMasterView() {
    return new TBanksEnterpriseView;
}

// The legends are the same in every language.
TMasterRowStyle TBanksEnterpriseController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("BankEnterpriseStyle"),
            42,
            {400, 40},
            {{95,
              {L::SortCaption(QStringLiteral("Codigo"), Code, QStringLiteral("Código")),
               L::SortCaption(QStringLiteral("Descripcion"), Name, QStringLiteral("Descripción"))}},
             {0, {L::ValueOf(Code), L::ValueOf(Name)}}}};
}

void TBanksEnterpriseController::RegisterEditors() {
    TBanksEnterpriseView* view = BanksView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_BANK, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_BANK, TMode::fmEdit, mandatory);
    for (QWidget* editor :
         std::initializer_list<QWidget*>{view->EditSWIFT, view->EditIBAN, view->MemoREMARKS})
        view->ModeListAdd(editor, TMode::fmEdit);
    Bind(view->EditCD_BANK, Code);
    Bind(view->EditDS_BANK, Name);
    Bind(view->EditSWIFT, QStringLiteral("SWIFT"));
    Bind(view->EditIBAN, QStringLiteral("IBAN"));
    Bind(view->MemoREMARKS, QStringLiteral("REMARKS"));
}

QString TBanksEnterpriseController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionBanksEnterprise;
}

void TBanksEnterpriseController::SetLabelTexts() {
    FIntlBanksEnterprise.ChangeLanguage(Setup().Language());
    const TIntlBanksEnterprise& texts = FIntlBanksEnterprise;
    TBanksEnterpriseView* view = BanksView();
    view->LabelCode->setText(texts.LabelCode);
    view->LabelDescription->setText(texts.LabelDescription);
    view->LabelSwift->setText(texts.LabelSwift);
    view->LabelIBAN->setText(texts.LabelIBAN);
    view->LabelNotes->setText(texts.LabelNotes);
}

QString TBanksEnterpriseController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    return AField == Name ? texts.LabelDescription : texts.LabelCode;
}

QWidget* TBanksEnterpriseController::CodeEditor() const {
    return BanksView()->EditCD_BANK;
}

QWidget* TBanksEnterpriseController::DescriptionEditor() const {
    return BanksView()->EditDS_BANK;
}
