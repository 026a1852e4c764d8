// The package and piece counts a shipment stores, on an embedded enterprise: kept by every
// write of the components in it, filled in an older enterprise at start, and shown by the
// list as the components give them.
#include "FactoryReportsDatabase.h"
#include "ModelOrdersMnf.h"
#include "ModelShipments.h"
#include "ModelStartUp.h"
#include "ShipmentsDatabase.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

#include <QThread>

#include <functional>
#include <map>
#include <thread>

namespace {

using TCounts = std::pair<qint64, qint64>; // packages, pieces
using TCountsById = std::map<QString, TCounts>;

// What the components give, counted apart from the program: distinct (order, package)
// pairs, and components of the piece types.
TCountsById CountedFromRows(TestDatabase& ADB) {
    TCountsById counts;
    for (const QString& id : ADB.Column(QStringLiteral("SELECT ID_SHIPMENT FROM SHIPMENTS")))
        counts[id] = {0, 0};
    for (const QString& row : ADB.Column(QStringLiteral(
             "SELECT ID_SHIPMENT || '|' || COUNT(DISTINCT ID_ORD_MNF || '/' || PACKAGE) FROM CMP_ORD_MNF "
             "WHERE ID_SHIPMENT IS NOT NULL GROUP BY ID_SHIPMENT")))
        counts[row.section(u'|', 0, 0)].first = row.section(u'|', 1).toLongLong();
    for (const QString& row : ADB.Column(QStringLiteral(
             "SELECT ID_SHIPMENT || '|' || COUNT(*) FROM CMP_ORD_MNF WHERE ID_SHIPMENT IS NOT NULL "
             "AND CD_ITEM_TYPE IN ('010', '011', '012', '100') GROUP BY ID_SHIPMENT")))
        counts[row.section(u'|', 0, 0)].second = row.section(u'|', 1).toLongLong();
    return counts;
}

TCountsById Stored(TestDatabase& ADB) {
    TCountsById counts;
    for (const QString& row : ADB.Column(QStringLiteral(
             "SELECT ID_SHIPMENT || '|' || COALESCE(QTY_PACKAGES, -1) || '|' || COALESCE(QTY_PIECES, -1) "
             "FROM SHIPMENTS")))
        counts[row.section(u'|', 0, 0)] = {row.section(u'|', 1, 1).toLongLong(),
                                           row.section(u'|', 2, 2).toLongLong()};
    return counts;
}

TCountsById Listed(TShipmentsModel& AModel) {
    TCountsById counts;
    EXPECT_TRUE(AModel.ExecuteSearch(QString()));
    for (; !AModel.Eof(); AModel.Next()) {
        const auto shipment = AModel.GetCurrent();
        counts[shipment->Field(QStringLiteral("ID_SHIPMENT")).AsString()] = {
            shipment->Field(QStringLiteral("QTY_PACKAGES")).AsInteger(),
            shipment->Field(QStringLiteral("QTY_PIECES")).AsInteger()};
    }
    return counts;
}

class ShipmentCountsTest : public ::testing::Test {
protected:
    void SetUp() override { FactoryReportsDatabase::AddCustomer(FDB); }

    TShipmentsModel& Model() {
        if (!FModel) {
            FModel = std::make_unique<TShipmentsModel>(FDB.DB(), TDisplayFormats(), TLanguageLocation::en_GB,
                                                       true);
            FModel->SetShowMessage([this](const QString& AText) { FMessages << AText; });
        }
        return *FModel;
    }
    QString AddShipment() {
        auto shipment = Model().NewShipment(QDate::currentDate());
        Model().InsertShipment(*shipment);
        return shipment->Field(QStringLiteral("ID_SHIPMENT")).AsString();
    }
    // The counts as the components give them, as stored and as listed, all alike.
    void ExpectCountsOfTheRows(const std::string& AStep) {
        const TCountsById rows = CountedFromRows(FDB);
        EXPECT_EQ(Stored(FDB), rows) << AStep;
        EXPECT_EQ(Listed(Model()), rows) << AStep;
    }
    TCounts StoredOf(const QString& AId) { return Stored(FDB)[AId]; }

    EnterpriseCopy FDB;
    std::unique_ptr<TShipmentsModel> FModel;
    QStringList FMessages;
};

// Every write that changes the components of a shipment or their packages keeps its
// counts: inclusion, a move to another shipment, the order's own saves of a component's
// package, of a deleted line and of its deletion, exclusion and the shipment's deletion.
TEST_F(ShipmentCountsTest, TheStoredCountsFollowEveryWriteOfTheComponents) {
    ShipmentsDatabase::AddOrder(FDB, QStringLiteral("P"), 1, {{"010", 1}, {"011", 1}, {"012", 2}}, {2, 3});
    ShipmentsDatabase::AddOrder(FDB, QStringLiteral("Q"), 2, {{"100", 1}, {"010", 0}, {"020", 1}});
    const QString a = AddShipment();
    const QString b = AddShipment();
    const QDate today = QDate::currentDate();
    TOrdersMnfModel orders(FDB.DB(), TDisplayFormats(), true);
    // The order's stored tree of line 1 as the order screen saves it, after AChange.
    const auto saveTree = [&](const QString& AOrder, const std::function<void(TCmpOrdMnfList&)>& AChange) {
        auto order = orders.LoadDocument(AOrder);
        TLinOrdMnfOrm& line = *order->Lines.front();
        orders.LoadComposition(line);
        AChange(line.Composition());
        line.SetSaveDeploy(true);
        line.LineState = rsModified;
        orders.Store().Save(*order, false);
    };
    struct TStep {
        const char* Name;
        std::function<void()> Write;
        TCounts InA, InB;
    };
    const QList<TStep> steps{
        {"P into A", [&] { ASSERT_TRUE(Model().IncludeIntoShipment("P", a, today)); }, {2, 3}, {0, 0}},
        {"Q into A", [&] { ASSERT_TRUE(Model().IncludeIntoShipment("Q", a, today)); }, {3, 5}, {0, 0}},
        {"Q moved to B", [&] { ASSERT_TRUE(Model().IncludeIntoShipment("Q", b, today)); }, {2, 3}, {1, 2}},
        {"a package of P changed",
         [&] {
             saveTree("P", [](TCmpOrdMnfList& AComponents) {
                 TCmpOrdMnfOrm& first = *AComponents.front();
                 WriteInEdit(first, [&] { first.Field(QStringLiteral("PACKAGE")).SetAsInteger(7); });
             });
         },
         {3, -1},
         {1, 2}},
        {"P's tree emptied",
         [&] { saveTree("P", [](TCmpOrdMnfList& AComponents) { AComponents.clear(); }); },
         {0, 0},
         {1, 2}},
        {"P out of A", [&] { ASSERT_TRUE(Model().ExcludeFromShipment("P", a)); }, {0, 0}, {1, 2}},
        {"Q's line deleted",
         [&] {
             auto order = orders.LoadDocument(QStringLiteral("Q"));
             orders.Store().DeleteLine(*order->Lines.front());
         },
         {0, 0},
         {0, 0}},
        {"an order in B deleted",
         [&] {
             ShipmentsDatabase::AddOrder(FDB, QStringLiteral("R"), 3, {{"010", 4}});
             ASSERT_TRUE(Model().IncludeIntoShipment("R", b, today));
             ASSERT_EQ(StoredOf(b), TCounts(1, 1));
             orders.Store().Delete(QStringLiteral("R"));
         },
         {0, 0},
         {0, 0}},
        {"B deleted", [&] { Model().DeleteShipment(b); }, {0, 0}, {-1, -1}},
        // A shipment stored without its counts takes them from its components.
        {"into a shipment without counts",
         [&] {
             FDB.Exec(QStringLiteral("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE) "
                                     "VALUES ('C', 99, 'IN_COURSE')"));
             ShipmentsDatabase::AddOrder(FDB, QStringLiteral("S"), 4, {{"010", 1}, {"011", 2}});
             ASSERT_TRUE(Model().IncludeIntoShipment("S", QStringLiteral("C"), today));
             ASSERT_EQ(StoredOf(QStringLiteral("C")), TCounts(2, 2));
             ASSERT_TRUE(Model().IncludeIntoShipment("S", QStringLiteral("C"), today));
         },
         {0, 0},
         {-1, -1}},
    };
    for (const TStep& step : steps) {
        step.Write();
        ExpectCountsOfTheRows(step.Name);
        const TCountsById stored = Stored(FDB);
        EXPECT_EQ(stored.at(a).first, step.InA.first) << step.Name;
        // The order's save takes each component's type from its item: the counts follow.
        if (step.InA.second >= 0) {
            EXPECT_EQ(stored.at(a).second, step.InA.second) << step.Name;
        }
        if (step.InB.first >= 0) {
            EXPECT_EQ(stored.at(b), step.InB) << step.Name;
        }
    }
    EXPECT_FALSE(Stored(FDB).count(b));
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
}

// Two workstations include an order each into one shipment at the same moment: the second
// waits for the first, tries again on what it stored, and both orders are counted.
TEST_F(ShipmentCountsTest, TwoWorkstationsIncludingIntoOneShipmentAtOnceLoseNoCount) {
    ShipmentsDatabase::AddOrder(FDB, QStringLiteral("O1"), 1, {{"010", 1}, {"010", 2}});
    ShipmentsDatabase::AddOrder(FDB, QStringLiteral("O2"), 2, {{"011", 1}});
    const QString shipment = AddShipment();
    FDB.DB().StartTransaction();
    ASSERT_TRUE(Model().IncludeIntoShipment("O1", shipment, QDate::currentDate()));
    bool included = false;
    QStringList otherMessages;
    std::thread other([&] {
        const auto db = FDB.OpenController();
        TShipmentsModel model(*db, TDisplayFormats(), TLanguageLocation::en_GB, false);
        model.SetShowMessage([&](const QString& AText) { otherMessages << AText; });
        included = model.IncludeIntoShipment("O2", shipment, QDate::currentDate());
    });
    // The other workstation is left waiting on the shipment's row for a moment.
    QThread::msleep(500);
    FDB.DB().Commit();
    other.join();
    EXPECT_TRUE(included) << otherMessages.join(u'|').toStdString();
    EXPECT_EQ(StoredOf(shipment), TCounts(3, 3));
    ExpectCountsOfTheRows("both included");
}

// An enterprise made before the shipments kept their counts gets the columns at the start,
// its shipments' counts filled from their components; the next start fills nothing.
TEST_F(ShipmentCountsTest, AnOlderEnterpriseGetsItsCountsFilledAtStart) {
    for (const char* column : {"QTY_PACKAGES", "QTY_PIECES"})
        FDB.DB().ExecuteDirect(QStringLiteral("ALTER TABLE SHIPMENTS DROP %1").arg(QLatin1String(column)));
    const QList<std::pair<const char*, QList<std::pair<const char*, int>>>> orders{
        {"S1", {{"010", 1}, {"011", 1}, {"012", 2}}},
        {"S1", {{"100", 1}, {"020", 0}}},
        {"S2", {{"010", 0}}},
        {"", {{"010", 3}}}};
    for (const char* id : {"S1", "S2", "S3"})
        FDB.Exec(QStringLiteral("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE) "
                                "VALUES (:prmS, :prmN, 'IN_COURSE')"),
                 {{QStringLiteral("prmS"), QLatin1String(id)}, {QStringLiteral("prmN"), id[1] - '0'}});
    int number = 0;
    for (const auto& [shipment, components] : orders) {
        const QString order = QStringLiteral("O%1").arg(++number);
        ShipmentsDatabase::AddOrder(FDB, order, number, components);
        if (*shipment)
            for (const char* table : {"ORDERS_MNF", "LIN_ORD_MNF", "CMP_ORD_MNF"})
                FDB.Exec(
                    QStringLiteral("UPDATE %1 SET ID_SHIPMENT = :prmS WHERE ID_ORD_MNF = :prmO")
                        .arg(QLatin1String(table)),
                    {{QStringLiteral("prmS"), QLatin1String(shipment)}, {QStringLiteral("prmO"), order}});
    }

    TStartUpModel startUp(FDB.DB(), TDisplayFormats(), false);
    EXPECT_EQ(startUp.AddMissingColumns(),
              (QStringList{QStringLiteral("ALTER TABLE SHIPMENTS ADD QTY_PACKAGES INTEGER"),
                           QStringLiteral("ALTER TABLE SHIPMENTS ADD QTY_PIECES INTEGER")}));
    EXPECT_EQ(startUp.FillMissingCounts(), 3);
    EXPECT_EQ(Stored(FDB), (TCountsById{{"S1", {3, 4}}, {"S2", {0, 1}}, {"S3", {0, 0}}}));
    ExpectCountsOfTheRows("filled");
    EXPECT_EQ(startUp.AddMissingColumns(), QStringList());
    EXPECT_EQ(startUp.FillMissingCounts(), 0);
}

} // namespace
