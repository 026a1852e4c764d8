#include "ControllerListOrdersForShipments.h"

#include "ControllerWorkflows.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "IntlShipments.h"
#include "ModelShipments.h"

namespace {

// The shipment the marked orders go to: one shipments model for a whole add.
class TShipmentPickTarget final : public TOrdersPickTarget {
public:
    explicit TShipmentPickTarget(TSetup& ASetup)
        : FModel(*ASetup.DBController(), ASetup.DisplayFormats(), ASetup.Language(), false) {
        FModel.DoInitialize();
    }
    bool Exists(const QString& AIdTarget) const override { return FModel.Exists(AIdTarget); }
    bool AddFreeOrder(const QString& AIdOrder, const QString& AIdTarget,
                      const QString& AReadyState) override {
        return FModel.IncludeFreeOrder(AIdOrder, AIdTarget, AReadyState, QDate::currentDate());
    }

private:
    TShipmentsModel FModel;
};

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
            return std::make_unique<TShipmentPickTarget>(ASetup);
        }};
}

} // namespace

TListOrdersForShipmentsController::TListOrdersForShipmentsController(TSetup& ASetup)
    : TListOrdersForBatchesController(ASetup, ShipmentsPicker()) {}
