#include "ModelDeliveryNPrs.h"

#include "DMDeliveryNPrs.h"

TDlnPrsModel::TDlnPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize)
    : TPurchaseDocumentsModel(ADBController, ADisplayFormats, DMDeliveryNPrs::Statements) {
    if (AInitialize) DoInitialize();
}

TDlnPrsModel::~TDlnPrsModel() = default;

void RegisterDeliveryNPrsListQuery() {
    RegisterKindListQuery(DlnPrsKind(), DMDeliveryNPrs::Statements, DMDeliveryNPrs::ListColumns);
}

TSearchTextSource DeliveryNPrsSearchTextSource() {
    return KindSearchTextSource(DlnPrsKind(), DMDeliveryNPrs::Statements);
}
