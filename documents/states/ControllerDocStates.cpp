#include "ControllerDocStates.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Code = QStringLiteral("CD_DOC_STATE");
const QString Description = QStringLiteral("DS_DOC_STATE");

} // namespace

TDocStatesController::TDocStatesController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amDocStates, TAppGroup::agInvoicing) {
    auto model = std::make_unique<TDocStatesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    model->Language = ASetup.Language();
    SetModel(std::move(model));
}

TMasterRowStyle TDocStatesController::RowStyle() const {
    using L = TMasterRowLine;
    return {QStringLiteral("DocStateStyle"),
            42,
            {400, 40},
            {{77,
              {L::SortCaption(QStringLiteral("Code"), Code),
               L::SortCaption(QStringLiteral("Description"), Description)}},
             {0, {L::ValueOf(Code), L::ValueOf(Description)}}}};
}

void TDocStatesController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    TMasterDataController::FillRow(ARow, ARecord);
    const TIntlCommon texts(Setup().Language());
    ARow.SetCaption(QStringLiteral("BtnOrderByCode"), texts.LabelCode);
    ARow.SetCaption(QStringLiteral("BtnOrderByDescription"), texts.LabelName);
}

void TDocStatesController::RegisterEditors() {
    TDocStatesView* view = DocStatesView();
    const TValidations mandatory{TValidationType::vtNotEmpty};
    view->ModeListAdd(view->EditCD_DOC_STATE, TMode::fmEdit, mandatory);
    view->ModeListAdd(view->EditDS_DOC_STATE, TMode::fmEdit, mandatory);
    Bind(view->EditCD_DOC_STATE, Code);
    Bind(view->EditDS_DOC_STATE, Description);
}

QString TDocStatesController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionDocStates;
}

void TDocStatesController::SetLabelTexts() {
    const TIntlCommon texts(Setup().Language());
    Model().Language = Setup().Language();
    DocStatesView()->LabelCode->setText(texts.LabelCode);
    DocStatesView()->LabelName->setText(texts.LabelName);
    DocStatesView()->BtnConfirm->setText(QStringLiteral("OK"));
}

QString TDocStatesController::OrderLabel(const QString& AField) const {
    const TIntlCommon texts(Setup().Language());
    return AField == Description ? texts.LabelName : texts.LabelCode;
}

QWidget* TDocStatesController::CodeEditor() const {
    return DocStatesView()->EditCD_DOC_STATE;
}

QWidget* TDocStatesController::DescriptionEditor() const {
    return DocStatesView()->EditDS_DOC_STATE;
}
