// Batches: the list with its figures over 200 and 2,000 batches, and the deletion of a
// batch of 50 or 500 orders with 200 component rows each. Forced writes on.
#include "ModelBatches.h"
#include "ORMHeader.h"
#include "TestTemplates.h"

#include <benchmark/benchmark.h>

namespace {

void AddCustomer(TestDatabase& ADB) {
    ADB.Exec(QStringLiteral(
        "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, ACTIVE, VERIFIED_DATA, "
        "NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, GROUPING_RULE, "
        "BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, NCOPIES_BDG_SLS, "
        "NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, NCOPIES_REC_SLS, "
        "SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED, PWD_VERIFIED) VALUES ('C1', 'C', 'N', "
        "'Y', 'Y', 'N', 'N', 'N', 'E', 'M', 'A', 'N', 'N', 'N', 'A', 2, 2, 2, 2, 2, 2, 'Y', 'Y', "
        "'Y', 'N')"));
}

void ListOfBatches(benchmark::State& state) {
    const int batches = static_cast<int>(state.range(0));
    EnterpriseCopy db;
    db.DB().SetForcedWrites(true);
    {
        TTransaction transaction(db.DB());
        auto insert =
            db.DB().GetQuery({QStringLiteral("INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, "
                                             "COLOR_CODE, UID_BATCH, CD_DOC_STATE) VALUES (:prmID, :prmN, "
                                             "CURRENT_DATE, 1, :prmID, 'IN_COURSE')")});
        for (int n = 1; n <= batches; ++n) {
            insert->SetParam(QStringLiteral("prmID"), QStringLiteral("B%1").arg(n));
            insert->SetParam(QStringLiteral("prmN"), n);
            insert->ExecSQL();
        }
        insert.reset();
        transaction.Commit();
    }
    TBatchesModel model(db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    for (auto _ : state) {
        model.ExecuteSearch(QString());
        int rows = 0;
        for (; !model.Eof(); model.Next())
            rows += model.GetCurrent() != nullptr;
        state.counters["rows"] = rows;
    }
}
BENCHMARK(ListOfBatches)->ArgName("batches")->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void DeleteABatch(benchmark::State& state) {
    const int orders = static_cast<int>(state.range(0));
    EnterpriseCopy db;
    db.DB().SetForcedWrites(true);
    AddCustomer(db);
    TBatchesModel model(db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    for (auto _ : state) {
        state.PauseTiming();
        auto batch = model.NewBatch(QDate(2025, 3, 5));
        WriteInEdit(*batch, [&] { batch->Field(QStringLiteral("COLOR_CODE")).SetAsInteger(1); });
        db.Exec(QStringLiteral("DELETE FROM BATCHES"));
        model.InsertBatch(*batch);
        const QString id = batch->Field(QStringLiteral("ID_BATCH")).AsString();
        {
            TTransaction transaction(db.DB());
            db.Exec(QStringLiteral("DELETE FROM CMP_ORD_MNF"));
            db.Exec(QStringLiteral("DELETE FROM LIN_ORD_MNF"));
            db.Exec(QStringLiteral("DELETE FROM ORDERS_MNF"));
            auto order =
                db.DB().GetQuery({QStringLiteral("INSERT INTO ORDERS_MNF (ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, "
                                                 "DTE_ORD_MNF, CD_DOC_STATE, CD_CUSTOMER, "
                                                 "ACCOUNT_BLOCKED, IS_CLAIM, IS_EXPORT, IS_URGENT, "
                                                 "PRICE_TYPE, SURCHARGE, WITHHOLDING_PAYED, ID_BATCH) "
                                                 "VALUES (:prmO, 'OM1', :prmN, CURRENT_TIMESTAMP, "
                                                 "'IN_COURSE', 'C1', 'N', 'N', 'N', 'N', 'S', 'N', "
                                                 "'N', :prmB)")});
            auto line = db.DB().GetQuery({QStringLiteral(
                "INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, ANNULLED, APPLY_SURCHARGE, OK, WHICH_DRAW, "
                "ID_BATCH) VALUES (:prmO, 1, 'N', 'N', 'N', 1, :prmB)")});
            auto component = db.DB().GetQuery({QStringLiteral(
                "INSERT INTO CMP_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, LN_COMPOSITION, LN_PARENT, CD_COMPONENT, "
                "QTY_QUANTITY, ANNULLED, ID_BATCH) VALUES (:prmO, 1, :prmC, 1, 'P', 1, 'N', :prmB)")});
            for (int o = 1; o <= orders; ++o) {
                const QString orderId = QStringLiteral("O%1").arg(o);
                order->SetParams({{QStringLiteral("prmO"), orderId},
                                  {QStringLiteral("prmN"), o},
                                  {QStringLiteral("prmB"), id}});
                order->ExecSQL();
                line->SetParams({{QStringLiteral("prmO"), orderId}, {QStringLiteral("prmB"), id}});
                line->ExecSQL();
                for (int c = 2; c < 202; ++c) {
                    component->SetParams({{QStringLiteral("prmO"), orderId},
                                          {QStringLiteral("prmC"), c},
                                          {QStringLiteral("prmB"), id}});
                    component->ExecSQL();
                }
            }
            order.reset();
            line.reset();
            component.reset();
            transaction.Commit();
        }
        state.ResumeTiming();
        model.DeleteBatch(id);
    }
}
BENCHMARK(DeleteABatch)->ArgName("orders")->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
