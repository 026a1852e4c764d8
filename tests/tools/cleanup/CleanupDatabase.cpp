#include "CleanupDatabase.h"

#include "CleanupTables.h"
#include "DMCleanupData.h"

#include <QDateTime>

namespace CleanupDatabase {

namespace {

QString KeyOrder(const QString& ATable) {
    for (const TCleanupTable& table : CleanupTables::All())
        if (table.Name == ATable)
            return table.Columns[0].Name + QStringLiteral(", ") + table.Columns[1].Name +
                   QStringLiteral(", ") + table.Columns[2].Name;
    return QStringLiteral("1");
}

QByteArray Bytes(int ASize, char ASeed) {
    QByteArray bytes(ASize, Qt::Uninitialized);
    for (int i = 0; i < ASize; ++i)
        bytes[i] = static_cast<char>((i * 31 + ASeed) & 0xFF);
    return bytes;
}

const QDateTime Day(QDate(2025, 3, 14), QTime(10, 30, 15, 250));

} // namespace

void AddCustomer(TestDatabase& ADB, const QString& ACode, const QString& AName) {
    ADB.Exec(TDataModuleCleanupData::InsertPlaceholderCustomer(),
             {{QStringLiteral("prmCD_CUSTOMER"), ACode}, {QStringLiteral("prmDS_CUSTOMER"), AName}});
}

void AddPaymentForm(TestDatabase& ADB, const QString& ACode, const QString& AName) {
    ADB.Exec(TDataModuleCleanupData::InsertPlaceholderPaymentForm(),
             {{QStringLiteral("prmCD_PAYMENT_FORM"), ACode}, {QStringLiteral("prmDS_PAYMENT_FORM"), AName}});
}

QString AddDeliveryNote(TestDatabase& ADB, const QString& ASeries, int ANumber, int ALines, int AFileBytes) {
    const QString id = QStringLiteral("DLN-%1-%2").arg(ASeries).arg(ANumber);
    ADB.Exec(
        QStringLiteral(
            "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, CD_DOC_STATE, "
            "CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
            "WITHHOLDING_PAYED, CD_PAYMENT_FORM, IMP_TOTAL, PRI_POINT_VALUE, NOTES, FREE_FIELD_03) "
            "VALUES (:prmID, :prmS, :prmN, :prmD, 'IN_COURSE', 'C1', 'Muebles Ñandú', 'N', 'N', "
            "'N', 'S', 'N', 'P1', 1234.567, 1.2345678, :prmNOTES, NULL)"),
        {{QStringLiteral("prmID"), id},
         {QStringLiteral("prmS"), ASeries},
         {QStringLiteral("prmN"), ANumber},
         {QStringLiteral("prmD"), Day.addDays(ANumber)},
         {QStringLiteral("prmNOTES"), QStringLiteral("Entregar por la tarde — %1").arg(ANumber).toUtf8()}});
    for (const char* state : {"IN_COURSE", "READY"})
        ADB.Exec(QStringLiteral("INSERT INTO DLN_SLS_STATES (ID_DLN_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
                                "VALUES (:prmID, :prmD, :prmS, 'DEFAULT')"),
                 {{QStringLiteral("prmID"), id},
                  {QStringLiteral("prmD"), Day.addSecs(qstrcmp(state, "READY") == 0 ? 60 : 0)},
                  {QStringLiteral("prmS"), QLatin1String(state)}});
    for (int line = 1; line <= ALines; ++line)
        ADB.Exec(QStringLiteral(
                     "INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, DESCRIPTION, DIM_X, DIM_Y, DIM_Z, "
                     "QTY_QUANTITY, PRI_UNIT, CD_TAX, APPLY_SURCHARGE, IMP_TOTAL, DS_EXPANDED, "
                     "DS_TECHNICAL, SERIAL_NUMBER, LAYOUT) VALUES (:prmID, :prmL, :prmDS, 600, 450.5, "
                     "18, 2, 99.1234567, '1', 'N', 198.25, :prmEXP, :prmTEC, :prmSN, 'L')"),
                 {{QStringLiteral("prmID"), id},
                  {QStringLiteral("prmL"), line},
                  {QStringLiteral("prmDS"), QStringLiteral("Armario lacado %1").arg(line)},
                  {QStringLiteral("prmEXP"), QByteArray("Puerta corredera")},
                  {QStringLiteral("prmTEC"), QByteArray("Tablero 19 mm")},
                  {QStringLiteral("prmSN"), QStringLiteral("SN-%1").arg(line)}});
    if (AFileBytes > 0)
        ADB.Exec(QStringLiteral(
                     "INSERT INTO FILES_DLN_SLS (ID_FILE_DLN_SLS, ID_DLN_SLS, DS_FILE_DLN_SLS, DTE_INSERT, "
                     "BLOB_FILE) VALUES (:prmF, :prmID, 'plano.pdf', :prmD, :prmB)"),
                 {{QStringLiteral("prmF"), ANumber},
                  {QStringLiteral("prmID"), id},
                  {QStringLiteral("prmD"), Day},
                  {QStringLiteral("prmB"), Bytes(AFileBytes, static_cast<char>(ANumber))}});
    return id;
}

QString AddInvoice(TestDatabase& ADB, const QString& ASeries, int ANumber, const QString& ADeliveryNote,
                   int ALines) {
    const QString id = QStringLiteral("INV-%1-%2").arg(ASeries).arg(ANumber);
    ADB.Exec(QStringLiteral(
                 "INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, CD_DOC_STATE, "
                 "ID_DLN_SLS, CD_CUSTOMER, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
                 "WITHHOLDING_PAYED, CD_PAYMENT_FORM, DS_DUE_DATES, IMP_TOTAL) VALUES (:prmID, :prmS, "
                 ":prmN, :prmD, 'IN_COURSE', :prmDLN, 'C1', 'N', 'N', 'N', 'S', 'N', 'P1', '30/60', 99.5)"),
             {{QStringLiteral("prmID"), id},
              {QStringLiteral("prmS"), ASeries},
              {QStringLiteral("prmN"), ANumber},
              {QStringLiteral("prmD"), Day.addDays(40 + ANumber)},
              {QStringLiteral("prmDLN"), ADeliveryNote}});
    ADB.Exec(QStringLiteral("INSERT INTO INV_SLS_STATES (ID_INV_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
                            "VALUES (:prmID, :prmD, 'IN_COURSE', 'DEFAULT')"),
             {{QStringLiteral("prmID"), id}, {QStringLiteral("prmD"), Day}});
    for (int line = 1; line <= ALines; ++line)
        ADB.Exec(QStringLiteral(
                     "INSERT INTO LIN_INV_SLS (ID_INV_SLS, LN_INV_SLS, ID_DLN_SLS, LN_DLN_SLS, DESCRIPTION, "
                     "DIM_X, QTY_QUANTITY, CD_TAX, APPLY_SURCHARGE, DS_TECHNICAL) VALUES (:prmID, :prmL, "
                     ":prmDLN, :prmL, :prmDS, 720, 1, '1', 'N', :prmTEC)"),
                 {{QStringLiteral("prmID"), id},
                  {QStringLiteral("prmL"), line},
                  {QStringLiteral("prmDLN"), ADeliveryNote},
                  {QStringLiteral("prmDS"), QStringLiteral("Línea facturada %1 ").repeated(20).arg(line)},
                  {QStringLiteral("prmTEC"), QByteArray("Canto 2 mm")}});
    ADB.Exec(
        QStringLiteral("INSERT INTO FILES_INV_SLS (ID_FILE_INV_SLS, ID_INV_SLS, DS_FILE_INV_SLS, DTE_INSERT, "
                       "BLOB_FILE) VALUES (:prmF, :prmID, 'factura.txt', :prmD, :prmB)"),
        {{QStringLiteral("prmF"), 100 * (ASeries == QLatin1String("IS1") ? 1 : 2) + ANumber},
         {QStringLiteral("prmID"), id},
         {QStringLiteral("prmD"), Day},
         {QStringLiteral("prmB"), Bytes(1000, 'i')}});
    return id;
}

void AddStandardDocuments(TestDatabase& ADB) {
    AddCustomer(ADB, QStringLiteral("C1"), QStringLiteral("Muebles Ñandú"));
    AddPaymentForm(ADB, QStringLiteral("P1"), QStringLiteral("Contado"));
    const QString first = AddDeliveryNote(ADB, QStringLiteral("WS1"), 1, 2, 2 * 1024 * 1024);
    const QString second = AddDeliveryNote(ADB, QStringLiteral("WS1"), 2, 3);
    AddDeliveryNote(ADB, QStringLiteral("WS1"), 3, 0);
    AddInvoice(ADB, QStringLiteral("IS1"), 1, first);
    AddInvoice(ADB, QStringLiteral("IS1"), 2, second, 3);
}

QList<QVariantList> Rows(TDBController& ADB, const QString& ATable) {
    QList<QVariantList> rows;
    auto query = ADB.GetQuery(
        {QStringLiteral("SELECT * FROM ") + ATable, QStringLiteral("ORDER BY ") + KeyOrder(ATable)});
    for (query->Open(); !query->Eof(); query->Next()) {
        QVariantList row;
        for (int i = 0; i < query->FieldCount(); ++i)
            row << query->Value(i);
        rows << row;
    }
    return rows;
}

qint64 Count(TDBController& ADB, const QString& ATable) {
    auto query = ADB.GetQuery({QStringLiteral("SELECT COUNT(*) FROM ") + ATable});
    query->Open();
    return query->Value(0).toLongLong();
}

TCleanupSettings SettingsIn(const QTemporaryDir& AFolder) {
    TCleanupSettings settings;
    settings.ExternalDBFolder = AFolder.filePath(QStringLiteral("cleanup"));
    return settings;
}

} // namespace CleanupDatabase
