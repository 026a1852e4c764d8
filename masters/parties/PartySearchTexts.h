#pragma once

#include "DMParties.h"
#include "SearchTexts.h"

// What the stored search texts of a party are kept from.
TSearchTextSource SearchTextSourceOf(const TPartyDefinition& ADefinition);

// The stored search texts of a party.
class TPartySearchTexts : public TSearchTexts {
public:
    TPartySearchTexts(TDBController& ADBController, const TPartyDefinition& ADefinition)
        : TSearchTexts(ADBController, SearchTextSourceOf(ADefinition)) {}
};

// Rebuilds the stored texts of customers and suppliers for their default search
// definitions where they are out of date (a new database, or a definition changed).
void SynchronizePartySearchTexts(TDBController& ADBController);
