#include "Corvelan.Exceptions.h"
#include "DB_IntlNames.h"
#include "InvoicingSteps.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One database holding the tables of these steps, built once for the suite.
class EnterpriseTablesA : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FDatabase = std::make_unique<TestDatabase>();
        TDB_Invoicing_Create builder;
        Prepare(builder, DB());
        for (const TInvoicingStep& step : StepsA())
            builder.CreateTable(step.Routine);
    }
    static void TearDownTestSuite() { FDatabase.reset(); }
    static TDBController& DB() { return FDatabase->DB(); }

    static std::unique_ptr<TestDatabase> FDatabase;
};

std::unique_ptr<TestDatabase> EnterpriseTablesA::FDatabase;

// Whether the last statement is accepted after the others, all rolled back afterwards.
bool Accepts(TDBController& db, const QStringList& statements) {
    TTransaction transaction(db);
    for (qsizetype i = 0; i + 1 < statements.size(); ++i)
        db.ExecuteDirect(statements[i]);
    try {
        db.ExecuteDirect(statements.last());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

const QStringList WorkflowRows{
    "INSERT INTO USERS (CD_USER) VALUES ('ADMIN')",
    "INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES ('OPEN', 'Open')",
    "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES ('QUOTE', 'Quote', 'OPEN')",
    "INSERT INTO REPORT_GROUPS (CD_REPORTGROUP) VALUES ('GROUP')",
};

QString DocType(const QString& column, const QString& state) {
    return QStringLiteral(
               "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE%1) VALUES ('T2', 'Other', "
               "%2)")
        .arg(column.isEmpty() ? QString() : QStringLiteral(", ") + column,
             column.isEmpty() ? QStringLiteral("'%1'").arg(state)
                              : QStringLiteral("'OPEN', '%1'").arg(state));
}

QString Catalog(const QString& table, const QString& prefix, int length) {
    return QStringLiteral("INSERT INTO %1 (CD_%2, DS_%2) VALUES ('A', '%3')")
        .arg(table, prefix, QString(length, QLatin1Char('x')));
}

// A stock movement with its required columns, one of them left out when named.
QString Movement(const QString& without = {}) {
    const QList<QPair<QString, QString>> required{
        {"ID_MOVEMENT", "1"},
        {"DTT_MOV_REGISTRY", "CURRENT_TIMESTAMP"},
        {"CD_WAREHOUSE", "'W1'"},
        {"CD_MOVEMENT_TYPE", "'IN'"},
        {"ID_DOC", "'0123456789ABCDEF0123456789ABCDEF'"},
        {"LN_DOC", "1"},
        {"DTE_DOC", "CURRENT_TIMESTAMP"},
        {"CD_MEASURE_UNIT", "'UN'"},
        {"QTY_QUANTITY", "'2.5'"},
    };
    QStringList columns, values;
    for (const auto& [column, value] : required)
        if (column != without) {
            columns << column;
            values << value;
        }
    return QStringLiteral("INSERT INTO WH_MOVEMENTS (%1) VALUES (%2)")
        .arg(columns.join(", "), values.join(", "));
}

} // namespace

TEST_F(EnterpriseTablesA, CreatesEveryTableWithItsColumns) {
    const QList<QPair<QString, int>> expected{
        {"CONTROL", 5},
        {"INTL_TABLES", 3},
        {"INTL_FIELDS", 4},
        {"USERS", 1},
        {"ELUDIBLE_MSGS", 4},
        {"REPORT_GROUPS", 2},
        {"REPORTS", 8},
        {"REPORTS_USERS", 3},
        {"FORMS_APPLICATION", 2},
        {"LAYOUTS", 3},
        {"LAYOUTS_FORMS", 7},
        {"LAYOUTS_SERIALS", 4},
        {"VIEW_LAYOUT", 5},
        {"SEARCHS", 3},
        {"SEARCH_FIELDS", 7},
        {"ACTIVITIES", 2},
        {"CURRENCIES", 7},
        {"PAYMENT_FORMS", 10},
        {"WITHHOLDING_TYPES", 6},
        {"TAXES", 7},
        {"SCHEDULE_TYPES", 3},
        {"CUSTOMER_TYPES", 2},
        {"SUPPLIER_TYPES", 2},
        {"ADDRESS_TYPES", 2},
        {"EVENT_TYPES", 1},
        {"WAREHOUSES", 19},
        {"WH_LOCATIONS", 2},
        {"MOVEMENT_TYPES", 3},
        {"WH_MOVEMENTS", 16},
        {"ITEM_TYPES", 18},
        {"DRAWABLE_TYPES", 3},
        {"SERIES", 16},
        {"DOC_STATES", 2},
        {"DOC_TYPES", 13},
        {"WORKFLOWS", 3},
        {"WF_CONSTRAINTS", 6},
        {"WF_NEXT_STATES", 4},
        {"PRICE_SCHEMA", 8},
        {"PRICE_LIST", 3},
        {"DISCOUNTS", 5},
        {"ZONES", 2},
        {"ROUTES", 2},
        {"TRANSPORTS", 21},
        {"FILES_TRANSPORT", 5},
        {"BANKS_ENTERPRISE", 5},
        {"CATEGORIES", 2},
        {"CONTRACT_TYPES", 2},
    };
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(ColumnCountOf(DB(), table), columns) << table.toStdString();
    EXPECT_EQ(UserTableCount(DB()), expected.size());
}

// The framework tables, ACTIVITIES and the workflow tables declare their own keys;
// every other table waits for the keys step, and CONTROL never has one.
TEST_F(EnterpriseTablesA, DeclaresExactlyTheKeysOfItsSteps) {
    const QStringList keys =
        Column(DB(), QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) || ' ' || TRIM(RDB$CONSTRAINT_NAME) "
                                    "FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE IN "
                                    "('PRIMARY KEY', 'FOREIGN KEY', 'UNIQUE') "
                                    "AND RDB$RELATION_NAME NOT STARTING WITH 'RDB$' ORDER BY 1"));
    EXPECT_EQ(keys, (QStringList{
                        "ACTIVITIES PK_CD_ACTIVITIES",
                        "DOC_STATES PK_DOC_STATES",
                        "DOC_TYPES FK_CONVERTED_01",
                        "DOC_TYPES FK_CONVERTED_02",
                        "DOC_TYPES FK_CONVERTED_03",
                        "DOC_TYPES FK_CONVERTED_04",
                        "DOC_TYPES FK_CONVERTED_05",
                        "DOC_TYPES FK_INITIAL_STATE",
                        "DOC_TYPES FK_READY_FOR_01",
                        "DOC_TYPES FK_READY_FOR_02",
                        "DOC_TYPES FK_READY_FOR_03",
                        "DOC_TYPES FK_READY_FOR_04",
                        "DOC_TYPES FK_READY_FOR_05",
                        "DOC_TYPES PK_DOC_TYPES",
                        "ELUDIBLE_MSGS FK_AVOIDABLE_MESSAGES_USERS",
                        "ELUDIBLE_MSGS PK_AVOIDABLE_MESSAGES",
                        "FORMS_APPLICATION PK_FORMS_APPLICATION",
                        "INTL_FIELDS FK_TABLES_FIELDS",
                        "INTL_FIELDS PK_INTL_FIELDS",
                        "INTL_TABLES PK_INTL_TABLES",
                        "LAYOUTS FK_LAYOUTS_USERS",
                        "LAYOUTS PK_LAYOUTS",
                        "LAYOUTS_FORMS FK_LAYOUTS_FORMS_LAYOUTS",
                        "LAYOUTS_FORMS PK_LAYOUTS_FORMS",
                        "LAYOUTS_SERIALS FK_LAYOUTS_SERIALS_LAY_FORMS",
                        "LAYOUTS_SERIALS PK_LAYOUTS_SERIALS",
                        "REPORTS FK_REPORTS_GROUPS",
                        "REPORTS PK_REPORTS",
                        "REPORTS_USERS FK_REPORTS_USERS",
                        "REPORTS_USERS PK_REPORTS_USERS",
                        "REPORT_GROUPS PK_REPORTS_GROUPS",
                        "SEARCHS FK_SEARCHSDS_USERS",
                        "SEARCHS PK_SEARCHS",
                        "SEARCH_FIELDS FK_SEARCHFIELDS_SEARCHS",
                        "SEARCH_FIELDS PK_SEARCHFIELDS",
                        "USERS PK_USERS",
                        "VIEW_LAYOUT FK_VIEW_LAYOUT_USERS",
                        "VIEW_LAYOUT PK_VIEW_LAYOUT",
                        "WF_CONSTRAINTS FK_WF_CONSTRAINTS_DOC_STATE",
                        "WF_CONSTRAINTS FK_WF_CONSTRAINTS_DOC_TYPE",
                        "WF_CONSTRAINTS FK_WF_CONSTRAINTS_USERS",
                        "WF_CONSTRAINTS PK_WF_CONSTRAINTS",
                        "WF_NEXT_STATES FK_WF_NEXT_STATES_DOC_STATE",
                        "WF_NEXT_STATES FK_WF_NEXT_STATES_DOC_TYPE",
                        "WF_NEXT_STATES PK_WF_NEXT_STATES",
                        "WORKFLOWS FK_WORKFLOWS_DOC_STATE",
                        "WORKFLOWS FK_WORKFLOWS_DOC_TYPE",
                        "WORKFLOWS PK_WORKFLOWS",
                    }));
}

TEST_F(EnterpriseTablesA, RegistersTheTableNames) {
    const QStringList names = Column(
        DB(), QStringLiteral("SELECT TRIM(TABLE_NAME) || ' | ' || EN_GB || ' | ' || ES_ES FROM INTL_TABLES "
                             "ORDER BY TABLE_NAME"));
    EXPECT_EQ(names, (QStringList{
                         "ACTIVITIES | Activities | Actividades",
                         "ADDRESS_TYPES | Address Types | Tipos de Dirección",
                         "BANKS_ENTERPRISE | Banks Enterprise | Bancos Empresa",
                         "CATEGORIES | Categories | Categorias",
                         "CONTRACT_TYPES | Contract Type | Tipos de Contrato",
                         "CURRENCIES | Currencies | Divisas",
                         "CUSTOMER_TYPES | Customer Types | Tipos de Clientes",
                         "DISCOUNTS | Discounts | Descuentos",
                         "DOC_STATES | Document States | Estados Documentos",
                         "DOC_TYPES | Document Types | Tipos Documento",
                         "DRAWABLE_TYPES | Drawable Item Types | Tipos de Artículo Dibujables",
                         "EVENT_TYPES | Event Types | Tipos de Evento",
                         "FILES_TRANSPORT | Files Transport | Archivos Transporte",
                         "ITEM_TYPES | Item Types | Tipos de Artículo",
                         "MOVEMENT_TYPES | Movement Types | Tipos de Movimiento",
                         "PAYMENT_FORMS | Payment Forms | Formas de Pago",
                         "PRICE_LIST | Price List | Lista de Precios",
                         "PRICE_SCHEMA | Price Schema | Esquema de Precios",
                         "ROUTES | Routes | Rutas",
                         "SCHEDULE_TYPES | Schedule Types | Tipos de Agenda",
                         "SERIES | Series | Series",
                         "SUPPLIER_TYPES | Supplier Types | Tipos de Proveedor",
                         "TAXES | Taxes | Impuestos",
                         "TRANSPORTS | Transports | Transportes",
                         "WAREHOUSES | Warehouses | Almacenes",
                         "WF_CONSTRAINTS | Workflow Constraints | Restricciones Workflows",
                         "WF_NEXT_STATES | Next States - Workflows- | Siguients Estados -Workflows-",
                         "WH_LOCATIONS | Warehouses | Almacenes",
                         "WH_MOVEMENTS | Movements | Movimientos",
                         "WITHHOLDING_TYPES | Withholding Types | Tipos de Retención",
                         "WORKFLOWS | Workflows | Workflows",
                         "ZONES | Zones | Zonas",
                     }));
}

// Every column is labelled except the few that stay without a name.
TEST_F(EnterpriseTablesA, RegistersTheColumnNames) {
    const QStringList unlabelled = Column(
        DB(), QStringLiteral(
                  "SELECT TRIM(rf.RDB$RELATION_NAME) || '.' || TRIM(rf.RDB$FIELD_NAME) "
                  "FROM RDB$RELATION_FIELDS rf JOIN INTL_TABLES t ON t.TABLE_NAME = rf.RDB$RELATION_NAME "
                  "WHERE NOT EXISTS (SELECT 1 FROM INTL_FIELDS f WHERE f.TABLE_NAME = rf.RDB$RELATION_NAME "
                  "AND f.FIELD_NAME = rf.RDB$FIELD_NAME) ORDER BY 1"));
    EXPECT_EQ(unlabelled,
              (QStringList{"DRAWABLE_TYPES.DRAWABLE", "ITEM_TYPES.AUXILIARY_PART", "SCHEDULE_TYPES.COLOR"}));
    EXPECT_EQ(Scalar(DB(), QStringLiteral("SELECT COUNT(*) FROM INTL_FIELDS WHERE TABLE_NAME = :prmP"),
                     QStringLiteral("ITEM_TYPES")),
              17);
    EXPECT_EQ(Scalar(DB(), QStringLiteral("SELECT COUNT(*) FROM INTL_FIELDS")), 199);

    // Spellings kept as they have always been stored.
    const QList<QPair<QString, QString>> spelled{
        {"PAYMENT_FORMS.REMITTANCES", "Remmittances | Remesable"},
        {"WITHHOLDING_TYPES.DS_WITHHOLDING_TYPE", "Withholdign Type Name | Nombre Tipo de Retención"},
        {"WITHHOLDING_TYPES.IMPORT_PERCENT", "Import or Percent | Importe ó Porcentaje"},
        {"PRICE_SCHEMA.APPLY_TO", "Apply To | Applicar a"},
        {"PRICE_SCHEMA.CD_TAX", "Tax Code | Código Tasa"},
        {"WAREHOUSES.DS_WAREHOUSE", "Warehosue Name | Nombre Almacén"},
        {"WAREHOUSES.ADDR_LINE_2", "Address | Dirección"},
        {"WAREHOUSES.OBSERVATIONS", "Observacions | Observaciones"},
        {"TRANSPORTS.COUNTRY", "Contry | País"},
        {"TRANSPORTS.ASSESSMENT", "Assesment | Valoración"},
        {"TRANSPORTS.PRI_KILO", "Price Kg | Precio por Kg."},
        {"ITEM_TYPES.CD_PACKAGE_TYPE", "Package Type | Tipo de envalaje"},
        {"ITEM_TYPES.COLOR_REQUIRED", "Color Required | Require Color"},
        {"SERIES.PRIORITY", "Prioridad | Prioridad"},
        {"SERIES.CD_SERIES_INVOICES", "Series Invoices Code | Código Serie Factruas"},
        {"SERIES.CD_REPORTGROUP", "Report Group Code | Código Serie Groupos"},
        {"DOC_TYPES.CD_STATE_CONVERTED_05", "State Converted Code (05) | Código Estado Convertido (05)"},
    };
    for (const auto& [field, label] : spelled)
        EXPECT_EQ(Column(DB(),
                         QStringLiteral("SELECT EN_GB || ' | ' || ES_ES FROM INTL_FIELDS "
                                        "WHERE TRIM(TABLE_NAME) || '.' || TRIM(FIELD_NAME) = :prmP"),
                         field),
                  QStringList{label})
            << field.toStdString();
}

// Prices and point values keep seven decimals, every other amount three; the stock
// movement amounts are DECIMAL.
TEST_F(EnterpriseTablesA, KeepsTheScaleOfEachAmount) {
    const QStringList amounts = Column(
        DB(), QStringLiteral(
                  "SELECT TRIM(rf.RDB$RELATION_NAME) || '.' || TRIM(rf.RDB$FIELD_NAME) || ' ' || "
                  "CASE f.RDB$FIELD_SUB_TYPE WHEN 2 THEN 'DECIMAL' ELSE 'NUMERIC' END || '(' || "
                  "f.RDB$FIELD_PRECISION || ',' || (-f.RDB$FIELD_SCALE) || ')' "
                  "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                  "WHERE f.RDB$FIELD_SCALE < 0 AND COALESCE(rf.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    EXPECT_EQ(amounts, (QStringList{
                           "CURRENCIES.DEC_CHANGE NUMERIC(15,3)",
                           "DISCOUNTS.PRC_DISCOUNT NUMERIC(15,3)",
                           "PAYMENT_FORMS.PRC_DOWN_PAYMENT NUMERIC(15,3)",
                           "PAYMENT_FORMS.PRC_FINANCING NUMERIC(15,3)",
                           "PRICE_LIST.PRICE NUMERIC(15,7)",
                           "PRICE_SCHEMA.PRI_POINT_VALUE NUMERIC(15,7)",
                           "TAXES.PRC_SURCHARGE NUMERIC(15,3)",
                           "TAXES.PRC_TAX NUMERIC(15,3)",
                           "TRANSPORTS.ASSESSMENT NUMERIC(15,3)",
                           "TRANSPORTS.PRI_DISPATCH NUMERIC(15,3)",
                           "TRANSPORTS.PRI_KILO NUMERIC(15,3)",
                           "TRANSPORTS.PRI_VOLUME NUMERIC(15,3)",
                           "WH_MOVEMENTS.COST DECIMAL(15,3)",
                           "WH_MOVEMENTS.IMP_STOCK_VALUE DECIMAL(15,3)",
                           "WH_MOVEMENTS.PRICE DECIMAL(15,3)",
                           "WH_MOVEMENTS.QTY_QUANTITY DECIMAL(15,3)",
                           "WITHHOLDING_TYPES.IMP_VALUE NUMERIC(15,3)",
                           "WITHHOLDING_TYPES.PRC_VALUE NUMERIC(15,3)",
                       }));

    TTransaction transaction(DB());
    auto insert =
        DB().GetQuery({"INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) VALUES ('S', 'I', :prmPRICE)"});
    insert->SetParam(QStringLiteral("prmPRICE"), QStringLiteral("12345678.1234567"));
    insert->ExecSQL();
    EXPECT_EQ(Column(DB(), QStringLiteral("SELECT PRICE FROM PRICE_LIST")), QStringList{"12345678.1234567"});
}

TEST_F(EnterpriseTablesA, KeysAndWidthsRefuseBadRows) {
    struct Case {
        const char* what;
        QString statement;
        bool accepted;
    };
    const QList<Case> cases{
        {"type with an unknown initial state", DocType({}, "NOPE"), false},
        {"type with every optional state empty", DocType({}, "OPEN"), true},
        {"type ready for a known state", DocType("CD_STATE_READY_FOR_03", "OPEN"), true},
        {"type ready for an unknown state", DocType("CD_STATE_READY_FOR_01", "NOPE"), false},
        {"type converted to an unknown state", DocType("CD_STATE_CONVERTED_05", "NOPE"), false},
        {"workflow step", "INSERT INTO WORKFLOWS VALUES ('QUOTE', 'OPEN', 1)", true},
        {"workflow step of an unknown type", "INSERT INTO WORKFLOWS VALUES ('NOPE', 'OPEN', 1)", false},
        {"workflow step in an unknown state", "INSERT INTO WORKFLOWS VALUES ('QUOTE', 'NOPE', 1)", false},
        {"rights of a user", "INSERT INTO WF_CONSTRAINTS VALUES ('QUOTE', 'OPEN', 'ADMIN', 'Y', 'Y', 'N')",
         true},
        {"rights of an unknown user",
         "INSERT INTO WF_CONSTRAINTS VALUES ('QUOTE', 'OPEN', 'NOBODY', 'Y', 'Y', 'N')", false},
        {"rights in an unknown state",
         "INSERT INTO WF_CONSTRAINTS VALUES ('QUOTE', 'NOPE', 'ADMIN', 'Y', 'Y', 'N')", false},
        {"next state naming an unknown state",
         "INSERT INTO WF_NEXT_STATES VALUES ('QUOTE', 'OPEN', 'NOPE', 1)", true},
        {"next state from an unknown state", "INSERT INTO WF_NEXT_STATES VALUES ('QUOTE', 'NOPE', 'OPEN', 1)",
         false},
        {"next state of an unknown type", "INSERT INTO WF_NEXT_STATES VALUES ('NOPE', 'OPEN', 'OPEN', 1)",
         false},
        {"address type of 30 characters", Catalog("ADDRESS_TYPES", "ADDRESS_TYPE", 30), true},
        {"address type of 31 characters", Catalog("ADDRESS_TYPES", "ADDRESS_TYPE", 31), false},
        {"customer type of 50 characters", Catalog("CUSTOMER_TYPES", "CUSTOMER_TYPE", 50), true},
        {"zone of 51 characters", Catalog("ZONES", "ZONE", 51), false},
        {"category of 100 characters", Catalog("CATEGORIES", "CATEGORY", 100), true},
        {"category without description", "INSERT INTO CATEGORIES (CD_CATEGORY) VALUES ('C')", true},
        {"contract type without description", "INSERT INTO CONTRACT_TYPES (CD_CONTRACT_TYPE) VALUES ('C')",
         true},
        {"route without description", "INSERT INTO ROUTES (CD_ROUTE) VALUES ('R')", false},
        {"report with a version",
         "INSERT INTO REPORTS (CD_REPORTGROUP, CD_REPORT, DS_REPORT, VERSION, ORDER_POSITION) "
         "VALUES ('GROUP', 'R', 'Report', '1.0', 1)",
         true},
        {"report without a version",
         "INSERT INTO REPORTS (CD_REPORTGROUP, CD_REPORT, DS_REPORT, ORDER_POSITION) VALUES ('GROUP', 'R', "
         "'Report', 1)",
         false},
        {"report of an unknown group",
         "INSERT INTO REPORTS (CD_REPORTGROUP, CD_REPORT, DS_REPORT, VERSION, ORDER_POSITION) "
         "VALUES ('NOPE', 'R', 'Report', '1.0', 1)",
         false},
        {"silenced message of an unknown user",
         "INSERT INTO ELUDIBLE_MSGS VALUES ('NOBODY', 'M1', 'Y', NULL)", false},
        {"movement without location, item or prices", Movement(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Accepts(DB(), WorkflowRows + QStringList{c.statement}), c.accepted) << c.what;

    for (const char* required : {"DTT_MOV_REGISTRY", "CD_WAREHOUSE", "CD_MOVEMENT_TYPE", "ID_DOC", "LN_DOC",
                                 "DTE_DOC", "CD_MEASURE_UNIT", "QTY_QUANTITY"})
        EXPECT_FALSE(Accepts(DB(), {Movement(required)})) << "movement without " << required;
}

// The framework steps register no name; ACTIVITIES is the first that does, and a
// column name needs its table's name first.
TEST(EnterpriseTablesSteps, LabelTablesStayEmptyUntilActivities) {
    TestDatabase database;
    TDB_Invoicing_Create builder;
    Prepare(builder, database.DB());
    const auto count = [&](const QString& table) {
        return Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    };
    const QList<TInvoicingStep> steps = StepsA();
    for (qsizetype i = 0; i < 10; ++i)
        builder.CreateTable(steps[i].Routine);
    EXPECT_EQ(UserTableCount(database.DB()), 15);
    EXPECT_EQ(count("INTL_TABLES"), 0);
    EXPECT_EQ(count("INTL_FIELDS"), 0);
    EXPECT_THROW(InsertIntlFieldName(database.DB(), "CONTROL", "CD_CONTROL", "Control", "Control"),
                 Exception);

    builder.CreateTable(QStringLiteral("CreateTable_ACTIVITIES"));
    EXPECT_EQ(count("INTL_TABLES"), 1);
    EXPECT_EQ(
        Column(database.DB(),
               QStringLiteral("SELECT TRIM(FIELD_NAME) || ' | ' || EN_GB || ' | ' || ES_ES FROM INTL_FIELDS "
                              "ORDER BY FIELD_NAME")),
        (QStringList{"CD_ACTIVITY | Code Activity | Código Actividad",
                     "DS_ACTIVITY | Description Activity | Descripción Actividad"}));
}

// A failing second script of a step leaves the first table and registers no name.
TEST(EnterpriseTablesSteps, FailureInsideAStepKeepsTheEarlierTableWithoutNames) {
    TestDatabase database;
    TDB_Invoicing_Create builder;
    Prepare(builder, database.DB());
    builder.CreateTable(QStringLiteral("CreateTable_INTL_TABLES"));
    builder.CreateTable(QStringLiteral("CreateTable_INTL_FIELDS"));
    database.DB().ExecuteDirect(QStringLiteral("CREATE TABLE PRICE_LIST (CD_ITEM VARCHAR(18))"));
    QStringList log;
    builder.FLog = &log;
    try {
        builder.ExecuteStep(TDB_Invoicing_Create::StepOf(QStringLiteral("CreateTable_PRICE_SCHEMA")));
        FAIL() << "PRICE_LIST exists already";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Creating Table PRICE_SCHEMA: "))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("PRICE_LIST"))) << e.what();
    }
    EXPECT_EQ(log, QStringList{"Creating Table PRICE_SCHEMA"});
    EXPECT_EQ(ColumnCountOf(database.DB(), "PRICE_SCHEMA"), 8);
    EXPECT_EQ(Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM INTL_TABLES")), 0);
    EXPECT_THROW(TDB_Invoicing_Create::StepOf(QStringLiteral("CreateTable_NOTHING")), Exception);
}

// Without a dialect no statement runs, so the first name registration fails.
TEST(EnterpriseTablesSteps, UnknownDatabaseTypeIssuesNoStatement) {
    TestDatabase database;
    TDB_Invoicing_Create builder;
    Prepare(builder, database.DB(), TDBType::dbtSQLITE);
    QStringList log;
    builder.FLog = &log;
    try {
        builder.Execute();
        FAIL() << "INTL_TABLES does not exist";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Creating Table ACTIVITIES: "))) << e.what();
    }
    EXPECT_EQ(log.size(), 11);
    EXPECT_EQ(UserTableCount(database.DB()), 0);
}

// The log gets every step's text before its tables, the progress window a maximum of
// 60 and one advance per step; a second run stops at CONTROL and drops nothing.
TEST(EnterpriseTablesSteps, FullRunLogsEveryStepAndASecondRunStopsAtTheFirst) {
    const QStringList texts{
        "Creating Table CONTROL",
        "Creating Table INTL_TABLES",
        "Creating Table INTL_FIELDS",
        "Creating Table USERS",
        "Creating Table ELUDIBLE_MSG",
        "Creating Table REPORT_GROUPS",
        "Creating Table REPORTS",
        "Creating Table REPORTS_USERS",
        "Creating Table LAYOUTS",
        "Creating Table SEARCHS",
        "Creating Table ACTIVITIES",
        "Creating Table CURRENCIES",
        "Creating Table PAYMENT_FORMS",
        "Creating Table WITHHOLDING_TYPES",
        "Creating Table TAXES",
        "Creating Table SCHEDULE_TYPES",
        "Creating Table CUSTOMER_TYPES",
        "Creating Table SUPPLIER_TYPES",
        "Creating Table ADDRESS_TYPES",
        "Creating Table EVENT_TYPES",
        "Creating Table WHAREHOUSES",
        "Creating Table WH LOCATIONS",
        "Creating Table MOVEMENT_TYPES",
        "Creating Table WH_MOVEMENTS",
        "Creating Table ITEM_TYPES",
        "Creating Table DRAWABLE_TYPES",
        "Creating Table SERIES",
        "Creating Table DOC_STATES",
        "Creating Table DOC_TYPES ",
        "Creating Table WORKFLOWS",
        "Creating Table WF_CONSTRAINTS",
        "Creating Table WF_NEXT_STATES",
        "Creating Table PACKAGE_TYPES",
        "Creating Table COLORS",
        "Creating Table PNTN",
        "Creating Table WARNINGS",
        "Creating Table MNF_STATIONS",
        "Creating Table MNF_REPORTS",
        "Creating Table MEASURE_UNITS",
        "Creating Table PROPERTY_TYPES",
        "Creating Table PROPERTY_GROUPS",
        "Creating Table PROPERTIES",
        "Creating Table FAMILIES",
        "Creating Table PRICE_SCHEMA",
        "Creating Table DISCOUNTS",
        "Creating Table ZONES",
        "Creating Table ROUTES",
        "Creating Table TRANSPORTS",
        "Creating Table BANKS_ENTERPRISE",
        "Creating Table AGENTS",
        "Creating Table CATEGORIES",
        "Creating Table CONTRACT_TYPES",
        "Creating Table WORKERS",
        "Creating Table SYNONYMS",
        "Creating Table CATALOGUES",
        "Creating Table ITEMS",
        "Creating Table SERIAL_NUMBERS",
        "Creating Table ITEM_PROPERTIES",
        "Creating Table CONFIGURATION",
        "Creating Table CUSTOMERS",
        "Creating Table CUST_ADDRESSES",
        "Creating Table DISC_DOC_CUSTOMER",
        "Creating Table SUPPLIERS",
        "Creating Table DISC_DOC_SUPPLIER",
        "Creating Table WH_ENTRIES",
        "Creating Table WH_OUTPUTS",
        "Creating Table PARAMETERS",
        "Creating Table FREE_FIELDS",
        "Creating Table CONFIG USER",
        "Creating Table COUNTERS",
        "Creating Table PARAMS_MNF",
        "Creating Table CONNECT_OLD_ACCOUNTING",
    };
    TestDatabase database;
    TRecordingProgress progress;
    QStringList log;
    TDB_Invoicing_Create builder;
    Prepare(builder, database.DB());
    builder.FProgress = &progress;
    builder.FLog = &log;
    builder.Execute();
    EXPECT_EQ(log, texts);
    EXPECT_EQ(progress.Events, QStringList{"max 60"} + texts);
    const int tables = UserTableCount(database.DB());
    EXPECT_EQ(tables, 93);
    const qint64 names = Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM INTL_FIELDS"));

    log.clear();
    TDB_Invoicing_Create second;
    Prepare(second, database.DB());
    second.FLog = &log;
    try {
        second.Execute();
        FAIL() << "CONTROL exists already";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Creating Table CONTROL: "))) << e.what();
    }
    EXPECT_EQ(log, QStringList{"Creating Table CONTROL"});
    EXPECT_EQ(UserTableCount(database.DB()), tables);
    EXPECT_EQ(Scalar(database.DB(), QStringLiteral("SELECT COUNT(*) FROM INTL_FIELDS")), names);
}
