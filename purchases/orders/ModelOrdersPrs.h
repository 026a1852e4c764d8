#pragma once

#include "ORMOrderPrs.h"
#include "PurchaseDocumentsModel.h"

// The purchase orders: the header list searched by its text, and one order's load, insert, save
// and delete through the shared document store.
class TOrdPrsModel
    : public TPurchaseDocumentsModel<TOrderPrsOrm, TLinOrdPrsOrm, TOrdPrsStateOrm, &OrdPrsKind> {
public:
    TOrdPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TOrdPrsModel() override;

    // Whether a delivery-note or invoice line came from the order; read on the model's connection.
    bool ExistsPrevDLN_PRS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_DLN_PRS"), AId); }
    bool ExistsPrevINV_PRS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_INV_PRS"), AId); }
    void RefreshOrdPrsStates(const QString& AId) { RefreshStates(AId); }
};

// Hands the order list to the list-query registry.
void RegisterOrdersPrsListQuery();
// The order list as a list whose search reads texts kept by the database.
TSearchTextSource OrdersPrsSearchTextSource();
