#include "ModelInvoicesPrs.h"

#include "DMInvoicesPrs.h"

TInvPrsModel::TInvPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize)
    : TPurchaseDocumentsModel(ADBController, ADisplayFormats, DMInvoicesPrs::Statements) {
    if (AInitialize) DoInitialize();
}

TInvPrsModel::~TInvPrsModel() = default;

void RegisterInvoicesPrsListQuery() {
    RegisterKindListQuery(InvPrsKind(), DMInvoicesPrs::Statements, DMInvoicesPrs::ListColumns);
}

TSearchTextSource InvoicesPrsSearchTextSource() {
    return KindSearchTextSource(InvPrsKind(), DMInvoicesPrs::Statements);
}
