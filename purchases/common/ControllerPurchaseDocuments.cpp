#include "ControllerPurchaseDocuments.h"

#include "Corvelan.Setup.h"
#include "IntlPurchaseDocuments.h"
#include "ModelSuppliers.h"

namespace {

TPartyScreen MakeSupplierScreen() {
    TPartyScreen party;
    party.Name = QStringLiteral("Supplier");
    party.RecordClass = QStringLiteral("TSupplierOrm");
    party.PickerClass = QStringLiteral("TSuppliersController");
    party.ProfileOption = QStringLiteral("Suppliers");
    party.DiscountColumns = {QStringLiteral("CD_DISCOUNT_FIX"), QStringLiteral("CD_DISCOUNT_PP")};
    party.Lookups = PartyHeaderLookups(PartyHeaderLookup(
        "SupplierType", "CD_SUPPLIER_TYPE", TPartyLookup::PartyTypes, "DS_SUPPLIER_TYPE",
        "TSupplierTypesController", "TSupplierTypeOrm", "SupplierTypes", "BtnListSupplierTypes"));
    party.TypesModule = TAppModule::amSupplier_Types;
    party.UnknownEnglish = "The provider indicated not is in the database";
    party.UnknownSpanish = "El proveedor indicado no está en la base de datos";
    party.NewModel = [](TSetup& ASetup) -> std::unique_ptr<TPartyModel> {
        return std::make_unique<TSuppliersModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
    };
    party.Find = [](TPartyModel& AModel, const QString& ACode) -> std::unique_ptr<TCustomOrm> {
        return static_cast<TSuppliersModel&>(AModel).GetCurrent(ACode);
    };
    party.ListAutoParameter = QStringLiteral("SHOW_SUPPLIER_LIST_AUTO");
    return party;
}

} // namespace

const TPartyScreen& PurchasesSupplierScreen() {
    static const TPartyScreen party = MakeSupplierScreen();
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
