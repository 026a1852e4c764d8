#pragma once

#include "ORMDeliveryNPrs.h"
#include "PurchaseDocumentsModel.h"

// The purchase delivery notes: the header list searched by its text, and one note's load, insert, save
// and delete through the shared document store.
class TDlnPrsModel
    : public TPurchaseDocumentsModel<TDeliveryNPrsOrm, TLinDlnPrsOrm, TDlnPrsStateOrm, &DlnPrsKind> {
public:
    TDlnPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TDlnPrsModel() override;

    // Whether a invoice line came from the note; read on the model's connection.
    bool ExistsPrevINV_PRS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_INV_PRS"), AId); }
    void RefreshDlnPrsStates(const QString& AId) { RefreshStates(AId); }
};

// Hands the note list to the list-query registry.
void RegisterDeliveryNPrsListQuery();
// The note list as a list whose search reads texts kept by the database.
TSearchTextSource DeliveryNPrsSearchTextSource();
