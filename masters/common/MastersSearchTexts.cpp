#include "MastersSearchTexts.h"

#include "DMAgents.h"
#include "DMWorkers.h"
#include "PartySearchTexts.h"

void SynchronizeMastersSearchTexts(TDBController& ADBController) {
    SynchronizePartySearchTexts(ADBController);
    SynchronizeSearchTexts(ADBController,
                           {SearchTextSourceOf(DMAgents::Definition()), DMWorkers::SearchTextSource()});
}
