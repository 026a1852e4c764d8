#include "BulkComponentsDatabase.h"

BulkComponentsDatabase::BulkComponentsDatabase() {
    // Rows of a parent that left ITEMS stay in older databases.
    Exec(QStringLiteral("ALTER TABLE CONFIGURATIONS DROP CONSTRAINT FK_PRD_CONFIG_PARENT"));
    Add(QStringLiteral("PACKAGE_TYPES"), {{QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("BOX")},
                                          {QStringLiteral("DS_PACKAGE_TYPE"), QStringLiteral("Box")}});
    Add(QStringLiteral("PACKAGE_TYPES"), {{QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("BAG")},
                                          {QStringLiteral("DS_PACKAGE_TYPE"), QStringLiteral("Bag")}});
    Add(QStringLiteral("WARNINGS"), {{QStringLiteral("CD_WARNING"), QStringLiteral("W1")},
                                     {QStringLiteral("DS_WARNING"), QStringLiteral("Fragile")}});
    Add(QStringLiteral("MNF_STATIONS"), {{QStringLiteral("CD_MNF_STATION"), QStringLiteral("ST1")}});
    Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("PKT")},
                                       {QStringLiteral("DS_ITEM_TYPE"), QStringLiteral("Packed")},
                                       {QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("BOX")},
                                       {QStringLiteral("CD_WARNING"), QStringLiteral("W1")},
                                       {QStringLiteral("CD_MNF_STATION"), QStringLiteral("ST1")},
                                       {QStringLiteral("CSG_OBJECT"), QStringLiteral("00")}});
    AddItem(QStringLiteral("P1"), {{QStringLiteral("DS_ITEM"), QStringLiteral("Table")},
                                   {QStringLiteral("CD_FAMILY"), QStringLiteral("F01")},
                                   {QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("PKT")},
                                   {QStringLiteral("DIM_X"), 120}});
    AddItem(QStringLiteral("P2"), {{QStringLiteral("DS_ITEM"), QStringLiteral("Chair")},
                                   {QStringLiteral("CD_FAMILY"), QStringLiteral("F02")},
                                   {QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("STD")},
                                   {QStringLiteral("DIM_X"), 80}});
    AddRow(QStringLiteral("P1"), 1,
           {{QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("\"A\"")},
            {QStringLiteral("FORMULA_QTY_QUANTITY"), QStringLiteral("QTY_QUANTITY * 2")},
            {QStringLiteral("FORMULA_POS_X_2"), QStringLiteral("L/2+10")},
            {QStringLiteral("PACKAGE"), 2},
            {QStringLiteral("MNF_PATH"), QStringLiteral("ST1-A")},
            {QStringLiteral("SCRIPT_INITIAL"), QStringLiteral("X := 1;")}});
    AddRow(QStringLiteral("P1"), 2,
           {{QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("\"B\"")},
            {QStringLiteral("FORMULA_COST"), QStringLiteral("PRICE*0.5")},
            {QStringLiteral("PACKAGE"), 3},
            {QStringLiteral("MNF_PATH"), QStringLiteral("ZZ")}});
    AddRow(QStringLiteral("P2"), 1,
           {{QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("\"A\"")},
            {QStringLiteral("FORMULA_POS_X_2"), QStringLiteral("L/3")},
            {QStringLiteral("FORMULA_COST"), QStringLiteral("10")},
            {QStringLiteral("MNF_PATH"), QStringLiteral("ST1-B")}});
    AddRow(QStringLiteral("GONE"), 1,
           {{QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("\"C\"")},
            {QStringLiteral("FORMULA_POS_X_2"), QStringLiteral("L/2")}});
}

void BulkComponentsDatabase::AddRow(const QString& AParent, int ANumber, const QVariantMap& AValues) {
    QVariantMap row{{QStringLiteral("CD_PARENT"), AParent},
                    {QStringLiteral("NM_COMPONENT"), ANumber},
                    {QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("\"PART\"")},
                    {QStringLiteral("DS_PIECE"), QStringLiteral("Piece %1").arg(ANumber)}};
    row.insert(AValues);
    Add(QStringLiteral("CONFIGURATIONS"), row);
}

QString BulkComponentsDatabase::Stored(const QString& AParent, int ANumber, const QString& AColumn) {
    return Value(QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(200)), '<null>') FROM CONFIGURATIONS "
                                "WHERE CD_PARENT = :p AND NM_COMPONENT = :n")
                     .arg(AColumn),
                 {{QStringLiteral("p"), AParent}, {QStringLiteral("n"), ANumber}});
}

void BulkComponentsDatabase::RefuseUpdatesOf(const QString& AParent) {
    Exec(QStringLiteral("CREATE EXCEPTION E_ROW_REFUSED 'row refused'"));
    DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER T_REFUSE_ROW FOR CONFIGURATIONS BEFORE UPDATE AS "
                                      "BEGIN IF (NEW.CD_PARENT = '%1') THEN EXCEPTION E_ROW_REFUSED; END")
                           .arg(AParent));
}

QString RowKey(const QString& AParent, qint64 ANumber) {
    return QStringLiteral("%1/%2").arg(AParent).arg(ANumber);
}
