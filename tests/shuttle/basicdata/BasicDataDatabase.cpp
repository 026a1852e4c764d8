#include "BasicDataDatabase.h"

void Prepare(TDB_CreationStep& step, TDBController& db, const QString& language, QStringList* log,
             TProgressMonitor* progress) {
    step.FLanguage = language;
    step.FDBType = TDBType::dbtFirebird;
    step.FDB = &db;
    step.FLog = log;
    step.FProgress = progress;
}
