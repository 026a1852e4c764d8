#include "MastersControllers.h"

#include "ControllerAgents.h"
#include "ControllerBulkPrices.h"
#include "ControllerCatalogue.h"
#include "ControllerCatalogues.h"
#include "ControllerCurrencies.h"
#include "ControllerCustomers.h"
#include "ControllerDiscounts.h"
#include "ControllerMnfStations.h"
#include "ControllerOldAccConnectionScreen.h"
#include "ControllerPackageTypes.h"
#include "ControllerPaymentForms.h"
#include "ControllerPriceSchema.h"
#include "ControllerSuppliers.h"
#include "ControllerSynonyms.h"
#include "ControllerTaxes.h"
#include "ControllerWarnings.h"
#include "ControllerWorkers.h"
#include "Corvelan.ControllersManager.h"

void RegisterMastersControllers() {
    TControllerClass::Register<TTaxesController>(QStringLiteral("TTaxesController"));
    TControllerClass::Register<TPriceSchemaController>(QStringLiteral("TPriceSchemaController"));
    TControllerClass::Register<TDiscountsController>(QStringLiteral("TDiscountsController"));
    TControllerClass::Register<TPaymentFormsController>(QStringLiteral("TPaymentFormsController"));
    TControllerClass::Register<TCurrenciesController>(QStringLiteral("TCurrenciesController"));
    TControllerClass::Register<TSynonymsController>(QStringLiteral("TSynonymsController"));
    TControllerClass::Register<TPackageTypesController>(QStringLiteral("TPackageTypesController"));
    TControllerClass::Register<TWarningsController>(QStringLiteral("TWarningsController"));
    TControllerClass::Register<TWorkersController>(QStringLiteral("TWorkersController"));
    TControllerClass::Register<TCustomersController>(QStringLiteral("TCustomersController"));
    TControllerClass::Register<TAgentsController>(QStringLiteral("TAgentsController"));
    TControllerClass::Register<TSuppliersController>(QStringLiteral("TSuppliersController"));
    RegisterCatalogueControllers();
    TControllerClass::Register<TCataloguesController>(QStringLiteral("TCataloguesController"));
    TControllerClass::Register<TMnfStationsController>(QStringLiteral("TMnfStationsController"));
    TControllerClass::Register<TBulkPricesController>(QStringLiteral("TBulkPricesController"));
    // The journal services keep the class name without a window (TOldAccConnectionController).
    TControllerClass::Register<TOldAccConnectionScreenController>(
        QStringLiteral("TOldAccConnectionController"));
}
