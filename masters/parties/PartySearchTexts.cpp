#include "PartySearchTexts.h"

#include "DMCustomers.h"
#include "DMSuppliers.h"

TSearchTextSource SearchTextSourceOf(const TPartyDefinition& ADefinition) {
    return {ADefinition.Table,    ADefinition.Alias,
            ADefinition.KeyField, PartyColumns::SizeOf(*ADefinition.Columns, ADefinition.KeyField),
            ADefinition.Joins,    DMParties::ListQuery(ADefinition)};
}

void SynchronizePartySearchTexts(TDBController& ADBController) {
    SynchronizeSearchTexts(ADBController, {SearchTextSourceOf(DMCustomers::Definition()),
                                           SearchTextSourceOf(DMSuppliers::Definition())});
}
