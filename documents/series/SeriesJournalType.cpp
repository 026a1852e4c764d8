#include "SeriesJournalType.h"

#include "ControllerOldAccConnection.h"
#include "ModelSeries.h"

void InstallJournalTypeLookup() {
    SetJournalTypeLookup(
        [](TDBController& ADBController, const TDisplayFormats& AFormats, const QString& ASeries) {
            return TSeriesModel(ADBController, AFormats, true).GetJOURNAL_TYPE(ASeries);
        });
}
