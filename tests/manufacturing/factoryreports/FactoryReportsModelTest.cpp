// The stations of a manufacturing order or a batch, with their piece counts and the rows
// their forms print, on an embedded enterprise database; orders seeded by SQL.
#include "Corvelan.ReportData.h"
#include "FactoryReportsDatabase.h"
#include "ModelFactoryReports.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

class FactoryReportsModelTest : public ::testing::Test {
protected:
    void SetUp() override { FactoryReportsDatabase::AddCustomer(FDB); }

    void AddStation(const QString& ACode, const QString& AName, const char* AActive = "Y") {
        FactoryReportsDatabase::AddStation(FDB, ACode, AName, AActive,
                                           QByteArray("png of ") + ACode.toLatin1());
    }
    void AddOrder(const QString& AId, int ANumber) { FactoryReportsDatabase::AddOrder(FDB, AId, ANumber); }
    void AddComponent(const QString& AOrder, const QString& AStation, double AQuantity,
                      const QString& ABatch = QString()) {
        FactoryReportsDatabase::AddComponent(FDB, AOrder, ++FComponents, AStation, AQuantity, ABatch);
    }
    QString AddBatch(int ANumber, int AColor) {
        return FactoryReportsDatabase::AddBatch(FDB, ANumber, AColor)->Field("ID_BATCH").AsString();
    }

    // "code|name|pieces" of each station, "-" for no count.
    QStringList Tiles() {
        QStringList tiles;
        for (FModel.Refresh(); !FModel.Eof(); FModel.Next()) {
            const TFactoryStation& s = FModel.Current();
            tiles << QStringLiteral("%1|%2|%3")
                         .arg(s.Code, s.Name, s.Pieces ? QString::number(*s.Pieces) : QStringLiteral("-"));
        }
        return tiles;
    }

    EnterpriseCopy FDB;
    TFactoryReportsModel FModel{FDB.DB(), TDisplayFormats(), true};
    int FComponents = 1;
};

TEST(FactoryReportsRounding, SumsRoundHalfToEven) {
    const struct {
        QVariant Sum;
        qint64 Pieces;
    } cases[] = {{QVariant(), 0},     {QVariant(7.0), 7},   {QVariant(2.5), 2},
                 {QVariant(3.5), 4},  {QVariant(2.501), 3}, {QVariant(QStringLiteral("10.500")), 10},
                 {QVariant(0.499), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TFactoryReportsModel::RoundHalfEven(c.Sum), c.Pieces) << c.Sum.toString().toStdString();
}

// The view's columns a form names, in the view's order, however it writes them; a form
// that names none reads them all.
TEST(FactoryReportsColumns, AFormReadsTheColumnsItNames) {
    const struct {
        const char* Template;
        QStringList Columns;
    } cases[] = {
        {"<Text>[DEPLOYS.DIM_X] x [deploys.dim_y]</Text>", {"DIM_X", "DIM_Y"}},
        {"<Group condition=\"DEPLOYS.ID_ORD_MNF\"/><Text>[NEXT_LEVEL.&quot;CD_COLOR&quot;]</Text>",
         {"ID_ORD_MNF", "CD_COLOR"}},
        {"<Text>[IIf(IsNull(DEPLOYS.DS_PIECE), DEPLOYS.DS_COMPONENT, DEPLOYS.DS_PIECE)]</Text>",
         {"DS_COMPONENT", "DS_PIECE"}},
        {"<Text>[ORDERS_MNF.DS_CUSTOMER] [Count(DEPLOYS)] 0.5</Text>", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFactoryReportsModel::ColumnsUsedBy(QByteArray(c.Template)), c.Columns) << c.Template;
}

TEST_F(FactoryReportsModelTest, ListsTheStationsOfTheOrderByCodeWithTheirPieces) {
    AddStation(QStringLiteral("SAW"), QStringLiteral("Panel saw"));
    AddStation(QStringLiteral("CT2"), QStringLiteral("Edge bander"), "N");
    AddStation(QStringLiteral("PKG"), QStringLiteral("Packing"));
    AddOrder(QStringLiteral("ORD-1"), 1);
    AddOrder(QStringLiteral("ORD-2"), 2);
    AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 2);
    AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 5);
    AddComponent(QStringLiteral("ORD-1"), QStringLiteral("CT2"), 3);
    AddComponent(QStringLiteral("ORD-1"), QStringLiteral("CT2"), 3);
    AddComponent(QStringLiteral("ORD-1"), QStringLiteral("CT2"), 4);
    AddComponent(QStringLiteral("ORD-1"), QStringLiteral("PKG"), 1.5);
    AddComponent(QStringLiteral("ORD-1"), QString(), 6);
    AddComponent(QStringLiteral("ORD-2"), QStringLiteral("PKG"), 1);

    // Opened from the menu: every station used by any order, without counts.
    EXPECT_EQ(Tiles(), (QStringList{QStringLiteral("||-"), QStringLiteral("CT2|Edge bander|-"),
                                    QStringLiteral("PKG|Packing|-"), QStringLiteral("SAW|Panel saw|-")}));

    FModel.SetID_ORD_MNF(QStringLiteral("ORD-1"));
    EXPECT_EQ(FModel.ID_BATCH(), QStringLiteral("000-000"));
    EXPECT_EQ(Tiles(), (QStringList{QStringLiteral("||0"), QStringLiteral("CT2|Edge bander|10"),
                                    QStringLiteral("PKG|Packing|2"), QStringLiteral("SAW|Panel saw|7")}));
    EXPECT_EQ(FModel.GetPiecesQuantity(QStringLiteral("SAW")), 7);
    EXPECT_EQ(FModel.GetPiecesQuantity(QString()), 0);

    FModel.Refresh();
    FModel.Next();
    auto station = FModel.GetCurrentStation();
    EXPECT_EQ(station->FCD_MNF_STATION->AsString(), QStringLiteral("CT2"));
    EXPECT_EQ(station->FACTIVE->AsString(), QStringLiteral("N"));
    EXPECT_EQ(station->FIMG_PHOTO->AsBytes(), QByteArray("png of CT2"));

    FModel.SetID_ORD_MNF(QStringLiteral("NONE"));
    EXPECT_TRUE(Tiles().isEmpty());
    EXPECT_TRUE(FModel.TableIsEmpty());
}

TEST_F(FactoryReportsModelTest, TheDesignDataHoldOnlyTheBatchRowsOfTheStation) {
    AddStation(QStringLiteral("SAW"), QStringLiteral("Panel saw"));
    AddStation(QStringLiteral("CT2"), QStringLiteral("Edge bander"));
    const QString batch = AddBatch(7, 1);
    const QString other = AddBatch(8, 2);
    AddOrder(QStringLiteral("ORD-1"), 1);
    AddOrder(QStringLiteral("ORD-2"), 2);
    AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 2, batch);
    AddComponent(QStringLiteral("ORD-1"), QStringLiteral("CT2"), 1, batch);
    AddComponent(QStringLiteral("ORD-2"), QStringLiteral("SAW"), 4, batch);
    AddComponent(QStringLiteral("ORD-2"), QStringLiteral("SAW"), 9, other);
    AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 1);

    FModel.SetID_BATCH(batch);
    EXPECT_EQ(FModel.ID_ORD_MNF(), QStringLiteral("000-000"));
    EXPECT_EQ(Tiles(), (QStringList{QStringLiteral("CT2|Edge bander|1"), QStringLiteral("SAW|Panel saw|6")}));

    FModel.SetCD_MNF_STATION(QStringLiteral("SAW"));
    const TReportDataRegistry data = FModel.ReportData();
    ASSERT_EQ(data.Names(), (QStringList{QStringLiteral("DEPLOYS"), QStringLiteral("NEXT_LEVEL"),
                                         QStringLiteral("ORDERS_MNF")}));
    const auto deploys = data.Find(QStringLiteral("DEPLOYS"));
    ASSERT_EQ(deploys->RowCount(), 2);
    for (int row = 0; row < deploys->RowCount(); ++row) {
        EXPECT_EQ(deploys->Value(row, deploys->FieldIndex(QStringLiteral("CD_MNF_STATION"))).toString(),
                  QStringLiteral("SAW"));
        EXPECT_EQ(deploys->Value(row, deploys->FieldIndex(QStringLiteral("NM_BATCH"))).toInt(), 7);
    }

    // The order's rows of the station, whatever their batch.
    FModel.SetID_ORD_MNF(QStringLiteral("ORD-2"));
    EXPECT_EQ(FModel.ReportData().Find(QStringLiteral("DEPLOYS"))->RowCount(), 2);
}

// A station's paper lists what the station makes: under a part, the next level holds the
// sub-components of the same station only; its pieces measured zero or less are named with
// their order and line, in their order.
TEST_F(FactoryReportsModelTest, AStationReadsTheNextLevelItMakesAndItsUnmeasurablePieces) {
    AddStation(QStringLiteral("SAW"), QStringLiteral("Panel saw"));
    AddStation(QStringLiteral("CT2"), QStringLiteral("Edge bander"));
    AddOrder(QStringLiteral("ORD-1"), 4);
    const struct {
        int Number, Parent;
        const char* Station;
        const char* Piece;
        const char* X;
    } rows[] = {{2, -1, "SAW", "Side", "600"},
                {3, 2, "SAW", "Shelf", "0"},
                {4, 2, "CT2", "Edge", "-5"},
                {5, -1, "SAW", "Top", "-12.5"},
                {6, -1, "CT2", "Back", "800"}};
    for (const auto& row : rows)
        FDB.Exec(
            QStringLiteral("INSERT INTO CMP_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, LN_COMPOSITION, LN_PARENT, "
                           "CD_COMPONENT, DS_PIECE, QTY_QUANTITY, ANNULLED, CD_MNF_STATION, DIM_X, DIM_Y) "
                           "VALUES ('ORD-1', 1, :n, :p, 'TAB19', :d, 1, 'N', :s, :x, 400)"),
            {{QStringLiteral("n"), row.Number},
             {QStringLiteral("p"), row.Parent},
             {QStringLiteral("d"), QLatin1String(row.Piece)},
             {QStringLiteral("s"), QLatin1String(row.Station)},
             {QStringLiteral("x"), QLatin1String(row.X)}});
    FModel.SetID_ORD_MNF(QStringLiteral("ORD-1"));
    FModel.SetCD_MNF_STATION(QStringLiteral("SAW"));
    const TReportDataRegistry data = FModel.ReportData();
    const auto next = data.Find(QStringLiteral("NEXT_LEVEL"));
    ASSERT_EQ(next->RowCount(), 1);
    EXPECT_EQ(next->Value(0, next->FieldIndex(QStringLiteral("DS_PIECE"))).toString(),
              QStringLiteral("Shelf"));

    QStringList pieces;
    for (const TUnmeasurablePiece& piece : FModel.UnmeasurablePieces(TLanguageLocation::en_GB))
        pieces << piece.Where + u'|' + piece.Piece + u'|' + piece.Component;
    EXPECT_EQ(pieces, (QStringList{QStringLiteral("Order OM1-4, line 1|Shelf|TAB19"),
                                   QStringLiteral("Order OM1-4, line 1|Top|TAB19")}));
    FModel.SetCD_MNF_STATION(QStringLiteral("CT2"));
    EXPECT_EQ(FModel.UnmeasurablePieces(TLanguageLocation::es_ES).size(), size_t(1));
}

} // namespace
