#include "MastersDatabase.h"

namespace {

const QStringList Tables{
    QStringLiteral("CONTROL"),       QStringLiteral("INTL_TABLES"), QStringLiteral("INTL_FIELDS"),
    QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"),     QStringLiteral("REPORTS_USERS"),
    QStringLiteral("USERS"),         QStringLiteral("LAYOUTS"),     QStringLiteral("TAXES"),
    QStringLiteral("PRICE_SCHEMA"),  QStringLiteral("CUSTOMERS"),   QStringLiteral("SUPPLIERS")};

// The tables that only refer to a tax or a schema here: one column is enough.
const QStringList TaxReferrers{QStringLiteral("ITEMS"),       QStringLiteral("LIN_DLN_SLS"),
                               QStringLiteral("LIN_DLN_PRS"), QStringLiteral("LIN_INV_SLS"),
                               QStringLiteral("LIN_INV_PRS"), QStringLiteral("LIN_ORD_SLS"),
                               QStringLiteral("LIN_ORD_MNF"), QStringLiteral("LIN_ORD_PRS"),
                               QStringLiteral("LIN_BDG_SLS"), QStringLiteral("LIN_BDG_PRS")};
const QStringList SchemaReferrers{
    QStringLiteral("BUDGETS_SLS"),   QStringLiteral("BUDGETS_PRS"),  QStringLiteral("ORDERS_SLS"),
    QStringLiteral("ORDERS_MNF"),    QStringLiteral("ORDERS_PRS"),   QStringLiteral("DELIVERYN_SLS"),
    QStringLiteral("DELIVERYN_PRS"), QStringLiteral("INVOICES_SLS"), QStringLiteral("INVOICES_PRS")};

} // namespace

MastersDatabase::MastersDatabase() : EnterpriseTables(Tables) {
    DB().Disconnect();
    WriteAsynchronously(Path());
    DB().OpenConnection();
    for (const QString& table : TaxReferrers)
        Exec(QStringLiteral("CREATE TABLE %1 (CD_ITEM VARCHAR(18), CD_TAX VARCHAR(1))").arg(table));
    for (const QString& table : SchemaReferrers)
        Exec(QStringLiteral("CREATE TABLE %1 (CD_SCHEMA VARCHAR(12))").arg(table));
}

void MastersDatabase::AddKeys() {
    Exec(QStringLiteral("ALTER TABLE TAXES ADD CONSTRAINT PK_TAXES PRIMARY KEY (CD_TAX)"));
    Exec(QStringLiteral("ALTER TABLE PRICE_SCHEMA ADD CONSTRAINT PK_PRICE_SCHEMA PRIMARY KEY (CD_SCHEMA)"));
    Exec(QStringLiteral(
        "ALTER TABLE PRICE_LIST ADD CONSTRAINT PK_PRICE_LIST PRIMARY KEY (CD_SCHEMA, CD_ITEM)"));
}

void MastersDatabase::AddTax(const QString& code, const QString& description, const QString& percentage,
                             const QString& surcharge) {
    Exec(QStringLiteral("INSERT INTO TAXES (CD_TAX, DS_TAX, PRC_TAX, PRC_SURCHARGE, DTE_INI_EFFECT, SPECIAL) "
                        "VALUES (:c, :d, :p, :s, '2024-01-01', 'N')"),
         {{QStringLiteral("c"), code},
          {QStringLiteral("d"), description},
          {QStringLiteral("p"), percentage},
          {QStringLiteral("s"), surcharge}});
}

void MastersDatabase::AddSchema(const QString& code, const QString& priceType, const QVariant& pointValue,
                                const QVariant& tax, const QString& applyTo, const QString& isDefault) {
    Exec(QStringLiteral(
             "INSERT INTO PRICE_SCHEMA (CD_SCHEMA, DS_SCHEMA, ACTIVE, IS_DEFAULT, APPLY_TO, PRICE_TYPE, "
             "PRI_POINT_VALUE, CD_TAX) VALUES (:c, :d, 'Y', :def, :a, :t, :v, :x)"),
         {{QStringLiteral("c"), code},
          {QStringLiteral("d"), QStringLiteral("Schema ") + code},
          {QStringLiteral("def"), isDefault},
          {QStringLiteral("a"), applyTo},
          {QStringLiteral("t"), priceType},
          {QStringLiteral("v"), pointValue},
          {QStringLiteral("x"), tax}});
}

void MastersDatabase::AddPrice(const QString& schema, const QString& item, const QString& price) {
    Exec(QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) VALUES (:s, :i, :p)"),
         {{QStringLiteral("s"), schema}, {QStringLiteral("i"), item}, {QStringLiteral("p"), price}});
}

void MastersDatabase::AddPrices(const QString& schema, int count) {
    DB().ExecuteDirect(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                                      "WHILE (I <= %1) DO BEGIN "
                                      "INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) "
                                      "VALUES ('%2', 'I' || LPAD(:I, 5, '0'), :I); I = I + 1; END END")
                           .arg(count)
                           .arg(schema));
}

qint64 MastersDatabase::PriceCount(const QString& schema) {
    return Count(QStringLiteral("SELECT COUNT(1) FROM PRICE_LIST WHERE CD_SCHEMA = :s"),
                 {{QStringLiteral("s"), schema}});
}
