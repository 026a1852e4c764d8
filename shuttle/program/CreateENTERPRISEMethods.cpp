#include "CreateENTERPRISEMethods.h"

#include "Corvelan.BuildMark.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "DB_DocumentSteps.h"
#include "DB_Invoicing_Create.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_Invoicing_Create_ES_Views.h"
#include "DB_Invoicing_Create_Views.h"
#include "DB_Invoicing_InsertBasicData.h"
#include "DB_Invoicing_Sequencers.h"
#include "DB_SchemaObjects.h"

namespace {

bool Always(TDBType) {
    return true;
}

bool OnMSSQL(TDBType type) {
    return type == TDBType::dbtMSSQL;
}

bool OnFirebirdOrInterbase(TDBType type) {
    return IsInterbaseDialect(type);
}

QString ScriptOf(const TDB_Invoicing_Create&, TDBType type) {
    QString text;
    for (const TInvoicingStep& step : TDB_Invoicing_Create::Steps())
        text += TableStepScript(step.Text, step.Tables, type);
    return text;
}

QString ScriptOf(const TDB_DocumentStep& step, TDBType type) {
    QString text;
    for (const TDocumentTable& table : step.Tables())
        text += TableStepScript(table.StepText(), {&table.Table}, type);
    return text;
}

QString ScriptOf(const TDB_Invoicing_Sequencers&, TDBType type) {
    return PlanScript(TDB_Invoicing_Sequencers::Plan(type));
}

QString ScriptOf(const TDB_Invoicing_Constraints&, TDBType type) {
    return PlanScript(TDB_Invoicing_Constraints::Plan(type));
}

QString ScriptOf(const TDB_Invoicing_Create_Views&, TDBType) {
    return PlanScript(TDB_Invoicing_Create_Views::Plan());
}

QString ScriptOf(const TDB_Invoicing_Create_ES_Views&, TDBType) {
    return PlanScript(TDB_Invoicing_Create_ES_Views::Plan());
}

// The basic rows are data, written with bound values: no part of the DDL script.
QString ScriptOf(const TDB_Invoicing_InsertBasicData&, TDBType) {
    return QString();
}

template <class TStepClass> void RunStepOf(TEnterprise_Methods& driver) {
    TStepClass step;
    driver.Hand(step);
    step.Execute();
}

template <class TStepClass> QString ScriptOfStep(TDBType type) {
    TStepClass step;
    return ScriptOf(step, type);
}

template <class TStepClass>
TEnterprise_Methods::TStep StepOf(const QString& name, bool (*runsOn)(TDBType) = &Always) {
    return {name, runsOn, &RunStepOf<TStepClass>, &ScriptOfStep<TStepClass>};
}

} // namespace

const QList<TEnterprise_Methods::TStep>& TEnterprise_Methods::BuildOrder() {
    static const QList<TStep> order{
        StepOf<TDB_Invoicing_Sequencers>("TDB_Invoicing_Sequencers", &OnMSSQL),
        StepOf<TDB_Invoicing_Create>("TDB_Invoicing_Create"),
        StepOf<TDB_Invoicing_DlnPrs>("TDB_Invoicing_DlnPrs"),
        StepOf<TDB_Invoicing_DlnSls>("TDB_Invoicing_DlnSls"),
        StepOf<TDB_Invoicing_InvPrs>("TDB_Invoicing_InvPrs"),
        StepOf<TDB_Invoicing_InvSls>("TDB_Invoicing_InvSls"),
        StepOf<TDB_Invoicing_OrdPrs>("TDB_Invoicing_OrdPrs"),
        StepOf<TDB_Invoicing_OrdSls>("TDB_Invoicing_OrdSls"),
        StepOf<TDB_Invoicing_OrdMnf>("TDB_Invoicing_OrdMnf"),
        StepOf<TDB_Invoicing_BdgPrs>("TDB_Invoicing_BdgPrs"),
        StepOf<TDB_Invoicing_BdgSls>("TDB_Invoicing_BdgSls"),
        StepOf<TDB_Invoicing_EvtCol>("TDB_Invoicing_EvtCol"),
        StepOf<TDB_Invoicing_EvtPay>("TDB_Invoicing_EvtPay"),
        StepOf<TDB_Invoicing_SttCmm>("TDB_Invoicing_SttCmm"),
        StepOf<TDB_Invoicing_Remitt>("TDB_Invoicing_Remitt"),
        StepOf<TDB_Invoicing_Batches>("TDB_Invoicing_Batches"),
        StepOf<TDB_Invoicing_Load_Sheets>("TDB_Invoicing_Load_Sheets"),
        StepOf<TDB_Invoicing_Shipments>("TDB_Invoicing_Shipments"),
        StepOf<TDB_Invoicing_Sequencers>("TDB_Invoicing_Sequencers", &OnFirebirdOrInterbase),
        StepOf<TDB_Invoicing_Constraints>("TDB_Invoicing_Constraints"),
        StepOf<TDB_Invoicing_InsertBasicData>("TDB_Invoicing_InsertBasicData"),
        StepOf<TDB_Invoicing_Create_Views>("TDB_Invoicing_Create_Views"),
        StepOf<TDB_Invoicing_Create_ES_Views>("TDB_Invoicing_Create_ES_Views"),
    };
    return order;
}

QString TEnterprise_Methods::BuildScript(TDBType type) {
    QString text;
    for (const TStep& step : BuildOrder())
        if (step.RunsOn(type)) text += step.Script(type);
    return text;
}

void TEnterprise_Methods::CreateEmpty_Enterprise() {
    RefuseUnlessEmpty();
    try {
        WithoutWaitingForTheDisk([this] { RunSteps(); });
        MarkBuildComplete(*FDB);
    } catch (...) {
        // The file is not the run's own: it stays, unmarked, and cannot be opened as an enterprise.
        const QString failure = TExceptionGuard::Describe(std::current_exception(), QString()).Message;
        throw Exception(failure + QLatin1Char('\n') + PartialBuildNote());
    }
}

void TEnterprise_Methods::RefuseUnlessEmpty() {
    if (!FDB) throw Exception(QStringLiteral("The enterprise build has no database connection."));
    if (!IsEmptyDatabase(*FDB, FDBType))
        throw Exception(QStringLiteral(
            "The database already holds objects of its own (tables, views, generators, procedures, domains "
            "or others): an enterprise database is built only into an empty database. Nothing was changed."));
}

void TEnterprise_Methods::RunSteps() {
    for (const TStep& step : BuildOrder())
        if (step.RunsOn(FDBType)) step.Run(*this);
}

QString TEnterprise_Methods::PartialBuildNote() {
    return QStringLiteral("The database holds a partial enterprise schema and cannot be used: drop it and "
                          "create it again before building.");
}
