// Shipments: the list with its figures over 200 or 2,000 shipments of 100 component rows
// each, and the inclusion of an order of 10 lines and 400 components or of 50 lines and 2,000
// components. Forced writes on.
#include "DMOrderGroups.h"
#include "FactoryReportsDatabase.h"
#include "ModelShipments.h"
#include "TestTemplates.h"

#include <benchmark/benchmark.h>

namespace {

// AOrders orders of ALines lines and AComponents components each (packages of ten), the
// order o in shipment "S<o>" when AShipped.
void AddOrders(TestDatabase& ADB, int AOrders, int ALines, int AComponents, bool AShipped) {
    TTransaction transaction(ADB.DB());
    auto shipment = ADB.DB().GetQuery({QStringLiteral("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, "
                                                      "CD_DOC_STATE) VALUES (:prmS, :prmN, 'IN_COURSE')")});
    auto order = ADB.DB().GetQuery({QStringLiteral(
        "INSERT INTO ORDERS_MNF (ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, DTE_ORD_MNF, CD_DOC_STATE, CD_CUSTOMER, "
        "ACCOUNT_BLOCKED, IS_CLAIM, IS_EXPORT, IS_URGENT, PRICE_TYPE, SURCHARGE, WITHHOLDING_PAYED, IMP_RAW, "
        "ID_SHIPMENT) VALUES (:prmO, 'OM1', :prmN, CURRENT_TIMESTAMP, 'IN_COURSE', 'C1', 'N', 'N', 'N', 'N', "
        "'S', 'N', 'N', 10, :prmS)")});
    auto line = ADB.DB().GetQuery({QStringLiteral(
        "INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, ANNULLED, APPLY_SURCHARGE, OK, WHICH_DRAW, "
        "QTY_QUANTITY, ID_SHIPMENT) VALUES (:prmO, :prmL, 'N', 'N', 'N', 1, 1, :prmS)")});
    auto component = ADB.DB().GetQuery({QStringLiteral(
        "INSERT INTO CMP_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, LN_COMPOSITION, LN_PARENT, CD_COMPONENT, "
        "QTY_QUANTITY, ANNULLED, CD_ITEM_TYPE, PACKAGE, ID_SHIPMENT) VALUES (:prmO, :prmL, :prmC, 1, 'P', 1, "
        "'N', '010', :prmP, :prmS)")});
    for (int o = 1; o <= AOrders; ++o) {
        const QString id = QStringLiteral("O%1").arg(o);
        const QVariant target = AShipped ? QVariant(QStringLiteral("S%1").arg(o)) : QVariant();
        if (AShipped) {
            shipment->SetParams({{QStringLiteral("prmS"), target}, {QStringLiteral("prmN"), o}});
            shipment->ExecSQL();
        }
        order->SetParams(
            {{QStringLiteral("prmO"), id}, {QStringLiteral("prmN"), o}, {QStringLiteral("prmS"), target}});
        order->ExecSQL();
        for (int l = 1; l <= ALines; ++l) {
            line->SetParams({{QStringLiteral("prmO"), id},
                             {QStringLiteral("prmL"), l},
                             {QStringLiteral("prmS"), target}});
            line->ExecSQL();
        }
        for (int c = 0; c < AComponents; ++c) {
            component->SetParams({{QStringLiteral("prmO"), id},
                                  {QStringLiteral("prmL"), c % ALines + 1},
                                  {QStringLiteral("prmC"), c + 2},
                                  {QStringLiteral("prmP"), c / 10 + 1},
                                  {QStringLiteral("prmS"), target}});
            component->ExecSQL();
        }
    }
    shipment.reset();
    order.reset();
    line.reset();
    component.reset();
    // The counts of shipments stored by SQL, as an enterprise's start fills them.
    auto counts = ADB.DB().GetQuery({DMOrderGroups::FillCounts(DMOrderGroups::ShipmentTables())});
    counts->ExecSQL();
    counts.reset();
    transaction.Commit();
}

void ListOfShipments(benchmark::State& state) {
    EnterpriseCopy db;
    db.DB().SetForcedWrites(true);
    FactoryReportsDatabase::AddCustomer(db);
    AddOrders(db, static_cast<int>(state.range(0)), 1, 100, true);
    TShipmentsModel model(db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    for (auto _ : state) {
        model.ExecuteSearch(QString());
        int rows = 0;
        qint64 packages = 0;
        for (; !model.Eof(); model.Next()) {
            packages += model.GetCurrent()->Field(QStringLiteral("QTY_PACKAGES")).AsInteger();
            ++rows;
        }
        state.counters["rows"] = rows;
        state.counters["packages"] = double(packages);
    }
}
BENCHMARK(ListOfShipments)->ArgName("shipments")->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void IncludeAnOrder(benchmark::State& state) {
    EnterpriseCopy db;
    db.DB().SetForcedWrites(true);
    FactoryReportsDatabase::AddCustomer(db);
    AddOrders(db, 1, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
    TShipmentsModel model(db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    auto shipment = model.NewShipment(QDate::currentDate());
    model.InsertShipment(*shipment);
    const QString id = shipment->Field(QStringLiteral("ID_SHIPMENT")).AsString();
    for (auto _ : state) {
        if (!model.IncludeIntoShipment(QStringLiteral("O1"), id, QDate::currentDate()))
            state.SkipWithError("the include failed");
        state.PauseTiming();
        model.ExcludeFromShipment(QStringLiteral("O1"), id);
        state.ResumeTiming();
    }
}
BENCHMARK(IncludeAnOrder)
    ->ArgNames({"lines", "components"})
    ->Args({10, 400})
    ->Args({50, 2000})
    ->Unit(benchmark::kMillisecond);

} // namespace
