#include "ControllerCurrencies.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewCurrencies.h"

#include <QLabel>
#include <QLineEdit>

TCurrenciesController::TCurrenciesController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amCurrencies, TAppGroup::agInvoicing),
      FIntlCurrencies(ASetup.Language()) {
    SetModel(std::make_unique<TCurrenciesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TCurrenciesView* TCurrenciesController::CurrenciesView() const {
    return static_cast<TCurrenciesView*>(View());
}

TMasterDataView* TCurrenciesController::CreateMasterView() {
    return new TCurrenciesView;
}

TMasterRowStyle TCurrenciesController::RowStyle() const {
    using L = TMasterRowLine;
    const L change{QStringLiteral("BtnOrderByChange"), QStringLiteral("DEC_CHANGE"), QString(),
                   QStringLiteral("EffectEquivalence"), QString()};
    return {QStringLiteral("CurrencyStyle"),
            42,
            {500, 40},
            {{77,
              {L::SortCaption(QStringLiteral("Code"), QStringLiteral("CD_CURRENCY")),
               L::SortCaption(QStringLiteral("Description"), QStringLiteral("DS_CURRENCY"))}},
             {160, {L::ValueOf(QStringLiteral("CD_CURRENCY")), L::ValueOf(QStringLiteral("DS_CURRENCY"))}},
             {96, {L::CaptionOf(QStringLiteral("TextAbbreviature")), change}},
             {0, {L::ValueOf(QStringLiteral("SHORT_CURRENCY")), L::ValueOf(QStringLiteral("DEC_CHANGE"))}}}};
}

void TCurrenciesController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), FIntlCurrencies.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), FIntlCurrencies.LabelDescription);
    ARow.SetCaption(QStringLiteral("BtnOrderByChange"), FIntlCurrencies.LabelChange);
    ARow.SetCaption(QStringLiteral("TextAbbreviature"), FIntlCurrencies.LabelShortCurrency);
}

void TCurrenciesController::RegisterEditors() {
    TCurrenciesView* view = CurrenciesView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    for (QWidget* editor :
         std::initializer_list<QWidget*>{view->EditCD_CURRENCY, view->EditDS_CURRENCY, view->EditDEC_CHANGE,
                                         view->EditNM_DECIMALS, view->EditFACTOR})
        view->ModeListAdd(editor, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDTE_UPDATE, TMode::fmEdit);
    view->ModeListAdd(view->EditSHORT_CURRENCY, TMode::fmEdit);
    Bind(view->EditCD_CURRENCY, QStringLiteral("CD_CURRENCY"));
    Bind(view->EditDS_CURRENCY, QStringLiteral("DS_CURRENCY"));
    Bind(view->EditDEC_CHANGE, QStringLiteral("DEC_CHANGE"));
    Bind(view->EditNM_DECIMALS, QStringLiteral("NM_DECIMALS"));
    Bind(view->EditDTE_UPDATE, QStringLiteral("DTE_UPDATE"));
    Bind(view->EditFACTOR, QStringLiteral("FACTOR"));
    Bind(view->EditSHORT_CURRENCY, QStringLiteral("SHORT_CURRENCY"));
}

QString TCurrenciesController::Caption() const {
    return TIntlCurrencies(Setup().Language()).Caption;
}

void TCurrenciesController::SetLabelTexts() {
    FIntlCurrencies.ChangeLanguage(Setup().Language());
    const TIntlCurrencies& texts = FIntlCurrencies;
    TCurrenciesView* view = CurrenciesView();
    view->LabelCode->setText(texts.LabelCode);
    view->LabelDescription->setText(texts.LabelDescription);
    view->LabelChange->setText(texts.LabelChange);
    view->LabelDecimals->setText(texts.LabelDecimals);
    view->LabelDteUpdate->setText(texts.LabelDteUpdate);
    view->LabelFactor->setText(texts.LabelFactor);
    view->LabelShortCurrency->setText(texts.LabelShortCurrency);
}

QString TCurrenciesController::OrderLabel(const QString& AField) const {
    if (AField == QLatin1String("DS_CURRENCY")) return FIntlCurrencies.LabelDescription;
    if (AField == QLatin1String("DEC_CHANGE")) return FIntlCurrencies.LabelChange;
    return FIntlCurrencies.LabelCode;
}

QWidget* TCurrenciesController::CodeEditor() const {
    return CurrenciesView()->EditCD_CURRENCY;
}

QWidget* TCurrenciesController::DescriptionEditor() const {
    return CurrenciesView()->EditDS_CURRENCY;
}
