#include "ControllerListOrdersForShipments.h"

#include "ControllerWorkflows.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "IntlShipments.h"
#include "ModelShipments.h"

namespace {

TOrdersPickerKind ShipmentsPicker() {
    return {
        TAppModule::amListOrdersForShipments, std::nullopt, QStringLiteral("ID_SHIPMENT"),
        QStringLiteral("ListOrdersForShipmentsView"), &TIntlCommon::CaptionListOrdersForShipments,
        [](TIntlListOrdersForBatches& AIntl, TLanguageLocation ALanguage) {
            const TIntlShipmentPicker texts(ALanguage);
            AIntl.TextAllSelectedInclusion = texts.TextAllSelectedInclusion;
            AIntl.TextNoBatch = texts.TextNoShipment;
            AIntl.TextBatchGone = texts.TextShipmentGone;
        },
        // The same ready state as for a batch: there is none of its own for a shipment.
        [](const TWorkflowsController& AWorkflow) { return AWorkflow.GetCD_STATE_ORD_MNF_READY_FOR_BATCH(); },
        [](TSetup& ASetup) -> std::unique_ptr<TOrdersPickTarget> {
            return std::make_unique<TOrderGroupPickTarget<TShipmentsModel>>(
                *ASetup.DBController(), ASetup.DisplayFormats(), ASetup.Language());
        }};
}

} // namespace

TListOrdersForShipmentsController::TListOrdersForShipmentsController(TSetup& ASetup)
    : TListOrdersForBatchesController(ASetup, ShipmentsPicker()) {}
