#include "ControllerPurchaseDocuments.h"

#include "Corvelan.Setup.h"
#include "IntlPurchaseDocuments.h"
#include "ModelSuppliers.h"

const TPartyScreen& PurchasesSupplierScreen() {
    static const TPartyScreen party = NamedPartyScreen<TSuppliersModel>(
        QStringLiteral("Supplier"), TAppModule::amSupplier_Types,
        "The provider indicated not is in the database", "El proveedor indicado no está en la base de datos",
        [](TSetup& ASetup) -> std::unique_ptr<TPartyModel> {
            return std::make_unique<TSuppliersModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
        });
    return party;
}

TPurchaseDocumentsController::TPurchaseDocumentsController(TSetup& ASetup, const TDocumentKind& AKind,
                                                           TAppModule AModule,
                                                           std::unique_ptr<TPricedDocumentsModel> AModel)
    : TPricedDocumentsController(ASetup, AKind, AModule, std::move(AModel), PurchasesSupplierScreen()) {}

TPurchaseDocumentsController::~TPurchaseDocumentsController() = default;

void TPurchaseDocumentsController::SetKindTexts() {
    const QList<TControlText>& texts = IntlPurchaseDocuments::ViewTexts();
    ApplyTexts(texts.constData(), static_cast<size_t>(texts.size()));
}

QString TPurchaseDocumentsController::CodeLabel() const {
    return Text("Serial/Nº", "Serie/Nº");
}
