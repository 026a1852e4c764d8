#include "BasicDataProbes.h"

#include "Corvelan.LanguageLocation.h"
#include "ModelSeries.h"
#include "QtPrinters.h"
#include "SchemaQueries.h"

#include <gtest/gtest.h>

namespace {

const QList<QPair<QString, qint64>> RowCounts{
    {"CONTROL", 1},
    {"USERS", 1},
    {"REPORT_GROUPS", 73},
    {"REPORTS", 32}, // the sixteen shipped layouts in both languages, whatever the enterprise's
    {"REPORTS_USERS", 32},
    {"FORMS_APPLICATION", 32},
    {"TAXES", 4},
    {"DOC_STATES", 20},
    {"DOC_TYPES", 15},
    {"WORKFLOWS", 106},
    {"WF_NEXT_STATES", 165},
    {"WF_CONSTRAINTS", 285},
    {"PARAMETERS", 1},
    {"FREE_FIELDS", 1},
    {"CONFIG_USER", 1},
    {"PARAMS_MNF", 1},
    {"CONNECT_OLD_ACCOUNTING", 1},
    {"MOVEMENT_TYPES", 10},
    {"COUNTERS", 1},
    {"PNTN", 937},
    {"SERIES", 22},
};

// A query and what it answers after a Spanish run and after an English run.
struct TProbe {
    QString SQL;
    QString Spanish;
    QString English;
};

const QList<TProbe> LanguageProbes{
    {"SELECT DS_ENTERPRISE FROM PARAMETERS", "Empresa para pruebas", "Test Data Enterprise"},
    {"SELECT COUNTRY FROM PARAMETERS", "COMPUTACIÓN", "COMPUTER"},
    {"SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = 'IN_COURSE'", "EN CURSO", "IN COURSE"},
    {"SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = 'COMMITTED'", "ENTREGADO", "COMMITED"},
    {"SELECT DS_DOC_TYPE FROM DOC_TYPES WHERE CD_DOC_TYPE = 'ORD_MNF'", "Pedido de Manufacturing",
     "Order Manufacturing"},
    {"SELECT DS_SERIES FROM SERIES WHERE CD_SERIES = 'IS1'", "Facturas Venta 01", "Invoices Sales 01"},
    {"SELECT DS_SERIES FROM SERIES WHERE CD_SERIES = 'OS1'", "Pedidos de Venta 01", "Orders Purchases 01"},
    {"SELECT CD_FORM FROM FORMS_APPLICATION WHERE DS_FORM IN ('Formas de Pago', 'Payment Forms')",
     "FORMASPAGO", "PÀYMENTFORMS"},
    {"SELECT DS_REPORTGROUP FROM REPORT_GROUPS WHERE CD_REPORTGROUP = 'INV_SLS_REPORTS'",
     "Facturas Venta (Informes)", "Invoices Sale (Reports)"},
    // The quote's templates of both languages, for DEFAULT.
    {"SELECT LIST(CD_REPORT, ' ') FROM (SELECT R.CD_REPORT FROM REPORTS R JOIN REPORTS_USERS U ON "
     "U.CD_REPORTGROUP = R.CD_REPORTGROUP AND U.CD_REPORT = R.CD_REPORT WHERE R.CD_REPORTGROUP = "
     "'BDG_SLS_DOCUMS' AND U.CD_USER = 'DEFAULT' AND R.REPORT IS NOT NULL ORDER BY R.CD_REPORT)",
     "Presupuesto.fr3 Quote.fr3", "Presupuesto.fr3 Quote.fr3"},
    {"SELECT DS_REPORTGROUP FROM REPORT_GROUPS WHERE CD_REPORTGROUP = 'EVT_COL_REPORTS'",
     "Eventos_Cobro (Informes)", "Events Collection (Reports)"},
    {"SELECT DS_TAX FROM TAXES WHERE CD_TAX = '4'", "Exento", "Exent"},
    {"SELECT DS_MOVEMENT_TYPE FROM MOVEMENT_TYPES WHERE CD_MOVEMENT_TYPE = 'OUMNF'", "Salida a Fabricación",
     "Output by Manufacturing"},
};

// Answers that do not depend on the language.
const QList<QPair<QString, QString>> SharedProbes{
    // The accounting link's settings row, with no value but its time.
    {"SELECT COUNT(*) FROM CONNECT_OLD_ACCOUNTING WHERE CD_CONTROL = 1 AND DTT_UPDATE IS NOT NULL "
     "AND COALESCE(INI_ADDRESS, SERVERNAME, DATA_FOLDER, ACCT_DB_0_NAME, CD_SERIES_DB_0, ACCT_DB_1_NAME, "
     "CD_SERIES_DB_1, ACCT_DB_2_NAME, CD_SERIES_DB_2) IS NULL",
     "1"},
    {"SELECT APP_NAME || ' ' || VERSION_DB FROM CONTROL", "INVOCICING 1.00"},
    {"SELECT CD_USER FROM USERS", "DEFAULT"},
    {"SELECT COUNT(*) FROM TAXES WHERE CD_TAX = '1' AND PRC_TAX = 21 AND PRC_SURCHARGE = 5.2 "
     "AND DTE_INI_EFFECT = '2012-09-01' AND SPECIAL = 'N'",
     "1"},
    {"SELECT HEX_CODE FROM PNTN WHERE CODE = '100'", "#FFF4ED7C"},
    {"SELECT COUNT(*) FROM PNTN WHERE CODE = '306 2X'", "1"},
    {"SELECT COUNT(*) FROM PNTN WHERE CODE LIKE '% 2X'", "29"},
    {"SELECT EVT_PAY_CD_REPORTGROUP || ' ' || STT_CMM_CD_REPORTGROUP FROM PARAMETERS",
     "EVT_PAY_DOCUMS STT_CMM_DOCUMS"},
    {"SELECT COUNT(*) FROM REPORT_GROUPS WHERE CD_REPORTGROUP = 'EVT_PAY_DOCUMS'", "0"},
    {"SELECT FORMAT_ROTATIONS || ' ' || FORMAT_DATE_TIME || ' ' || NCOPIES_DEFAULT FROM PARAMETERS",
     "#,##0.0º;-#,##0.0º; dd/mm/yyyy hh:mm 2"},
    {"SELECT FILTER_DOCUMENTS FROM PARAMETERS", "Word|*.doc|PDF|*.pdf|Excel|*.xls|Texto|*.txt"},
    {"SELECT CD_USER || ' ' || INV_SLS_NM_COPIES || ' ' || STT_CMM_SHOW_REPORTS || ' ' || SMTP_CHECKED "
     "FROM CONFIG_USER",
     "DEFAULT 1 Y N"},
    {"SELECT CFG_DET_OPACITY || CMP_ORD_RESET_VIEW || CFG_DET_SHOW_MEASUREMENTS || MESASURES_UNIT_LENGTH "
     "FROM PARAMS_MNF",
     "50NYmm"},
    {"SELECT DIGITS_CUSTOMERS || ',' || DIGITS_SUPPLIERS || ',' || DIGITS_SHIPMENTS || ',' || DIGITS_BATCHES "
     "|| ',' "
     "|| DIGITS_LOAD_SHEETS || ',' || DIGITS_STT_COMMISSIONS || ',' || DIGITS_WH_ENTRIES || ',' || "
     "DIGITS_WH_OUTPUTS FROM COUNTERS",
     "8,6,6,6,6,6,10,10"},
    {"SELECT COUNTER_CUSTOMERS + COUNTER_SUPPLIERS + COUNTER_SHIPMENTS + COUNTER_BATCHES + "
     "COUNTER_LOAD_SHEETS "
     "+ COUNTER_STT_COMMISSIONS + COUNTER_WH_ENTRIES + COUNTER_WH_OUTPUTS FROM COUNTERS",
     "0"},
    {"SELECT COUNT(*) FROM MOVEMENT_TYPES WHERE DIRECTION = 'I' AND CD_MOVEMENT_TYPE LIKE 'IN%'", "5"},
    // Conversion targets: series 2 into series 2, except the purchase order OP2.
    {"SELECT CD_SERIES_ORDERS || CD_SERIES_DELIVERYN || CD_SERIES_INVOICES FROM SERIES WHERE CD_SERIES = "
     "'BS2'",
     "OS2WS2IS2"},
    {"SELECT COALESCE(CD_SERIES_ORDERS, '-') || CD_SERIES_DELIVERYN || CD_SERIES_INVOICES FROM SERIES "
     "WHERE CD_SERIES = 'OP2'",
     "-WP1IP1"},
    {"SELECT CD_SERIES_EVENTS FROM SERIES WHERE CD_SERIES = 'IS1'", "ES1"},
    {"SELECT COUNT(*) FROM SERIES WHERE COUNTER IS NULL AND IS_MANUAL = 'N' AND VAT_REGIME = 'N' AND ACTIVE "
     "= 'Y' "
     "AND NCOPIES IS NULL AND CD_REPORTGROUP IS NULL",
     "22"},
    {"SELECT LIST(CD_SERIES || PRIORITY, ' ') FROM (SELECT CD_SERIES, PRIORITY FROM SERIES "
     "WHERE DOCUMENT = 'STT_CMM' ORDER BY PRIORITY)",
     "L011 L022"},
};

} // namespace

const QList<QPair<QString, qint64>>& BasicRowCounts() {
    return RowCounts;
}

void ExpectBasicRows(TDBController& db, const QString& language) {
    const bool spanish =
        IsSpanishLanguage(LanguageLocationFromText(language).value_or(TLanguageLocation::en_GB));
    for (const auto& [table, rows] : RowCounts)
        EXPECT_EQ(Scalar(db, "SELECT COUNT(*) FROM " + table), rows) << table.toStdString();
    EXPECT_EQ(Column(db, "SELECT DB_LANGUAGE FROM CONTROL"), QStringList{language});
    for (const TProbe& probe : LanguageProbes)
        EXPECT_EQ(Column(db, probe.SQL).value(0), spanish ? probe.Spanish : probe.English)
            << probe.SQL.toStdString();
    for (const auto& [sql, expected] : SharedProbes)
        EXPECT_EQ(Column(db, sql).value(0), expected) << sql.toStdString();
    // The series service numbers the first document of every new series 1, and lists a
    // kind's series by priority.
    TSeriesModel series(db, TDisplayFormats(QStringLiteral("default")), true);
    for (const QString& code : Column(db, "SELECT CD_SERIES FROM SERIES"))
        EXPECT_EQ(series.GetNextNumber(code), 1) << code.toStdString();
    TSeriesList quotes;
    series.LoadSeriesForBdgSls(quotes);
    ASSERT_EQ(quotes.size(), 2u);
    EXPECT_EQ(quotes[0].Code + quotes[1].Code, "BS1BS2");
}
