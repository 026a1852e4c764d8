#include "ControllerSalesDocuments.h"

#include "Corvelan.Setup.h"
#include "ModelCustomers.h"
#include "ViewCustomDocuments.h"

#include <QFormLayout>
#include <QLineEdit>

const TPartyScreen& SalesCustomerScreen() {
    static const TPartyScreen party = NamedPartyScreen<TCustomersModel>(
        QStringLiteral("Customer"), TAppModule::amCustomer_Types,
        "The customer indicated not is in the database", "El cliente indicado no está en la base de datos",
        [](TSetup& ASetup) -> std::unique_ptr<TPartyModel> {
            return std::make_unique<TCustomersModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
                                                     ASetup.Language(), false);
        });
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
