#pragma once

#include "ORMOrderSls.h"
#include "SalesDocumentsModel.h"

// The sales orders: the header list, and one order's load, save and delete through the
// shared document store.
class TOrdSlsModel : public TSalesDocumentsModel<TOrderSlsOrm, TLinOrdSlsOrm, TOrdSlsStateOrm, &OrdSlsKind> {
public:
    TOrdSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TOrdSlsModel() override;

    // Whether a delivery-note or invoice line came from the order.
    bool ExistsPrevDLN_SLS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_DLN_SLS"), AId); }
    bool ExistsPrevINV_SLS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_INV_SLS"), AId); }

    void RefreshOrdSlsStates(const QString& AId) { RefreshStates(AId); }
};

// Hands the order list to the list-query registry.
void RegisterOrdersSlsListQuery();
// The order list as a list whose search reads texts kept by the database.
TSearchTextSource OrdersSlsSearchTextSource();
