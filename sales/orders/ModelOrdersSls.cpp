#include "ModelOrdersSls.h"

#include "DMOrdersSls.h"

TOrdSlsModel::TOrdSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize)
    : TSalesDocumentsModel(ADBController, ADisplayFormats, DMOrdersSls::Statements) {
    if (AInitialize) DoInitialize();
}

TOrdSlsModel::~TOrdSlsModel() = default;

void RegisterOrdersSlsListQuery() {
    RegisterSalesListQuery(OrdSlsKind(), DMOrdersSls::Statements, DMOrdersSls::ListColumns);
}

TSearchTextSource OrdersSlsSearchTextSource() {
    return SalesSearchTextSource(OrdSlsKind(), DMOrdersSls::Statements);
}
