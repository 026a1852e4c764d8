#include "ControllerWorkflowOrdMnf.h"

#include "Corvelan.IntlCommon.h"
#include "IntlWorkflows.h"
#include "ORMWorkflows.h"
#include "ViewWorkflowOrdMnf.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using W = TIntlWorkflows;

// What each group of the form shows, in the form's order: its column, whether Delete
// clears it, its heading, title and explanation.
struct TStateGroupText {
    const char* Column;
    bool DeleteClears;
    const QString* Heading;
    const QString* Title;
    QString (*Explanation)();
};

const TStateGroupText Groups[TWorkflowOrdMnfView::Groups] = {
    {"CD_STATE_READY_FOR_01", true, &W::TextDeliveryNotesGeneration, &W::GroupBoxGenerate,
     [] { return W::TextGeneration.arg(W::TextOrder, W::TextDeliveryNotes); }},
    {"CD_STATE_CONVERTED_01", true, nullptr, &W::GroupBoxAfterGenerate,
     [] { return W::TextAfterGenerate.arg(W::TextOrder, W::TextDeliveryNote); }},
    {"CD_STATE_READY_FOR_02", false, &W::TextOrdersCanBeIncluded, &W::GroupBoxCanBeIncluded,
     [] { return W::TextStateCanBeIncluded; }},
    {"CD_STATE_CONVERTED_02", true, &W::TextBatchClosed, &W::GroupBoxAfterCloseTheBatch,
     [] { return W::TextAfterCloseTheBatch; }},
    {"CD_STATE_CONVERTED_03", true, &W::TextSomeItemsManufactured, &W::GroupBoxSomeItemsManufactured,
     [] { return W::TextAfterSomeItemsManufactured; }},
    {"CD_STATE_CONVERTED_04", true, &W::TextAllItemsManufactured, &W::GroupBoxAfterAllItemsManufactured,
     [] { return W::TextAfterAllItemsManufactured; }},
    {"CD_STATE_CONVERTED_05", true, &W::TextAllItemsSent, &W::GroupBoxAfterItemsSent,
     [] { return W::TextAfterItemsSent; }}};

} // namespace

TWorkflowOrdMnfController::TWorkflowOrdMnfController(TSetup& ASetup)
    : TWorkflowsEditorController(ASetup, {QStringLiteral("ORD_MNF"), TAppModule::amWorkflowOrdMnf,
                                          &TIntlCommon::CaptionWorkflowOrdMnf, &TIntlWorkflows::TextOrder}) {}

TWorkflowsView* TWorkflowOrdMnfController::CreateWorkflowsView() {
    return new TWorkflowOrdMnfView;
}

TWorkflowOrdMnfView* TWorkflowOrdMnfController::OrdMnfView() const {
    return static_cast<TWorkflowOrdMnfView*>(WorkflowsView());
}

QList<TWorkflowsEditorController::TStateCombo> TWorkflowOrdMnfController::StateCombos() const {
    QList<TStateCombo> combos;
    for (size_t index = 0; index < TWorkflowOrdMnfView::Groups; ++index)
        combos << TStateCombo{OrdMnfView()->States[index].Combo, QLatin1String(Groups[index].Column),
                              Groups[index].DeleteClears};
    return combos;
}

void TWorkflowOrdMnfController::SetKindTexts() {
    for (size_t index = 0; index < TWorkflowOrdMnfView::Groups; ++index) {
        const TWorkflowOrdMnfView::TStateControls& controls = OrdMnfView()->States[index];
        const TStateGroupText& texts = Groups[index];
        if (controls.Heading) controls.Heading->setText(*texts.Heading);
        controls.Group->setTitle(*texts.Title);
        controls.Text->setText(texts.Explanation());
    }
}
