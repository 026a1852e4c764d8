#include "Corvelan.BuildMark.h"
#include "Corvelan.Exceptions.h"
#include "CreateENTERPRISEMethods.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_Invoicing_Create_ES_Views.h"
#include "DB_Invoicing_Create_Views.h"
#include "DB_Invoicing_Sequencers.h"
#include "DB_SchemaTables.h"
#include "DB_TableKeys.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SchemaQueries.h"
#include "TestFailures.h"
#include "TestTemplates.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each row of a query as its columns joined by blanks, trimmed.
QStringList Rows(TDBController& db, const QString& sql) {
    auto query = db.GetQuery({sql});
    query->Open();
    QStringList rows;
    for (; !query->Eof(); query->Next()) {
        QStringList values;
        for (int i = 0; i < query->FieldCount(); ++i)
            values << query->Value(i).toString().trimmed();
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

// Index name -> its columns in order.
QMap<QString, QStringList> IndexColumns(TDBController& db) {
    QMap<QString, QStringList> columns;
    for (const QString& row : Rows(db, "SELECT RDB$INDEX_NAME, RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS "
                                       "ORDER BY RDB$INDEX_NAME, RDB$FIELD_POSITION"))
        columns[row.section(' ', 0, 0)] << row.section(' ', 1, 1);
    return columns;
}

QString KeyText(const QString& kind, const QString& table, const QStringList& columns) {
    return QStringLiteral("%1 %2 (%3)").arg(kind, table, columns.join(QStringLiteral(", ")));
}

// Every constraint and index of the database described the way Described() describes a key.
QMap<QString, QString> StoredKeys(TDBController& db) {
    const QMap<QString, QStringList> columns = IndexColumns(db);
    QMap<QString, QString> tableOf, indexOf, stored;
    const QStringList constraints =
        Rows(db, "SELECT RC.RDB$CONSTRAINT_NAME, RC.RDB$RELATION_NAME, RC.RDB$INDEX_NAME, "
                 "REPLACE(TRIM(RC.RDB$CONSTRAINT_TYPE), ' ', '_'), COALESCE(REF.RDB$CONST_NAME_UQ, '') "
                 "FROM RDB$RELATION_CONSTRAINTS RC LEFT JOIN RDB$REF_CONSTRAINTS REF "
                 "ON REF.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME WHERE RC.RDB$INDEX_NAME IS NOT NULL");
    for (const QString& row : constraints) {
        tableOf[row.section(' ', 0, 0)] = row.section(' ', 1, 1);
        indexOf[row.section(' ', 0, 0)] = row.section(' ', 2, 2);
    }
    for (const QString& row : constraints) {
        const QStringList f = row.split(' ');
        QString text = KeyText(QString(f[3]).replace('_', ' '), f[1], columns[f[2]]);
        if (!f.value(4).isEmpty())
            text += " -> " + KeyText("", tableOf[f[4]], columns[indexOf[f[4]]]).trimmed();
        stored[f[0]] = text;
    }
    for (const QString& row :
         Rows(db, "SELECT RDB$INDEX_NAME, RDB$RELATION_NAME, COALESCE(RDB$INDEX_TYPE, 0) "
                  "FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
        if (!stored.contains(row.section(' ', 0, 0)))
            stored[row.section(' ', 0, 0)] =
                KeyText(row.section(' ', 2, 2) == "1" ? "DESCENDING INDEX" : "INDEX", row.section(' ', 1, 1),
                        columns[row.section(' ', 0, 0)]);
    return stored;
}

QString Described(const TTableKey& key) {
    switch (key.Key.Kind) {
    case TKeyKind::PrimaryKey:
        return KeyText("PRIMARY KEY", key.Table, key.Key.Columns);
    case TKeyKind::Unique:
        return KeyText("UNIQUE", key.Table, key.Key.Columns);
    case TKeyKind::ForeignKey:
        return KeyText("FOREIGN KEY", key.Table, key.Key.Columns) + " -> " +
               KeyText("", key.Key.RefTable, key.Key.RefColumns).trimmed();
    case TKeyKind::Index:
        break;
    }
    return KeyText(key.Key.Descending ? "DESCENDING INDEX" : "INDEX", key.Table, key.Key.Columns);
}

QStringList ViewColumns(TDBController& db, const QString& view) {
    return Column(db,
                  "SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :prmP "
                  "ORDER BY RDB$FIELD_POSITION",
                  view);
}

qint64 GeneratorValue(TDBController& db, const QString& generator) {
    return Scalar(db, QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(generator));
}

bool Accepted(TDBController& db, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// A state, two series and a customer, which the documents of the tests name.
void AddDocumentMasters(TDBController& db) {
    InsertRow(db, "DOC_STATES", {{"CD_DOC_STATE", "OPEN"}});
    InsertRow(db, "SERIES", {{"CD_SERIES", "A"}});
    InsertRow(db, "SERIES", {{"CD_SERIES", "B"}});
    InsertRow(db, "CUSTOMERS", {{"CD_CUSTOMER", "C1"}});
}

QVariantMap Document(const QString& code, int id, const QString& series, int number) {
    return {{"ID_" + code, QString::number(id)},
            {"CD_SERIES", series},
            {"NM_" + code, number},
            {"CD_DOC_STATE", "OPEN"},
            {"CD_CUSTOMER", "C1"}};
}

TEnterprise_Methods Driver(TDBController& db, QStringList* log) {
    TEnterprise_Methods driver;
    driver.FDBType = TDBType::dbtFirebird;
    driver.FDBSubtype = TDBSubtype::dbstFBEmbedded;
    driver.FDB = &db;
    driver.FLog = log;
    return driver;
}

} // namespace

TEST(EnterpriseBuild, MakesEveryTableViewGeneratorAndTrigger) {
    auto copy = std::make_unique<EnterpriseCopy>();
    TDBController& db = copy->DB();
    // The 93 general tables and the 62 tables of the document families.
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                         "AND RDB$VIEW_BLR IS NULL"),
              155);
    QStringList generators;
    for (const TGeneratorDef& def : TDB_Invoicing_Sequencers::Generators())
        generators << def.Generator;
    generators.sort();
    EXPECT_EQ(generators.size(), 37); // 33 of the general and document tables, 4 of the later families
    EXPECT_EQ(Column(db,
                     "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                     "ORDER BY 1"),
              generators);
    EXPECT_TRUE(generators.contains("GEN_ID_FILE_AGENT"));
    EXPECT_TRUE(generators.contains("SQ_ID_CUSTADDRESS"));
    // Each trigger fires before an insert (type 1) into its own table.
    const QStringList triggers =
        Rows(db, "SELECT RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_TYPE FROM RDB$TRIGGERS "
                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    EXPECT_EQ(triggers.size(), 37);
    for (const TGeneratorDef& def : TDB_Invoicing_Sequencers::Generators())
        EXPECT_TRUE(triggers.contains(def.Trigger + ' ' + def.Table + " 1")) << def.Trigger.toStdString();
    for (const char* name : {"TR_SQ_FILE_LIQ_COMMISS", "INS_WH_MOVEMENT", "INS_CD_COUNTERS"})
        EXPECT_TRUE(Column(db, "SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS").contains(name)) << name;
}

TEST(EnterpriseBuild, AddsEveryKeyAndIndexAsDeclared) {
    auto copy = std::make_unique<EnterpriseCopy>();
    const QMap<QString, QString> stored = StoredKeys(copy->DB());
    const QList<std::pair<QList<TTableKey>, int>> lists{{TDB_Invoicing_Constraints::UniqueConstraints(), 36},
                                                        {TDB_Invoicing_Constraints::PrimaryKeys(), 119},
                                                        {TDB_Invoicing_Constraints::ForeignKeys(), 399},
                                                        {TDB_Invoicing_Constraints::Indexes(), 121}};
    int foreign = 0;
    for (const auto& [keys, count] : lists) {
        EXPECT_EQ(keys.size(), count);
        for (const TTableKey& key : keys) {
            EXPECT_EQ(stored.value(key.Key.Name), Described(key));
            foreign += key.Key.Kind == TKeyKind::ForeignKey ? 1 : 0;
        }
    }
    EXPECT_EQ(foreign, 400); // with PK_ORD_MNF_COLORS, the foreign key among the primary keys
    EXPECT_EQ(stored.value("PK_CAB_ALB_CMP"), "PRIMARY KEY DELIVERYN_PRS (ID_DLN_PRS)");
    EXPECT_EQ(stored.value("PK_ORD_MNF_COLORS"),
              "FOREIGN KEY ORD_MNF_COLORS (CD_COLOR) -> COLORS (CD_COLOR)");
    EXPECT_EQ(stored.value("IDX_DTT_MOV_REGISTRY"), "DESCENDING INDEX WH_MOVEMENTS (DTT_MOV_REGISTRY)");
    EXPECT_EQ(stored.value("IDX_ID_DLN_SLSLINDES"), "DESCENDING INDEX LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS)");
    EXPECT_EQ(stored.value("FK_AGENTS_STT_COMMISSION"),
              "FOREIGN KEY AGENTS (CD_REP_GROUP_STT_COMMISSION, CD_REPORT_STT_COMMISSION) -> "
              "REPORTS (CD_REPORTGROUP, CD_REPORT)");
}

// The key a write finds a table's rows by is the primary key the built database holds, for
// every table; a table without one has no checked write.
TEST(EnterpriseBuild, EveryTablesWriteKeyIsItsStoredPrimaryKey) {
    auto copy = std::make_unique<EnterpriseCopy>();
    const QMap<QString, QStringList> columns = IndexColumns(copy->DB());
    QMap<QString, QStringList> stored;
    for (const QString& row :
         Rows(copy->DB(), "SELECT RDB$RELATION_NAME, RDB$INDEX_NAME FROM RDB$RELATION_CONSTRAINTS "
                          "WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"))
        stored.insert(row.section(' ', 0, 0), columns.value(row.section(' ', 1, 1)));
    QMap<QString, QStringList> defined;
    int without = 0;
    for (const TTableDef* table : EnterpriseTableList()) {
        const QStringList key = PrimaryKeyOf(*table);
        if (key.isEmpty()) {
            ++without;
            EXPECT_THROW(CheckedWriteOf(*table), Exception) << table->Name.toStdString();
            continue;
        }
        defined.insert(table->Name, key);
        EXPECT_EQ(CheckedWriteOf(*table).Key, key) << table->Name.toStdString();
    }
    EXPECT_EQ(defined, stored);
    EXPECT_GT(without, 0);
    EXPECT_EQ(defined.value("PRICE_LIST"), QStringList({"CD_SCHEMA", "CD_ITEM"}));
    EXPECT_EQ(defined.value("CONFIGURATIONS"), QStringList({"CD_PARENT", "NM_COMPONENT"}));
}

TEST(EnterpriseBuild, ViewsShowTheirColumnsInOrderAndNoPassword) {
    auto copy = std::make_unique<EnterpriseCopy>();
    TDBController& db = copy->DB();
    const QStringList deploys = ViewColumns(db, "DEPLOYS");
    EXPECT_EQ(deploys.size(), 75);
    EXPECT_EQ(deploys, ViewColumnNames(TDB_Invoicing_Create_Views::Deploys()));
    EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL "
                         "AND RDB$RELATION_NAME STARTING WITH 'ES_'"),
              54);
    for (const TViewDef& view : TDB_Invoicing_Create_ES_Views::Views()) {
        const QStringList columns = ViewColumns(db, view.Name);
        EXPECT_EQ(columns, ViewColumnNames(view)) << view.Name.toStdString();
        EXPECT_FALSE(columns.join(' ').contains("PASSWORD")) << view.Name.toStdString();
    }
    EXPECT_EQ(ViewColumns(db, "ES_TIPOS_EVENTO"), QStringList{"CD_TIPO_EVENTO"});
    EXPECT_EQ(ViewColumns(db, "ES_DESPIECES").size(), 75);
    // The tables behind the agents' and workers' views do hold a password.
    EXPECT_TRUE(ColumnNames(db, "AGENTS").contains("HIS_PASSWORD"));
    EXPECT_TRUE(ColumnNames(db, "WORKERS").contains("HIS_PASSWORD"));
}

TEST(EnterpriseBuild, LogHoldsWhatEachStepAnnouncedInBuildOrder) {
    const TEnterpriseBuild& build = EnterpriseTemplate();
    // The basic rows, which are no part of the DDL script, stand between the keys and the views.
    const qsizetype basicFrom = build.Log.indexOf("Inserting Basic Data into CONTROL");
    const qsizetype basicTo = build.Log.indexOf("Inserting Basic Data SERIES");
    ASSERT_GT(basicFrom, 0);
    ASSERT_GT(basicTo, basicFrom);
    EXPECT_EQ(build.Log.value(basicFrom - 1), "Creating INDEXES            ");
    EXPECT_EQ(build.Log.value(basicTo + 1), "Creating View DEPLOYS");
    const QStringList log = build.Log.mid(0, basicFrom) + build.Log.mid(basicTo + 1);
    // The script of the build carries the same lines as comments, in the same order.
    QStringList scripted;
    for (const QString& line : TEnterprise_Methods::BuildScript(TDBType::dbtFirebird).split('\n'))
        if (line.startsWith("-- ")) scripted << line.mid(3);
    EXPECT_EQ(log, scripted);

    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), "Creating Table CONTROL");
    const qsizetype generators = log.indexOf("Creating SQ_ID_FILE_BGD_SLS    ");
    EXPECT_EQ(
        log.mid(generators, 5),
        (QStringList{"Creating SQ_ID_FILE_BGD_SLS    ", "Creating FOREIGN KEY Number: 1501",
                     "Creating FOREIGN KEY Number: 1502", "SQ_ID_FILE_BDG_SLS: 1503", "SQ_ID_FILE_BDG_SLS"}));
    EXPECT_LT(log.lastIndexOf(QRegularExpression("^Creating Table .*SHIPMENT")), generators);
    EXPECT_TRUE(log.contains("Creating SQ_ID_IMAGE_ENTERPRISE"));
    EXPECT_TRUE(log.contains("SQ_ID_FILE_EVT_COL: 12033"));
    const qsizetype keys = log.indexOf("Creating UNIQUE CONSTRAINTS ");
    EXPECT_LT(generators, keys);
    EXPECT_EQ(log.mid(keys, 5), (QStringList{"Creating UNIQUE CONSTRAINTS ", "Creating PRIMARY KEYS       ",
                                             "Creating FOREIGN KEYS       ", "Creating INDEXES            ",
                                             "Creating View DEPLOYS"}));
    EXPECT_EQ(log.size() - keys - 5, 50); // the Spanish views' announcements
    EXPECT_TRUE(log.contains("Creating View WH LOCATIONS"));
    EXPECT_TRUE(log.contains("Creating View CONFIGURATION"));
    EXPECT_EQ(log.last(), "Creating View DEPLOYS");

    QStringList maxima;
    for (const QString& event : build.Progress)
        if (event.startsWith("max ")) maxima << event;
    EXPECT_EQ(maxima.first(), "max 60");
    EXPECT_EQ(maxima.mid(maxima.size() - 5), (QStringList{"max 59", "max 4", "max 14", "max 1", "max 60"}));
}

// The generators number the rows inserted without a key; a key an insert supplies is
// kept and moves the generator past it, so later numbers never meet it.
TEST(EnterpriseBuild, GeneratorsNumberRowsAndKeepAheadOfSuppliedKeys) {
    auto copy = std::make_unique<EnterpriseCopy>();
    TDBController& db = copy->DB();
    AddDocumentMasters(db);
    InsertRow(db, "BUDGETS_SLS", Document("BDG_SLS", 1, "A", 1));
    int files = 0;
    const auto addFile = [&](const QVariant& id) {
        InsertRow(
            db, "FILES_BDG_SLS",
            {{"ID_FILE_BDG_SLS", id}, {"ID_BDG_SLS", "1"}, {"DS_FILE_BDG_SLS", QString::number(++files)}});
    };
    addFile({});
    addFile({});
    addFile(500);
    addFile({});
    EXPECT_EQ(Column(db, "SELECT ID_FILE_BDG_SLS FROM FILES_BDG_SLS ORDER BY 1"),
              (QStringList{"1", "2", "500", "501"}));
    addFile(20); // below the generator: kept, the generator stays
    EXPECT_EQ(GeneratorValue(db, "SQ_ID_FILE_BDG_SLS"), 501);

    InsertRow(db, "AGENTS", {{"CD_AGENT", "AG1"}});
    InsertRow(db, "FILES_AGENT", {{"ID_FILE_AGENT", {}}, {"CD_AGENT", "AG1"}});
    EXPECT_EQ(GeneratorValue(db, "GEN_ID_FILE_AGENT"), 1);
    InsertRow(db, "ADDRESS_TYPES", {{"CD_ADDRESS_TYPE", "T"}});
    InsertRow(db, "CUST_ADDRESSES",
              {{"CD_CUSTOMER", "C1"}, {"ID_CUSTADDRESS", {}}, {"CD_ADDRESS_TYPE", "T"}});
    EXPECT_EQ(GeneratorValue(db, "SQ_ID_CUSTADDRESS"), 1);
    // The basic rows wrote the first control row.
    InsertRow(db, "CONTROL", {{"CD_CONTROL", {}}});
    InsertRow(db, "CONTROL", {{"CD_CONTROL", {}}});
    EXPECT_EQ(Column(db, "SELECT CD_CONTROL FROM CONTROL ORDER BY 1"), (QStringList{"1", "2", "3"}));
}

TEST(EnterpriseBuild, KeysRefuseWhatBreaksThem) {
    auto copy = std::make_unique<EnterpriseCopy>();
    TDBController& db = copy->DB();
    AddDocumentMasters(db);
    InsertRow(db, "BUDGETS_SLS", Document("BDG_SLS", 1, "A", 1));
    InsertRow(db, "INVOICES_SLS", Document("INV_SLS", 1, "A", 1));
    InsertRow(db, "AGENTS", {{"CD_AGENT", "AG1"}});
    InsertRow(db, "SETTLE_COMMISSIONS",
              {{"ID_STT_CMM", "1"}, {"CD_SERIES", "A"}, {"CD_DOC_STATE", "OPEN"}, {"CD_AGENT", "AG1"}});
    InsertRow(db, "ORDERS_MNF", Document("ORD_MNF", 1, "A", 1));
    InsertRow(db, "COLORS", {{"CD_COLOR", "RED"}});
    const auto write = [&](const QString& table, const QVariantMap& values) {
        return [&db, table, values] { InsertRow(db, table, values); };
    };
    const QList<std::tuple<const char*, std::function<void()>, bool>> cases{
        {"delivery note 7 of series A", write("DELIVERYN_SLS", Document("DLN_SLS", 1, "A", 7)), true},
        {"delivery note 7 of series A again", write("DELIVERYN_SLS", Document("DLN_SLS", 2, "A", 7)), false},
        {"delivery note 7 of series B", write("DELIVERYN_SLS", Document("DLN_SLS", 3, "B", 7)), true},
        {"settlement line of invoice 1",
         write("LIN_STT_CMM", {{"ID_STT_CMM", "1"}, {"LN_STT_CMM", 1}, {"ID_INV_SLS", "1"}}), true},
        {"settlement line of a missing invoice",
         write("LIN_STT_CMM", {{"ID_STT_CMM", "1"}, {"LN_STT_CMM", 2}, {"ID_INV_SLS", "9"}}), false},
        {"order colour RED",
         write("ORD_MNF_COLORS", {{"ID_ORD_MNF", "1"}, {"NM_COLOR", 1}, {"CD_COLOR", "RED"}}), true},
        {"the same colour row again",
         write("ORD_MNF_COLORS", {{"ID_ORD_MNF", "1"}, {"NM_COLOR", 1}, {"CD_COLOR", "RED"}}), true},
        {"order colour missing from COLORS",
         write("ORD_MNF_COLORS", {{"ID_ORD_MNF", "1"}, {"NM_COLOR", 2}, {"CD_COLOR", "BLUE"}}), false},
    };
    for (const auto& [what, change, accepted] : cases)
        EXPECT_EQ(Accepted(db, change), accepted) << what;
}

TEST(EnterpriseBuild, ACustomerNamedByAQuoteCannotBeDeleted) {
    auto copy = std::make_unique<EnterpriseCopy>();
    TDBController& db = copy->DB();
    AddDocumentMasters(db);
    InsertRow(db, "CUSTOMERS", {{"CD_CUSTOMER", "C2"}});
    InsertRow(db, "BUDGETS_SLS", Document("BDG_SLS", 1, "A", 1));
    try {
        db.ExecuteDirect("DELETE FROM CUSTOMERS WHERE CD_CUSTOMER = 'C1'");
        ADD_FAILURE() << "the customer of the quote was deleted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("FK_BDG_SLS_01")) << e.Message().toStdString();
    }
    db.ExecuteDirect("DELETE FROM CUSTOMERS WHERE CD_CUSTOMER = 'C2'");
    EXPECT_EQ(Column(db, "SELECT CD_CUSTOMER FROM CUSTOMERS"), QStringList{"C1"});
}

TEST(EnterpriseBuild, ViewsShowTheRowsOfTheirTables) {
    auto copy = std::make_unique<EnterpriseCopy>();
    TDBController& db = copy->DB();
    AddDocumentMasters(db);
    InsertRow(db, "ORDERS_MNF", Document("ORD_MNF", 1, "A", 1));
    InsertRow(db, "LIN_ORD_MNF", {{"ID_ORD_MNF", "1"}, {"LN_ORD_MNF", 1}});
    // A component whose item is missing from ITEMS and that lies in no batch.
    InsertRow(db, "CMP_ORD_MNF",
              {{"ID_ORD_MNF", "1"},
               {"LN_ORD_MNF", 1},
               {"LN_PARENT", 0},
               {"LN_COMPOSITION", 1},
               {"CD_COMPONENT", "NO_ITEM"}});
    EXPECT_EQ(Rows(db, "SELECT CD_COMPONENT, COALESCE(CD_CATALOGUE, '-'), COALESCE(DS_CATALOGUE, '-'), "
                       "COALESCE(NM_BATCH, -1), COALESCE(NM_SHIPMENT, -1), COALESCE(NM_LOAD_SHEET, -1) "
                       "FROM DEPLOYS"),
              QStringList{"NO_ITEM - - -1 -1 -1"});
    EXPECT_EQ(Rows(db, "SELECT * FROM ES_DESPIECES"), Rows(db, "SELECT * FROM DEPLOYS"));
    EXPECT_EQ(Column(db, "SELECT CD_COMPONENTE FROM ES_DESPIECES"), QStringList{"NO_ITEM"});

    InsertRow(db, "CONTRACT_TYPES", {{"CD_CONTRACT_TYPE", "CT"}});
    InsertRow(db, "AGENTS", {{"CD_AGENT", "AG1"}, {"CD_CONTRACT_TYPE", "CT"}, {"HIS_PASSWORD", "secret"}});
    EXPECT_EQ(Column(db, "SELECT CD_TIPO_CONTACTO FROM ES_AGENTES"), QStringList{"CT"});
}

TEST(EnterpriseBuildFailure, ARunIntoABuiltDatabaseIsRefusedAndChangesNothing) {
    auto copy = std::make_unique<EnterpriseCopy>();
    QStringList log;
    TEnterprise_Methods driver = Driver(copy->DB(), &log);
    const QString failure = MessageOf([&] { driver.CreateEmpty_Enterprise(); });
    EXPECT_TRUE(failure.startsWith("The database already holds objects of its own")) << failure.toStdString();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(QFile::exists(copy->Path()));
    EXPECT_EQ(UserTableCount(copy->DB()), 155 + 55);
}

// A build that fails half way keeps the file it did not create, unmarked, and says
// what is left; a complete build is marked.
TEST(EnterpriseBuildFailure, AFailedBuildKeepsTheFileUnmarkedAndSaysSo) {
    TestDatabase database;
    QStringList log;
    TFailingProgress progress(QStringLiteral("Creating Table FILES_SHIPMENTS"));
    TEnterprise_Methods driver = Driver(database.DB(), &log);
    driver.FProgress = &progress;
    const QStringList failure = MessageOf([&] { driver.CreateEmpty_Enterprise(); }).split('\n');
    EXPECT_TRUE(failure.first().contains("stopped for the test")) << failure.first().toStdString();
    EXPECT_EQ(failure.last(), TEnterprise_Methods::PartialBuildNote());
    EXPECT_TRUE(QFile::exists(database.Path()));
    EXPECT_GT(UserTableCount(database.DB()), 100);
    EXPECT_FALSE(IsBuildComplete(database.DB()));

    auto built = std::make_unique<EnterpriseCopy>();
    EXPECT_TRUE(IsBuildComplete(built->DB()));
}

// The build writes the file without waiting for the disk; whatever way it ends, the
// file gets back the write mode it had, and the connection is open again.
TEST(EnterpriseBuildFailure, TheFileKeepsItsWriteMode) {
    for (const bool forced : {true, false}) {
        TestDatabase database;
        if (!forced) database.DB().SetForcedWrites(false);
        TFailingProgress progress(QStringLiteral("Creating Table WORKFLOWS"));
        TEnterprise_Methods driver = Driver(database.DB(), nullptr);
        driver.FProgress = &progress;
        bool writtenWithoutWaiting = false;
        driver.WithoutWaitingForTheDisk([&] { writtenWithoutWaiting = !database.DB().ForcedWrites(); });
        EXPECT_TRUE(writtenWithoutWaiting) << forced;
        EXPECT_THROW(driver.CreateEmpty_Enterprise(), Exception) << forced;
        EXPECT_EQ(database.DB().ForcedWrites(), forced);
        ASSERT_TRUE(database.DB().IsConnected()) << forced;
        EXPECT_GT(UserTableCount(database.DB()), 20) << forced;
    }
}
