#include "ModelBudgetsPrs.h"

#include "DMBudgetsPrs.h"

TBudgetsPrsModel::TBudgetsPrsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TPurchaseDocumentsModel(ADBController, ADisplayFormats, DMBudgetsPrs::Statements) {
    if (AInitialize) DoInitialize();
}

TBudgetsPrsModel::~TBudgetsPrsModel() = default;

QStringList TBudgetsPrsModel::LookupSQL(const QString& AKey) {
    return TPricedDocumentsModel::LookupSQL(DMBudgetsPrs::Statements, AKey);
}

TFilterDocsSlsColumns TBudgetsPrsModel::FilterColumns() {
    return TPurchaseDocumentsModel::FilterColumns(DMBudgetsPrs::Statements);
}

void RegisterBudgetsPrsListQuery() {
    RegisterKindListQuery(BdgPrsKind(), DMBudgetsPrs::Statements, DMBudgetsPrs::ListColumns);
}

TSearchTextSource BudgetsPrsSearchTextSource() {
    return KindSearchTextSource(BdgPrsKind(), DMBudgetsPrs::Statements);
}
