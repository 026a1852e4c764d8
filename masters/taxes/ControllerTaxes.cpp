#include "ControllerTaxes.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewTaxes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

TTaxesController::TTaxesController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amTaxes, TAppGroup::agInvoicing),
      FIntlTaxes(ASetup.Language()) {
    SetModel(std::make_unique<TTaxesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TTaxesView* TTaxesController::TaxesView() const {
    return static_cast<TTaxesView*>(View());
}

TMasterDataView* TTaxesController::CreateMasterView() {
    return new TTaxesView;
}

TMasterRowStyle TTaxesController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("TaxesStyle"),
            42,
            {400, 40},
            {{77,
              {L::SortCaption(QStringLiteral("Codigo"), QStringLiteral("CD_TAX"), QStringLiteral("Código")),
               L::SortCaption(QStringLiteral("Descripcion"), QStringLiteral("DS_TAX"),
                              QStringLiteral("Descripción"))}},
             {150, {L::ValueOf(QStringLiteral("CD_TAX")), L::ValueOf(QStringLiteral("DS_TAX"))}},
             {90,
              {L::SortCaption(QStringLiteral("Porcentaje"), QStringLiteral("PRC_TAX"),
                              QStringLiteral("Porcentaje")),
               L::SortCaption(QStringLiteral("Recargo"), QStringLiteral("PRC_SURCHARGE"),
                              QStringLiteral("Recargo"))}},
             {0,
              {L::ValueOf(QStringLiteral("PRC_TAX"), QStringLiteral(" % ")),
               L::ValueOf(QStringLiteral("PRC_SURCHARGE"), QStringLiteral(" % "))}}}};
}

void TTaxesController::RegisterEditors() {
    TTaxesView* view = TaxesView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_TAX, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_TAX, TMode::fmEdit);
    view->ModeListAdd(view->EditPRC_TAX, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditPRC_SURCHARGE, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->CheckBoxSPECIAL, TMode::fmEdit);
    view->ModeListAdd(view->EditDTE_INI_EFFECT, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDTE_END_EFFECT, TMode::fmEdit);
    Bind(view->EditCD_TAX, QStringLiteral("CD_TAX"));
    Bind(view->EditDS_TAX, QStringLiteral("DS_TAX"));
    Bind(view->EditPRC_TAX, QStringLiteral("PRC_TAX"));
    Bind(view->EditPRC_SURCHARGE, QStringLiteral("PRC_SURCHARGE"));
    Bind(view->CheckBoxSPECIAL, QStringLiteral("SPECIAL"));
    Bind(view->EditDTE_INI_EFFECT, QStringLiteral("DTE_INI_EFFECT"));
    Bind(view->EditDTE_END_EFFECT, QStringLiteral("DTE_END_EFFECT"));
}

QString TTaxesController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionTaxes;
}

void TTaxesController::SetLabelTexts() {
    FIntlTaxes.ChangeLanguage(Setup().Language());
    TTaxesView* view = TaxesView();
    view->LabelCode->setText(FIntlTaxes.LabelCode);
    view->LabelDescription->setText(FIntlTaxes.LabelDescription);
    view->LabelPercentage->setText(FIntlTaxes.LabelPercentage);
    view->LabelSurcharge->setText(FIntlTaxes.LabelSurcharge);
    view->CheckBoxSPECIAL->setText(FIntlTaxes.CheckBoxSPECIAL);
    view->LabelFirstDayEffective->setText(FIntlTaxes.LabelFirstDayEffective);
    view->LabelLastDayEffective->setText(FIntlTaxes.LabelLastDayEffective);
}

QString TTaxesController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    if (AField == QLatin1String("DS_TAX")) return texts.LabelDescription;
    if (AField == QLatin1String("PRC_TAX")) return texts.LabelTaxPercent;
    if (AField == QLatin1String("PRC_SURCHARGE")) return texts.LabelPercentSurcharge;
    return texts.LabelCode;
}

QWidget* TTaxesController::CodeEditor() const {
    return TaxesView()->EditCD_TAX;
}

QWidget* TTaxesController::DescriptionEditor() const {
    return TaxesView()->EditDS_TAX;
}
