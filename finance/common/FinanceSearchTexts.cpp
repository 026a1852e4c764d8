#include "FinanceSearchTexts.h"

#include "ModelEventsCollection.h"
#include "ModelSettlCommissions.h"

void SynchronizeFinanceSearchTexts(TDBController& ADBController) {
    SynchronizeSearchTexts(ADBController,
                           {EventsCollectionSearchTextSource(), SettlCommissionsSearchTextSource()});
}
