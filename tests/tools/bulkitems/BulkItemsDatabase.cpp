#include "BulkItemsDatabase.h"

BulkItemsDatabase::BulkItemsDatabase() {
    Add(QStringLiteral("WARNINGS"), {{QStringLiteral("CD_WARNING"), QStringLiteral("FRAGILE")}});
    Add(QStringLiteral("MNF_STATIONS"), {{QStringLiteral("CD_MNF_STATION"), QStringLiteral("SAW")}});
    Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("FRG")},
                                       {QStringLiteral("CD_WARNING"), QStringLiteral("FRAGILE")},
                                       {QStringLiteral("CD_MNF_STATION"), QStringLiteral("SAW")}});
    for (int n = 1; n <= 40; ++n) {
        QVariantMap values{{QStringLiteral("DIM_X"), QString::number(n * 2.5, 'f', 1)},
                           {QStringLiteral("CD_FAMILY"), QStringLiteral("F01")}};
        if (n % 2 == 1) values.insert(QStringLiteral("CD_COLOR"), QStringLiteral("WHT"));
        if (n <= 5) values.insert(QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("FRG"));
        AddItem(QStringLiteral("I%1").arg(n, 2, 10, QLatin1Char('0')), values);
    }
    for (const char* code : {"TA01", "TB02", "TBX2"})
        AddItem(QString::fromLatin1(code), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F02")}});
    for (const char* code : {"TA01", "TB02"})
        for (int number = 0; number < 3; ++number)
            AddConfigurationRow(QString::fromLatin1(code), number);
}

void BulkItemsDatabase::RefuseWritesOf(const QString& AItem) {
    Exec(QStringLiteral("CREATE EXCEPTION E_ITEM_REFUSED 'item refused'"));
    DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER T_REFUSE_ITEM FOR ITEMS BEFORE UPDATE OR DELETE AS "
                                      "BEGIN IF (OLD.CD_ITEM = '%1') THEN EXCEPTION E_ITEM_REFUSED; END")
                           .arg(AItem));
}

QStringList BulkItemsDatabase::ComponentNumbers(const QString& AParent) {
    return Column(
        QStringLiteral("SELECT NM_COMPONENT FROM CONFIGURATIONS WHERE CD_PARENT = :p ORDER BY NM_COMPONENT"),
        {{QStringLiteral("p"), AParent}});
}
