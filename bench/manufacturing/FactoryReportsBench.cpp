// The factory reports: the stations of a batch of 100,000 component rows over 40 stations
// with their piece counts, a station form of 200 rows printed as PDF in 3 copies, and the
// shipped cut list of a station with 20,000 parts of a 500-order batch.
#include "BenchEnvironment.h"
#include "Corvelan.ReportData.h"
#include "DB_ShippedReports.h"
#include "ModelFactoryReports.h"
#include "ModelMnfReporting.h"
#include "ReportTestSupport.h"
#include "TestTemplates.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>

namespace {

constexpr int Stations = 40;

QString StationCode(int AIndex) {
    return QStringLiteral("S%1").arg(AIndex, 2, 10, QLatin1Char('0'));
}

// Customer "C1" and batch "B1", in the open transaction.
void SeedCustomerAndBatch(TestDatabase& ADB) {
    ADB.Exec(QStringLiteral(
        "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, ACTIVE, VERIFIED_DATA, "
        "NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, GROUPING_RULE, "
        "BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, NCOPIES_BDG_SLS, "
        "NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, NCOPIES_REC_SLS, "
        "SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED, PWD_VERIFIED) VALUES ('C1', 'C', 'N', "
        "'Y', 'Y', 'N', 'N', 'N', 'E', 'M', 'A', 'N', 'N', 'N', 'A', 2, 2, 2, 2, 2, 2, 'Y', 'Y', "
        "'Y', 'N')"));
    ADB.Exec(QStringLiteral("INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, COLOR_CODE, UID_BATCH, "
                            "CD_DOC_STATE) VALUES ('B1', 1, CURRENT_DATE, 1, 'B1', 'IN_COURSE')"));
}

// 500 orders of one line in batch "B1" and their stations, in one transaction; AComponents
// stores the rows of order AOrder (its number) with the statement given.
void SeedOrders(TestDatabase& ADB, const QStringList& AStations, const QString& AComponentSql,
                const std::function<void(TQuery& AComponent, const QString& AId, int AOrder)>& AComponents) {
    TTransaction transaction(ADB.DB());
    SeedCustomerAndBatch(ADB);
    for (const QString& station : AStations)
        ADB.Exec(QStringLiteral("INSERT INTO MNF_STATIONS (CD_MNF_STATION, DS_MNF_STATION, ACTIVE) "
                                "VALUES (:prmC, :prmC, 'Y')"),
                 {{QStringLiteral("prmC"), station}});
    auto order = ADB.DB().GetQuery({QStringLiteral(
        "INSERT INTO ORDERS_MNF (ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, DTE_ORD_MNF, CD_DOC_STATE, CD_CUSTOMER, "
        "DS_CUSTOMER, ACCOUNT_BLOCKED, IS_CLAIM, IS_EXPORT, IS_URGENT, PRICE_TYPE, SURCHARGE, "
        "WITHHOLDING_PAYED, ID_BATCH) "
        "VALUES (:prmO, 'OM1', :prmN, CURRENT_TIMESTAMP, 'IN_COURSE', 'C1', 'Customer', 'N', 'N', 'N', "
        "'N', 'S', 'N', 'N', 'B1')")});
    auto line = ADB.DB().GetQuery({QStringLiteral("INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, "
                                                  "ANNULLED, APPLY_SURCHARGE, OK, WHICH_DRAW, ID_BATCH) "
                                                  "VALUES (:prmO, 1, 'N', 'N', 'N', 1, 'B1')")});
    auto component = ADB.DB().GetQuery({AComponentSql});
    for (int o = 1; o <= 500; ++o) {
        const QString id = QStringLiteral("O%1").arg(o);
        order->SetParams({{QStringLiteral("prmO"), id}, {QStringLiteral("prmN"), o}});
        order->ExecSQL();
        line->SetParams({{QStringLiteral("prmO"), id}});
        line->ExecSQL();
        AComponents(*component, id, o);
    }
    order.reset();
    line.reset();
    component.reset();
    transaction.Commit();
}

// 200 components in each order, spread over the stations.
void SeedBatch(TestDatabase& ADB) {
    QStringList stations;
    for (int s = 0; s < Stations; ++s)
        stations << StationCode(s);
    SeedOrders(
        ADB, stations,
        QStringLiteral("INSERT INTO CMP_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, LN_COMPOSITION, LN_PARENT, "
                       "CD_COMPONENT, QTY_QUANTITY, ANNULLED, ID_BATCH, CD_MNF_STATION) VALUES (:prmO, "
                       "1, :prmC, 1, 'P', 1.5, 'N', 'B1', :prmS)"),
        [](TQuery& AComponent, const QString& AId, int AOrder) {
            for (int c = 2; c < 202; ++c) {
                AComponent.SetParams({{QStringLiteral("prmO"), AId},
                                      {QStringLiteral("prmC"), c},
                                      {QStringLiteral("prmS"), StationCode((AOrder + c) % Stations)}});
                AComponent.ExecSQL();
            }
        });
}

void TilesOf40StationsOf100000Rows(benchmark::State& state) {
    EnterpriseCopy db;
    SeedBatch(db);
    TFactoryReportsModel model(db.DB(), TDisplayFormats(), true);
    model.SetID_BATCH(QStringLiteral("B1"));
    for (auto _ : state) {
        model.Refresh();
        qint64 pieces = 0;
        for (const auto& station : model.Stations())
            pieces += station.Pieces.value_or(0);
        state.counters["stations"] = double(model.Stations().size());
        state.counters["pieces"] = double(pieces);
    }
}
BENCHMARK(TilesOf40StationsOf100000Rows)->Unit(benchmark::kMillisecond);

// The counts grouped on the code column itself, for comparison: the engine then walks the
// station index over all rows and reads each row on its own page.
void PiecesGroupedOnTheStationIndex(benchmark::State& state) {
    EnterpriseCopy db;
    SeedBatch(db);
    auto query = db.DB().GetQuery({QStringLiteral(
        "SELECT C.CD_MNF_STATION, SUM(C.QTY_QUANTITY) QUANTITY FROM CMP_ORD_MNF C "
        "WHERE C.ID_BATCH = :prmID_BATCH GROUP BY C.CD_MNF_STATION ORDER BY C.CD_MNF_STATION")});
    for (auto _ : state) {
        query->SetParams({{QStringLiteral("prmID_BATCH"), QStringLiteral("B1")}});
        double pieces = 0;
        for (query->Open(); !query->Eof(); query->Next())
            pieces += query->Value(QStringLiteral("QUANTITY")).toDouble();
        query->Close();
        state.counters["pieces"] = pieces;
    }
}
BENCHMARK(PiecesGroupedOnTheStationIndex)->Unit(benchmark::kMillisecond);

// The same counts read with one query per tile, for comparison.
void PiecesQueriedPerTile(benchmark::State& state) {
    EnterpriseCopy db;
    SeedBatch(db);
    TFactoryReportsModel model(db.DB(), TDisplayFormats(), true);
    model.SetID_BATCH(QStringLiteral("B1"));
    model.Refresh();
    for (auto _ : state) {
        qint64 pieces = 0;
        for (const auto& station : model.Stations())
            pieces += model.GetPiecesQuantity(station.Code);
        state.counters["pieces"] = double(pieces);
    }
}
BENCHMARK(PiecesQueriedPerTile)->Unit(benchmark::kMillisecond);

void PdfOf200RowsIn3Copies(benchmark::State& state) {
    EnterpriseCopy db;
    db.Exec(QStringLiteral("INSERT INTO MNF_STATIONS (CD_MNF_STATION, DS_MNF_STATION, ACTIVE) "
                           "VALUES ('SAW', 'Saw', 'Y')"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quote.fr3"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(ReportTest::DocumentTemplateXml());
    }
    TMnfReportingModel model(db.DB(), TDisplayFormats(), false);
    model.SetMnfStation(QStringLiteral("SAW"));
    model.Output().SetOutputFolder(folder.path());
    model.DoInitialize();
    model.ImportReport(path, false);
    model.Refresh();
    TReportDataRegistry data;
    data.Add(ReportTest::Quote());
    data.Add(ReportTest::Lines(200));
    for (auto _ : state) {
        model.LoadReport(*model.GetCurrent());
        model.AssignDataToReport(nullptr, data);
        benchmark::DoNotOptimize(model.ShowReport(TPrintMethod::pmPDF, false, false, 3));
    }
}
BENCHMARK(PdfOf200RowsIn3Copies)->Unit(benchmark::kMillisecond);

constexpr int PartsPerOrder = 30;
constexpr int SubPartsPerOrder = 10;

// Each order with 40 parts at station "COR": 30 under the line, the first ten of them with
// a sub-component of their own, which the list shows under its part; the database then
// writes through to the disk.
void SeedCutListBatch(TestDatabase& ADB) {
    SeedOrders(
        ADB, {QStringLiteral("COR"), QStringLiteral("MON")},
        QStringLiteral("INSERT INTO CMP_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, LN_COMPOSITION, LN_PARENT, "
                       "CD_COMPONENT, DS_PIECE, QTY_QUANTITY, DIM_X, DIM_Y, DIM_Z, ANNULLED, ID_BATCH, "
                       "CD_MNF_STATION) VALUES (:prmO, 1, :prmC, :prmP, 'TAB19', :prmD, 2, :prmX, 400, "
                       "19, 'N', 'B1', :prmS)"),
        [](TQuery& AComponent, const QString& AId, int) {
            for (int c = 1; c <= PartsPerOrder + SubPartsPerOrder; ++c) {
                const bool part = c <= PartsPerOrder;
                AComponent.SetParams({{QStringLiteral("prmO"), AId},
                                      {QStringLiteral("prmC"), c},
                                      {QStringLiteral("prmP"), part ? -1 : c - PartsPerOrder},
                                      {QStringLiteral("prmD"), QStringLiteral("Side panel %1").arg(c)},
                                      {QStringLiteral("prmX"), 300 + c * 10},
                                      {QStringLiteral("prmS"), QStringLiteral("COR")}});
                AComponent.ExecSQL();
            }
        });
    ADB.DB().SetForcedWrites(true);
    if (!ADB.DB().ForcedWrites()) throw std::runtime_error("the database's forced writes stayed off");
}

// From the station's rows read to the PDF written: the shipped English cut list.
void ShippedCutListOf20000Parts(benchmark::State& state) {
    EnterpriseCopy db;
    SeedCutListBatch(db);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("CutList.fr3"));
    for (const TShippedReport& report : ShippedReports(TLanguageLocation::en_GB))
        if (report.Name == QLatin1String("CutList.fr3")) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(report.Template);
        }
    TMnfReportingModel forms(db.DB(), TDisplayFormats(), false);
    forms.SetMnfStation(QStringLiteral("COR"));
    forms.Output().SetOutputFolder(folder.path());
    forms.DoInitialize();
    forms.ImportReport(path, false);
    forms.Refresh();
    TFactoryReportsModel factory(db.DB(), TDisplayFormats(), true);
    factory.SetID_BATCH(QStringLiteral("B1"));
    factory.SetCD_MNF_STATION(QStringLiteral("COR"));
    QString pdf;
    for (auto _ : state) {
        // As the station's print button reads them: the columns the loaded form shows.
        forms.LoadReport(*forms.GetCurrent());
        const TReportDataRegistry data =
            factory.ReportData(TFactoryReportsModel::ColumnsUsedBy(forms.Engine().SaveTemplate()));
        forms.AssignDataToReport(nullptr, data);
        pdf = forms.ShowReport(TPrintMethod::pmPDF, false, false, 1);
        state.counters["parts"] = double(data.Find(QStringLiteral("DEPLOYS"))->RowCount());
    }
    state.counters["pages"] = double(ReportTest::PdfPageCount(pdf));
    state.SetLabel(db.DB().ForcedWrites() ? "forced writes on" : "forced writes OFF");
}
BENCHMARK(ShippedCutListOf20000Parts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The PDF output lays out text: it needs the GUI application.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PrepareBenchEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
