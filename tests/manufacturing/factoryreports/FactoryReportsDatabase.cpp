#include "FactoryReportsDatabase.h"

#include "ModelBatches.h"
#include "ORMHeader.h"

namespace FactoryReportsDatabase {

void AddCustomer(TestDatabase& ADB) {
    ADB.Exec(QStringLiteral(
        "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, ACTIVE, "
        "VERIFIED_DATA, NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, "
        "GROUPING_RULE, BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, "
        "NCOPIES_BDG_SLS, NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, "
        "NCOPIES_REC_SLS, SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED, PWD_VERIFIED) "
        "VALUES ('C1', 'Cliente', 'N', 'Y', 'Y', 'N', 'N', 'N', 'E', 'M', 'A', 'N', 'N', 'N', "
        "'A', 2, 2, 2, 2, 2, 2, 'Y', 'Y', 'Y', 'N')"));
}

void AddStation(TestDatabase& ADB, const QString& ACode, const QString& AName, const char* AActive,
                const QByteArray& APhoto) {
    ADB.Exec(QStringLiteral("INSERT INTO MNF_STATIONS (CD_MNF_STATION, DS_MNF_STATION, ACTIVE, IMG_PHOTO) "
                            "VALUES (:prmC, :prmN, :prmA, :prmP)"),
             {{QStringLiteral("prmC"), ACode},
              {QStringLiteral("prmN"), AName},
              {QStringLiteral("prmA"), QLatin1String(AActive)},
              {QStringLiteral("prmP"), APhoto.isEmpty() ? QVariant() : QVariant(APhoto)}});
}

void AddOrderHeader(TestDatabase& ADB, const QString& AId, int ANumber) {
    ADB.Exec(
        QStringLiteral("INSERT INTO ORDERS_MNF (ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, DTE_ORD_MNF, "
                       "CD_DOC_STATE, CD_CUSTOMER, ACCOUNT_BLOCKED, IS_CLAIM, IS_EXPORT, IS_URGENT, "
                       "PRICE_TYPE, SURCHARGE, WITHHOLDING_PAYED, IMP_RAW) VALUES (:prmID, 'OM1', :prmN, "
                       "CURRENT_TIMESTAMP, 'IN_COURSE', 'C1', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 100.5)"),
        {{QStringLiteral("prmID"), AId}, {QStringLiteral("prmN"), ANumber}});
}

void AddOrder(TestDatabase& ADB, const QString& AId, int ANumber) {
    AddOrderHeader(ADB, AId, ANumber);
    ADB.Exec(QStringLiteral("INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, ANNULLED, APPLY_SURCHARGE, OK, "
                            "WHICH_DRAW, QTY_QUANTITY) VALUES (:prmID, 1, 'N', 'N', 'N', 1, 1)"),
             {{QStringLiteral("prmID"), AId}});
}

void AddComponent(TestDatabase& ADB, const QString& AOrder, int ALine, const QString& AStation,
                  double AQuantity, const QString& ABatch) {
    ADB.Exec(
        QStringLiteral("INSERT INTO CMP_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, LN_COMPOSITION, LN_PARENT, "
                       "CD_COMPONENT, QTY_QUANTITY, ANNULLED, CD_MNF_STATION, ID_BATCH, CD_ITEM_TYPE) VALUES "
                       "(:prmID, 1, :prmC, 1, 'PIEZA', :prmQ, 'N', :prmS, :prmB, '010')"),
        {{QStringLiteral("prmID"), AOrder},
         {QStringLiteral("prmC"), ALine},
         {QStringLiteral("prmQ"), AQuantity},
         {QStringLiteral("prmS"), AStation.isEmpty() ? QVariant() : QVariant(AStation)},
         {QStringLiteral("prmB"), ABatch.isEmpty() ? QVariant() : QVariant(ABatch)}});
}

std::unique_ptr<TBatchOrm> AddBatch(TestDatabase& ADB, int ANumber, int AColor) {
    TBatchesModel batches(ADB.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    auto batch = batches.NewBatch(QDate(2025, 1, 1));
    WriteInEdit(*batch, [&] {
        batch->Field("NM_BATCH").SetAsInteger(ANumber);
        batch->Field("COLOR_CODE").SetAsInteger(AColor);
    });
    ADB.Exec(QStringLiteral("UPDATE COUNTERS SET COUNTER_BATCHES = :prmN - 1"),
             {{QStringLiteral("prmN"), ANumber}});
    batches.InsertBatch(*batch);
    return batch;
}

} // namespace FactoryReportsDatabase
