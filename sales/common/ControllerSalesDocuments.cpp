#include "ControllerSalesDocuments.h"

#include "Corvelan.Setup.h"
#include "ModelCustomers.h"
#include "ViewCustomDocuments.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

TPartyScreen MakeCustomerScreen() {
    TPartyScreen party;
    party.Name = QStringLiteral("Customer");
    party.RecordClass = QStringLiteral("TCustomerOrm");
    party.PickerClass = QStringLiteral("TCustomersController");
    party.ProfileOption = QStringLiteral("Customers");
    party.DiscountColumns = {QStringLiteral("CD_DISCOUNT_FIX"), QStringLiteral("CD_DISCOUNT_PP")};
    party.Lookups = PartyHeaderLookups(PartyHeaderLookup(
        "CustomerType", "CD_CUSTOMER_TYPE", TPartyLookup::PartyTypes, "DS_CUSTOMER_TYPE",
        "TCustomerTypesController", "TCustomerTypeOrm", "CustomerTypes", "BtnListCustomerTypes"));
    party.TypesModule = TAppModule::amCustomer_Types;
    party.UnknownEnglish = "The customer indicated not is in the database";
    party.UnknownSpanish = "El cliente indicado no está en la base de datos";
    party.NewModel = [](TSetup& ASetup) -> std::unique_ptr<TPartyModel> {
        return std::make_unique<TCustomersModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
                                                 ASetup.Language(), false);
    };
    party.Find = [](TPartyModel& AModel, const QString& ACode) -> std::unique_ptr<TCustomOrm> {
        return static_cast<TCustomersModel&>(AModel).GetCurrent(ACode);
    };
    party.ListAutoParameter = QStringLiteral("SHOW_CUSTOMER_LIST_AUTO");
    return party;
}

} // namespace

const TPartyScreen& SalesCustomerScreen() {
    static const TPartyScreen party = MakeCustomerScreen();
    return party;
}

TSalesDocumentsController::TSalesDocumentsController(TSetup& ASetup, const TDocumentKind& AKind,
                                                     TAppModule AModule,
                                                     std::unique_ptr<TPricedDocumentsModel> AModel)
    : TPricedDocumentsController(ASetup, AKind, AModule, std::move(AModel), SalesCustomerScreen()) {}

TSalesDocumentsController::~TSalesDocumentsController() = default;

// The price schema's type and point value, shown after the lookups.
void TSalesDocumentsController::RegisterHeader() {
    TPricedDocumentsController::RegisterHeader();
    QFormLayout* general = DocumentView()->GeneralLayout;
    AddEdit(general, QStringLiteral("LabelPriceType"), QStringLiteral("EditPRICE_TYPE"),
            QStringLiteral("PRICE_TYPE"), true);
    AddEdit(general, QStringLiteral("LabelPointValue"), QStringLiteral("EditPRI_POINT_VALUE"),
            QStringLiteral("PRI_POINT_VALUE"), true);
}
