#include "ControllerCatalogues.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString Code = QStringLiteral("CD_CATALOGUE");
const QString Description = QStringLiteral("DS_CATALOGUE");

} // namespace

TCataloguesController::TCataloguesController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amCatalogues, TAppGroup::agInvoicing),
      FIntlCatalogues(ASetup.Language()) {
    SetModel(std::make_unique<TCataloguesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

// The captions are the style's own, in every language.
TMasterRowStyle TCataloguesController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("CatalogueStyle"),
            42,
            {400, 40},
            {{77,
              {L::SortCaption(QStringLiteral("Code"), Code, QStringLiteral("Code")),
               L::SortCaption(QStringLiteral("Description"), Description, QStringLiteral("Description"))}},
             {0, {L::ValueOf(Code), L::ValueOf(Description)}}}};
}

void TCataloguesController::RegisterEditors() {
    TCataloguesView* view = CataloguesView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_CATALOGUE, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_CATALOGUE, TMode::fmEdit, mandatory);
    Bind(view->EditCD_CATALOGUE, Code);
    Bind(view->EditDS_CATALOGUE, Description);
}

QString TCataloguesController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionCatalogues;
}

void TCataloguesController::SetLabelTexts() {
    const TIntlCommon texts(Setup().Language());
    CataloguesView()->LabelCode->setText(texts.LabelCode);
    CataloguesView()->LabelDescription->setText(texts.LabelDescription);
    FIntlCatalogues.ChangeLanguage(Setup().Language());
}

QString TCataloguesController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    return AField == Description ? texts.LabelDescription : texts.LabelCode;
}

QWidget* TCataloguesController::CodeEditor() const {
    return CataloguesView()->EditCD_CATALOGUE;
}

QWidget* TCataloguesController::DescriptionEditor() const {
    return CataloguesView()->EditDS_CATALOGUE;
}
