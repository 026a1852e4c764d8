// The stations' forms over orders of the shipped catalogue's products on a real enterprise
// with the catalogue imported: the datasets they read, the piece count of their batch, the
// forms every station gets and the cut list printed in Spanish and English.
#include "CatalogueTemplate.h"
#include "Corvelan.ReportData.h"
#include "Corvelan.Setup.h"
#include "DB_EnterpriseViews.h"
#include "EnterpriseFormats.h"
#include "FactoryReportsDatabase.h"
#include "FullWidthValues.h"
#include "ModelBatches.h"
#include "ModelFactoryReports.h"
#include "ModelMnfReporting.h"
#include "ModelOrdersMnf.h"
#include "ReportTestSupport.h"
#include "ShippedCatalogue.h"
#include "ShippedOrders.h"
#include "TextsInOrder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

// The types a batch counts as pieces.
const QStringList PieceTypes{S("010"), S("011"), S("012"), S("100")};

// A component as the datasets key it: order, line and number.
QString Key(const QVariant& AOrder, const QVariant& ALine, const QVariant& ANumber) {
    return AOrder.toString() + u'/' + ALine.toString() + u'/' + ANumber.toString();
}
QString Key(const TCustomOrm& AComponent, const char* ANumber = "LN_COMPOSITION") {
    return Key(AComponent.Field(S("ID_ORD_MNF")).AsString(), AComponent.Field(S("LN_ORD_MNF")).AsInteger(),
               AComponent.Field(QLatin1String(ANumber)).AsInteger());
}

struct TStoredTree {
    std::map<QString, QString> Station;        // by component
    std::map<QString, QStringList> Children;   // the codes under each component
    std::map<QString, QStringList> ChildrenAt; // the same, of the component's own station
    std::map<QString, int> RowsAt;             // component rows by station
    int Pieces = 0;                            // rows of the counted types
};

void Walk(const TCmpOrdMnfList& AComponents, TStoredTree& ATree) {
    for (const auto& component : AComponents) {
        const QString key = Key(*component);
        const QString station = component->Field(S("CD_MNF_STATION")).AsString().trimmed();
        ATree.Station[key] = station;
        ++ATree.RowsAt[station];
        if (PieceTypes.contains(component->Field(S("CD_ITEM_TYPE")).AsString().trimmed())) ++ATree.Pieces;
        for (const auto& child : component->Composition()) {
            ATree.Children[key] << child->Field(S("CD_COMPONENT")).AsString();
            if (child->Field(S("CD_MNF_STATION")).AsString().trimmed() == station)
                ATree.ChildrenAt[key] << child->Field(S("CD_COMPONENT")).AsString();
        }
        Walk(component->Composition(), ATree);
    }
}

// A station's forms over the rows of a batch, printed into a folder of their own.
struct TStationForms {
    TStationForms(TDBController& ADB, const TDisplayFormats& AFormats, const QString& ABatch,
                  const QString& AStation)
        : Factory(ADB, AFormats, true), Forms(ADB, AFormats, false) {
        Factory.SetID_BATCH(ABatch);
        Factory.SetCD_MNF_STATION(AStation);
        Forms.SetMnfStation(AStation);
        Forms.Output().SetOutputFolder(Folder.path());
        Forms.DoInitialize();
    }

    // The form printed to PDF over all the station's columns; the file.
    QString Print(const QString& AForm) {
        Forms.LoadReport(*Forms.NamedReport(AForm));
        Forms.AssignDataToReport(nullptr, Factory.ReportData());
        return Forms.ShowReport(TPrintMethod::pmPDF, false, false, 1);
    }

    QTemporaryDir Folder;
    TFactoryReportsModel Factory;
    TMnfReportingModel Forms;
};

class ShippedStationReportsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        FactoryReportsDatabase::AddCustomer(Db);
        Setup = WorkstationSetup(Db, S("ADMIN"));
        TBatchesModel batches(Db.DB(), Formats, TLanguageLocation::en_GB, true);
        Batch = FactoryReportsDatabase::AddBatch(Db, 7, 2)->Field(S("ID_BATCH")).AsString();
        // Every product in one order, and a second chest of drawers.
        for (const QStringList& products : {ShippedCatalogue::Products(), QStringList{S("CAJONERA")}}) {
            const QString id = ShippedOrders::Store(*Setup, products)->Field(S("ID_ORD_MNF")).AsString();
            ASSERT_TRUE(batches.IncludeIntoBatch(id, Batch, QDate(2026, 12, 7)));
            Orders << id;
        }
    }

    // The trees as they were stored, read back as the order screen reads them.
    TStoredTree StoredTrees() {
        TStoredTree tree;
        TOrdersMnfModel orders(Db.DB(), Formats, true);
        for (const QString& id : Orders) {
            auto order = orders.LoadDocument(id);
            for (const auto& line : order->Lines) {
                orders.LoadComposition(*line);
                Walk(line->Composition(), tree);
            }
        }
        return tree;
    }

    static QStringList FieldNames(const TReportDataset& AData) {
        QStringList names;
        for (int i = 0; i < AData.FieldCount(); ++i)
            names << AData.Field(i).Name;
        return names;
    }
    static QVariant Value(const TReportDataset& AData, int ARow, const char* AField) {
        return AData.Value(ARow, AData.FieldIndex(QLatin1String(AField)));
    }

    const TDisplayFormats Formats = [] {
        TDisplayFormats formats = EnterpriseFormats();
        formats.DimensionsFormat = formats.QuantityFormat;
        return formats;
    }();
    CatalogueCopy Db{GetParam()};
    std::unique_ptr<TSetup> Setup;
    QString Batch;
    QStringList Orders;
};

TEST_P(ShippedStationReportsTest, EachStationReadsItsRowsOfTheViewAndTheNextLevelItMakes) {
    const TStoredTree tree = StoredTrees();
    TFactoryReportsModel model(Db.DB(), Formats, true);
    model.SetID_BATCH(Batch);
    model.Refresh();
    ASSERT_GE(model.Stations().size(), 4u);
    const QStringList columns = ViewColumnNames(DeploysView());
    ASSERT_EQ(columns.size(), 75);
    int parentsWithChildren = 0;
    int parentsWithOwnChildren = 0;
    for (const TFactoryStation& station : model.Stations()) {
        SCOPED_TRACE(station.Code.toStdString());
        model.SetCD_MNF_STATION(station.Code);
        const TReportDataRegistry data = model.ReportData();
        const auto deploys = data.Find(S("DEPLOYS"));
        const auto next = data.Find(S("NEXT_LEVEL"));
        const auto orders = data.Find(S("ORDERS_MNF"));
        ASSERT_TRUE(deploys && next && orders);
        EXPECT_EQ(FieldNames(*deploys), columns);
        EXPECT_EQ(FieldNames(*next), columns);
        EXPECT_EQ(next->MasterLink().Master, S("DEPLOYS"));
        EXPECT_EQ(orders->RowCount(), 2);

        // One row for each component of the station, at every level, each once.
        EXPECT_EQ(deploys->RowCount(), tree.RowsAt.at(station.Code));
        std::map<QString, QStringList> children;
        for (int row = 0; row < next->RowCount(); ++row)
            children[Key(Value(*next, row, "ID_ORD_MNF"), Value(*next, row, "LN_ORD_MNF"),
                         Value(*next, row, "LN_PARENT"))]
                << Value(*next, row, "CD_COMPONENT").toString();
        for (int row = 0; row < deploys->RowCount(); ++row) {
            const QString key = Key(Value(*deploys, row, "ID_ORD_MNF"), Value(*deploys, row, "LN_ORD_MNF"),
                                    Value(*deploys, row, "LN_COMPOSITION"));
            EXPECT_EQ(tree.Station.at(key), station.Code) << key.toStdString();
            EXPECT_EQ(Value(*deploys, row, "NM_BATCH").toInt(), 7);
            // The next level of a part: its sub-components the same station makes.
            const auto expected = tree.ChildrenAt.find(key);
            EXPECT_EQ(children[key], expected == tree.ChildrenAt.end() ? QStringList() : expected->second)
                << key.toStdString();
            if (tree.Children.count(key)) ++parentsWithChildren;
            if (expected != tree.ChildrenAt.end()) ++parentsWithOwnChildren;
        }
        // Nothing in the next level that is no sub-component of the station's parts.
        int followed = 0;
        for (const auto& [key, codes] : children)
            if (tree.Station.count(key) && tree.Station.at(key) == station.Code)
                followed += int(codes.size());
        EXPECT_EQ(followed, next->RowCount());
    }
    // The three drawers of each chest are parts with their own parts, which other stations
    // make: no station's list shows them under the drawer.
    EXPECT_GE(parentsWithChildren, 6);
    EXPECT_EQ(parentsWithOwnChildren, 0);

    // The view's joins reach the row: the catalogue of the item, the package type.
    model.SetCD_MNF_STATION(S("COR"));
    const auto boards = model.ReportData().Find(S("DEPLOYS"));
    ASSERT_GT(boards->RowCount(), 0);
    EXPECT_FALSE(Value(*boards, 0, "DS_CATALOGUE").toString().isEmpty());
    EXPECT_FALSE(Value(*boards, 0, "DS_PACKAGE_TYPE").toString().isEmpty());
}

TEST_P(ShippedStationReportsTest, ABatchOfTheShippedProductsCountsTheirPieces) {
    const TStoredTree tree = StoredTrees();
    ASSERT_GT(tree.Pieces, 0);
    TBatchesModel batches(Db.DB(), Formats, TLanguageLocation::en_GB, true);
    EXPECT_EQ(batches.LoadBatch(Batch)->Field(S("QTY_PIECES")).AsInteger(), tree.Pieces);
}

TEST_P(ShippedStationReportsTest, EveryStationGetsTheShippedFormsAndTheCutListPrintsItsParts) {
    const bool spanish = GetParam();
    // A station with a form of its own keeps it alone.
    Db.Exec(S("INSERT INTO MNF_REPORTS (CD_MNF_STATION, CD_REPORT, DS_REPORT, VERSION, ORDER_POSITION) "
              "VALUES ('EMB', 'Own.fr3', 'Own', '00.00', 1)"));
    for (int round = 0; round < 2; ++round)
        TMnfReportingModel::GiveStationsTheShippedForms(Db.DB());
    const QString cutList = spanish ? S("ListaCorte.fr3") : S("CutList.fr3");
    const QString labels = spanish ? S("Etiquetas.fr3") : S("Labels.fr3");
    EXPECT_EQ(Db.Count(S("SELECT COUNT(*) FROM MNF_REPORTS WHERE CD_MNF_STATION = 'EMB'")), 1);
    for (const char* station : {"COR", "CAN", "TAL", "MON"})
        EXPECT_EQ(Db.Count(S("SELECT COUNT(*) FROM MNF_REPORTS WHERE CD_MNF_STATION = :s AND CD_REPORT IN "
                             "(:c, :l)"),
                           {{S("s"), S(station)}, {S("c"), cutList}, {S("l"), labels}}),
                  2)
            << station;

    TStationForms station(Db.DB(), Formats, Batch, S("COR"));
    TFactoryReportsModel& factory = station.Factory;
    TMnfReportingModel& forms = station.Forms;
    ASSERT_TRUE(forms.ReportExistsPreviously(cutList));
    // Printed, a form reads only the columns it shows, and prints the same.
    const auto printed = [&](const QString& AForm, bool AOnlyItsColumns) {
        forms.LoadReport(*forms.NamedReport(AForm));
        const QStringList columns = AOnlyItsColumns
                                        ? TFactoryReportsModel::ColumnsUsedBy(forms.Engine().SaveTemplate())
                                        : QStringList();
        if (AOnlyItsColumns) {
            EXPECT_LT(columns.size(), 30) << AForm.toStdString();
        }
        forms.AssignDataToReport(nullptr, factory.ReportData(columns));
        return forms.ShowReport(TPrintMethod::pmPDF, false, false, 1);
    };
    const QString text = ReportTest::PdfText(printed(cutList, false));
    EXPECT_EQ(ReportTest::PdfText(printed(cutList, true)), text);
    EXPECT_EQ(ReportTest::PdfText(printed(labels, true)), ReportTest::PdfText(printed(labels, false)));
    // The table's top of 1200 x 800 x 19 and its order, in the enterprise's formats (written
    // with the separators of the process's locale, C here).
    if (spanish)
        ExpectTextsInOrder(text, {S("LISTA DE CORTE"), S("COR"), S("7"), S("Pedido OM1-"), S("Cliente"),
                                  S("Tablero de mesa"), S("TAB19ROB"), S("1,200.00"), S("800.00"), S("19.00"),
                                  S("1.00"), S("ROB"), S("Piezas en la lista")});
    else
        ExpectTextsInOrder(text, {S("CUT LIST"), S("COR"), S("7"), S("Order OM1-"), S("Cliente"),
                                  S("Table top"), S("TAB19ROB"), S("1,200.00"), S("800.00"), S("19.00"),
                                  S("1.00"), S("ROB"), S("Parts on the list")});

    // The labels: one page for each part, with its sizes and order.
    const QString sheet = station.Print(labels);
    EXPECT_EQ(ReportTest::PdfPageCount(sheet), factory.ReportData().Find(S("DEPLOYS"))->RowCount());
    ExpectTextsInOrder(ReportTest::PdfText(sheet),
                       {spanish ? S("Medidas") : S("Sizes"), S("1,200.00 x 800.00 x 19.00")});
}

// The cut list and the labels of a station with the customers' names, the batch's remark and
// the enterprise's name as wide as their columns: each prints whole, a label still one page.
TEST_P(ShippedStationReportsTest, TheStationsFormsPrintValuesAsWideAsTheirColumnsWhole) {
    const bool spanish = GetParam();
    const QStringList enterprise =
        FullWidth::Values(FullWidth::Only(FullWidth::SetEnterprise(Db.DB()), {S("DS_ENTERPRISE")}));
    const QString customer =
        FullWidth::Value(S("ORDERS_MNF"), S("DS_CUSTOMER"),
                         S("Bartholomew Fitzwilliam Carpintería y Ebanistería del Noroeste"));
    FullWidth::Store(Db.DB(), S("ORDERS_MNF"), {{S("DS_CUSTOMER"), customer}});
    const QString remark =
        FullWidth::Value(S("BATCHES"), S("DS_BATCH"), S("Armarios de roble para la obra de la calle Mayor"));
    FullWidth::Store(Db.DB(), S("BATCHES"), {{S("DS_BATCH"), remark}});
    TMnfReportingModel::GiveStationsTheShippedForms(Db.DB());
    TStationForms station(Db.DB(), Formats, Batch, S("COR"));
    FullWidth::ExpectWhole(station.Print(spanish ? S("ListaCorte.fr3") : S("CutList.fr3")),
                           enterprise + QStringList{customer, remark});
    const QString labels = station.Print(spanish ? S("Etiquetas.fr3") : S("Labels.fr3"));
    EXPECT_EQ(ReportTest::PdfPageCount(labels), station.Factory.ReportData().Find(S("DEPLOYS"))->RowCount());
    FullWidth::ExpectWhole(labels, {customer});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedStationReportsTest, ::testing::Values(true, false),
                         [](const auto& AInfo) { return AInfo.param ? "Spanish" : "English"; });

} // namespace
