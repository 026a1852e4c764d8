#include "ModelDeliveryNSls.h"

#include "DMDeliveryNSls.h"

TDlnSlsModel::TDlnSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize)
    : TSalesDocumentsModel(ADBController, ADisplayFormats, DMDeliveryNSls::Statements) {
    // The filter's state list counts the notes in each state.
    FilterLookups().SetStatesReader([this] { return FilterDocStates(); });
    if (AInitialize) DoInitialize();
}

TDlnSlsModel::~TDlnSlsModel() = default;

TFilterDocsSlsLookups::TRows TDlnSlsModel::FilterDocStates() const {
    return TFilterDocsSlsLookups::CountedStates(DBController(), Kind().Code(), Kind().HeaderTable());
}

TFilterDocsSlsColumns TDlnSlsModel::FilterColumns() {
    return TSalesDocumentsModel::FilterColumns(DMDeliveryNSls::Statements);
}

void RegisterDeliveryNSlsListQuery() {
    RegisterSalesListQuery(DlnSlsKind(), DMDeliveryNSls::Statements, DMDeliveryNSls::ListColumns);
}

TSearchTextSource DeliveryNSlsSearchTextSource() {
    return SalesSearchTextSource(DlnSlsKind(), DMDeliveryNSls::Statements);
}
