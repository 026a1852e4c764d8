#include "MastersControllers.h"

#include "ControllerCatalogue.h"
#include "ControllerPriceSchema.h"
#include "ControllerTaxes.h"
#include "Corvelan.ControllersManager.h"

void RegisterMastersControllers() {
    TControllerClass::Register<TTaxesController>(QStringLiteral("TTaxesController"));
    TControllerClass::Register<TPriceSchemaController>(QStringLiteral("TPriceSchemaController"));
    RegisterCatalogueControllers();
}
