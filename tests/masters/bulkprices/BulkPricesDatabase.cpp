#include "BulkPricesDatabase.h"

#include <algorithm>

namespace {

const QStringList Tables{
    QStringLiteral("CONTROL"),       QStringLiteral("INTL_TABLES"), QStringLiteral("INTL_FIELDS"),
    QStringLiteral("REPORT_GROUPS"), QStringLiteral("REPORTS"),     QStringLiteral("REPORTS_USERS"),
    QStringLiteral("USERS"),         QStringLiteral("LAYOUTS"),     QStringLiteral("PRICE_SCHEMA"),
    QStringLiteral("ITEMS"),         QStringLiteral("ITEM_TYPES"),  QStringLiteral("CONFIGURATIONS"),
    QStringLiteral("TAXES")};

} // namespace

BulkPricesDatabase::BulkPricesDatabase() : EnterpriseTables(Tables) {
    DB().Disconnect();
    WriteAsynchronously(Path());
    DB().OpenConnection();
    if (Count(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PRICE_LIST'")) ==
        0)
        Exec(QStringLiteral(
            "CREATE TABLE PRICE_LIST (CD_SCHEMA VARCHAR(12) NOT NULL, CD_ITEM VARCHAR(18) NOT NULL, "
            "PRICE NUMERIC(15, 7))"));
    Exec(QStringLiteral(
        "ALTER TABLE PRICE_LIST ADD CONSTRAINT PK_PRICE_LIST PRIMARY KEY (CD_SCHEMA, CD_ITEM)"));
}

void BulkPricesDatabase::AddItem(const TItem& AItem) {
    QVariantMap values{{QStringLiteral("CD_ITEM"), AItem.Code},
                       {QStringLiteral("DS_ITEM"), AItem.Description},
                       {QStringLiteral("ACTIVE"), AItem.Active},
                       {QStringLiteral("DIM_X"), AItem.DimX}};
    const std::pair<const char*, QString> texts[] = {
        {"CD_COLOR", AItem.Color}, {"CD_FAMILY", AItem.Family}, {"CD_ITEM_TYPE", AItem.ItemType}};
    for (const auto& [name, value] : texts)
        if (!value.isEmpty()) values.insert(QString::fromLatin1(name), value);
    Insert(QStringLiteral("ITEMS"), values);
}

void BulkPricesDatabase::AddItems(int ACount) {
    DB().ExecuteDirect(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                       "WHILE (I <= %1) DO BEGIN "
                       "INSERT INTO ITEMS (CD_ITEM, ACTIVE, DS_ITEM, CD_TAX) "
                       "VALUES ('I' || LPAD(:I, %2, '0'), 'Y', 'Item ' || :I, '1'); I = I + 1; END END")
            .arg(ACount)
            .arg(std::max(4, int(QString::number(ACount).size()))));
}

void BulkPricesDatabase::AddItemType(const QString& ACode, const QString& AWarning) {
    Insert(QStringLiteral("ITEM_TYPES"),
           {{QStringLiteral("CD_ITEM_TYPE"), ACode}, {QStringLiteral("CD_WARNING"), AWarning}});
}

void BulkPricesDatabase::AddConfiguration(const QString& AParent) {
    Insert(QStringLiteral("CONFIGURATIONS"),
           {{QStringLiteral("CD_PARENT"), AParent}, {QStringLiteral("NM_COMPONENT"), 1}});
}

void BulkPricesDatabase::AddSchema(const QString& ACode) {
    Insert(QStringLiteral("PRICE_SCHEMA"), {{QStringLiteral("CD_SCHEMA"), ACode},
                                            {QStringLiteral("DS_SCHEMA"), QStringLiteral("Schema ") + ACode},
                                            {QStringLiteral("ACTIVE"), QStringLiteral("Y")},
                                            {QStringLiteral("PRICE_TYPE"), QStringLiteral("N")}});
}

void BulkPricesDatabase::AddPrice(const QString& ASchema, const QString& AItem, const QString& APrice) {
    Exec(QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE) VALUES (:s, :i, :p)"),
         {{QStringLiteral("s"), ASchema}, {QStringLiteral("i"), AItem}, {QStringLiteral("p"), APrice}});
}

QString BulkPricesDatabase::StoredPrice(const QString& ASchema, const QString& AItem) {
    const QStringList prices =
        Column(QStringLiteral(
                   "SELECT CAST(PRICE AS VARCHAR(30)) FROM PRICE_LIST WHERE CD_SCHEMA = :s AND CD_ITEM = :i"),
               {{QStringLiteral("s"), ASchema}, {QStringLiteral("i"), AItem}});
    return prices.isEmpty() ? QString() : prices.first();
}

qint64 BulkPricesDatabase::PriceRows(const QString& ASchema) {
    return Count(QStringLiteral("SELECT COUNT(*) FROM PRICE_LIST WHERE CD_SCHEMA = :s"),
                 {{QStringLiteral("s"), ASchema}});
}

void BulkPricesDatabase::RefusePricesOf(const QString& AItem) {
    Exec(QStringLiteral("CREATE EXCEPTION E_PRICE_REFUSED 'price refused'"));
    DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER T_REFUSE_PRICE FOR PRICE_LIST BEFORE INSERT OR UPDATE AS "
                       "BEGIN IF (NEW.CD_ITEM = '%1') THEN EXCEPTION E_PRICE_REFUSED; END")
            .arg(AItem));
}
