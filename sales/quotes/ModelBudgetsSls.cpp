#include "ModelBudgetsSls.h"

#include "DMBudgetsSls.h"
#include "ModelDeliveryNSls.h"
#include "ModelInvoicesSls.h"
#include "ModelOrdersSls.h"

TBudgetsSlsModel::TBudgetsSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TSalesDocumentsModel(ADBController, ADisplayFormats, DMBudgetsSls::Statements) {
    if (AInitialize) DoInitialize();
}

TBudgetsSlsModel::~TBudgetsSlsModel() = default;

QStringList TBudgetsSlsModel::LookupSQL(const QString& AKey) {
    return TPricedDocumentsModel::LookupSQL(DMBudgetsSls::Statements, AKey);
}

TFilterDocsSlsColumns TBudgetsSlsModel::FilterColumns() {
    return TSalesDocumentsModel::FilterColumns(DMBudgetsSls::Statements);
}

void RegisterBudgetsSlsListQuery() {
    RegisterSalesListQuery(BdgSlsKind(), DMBudgetsSls::Statements, DMBudgetsSls::ListColumns);
}

TSearchTextSource BudgetsSlsSearchTextSource() {
    return SalesSearchTextSource(BdgSlsKind(), DMBudgetsSls::Statements);
}

void SynchronizeSalesSearchTexts(TDBController& ADBController) {
    SynchronizeSearchTexts(ADBController, {BudgetsSlsSearchTextSource(), OrdersSlsSearchTextSource(),
                                           DeliveryNSlsSearchTextSource(), InvoicesSlsSearchTextSource()});
}
