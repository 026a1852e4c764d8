#include "DB_Methods.h"

#include "Corvelan.BuildMark.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ShuttleFiles.h"
#include "DB_Corvelan.h"
#include "DB_Corvelan_Sequencers.h"
#include "DB_Corvelan_Setup.h"
#include "DB_Invoicing_AuxiliaryData.h"
#include "DB_Invoicing_DataOnDocuments.h"
#include "DB_Invoicing_DataOnTables.h"
#include "DB_ManufacturingBasicData.h"
#include "DB_SchemaObjects.h"
#include "DB_ShippedReports.h"

namespace {

const QString SequencersCreated = QStringLiteral("All Corvelan Sequencers Created");

} // namespace

TDBController& TDB_Methods::DB() const {
    if (!FDB) throw Exception(QStringLiteral("The operation has no database connection."));
    return *FDB;
}

void TDB_Methods::InsertManufacturingData() {
    TDB_ManufacturingBasicData step;
    Hand(step);
    step.FDataPath = FDataPath;
    step.SetAllSwitches(true);
    step.Execute();
}

void TDB_Methods::InsertAuxiliaryData(const TShuttleDataChoices& Choices) {
    TDB_Invoicing_AuxiliaryData step;
    Prepare(step);
    step.SetSwitches(Choices.Auxiliary);
    step.Execute();
}

void TDB_Methods::InsertSheetData(const TShuttleDataChoices& Choices) {
    TDB_Invoicing_DataOnTables step;
    Prepare(step);
    std::array<bool, 6> switches{};
    std::array<int, 6> counts{};
    for (size_t i = 0; i < switches.size(); ++i) {
        switches[i] = Choices.Sheets[i];
        counts[i] = Choices.SheetCounts[i];
    }
    step.SetChoices(switches, counts);
    step.Execute();
}

void TDB_Methods::InsertDocumentsData(const TShuttleDataChoices& Choices) {
    TDB_Invoicing_DataOnDocuments step;
    Prepare(step);
    step.SetChoices(Choices.Documents, Choices.DocumentCounts);
    step.Execute();
}

void TDB_Methods::CreateEmpty_Corvelan() {
    if (!IsEmptyDatabase(DB(), FDBType))
        throw Exception(
            QStringLiteral("The database \"%1\" is not empty: the system database is created only in an "
                           "empty database, and nothing has been changed.")
                .arg(DB().DataBase()));
    try {
        BuildSystemDatabase();
    } catch (...) {
        RemoveIncompleteSystemDatabase();
        throw;
    }
}

void TDB_Methods::BuildSystemDatabase() {
    const auto sequencers = [this] {
        TDB_Corvelan_Sequencers step;
        Prepare(step);
        step.Execute();
        Logging(SequencersCreated);
    };
    if (FDBType == TDBType::dbtMSSQL) sequencers();
    {
        TDB_Corvelan step;
        Prepare(step);
        step.Execute();
        Logging(QStringLiteral("Corvelan Created"));
    }
    if (IsInterbaseDialect(FDBType)) sequencers();
    TDB_CorvelanSetup setup;
    Prepare(setup);
    setup.Execute();
    MarkBuildComplete(DB());
    Logging(QStringLiteral("Setup of Corvelan Completed"));
}

void TDB_Methods::RemoveIncompleteSystemDatabase() {
    // The database was empty before the run, so everything in it is the run's own.
    QStringList tables;
    for (const TTableDef& table : TDB_Corvelan::Tables())
        tables.prepend(table.Name);
    QStringList generators;
    for (const TGeneratorDef& def : TDB_Corvelan_Sequencers::Generators())
        if (const QString name = GeneratorName(def, FDBType); !name.isEmpty()) generators << name;
    try {
        if (DB().InTransaction()) DB().Rollback();
        DropSchemaObjects(DB(), FDBType, tables, generators);
        Logging(
            QStringLiteral("The incomplete system database has been removed: the creation can run again."));
    } catch (const Exception& e) {
        Logging(QStringLiteral("The system database is incomplete and could not be removed: %1")
                    .arg(e.Message()));
    }
}

void TDB_Methods::CreateReportsCatalogue() {
    if (!IsEmptyDatabase(DB(), FDBType))
        throw Exception(
            QStringLiteral("The database \"%1\" is not empty: the reports database is built only in "
                           "an empty database, and nothing has been changed.")
                .arg(DB().DataBase()));
    TDB_ReportsCatalogue step;
    Prepare(step);
    step.Execute();
    Logging(QStringLiteral("Reports database created"));
}

void TDB_Methods::RewriteProfile(void (TDB_CorvelanSetup::*routine)(const QString&), const QString& profile) {
    TDB_CorvelanSetup setup;
    Prepare(setup);
    (setup.*routine)(profile);
}

void TDB_Methods::InsertINVProfileADMINISTRATOR(const QString& ACD_PROFILE) {
    RewriteProfile(&TDB_CorvelanSetup::InsertINVOICING_ADMIN_PROFILE, ACD_PROFILE);
}

void TDB_Methods::InsertINVProfileUSER(const QString& ACD_PROFILE) {
    RewriteProfile(&TDB_CorvelanSetup::InsertINVOICING_USER_PROFILE, ACD_PROFILE);
}

void TDB_Methods::InsertINVProfileOBSERVER(const QString& ACD_PROFILE) {
    RewriteProfile(&TDB_CorvelanSetup::InsertINVOICING_OBSERVER_PROFILE, ACD_PROFILE);
}
