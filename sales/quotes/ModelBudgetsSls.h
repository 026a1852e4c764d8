#pragma once

#include "ORMBudgetSls.h"
#include "SalesDocumentsModel.h"

// The sales quotes: the header list, and one quote's load, save and delete through
// the shared document store.
class TBudgetsSlsModel
    : public TSalesDocumentsModel<TBudgetSlsOrm, TLinBdgSlsOrm, TBdgSlsStateOrm, &BdgSlsKind> {
public:
    TBudgetsSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TBudgetsSlsModel() override;

    bool ExistsPrevORD_SLS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_ORD_SLS"), AId); }
    bool ExistsPrevORD_MNF(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_ORD_MNF"), AId); }
    bool ExistsPrevDLN_SLS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_DLN_SLS"), AId); }
    bool ExistsPrevINV_SLS(const QString& AId) const { return ExistsIn(QStringLiteral("LIN_INV_SLS"), AId); }

    void RefreshBdgSlsStates(const QString& AId) { RefreshStates(AId); }
    static QStringList LookupSQL(const QString& AKey);
    static TFilterDocsSlsColumns FilterColumns();
};

// Hands the quote list to the list-query registry.
void RegisterBudgetsSlsListQuery();

// The quote list as a list whose search reads texts kept by the database.
TSearchTextSource BudgetsSlsSearchTextSource();
// Brings the kept search texts of the sales lists up to their default searches.
void SynchronizeSalesSearchTexts(TDBController& ADBController);
