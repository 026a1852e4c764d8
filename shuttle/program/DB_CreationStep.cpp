#include "DB_CreationStep.h"

#include "Corvelan.Exceptions.h"
#include "DB_IntlNames.h"
#include "DB_Script.h"
#include "DB_TableEmitter.h"

QString ControllerCollate(const TDBController& db, bool IsTheLast) {
    return db.Collate(IsTheLast);
}

QString TableStepScript(const QString& Text, const QList<const TTableDef*>& Tables, TDBType Type) {
    const TDBController dialect(Type, TDBSubtype::dbstNone);
    const TCollateClause collate = [&](bool last) { return ControllerCollate(dialect, last); };
    QString text = QStringLiteral("-- %1\n").arg(Text);
    for (const TTableDef* table : Tables)
        text += TableScript(*table, Type, collate) + QLatin1Char('\n');
    return text;
}

TLanguageLocation TDB_CreationStep::Language() const {
    return LanguageLocationFromText(FLanguage).value_or(TLanguageLocation::en_GB);
}

void TDB_CreationStep::SetMax(int MaxValue) {
    if (FProgress) FProgress->SetMax(MaxValue);
}

void TDB_CreationStep::StepUp(const QString& CurrentProc) {
    if (FProgress) FProgress->StepUp(CurrentProc);
    Logging(CurrentProc);
}

void TDB_CreationStep::Logging(const QString& Text) {
    if (FLog) FLog->append(Text);
}

TDBController& TDB_CreationStep::DB() const {
    if (!FDB) throw Exception(QStringLiteral("The creation step has no database connection."));
    return *FDB;
}

void TDB_CreationStep::ExecuteScript(const QString& Statements) {
    TDBScript script(DB());
    script.Add(Statements);
    script.Execute();
}

void TDB_CreationStep::RunStep(const QString& text, const std::function<void()>& work) {
    StepUp(text);
    try {
        work();
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("%1: %2").arg(text.trimmed(), e.Message()));
    }
}

void TDB_CreationStep::CreateTables(const QList<const TTableDef*>& tables) {
    TDBController& db = DB();
    const TCollateClause collate = [this, &db](bool last) { return FCollate(db, last); };
    for (const TTableDef* table : tables)
        ExecuteScript(TableScript(*table, FDBType, collate));
    for (const TTableDef* table : tables)
        RegisterNames(*table);
}

void TDB_CreationStep::RegisterNames(const TTableDef& table) {
    const QList<TFieldLabel> fields = table.FieldLabels();
    if (table.En.isEmpty() && table.Es.isEmpty() && fields.isEmpty()) return;
    TTransaction transaction(DB());
    TIntlNamesWriter names(DB());
    if (!table.En.isEmpty() || !table.Es.isEmpty()) names.TableName(table.Name, table.En, table.Es);
    for (const TFieldLabel& field : fields)
        names.FieldName(table.Name, field.Field, field.En, field.Es);
    transaction.Commit();
}

void TDB_CreationStep::RunTableSteps(int max, const QList<TTableStep>& steps) {
    SetMax(max);
    for (const TTableStep& step : steps)
        RunStep(step.Text, [&] { CreateTables(step.Tables); });
}

void TCreationRun::Logging(const QString& Text) {
    if (FLog) FLog->append(Text);
}

void TCreationRun::Hand(TDB_CreationStep& Step, bool WithLog) const {
    Step.FLanguage = LanguageLocationToText(FLanguage);
    Step.FDBType = FDBType;
    Step.FDBSubType = FDBSubtype;
    Step.FDB = FDB;
    Step.FDBController = FDBController;
    if (FCollate) Step.FCollate = FCollate;
    Step.FProgress = FProgress;
    if (WithLog) Step.FLog = FLog;
}

void TCreationRun::WithoutWaitingForTheDisk(const std::function<void()>& Work) {
    const bool embedded = FDB && FDB->DBType() == TDBType::dbtFirebird &&
                          FDB->DBSubtype() == TDBSubtype::dbstFBEmbedded && FDB->IsConnected();
    if (!embedded || !FDB->ForcedWrites()) return Work();
    SetForcedWrites(false);
    try {
        Work();
    } catch (...) {
        // The work's failure is the one to report; the file is left as safe as it can be.
        try {
            SetForcedWrites(true);
        } catch (...) {
        }
        throw;
    }
    SetForcedWrites(true);
}

// The connection object, when it is another connection, writes the new way too.
void TCreationRun::SetForcedWrites(bool On) {
    TDBController* other =
        FDBController && FDBController != FDB && FDBController->IsConnected() ? FDBController : nullptr;
    if (other) other->Disconnect();
    FDB->SetForcedWrites(On);
    if (other) other->OpenConnection();
}
