#include "Corvelan.Exceptions.h"
#include "DB_SchemaTables.h"
#include "DB_Script.h"
#include "DB_TableEmitter.h"
#include "QtPrinters.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

QString FirebirdCollate(bool last) {
    return last ? QStringLiteral("COLLATE UTF8  ") : QStringLiteral("COLLATE UTF8, ");
}

// The irregular columns the table definitions must express.
const TTableDef Sample{
    .Name = "SAMPLE",
    .En = "Sample",
    .Es = "Muestra",
    .Columns = {{"CD_SAMPLE", Identity("SQ_CD_SAMPLE"), NotNull, "Code", "Código"},
                {"VERSION", Char(5), NotNullOnFirebird},
                {"SKIN", Varchar(50).Default("'Lavender Classico'")},
                {"DTT_MODIFY", Timestamp().DefaultOnFirebird("CURRENT_TIMESTAMP"), NotNull},
                {"STATE", Varchar(50).OnMSSQL("NVARCHAR(30)")},
                {"QTY", Numeric(15, 3), Nullable, "", "", "QTY >= 0"},
                {"NOTES", TextBlob()
                              .Segment(80)
                              .NoCollation()
                              .OnInterbase("BLOB SUB_TYPE TEXT SEGMENT SIZE 80")
                              .OnMSSQL("IMAGE")},
                {"SCRIPT", TextBlob().Segment(400).NotOnMSSQL()},
                {"PHOTO", BinaryBlob()},
                {"NM_ORDER", Integer(), NotNull}},
    .After = {PrimaryKey("PK_SAMPLE", {"CD_SAMPLE"}), Unique("UK_SAMPLE", {"SKIN", "STATE"}),
              Index("IDX_SAMPLE_DTT", {"DTT_MODIFY", "NM_ORDER"}).Desc()},
    .ExtraLabels = {{"OLD_NAME", "Old", "Viejo"}},
};

const TTableDef Keyed{
    .Name = "KEYED",
    .Columns = {{"A", Varchar(3), NotNull}, {"B", Integer(), NotNull}},
    .Keys = {PrimaryKey("PK_KEYED", {"A", "B"}), Unique("UK_KEYED", {"B"}).NonClustered(),
             ForeignKey("FK_KEYED_SAMPLE", {"B"}, "SAMPLE", {"CD_SAMPLE"})},
};

const TTableDef EndsInText{.Name = "ENDS", .Columns = {{"A", Integer()}, {"B", Varchar(3)}}};

const char* const SampleFirebird = R"(CREATE TABLE SAMPLE (
    CD_SAMPLE INTEGER NOT NULL,
    VERSION CHAR(5) NOT NULL COLLATE UTF8,
    SKIN VARCHAR(50) DEFAULT 'Lavender Classico' COLLATE UTF8,
    DTT_MODIFY TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
    STATE VARCHAR(50) COLLATE UTF8,
    QTY NUMERIC(15,3) CHECK (QTY >= 0),
    NOTES BLOB SUB_TYPE TEXT SEGMENT SIZE 80,
    SCRIPT BLOB SUB_TYPE TEXT SEGMENT SIZE 400 COLLATE UTF8,
    PHOTO BLOB SUB_TYPE BINARY SEGMENT SIZE 400,
    NM_ORDER INTEGER NOT NULL
);
ALTER TABLE SAMPLE ADD CONSTRAINT PK_SAMPLE PRIMARY KEY (CD_SAMPLE);
ALTER TABLE SAMPLE ADD CONSTRAINT UK_SAMPLE UNIQUE (SKIN, STATE);
CREATE DESCENDING INDEX IDX_SAMPLE_DTT ON SAMPLE (DTT_MODIFY, NM_ORDER);
)";

const char* const SampleMSSQL = R"(CREATE TABLE SAMPLE (
    CD_SAMPLE INTEGER DEFAULT (NEXT VALUE FOR SQ_CD_SAMPLE) NOT NULL,
    VERSION NVARCHAR(5),
    SKIN NVARCHAR(50) DEFAULT 'Lavender Classico',
    DTT_MODIFY DATETIME NOT NULL,
    STATE NVARCHAR(30),
    QTY NUMERIC(15,3) CHECK (QTY >= 0),
    NOTES IMAGE,
    PHOTO IMAGE,
    NM_ORDER INTEGER NOT NULL
)
ALTER TABLE SAMPLE ADD CONSTRAINT PK_SAMPLE PRIMARY KEY (CD_SAMPLE)
ALTER TABLE SAMPLE ADD CONSTRAINT UK_SAMPLE UNIQUE (SKIN, STATE)
CREATE INDEX IDX_SAMPLE_DTT ON SAMPLE (DTT_MODIFY DESC, NM_ORDER DESC)
)";

const char* const KeyedFirebird = R"(CREATE TABLE KEYED (
    A VARCHAR(3) NOT NULL COLLATE UTF8,
    B INTEGER NOT NULL,
    CONSTRAINT PK_KEYED PRIMARY KEY (A, B),
    CONSTRAINT UK_KEYED UNIQUE (B),
    CONSTRAINT FK_KEYED_SAMPLE FOREIGN KEY (B) REFERENCES SAMPLE (CD_SAMPLE)
);
)";

const char* const KeyedMSSQL = R"(CREATE TABLE KEYED (
    A NVARCHAR(3) NOT NULL,
    B INTEGER NOT NULL,
    CONSTRAINT PK_KEYED PRIMARY KEY CLUSTERED (A, B),
    CONSTRAINT UK_KEYED UNIQUE NONCLUSTERED (B),
    CONSTRAINT FK_KEYED_SAMPLE FOREIGN KEY (B) REFERENCES SAMPLE (CD_SAMPLE)
)
)";

const char* const EndsInTextFirebird = R"(CREATE TABLE ENDS (
    A INTEGER,
    B VARCHAR(3) COLLATE UTF8
);
)";

} // namespace

TEST(TableEmitter, WritesEachDialect) {
    struct Case {
        const TTableDef* table;
        TDBType type;
        const char* expected;
    };
    const Case cases[] = {
        {&Sample, TDBType::dbtFirebird, SampleFirebird},

        {&Sample, TDBType::dbtMSSQL, SampleMSSQL},
        {&Keyed, TDBType::dbtFirebird, KeyedFirebird},
        {&Keyed, TDBType::dbtMSSQL, KeyedMSSQL},
        {&EndsInText, TDBType::dbtFirebird, EndsInTextFirebird},
        {&Sample, TDBType::dbtSQLITE, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableScript(*c.table, c.type, FirebirdCollate), QString::fromUtf8(c.expected))
            << c.table->Name.toStdString() << " " << static_cast<int>(c.type);

    // InterBase writes the Firebird text with its own BLOB sub-types.
    QString interbase = QString::fromUtf8(SampleFirebird);
    interbase.replace(QStringLiteral("SCRIPT BLOB SUB_TYPE TEXT"), QStringLiteral("SCRIPT BLOB SUB_TYPE 1"))
        .replace(QStringLiteral("SUB_TYPE BINARY"), QStringLiteral("SUB_TYPE 2"));
    EXPECT_EQ(TableScript(Sample, TDBType::dbtInterbase, FirebirdCollate), interbase);
}

TEST(TableEmitter, AddsKeysToExistingTables) {
    struct Case {
        TKeyDef key;
        TSqlDialect dialect;
        const char* expected;
    };
    const Case cases[] = {
        {PrimaryKey("PK_T", {"A"}), TSqlDialect::MSSQL, "ALTER TABLE T ADD CONSTRAINT PK_T PRIMARY KEY (A)"},
        {PrimaryKey("PK_T", {"A"}).NonClustered(), TSqlDialect::MSSQL,
         "ALTER TABLE T ADD CONSTRAINT PK_T PRIMARY KEY NONCLUSTERED (A)"},
        {PrimaryKey("PK_T", {"A"}).NonClustered(), TSqlDialect::Firebird,
         "ALTER TABLE T ADD CONSTRAINT PK_T PRIMARY KEY (A)"},
        {PrimaryKey("PK_T", {"A"}).Clustered(), TSqlDialect::MSSQL,
         "ALTER TABLE T ADD CONSTRAINT PK_T PRIMARY KEY CLUSTERED (A)"},
        {PrimaryKey("PK_T", {"A"}).Clustered(), TSqlDialect::Firebird,
         "ALTER TABLE T ADD CONSTRAINT PK_T PRIMARY KEY (A)"},
        {ForeignKey("FK_T_U", {"A", "B"}, "U", {"X", "Y"}), TSqlDialect::Interbase,
         "ALTER TABLE T ADD CONSTRAINT FK_T_U FOREIGN KEY (A, B) REFERENCES U (X, Y)"},
        {Index("IDX_T", {"A", "B"}), TSqlDialect::Firebird, "CREATE INDEX IDX_T ON T (A, B)"},
        {Index("IDX_T", {"A", "B"}).Desc(), TSqlDialect::Interbase,
         "CREATE DESCENDING INDEX IDX_T ON T (A, B)"},
        {Index("IDX_T", {"A", "B"}).Desc(), TSqlDialect::MSSQL, "CREATE INDEX IDX_T ON T (A DESC, B DESC)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddKeyStatement(QStringLiteral("T"), c.key, c.dialect), QString::fromUtf8(c.expected));
}

// The widening of the text columns a database holds narrower than their definitions, in
// each dialect (SQL Server as text only): the agents' password column of an enterprise
// made with 32 characters (20 on SQL Server), a required column keeping its NOT NULL, and
// nothing for a column as wide or wider, or one the database does not hold.
TEST(TableEmitter, WidensTheTextColumnsADatabaseHoldsNarrower) {
    const TTableDef agents = EnterpriseTable(QStringLiteral("AGENTS"));
    const TTableDef table{.Name = "T",
                          .Columns = {{"CODE", Varchar(12), NotNull},
                                      {"NAME", Varchar(50)},
                                      {"AMOUNT", Integer()},
                                      {"NOTE", Varchar(10)}}};
    const QList<const TTableDef*> tables{&agents, &table};
    const QHash<QString, int> firebird{
        {"AGENTS.HIS_PASSWORD", 32}, {"AGENTS.CD_AGENT", 12}, {"T.CODE", 10}, {"T.NAME", 80}};
    EXPECT_EQ(WideningStatements(tables, firebird, TSqlDialect::Firebird),
              (QStringList{"ALTER TABLE AGENTS ALTER COLUMN HIS_PASSWORD TYPE VARCHAR(40)",
                           "ALTER TABLE T ALTER COLUMN CODE TYPE VARCHAR(12)"}));
    const QHash<QString, int> mssql{{"AGENTS.HIS_PASSWORD", 20}, {"T.CODE", 10}, {"T.NOTE", 10}};
    EXPECT_EQ(WideningStatements(tables, mssql, TSqlDialect::MSSQL),
              (QStringList{"ALTER TABLE AGENTS ALTER COLUMN HIS_PASSWORD NVARCHAR(40) NULL",
                           "ALTER TABLE T ALTER COLUMN CODE NVARCHAR(12) NOT NULL"}));
}

// The columns of a table's definition a database lacks are added in each dialect (SQL
// Server as text only), a text column with its collation on Firebird; a required column is
// not (its rows would have none), nor a column of a table the database does not hold.
TEST(TableEmitter, AddsTheColumnsADatabaseLacks) {
    const TTableDef table{.Name = "T",
                          .Columns = {{"CODE", Varchar(12), NotNull},
                                      {"NAME", Varchar(50)},
                                      {"NOTE", TextBlob().Segment(400)},
                                      {"COUNT", Integer(), NotNull},
                                      {"AMOUNT", Numeric(15, 3)}}};
    const TTableDef absent{.Name = "U", .Columns = {{"CODE", Varchar(12)}}};
    const QList<const TTableDef*> tables{&table, &absent};
    const QSet<QString> stored{"T.CODE", "T.NAME"};
    EXPECT_EQ(MissingColumnStatements(tables, stored, TSqlDialect::Firebird, FirebirdCollate),
              (QStringList{"ALTER TABLE T ADD NOTE BLOB SUB_TYPE TEXT SEGMENT SIZE 400 COLLATE UTF8",
                           "ALTER TABLE T ADD AMOUNT NUMERIC(15,3)"}));
    EXPECT_EQ(
        MissingColumnStatements(tables, stored, TSqlDialect::MSSQL, {}),
        (QStringList{"ALTER TABLE T ADD NOTE NVARCHAR(MAX)", "ALTER TABLE T ADD AMOUNT NUMERIC(15,3)"}));
    EXPECT_TRUE(MissingColumnStatements(tables, stored + QSet<QString>{"T.NOTE", "T.AMOUNT"},
                                        TSqlDialect::Firebird, FirebirdCollate)
                    .isEmpty());
}

TEST(TableEmitter, RefusesAnIndexInsideTheColumnList) {
    const TTableDef table{.Name = "T", .Columns = {{"A", Integer()}}, .Keys = {Index("IDX_T", {"A"})}};
    EXPECT_THROW(TableScript(table, TDBType::dbtFirebird, FirebirdCollate), Exception);
}

TEST(TableDef, CountsColumnsAndLabelsPerDialect) {
    EXPECT_EQ(Sample.ColumnCount(TSqlDialect::Firebird), 10);
    EXPECT_EQ(Sample.ColumnCount(TSqlDialect::MSSQL), 9);
    const QList<TFieldLabel> labels = Sample.FieldLabels();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0].Field, QStringLiteral("CD_SAMPLE"));
    EXPECT_EQ(labels[0].Es, QStringLiteral("Código"));
    EXPECT_EQ(labels[1].Field, QStringLiteral("OLD_NAME"));
}

// The Firebird forms of the irregular columns are accepted by the engine and behave.
TEST(TableEmitter, FirebirdScriptsRunAndKeepTheirRules) {
    TestDatabase database;
    TDBScript script(database.DB());
    script.Add(TableScript(Sample, TDBType::dbtFirebird, FirebirdCollate));
    script.Add(TableScript(Keyed, TDBType::dbtFirebird, FirebirdCollate));
    script.Execute();

    auto insert = database.DB().GetQuery(
        {QStringLiteral("INSERT INTO SAMPLE (CD_SAMPLE, VERSION, NM_ORDER) VALUES (1, 'v1', 1)")});
    insert->ExecSQL();
    auto read = database.DB().GetQuery({QStringLiteral("SELECT SKIN, DTT_MODIFY FROM SAMPLE")});
    read->Open();
    EXPECT_EQ(read->AsString(QStringLiteral("SKIN")), QStringLiteral("Lavender Classico"));
    EXPECT_FALSE(read->IsNull(QStringLiteral("DTT_MODIFY")));

    const QStringList refused = {
        QStringLiteral("INSERT INTO SAMPLE (CD_SAMPLE, NM_ORDER) VALUES (2, 2)"), // VERSION not null
        QStringLiteral(
            "INSERT INTO SAMPLE (CD_SAMPLE, VERSION, NM_ORDER, QTY) VALUES (3, 'v', 3, -1)"), // check
        QStringLiteral("INSERT INTO KEYED (A, B) VALUES ('x', 9)"),                           // foreign key
    };
    for (const QString& sql : refused)
        EXPECT_THROW(database.DB().ExecuteDirect(sql), Exception) << sql.toStdString();
}
