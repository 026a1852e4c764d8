#pragma once

#include "ORMDeliveryNSls.h"
#include "SalesDocumentsModel.h"

// The sales delivery notes: the header list with its filter, and one note's load, save
// and delete through the shared document store.
class TDlnSlsModel
    : public TSalesDocumentsModel<TDeliveryNSlsOrm, TLinDlnSlsOrm, TDlnSlsStateOrm, &DlnSlsKind> {
public:
    TDlnSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TDlnSlsModel() override;

    // Whether an invoice line came from the note.
    bool ExistsPrevINV_SLS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_INV_SLS"), AId); }

    void RefreshDlnSlsStates(const QString& AId) { RefreshStates(AId); }
    // The states of the delivery-note workflow in step order, each with the number of
    // notes in it: code and "description   -n-".
    TFilterDocsSlsLookups::TRows FilterDocStates() const;

    static TFilterDocsSlsColumns FilterColumns();

protected:
    QString NotFoundText() const override { return QStringLiteral("Original document not found!  "); }
};

// Hands the delivery-note list to the list-query registry.
void RegisterDeliveryNSlsListQuery();
// The delivery-note list as a list whose search reads texts kept by the database.
TSearchTextSource DeliveryNSlsSearchTextSource();
