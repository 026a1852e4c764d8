#include "ControllerEventTypes.h"

#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "ViewEventTypes.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString Code = QStringLiteral("CD_EVENT_TYPE");

} // namespace

TEventTypesController::TEventTypesController(TSetup& ASetup)
    : TMasterDataController(ASetup, TAppModule::amEvent_Types, TAppGroup::agInvoicing) {
    SetModel(std::make_unique<TEventTypesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true));
}

TEventTypesView* TEventTypesController::EventTypesView() const {
    return static_cast<TEventTypesView*>(View());
}

TMasterDataView* TEventTypesController::CreateMasterView() {
    return new TEventTypesView;
}

TMasterRowStyle TEventTypesController::RowStyle() const {
    TMasterRowLine code;
    code.Name = QStringLiteral("textCD_TIPOEVENTO");
    code.Field = Code;
    return {QStringLiteral("TipoEventoStyle"), 21, {400, 19}, {{0, {code}}}};
}

void TEventTypesController::RegisterEditors() {
    TEventTypesView* view = EventTypesView();
    view->ModeListAdd(view->EditCD_EVENT_TYPE, TMode::fmEdit, {TValidationType::vtNotEmpty});
    Bind(view->EditCD_EVENT_TYPE, Code);
}

QString TEventTypesController::Caption() const {
    return TIntlCommon(Setup().Language()).CaptionEventTypes;
}

void TEventTypesController::SetLabelTexts() {
    EventTypesView()->LabelCode->setText(TIntlCommon(Setup().Language()).LabelCode);
}

QString TEventTypesController::OrderLabel(const QString&) const {
    return TIntlCommon(Setup().Language()).LabelCode;
}

QWidget* TEventTypesController::CodeEditor() const {
    return EventTypesView()->EditCD_EVENT_TYPE;
}
