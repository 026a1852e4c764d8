#pragma once

#include "ORMBudgetPrs.h"
#include "PurchaseDocumentsModel.h"

// The purchase quotes: the header list, its search and filter, and one quote's load,
// save and delete through the shared document store.
class TBudgetsPrsModel
    : public TPurchaseDocumentsModel<TBudgetPrsOrm, TLinBdgPrsOrm, TBdgPrsStateOrm, &BdgPrsKind> {
public:
    TBudgetsPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TBudgetsPrsModel() override;

    // Whether a purchase order, delivery note or invoice line came from the quote; read on
    // the model's connection, so inside the caller's open transaction.
    bool ExistsPrevORD_PRS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_ORD_PRS"), AId); }
    bool ExistsPrevDLN_PRS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_DLN_PRS"), AId); }
    bool ExistsPrevINV_PRS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_INV_PRS"), AId); }

    void RefreshBdgPrsStates(const QString& AId) { RefreshStates(AId); }
    static QStringList LookupSQL(const QString& AKey);
    static TFilterDocsSlsColumns FilterColumns();
};

// Hands the quote list to the list-query registry.
void RegisterBudgetsPrsListQuery();

// The quote list as a list whose search reads texts kept by the database.
TSearchTextSource BudgetsPrsSearchTextSource();
