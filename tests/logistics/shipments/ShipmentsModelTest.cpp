// Shipments of manufacturing orders on an embedded enterprise; orders seeded by SQL.
#include "Corvelan.Exceptions.h"
#include "FactoryReportsDatabase.h"
#include "ModelShipments.h"
#include "ShipmentsDatabase.h"

#include "TestTemplates.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class ShipmentsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FactoryReportsDatabase::AddCustomer(FDB);
        FModel.SetShowMessage([this](const QString& AText) { FMessages << AText; });
    }

    // An order of one line per quantity and one component per (item type, package; 0 is none).
    void AddOrder(const QString& AId, int ANumber, const QList<std::pair<const char*, int>>& AComponents,
                  const QList<int>& AQuantities = {2}) {
        ShipmentsDatabase::AddOrder(FDB, AId, ANumber, AComponents, AQuantities);
    }

    QString AddShipment() {
        auto shipment = FModel.NewShipment(QDate::currentDate());
        FModel.InsertShipment(*shipment);
        return shipment->Field("ID_SHIPMENT").AsString();
    }

    qint64 Count(const QString& ASql, const QVariantMap& AParams = {}) { return FDB.Count(ASql, AParams); }

    EnterpriseCopy FDB;
    TShipmentsModel FModel{FDB.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true};
    QStringList FMessages;
};

TEST_F(ShipmentsModelTest, ANewShipmentTakesItsDefaultsAndTheFirstFreeNumberWhenSaved) {
    FDB.Exec(QStringLiteral("UPDATE COUNTERS SET COUNTER_SHIPMENTS = 7"));
    FDB.Exec(QStringLiteral(
        "INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE) VALUES ('S8', 8, 'IN_COURSE')"));
    auto shipment = FModel.NewShipment(QDate(2025, 5, 15));
    EXPECT_EQ(shipment->Field("ID_SHIPMENT").AsString().size(), 32);
    EXPECT_EQ(shipment->Field("DTE_OUTPUT").AsDateTime(), QDate(2025, 5, 15).startOfDay());
    EXPECT_EQ(shipment->Field("CD_DOC_STATE").AsString(), QStringLiteral("IN_COURSE"));
    EXPECT_EQ(shipment->Field("NM_SHIPMENT").AsInteger(), 9);

    // Another workstation saves 9 first: this one is saved as 10, with the message.
    auto other = FDB.OpenController();
    TShipmentsModel theirs(*other, TDisplayFormats(), TLanguageLocation::en_GB, true);
    auto first = theirs.NewShipment(QDate(2025, 5, 15));
    theirs.InsertShipment(*first);
    EXPECT_EQ(first->Field("NM_SHIPMENT").AsInteger(), 9);
    FModel.InsertShipment(*shipment);
    EXPECT_EQ(shipment->Field("NM_SHIPMENT").AsInteger(), 10);
    EXPECT_EQ(Count("SELECT COUNTER_SHIPMENTS FROM COUNTERS"), 10);
    EXPECT_EQ(FMessages, QStringList{TShipmentsModel::TextNumberChanged});

    // A number typed over the proposal is replaced by the first free one.
    FMessages.clear();
    auto typed = FModel.NewShipment(QDate(2025, 5, 15));
    EXPECT_EQ(typed->Field("NM_SHIPMENT").AsInteger(), 11);
    WriteInEdit(*typed, [&] { typed->Field("NM_SHIPMENT").SetAsInteger(3); });
    FModel.InsertShipment(*typed);
    EXPECT_EQ(typed->Field("NM_SHIPMENT").AsInteger(), 11);
    EXPECT_EQ(FMessages, QStringList{TShipmentsModel::TextNumberChanged});
}

TEST_F(ShipmentsModelTest, AFailedSaveLeavesTheCounterAsItWas) {
    FDB.Exec(QStringLiteral("UPDATE COUNTERS SET COUNTER_SHIPMENTS = 4"));
    auto shipment = FModel.NewShipment(QDate(2025, 5, 15));
    // A carrier that does not exist: the database refuses the row.
    WriteInEdit(*shipment, [&] { shipment->Field("CD_TRANSPORT").SetAsString(QStringLiteral("NONE")); });
    EXPECT_THROW(FModel.InsertShipment(*shipment), Exception);
    EXPECT_EQ(Count("SELECT COUNTER_SHIPMENTS FROM COUNTERS"), 4);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SHIPMENTS"), 0);
    WriteInEdit(*shipment, [&] { shipment->Field("CD_TRANSPORT").Clear(); });
    FModel.InsertShipment(*shipment);
    EXPECT_EQ(shipment->Field("NM_SHIPMENT").AsInteger(), 5);
    EXPECT_TRUE(FMessages.isEmpty());
}

TEST_F(ShipmentsModelTest, OrdersMoveBetweenShipmentsAndAreFreedByExcludeAndDelete) {
    AddOrder(QStringLiteral("O1"), 1, {{"010", 1}, {"011", 2}});
    AddOrder(QStringLiteral("O2"), 2, {{"010", 1}});
    const QString a = AddShipment();
    const QString b = AddShipment();
    const QDate today = QDate::currentDate();
    ASSERT_TRUE(FModel.IncludeIntoShipment("O1", a, today.addDays(-3)));
    ASSERT_TRUE(FModel.IncludeIntoShipment("O1", b, today));
    const QVariantMap inB{{QStringLiteral("prmB"), b}};
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_SHIPMENT = :prmB AND DTE_SHIPMENT_INCL = "
                    "CURRENT_DATE",
                    inB),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LIN_ORD_MNF WHERE ID_SHIPMENT = :prmB", inB), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CMP_ORD_MNF WHERE ID_SHIPMENT = :prmB", inB), 2);
    EXPECT_TRUE(FModel.OrderMnfInOtherShipment("O1", a));
    EXPECT_FALSE(FModel.OrderMnfInOtherShipment("O1", b));
    EXPECT_FALSE(FModel.OrderMnfInOtherShipment("O2"));
    auto loaded = FModel.LoadShipment(b);
    FModel.LoadLines(*loaded);
    ASSERT_EQ(loaded->Lines.size(), 1u);
    EXPECT_EQ(loaded->Lines[0]->Field("ID_ORD_MNF").AsString(), QStringLiteral("O1"));
    EXPECT_EQ(loaded->Lines[0]->Field("DTE_SHIPMENT_INCL").AsDateTime(), today.startOfDay());

    // Out of the shipment it is in only: asked from the first one, it stays in the second.
    EXPECT_FALSE(FModel.ExcludeFromShipment("O1", a));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LIN_ORD_MNF WHERE ID_SHIPMENT = :prmB", inB), 1);
    ASSERT_TRUE(FModel.ExcludeFromShipment("O1", b));
    for (const char* table : {"ORDERS_MNF", "LIN_ORD_MNF", "CMP_ORD_MNF"})
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_SHIPMENT IS NOT NULL").arg(table)),
                  0)
            << table;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ORDERS_MNF WHERE DTE_SHIPMENT_INCL IS NOT NULL"), 0);

    // Deleting a shipment frees its orders and removes its files and history.
    ASSERT_TRUE(FModel.IncludeIntoShipment("O2", a, today));
    const QVariantMap inA{{QStringLiteral("prmA"), a}};
    FDB.Exec(QStringLiteral("INSERT INTO SHIPMENTS_STATES (ID_SHIPMENT, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
                            "VALUES (:prmA, CURRENT_TIMESTAMP, 'IN_COURSE', 'DEFAULT')"),
             inA);
    FDB.Exec(QStringLiteral("INSERT INTO FILES_SHIPMENT (ID_SHIPMENT, DS_FILE_SHIPMENT, DTE_INSERT) VALUES "
                            "(:prmA, 'albaran.pdf', CURRENT_TIMESTAMP)"),
             inA);
    const auto states = FModel.States(a);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]->Field("NM_SHIPMENT").AsInteger(),
              FModel.LoadShipment(a)->Field("NM_SHIPMENT").AsInteger());
    FModel.DeleteShipment(a);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_SHIPMENT IS NOT NULL OR DTE_SHIPMENT_INCL IS NOT "
              "NULL"),
        0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CMP_ORD_MNF WHERE ID_SHIPMENT IS NOT NULL"), 0);
    for (const char* table : {"FILES_SHIPMENT", "SHIPMENTS_STATES"})
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0) << table;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SHIPMENTS WHERE ID_SHIPMENT = :prmA", inA), 0);
    try {
        FModel.DeleteShipment(a);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Record not found!"));
    }
}

// Each inclusion leaves versions of the order's rows behind for the next one to clear; a
// reader's snapshot held open keeps them all. Every inclusion still ties every row, once.
TEST_F(ShipmentsModelTest, AnOrderIncludedAgainAndAgainTiesEveryRowEachTime) {
    AddOrder(QStringLiteral("O1"), 1, {{"010", 1}, {"011", 1}, {"012", 2}, {"020", 0}}, {1, 2, 3});
    AddOrder(QStringLiteral("O2"), 2, {{"010", 1}});
    const QString a = AddShipment();
    const QString b = AddShipment();
    const auto rowsIn = [this](const QString& AShipment) {
        QList<qint64> rows;
        for (const char* table : {"ORDERS_MNF", "LIN_ORD_MNF", "CMP_ORD_MNF"})
            rows << Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_SHIPMENT = :prmS").arg(table),
                          {{QStringLiteral("prmS"), AShipment}});
        return rows;
    };
    const QList<qint64> whole{1, 3, 4};
    for (const bool held : {false, true}) {
        const auto reader = FDB.OpenController();
        if (held) {
            reader->StartTransaction();
            reader->GetQuery({QStringLiteral("SELECT COUNT(*) FROM CMP_ORD_MNF")})->Open();
        }
        for (int round = 0; round < 3; ++round) {
            const QDate day = QDate(2025, 3, 1).addDays(round);
            ASSERT_TRUE(FModel.IncludeIntoShipment("O1", a, day)) << held << round;
            EXPECT_EQ(rowsIn(a), whole) << held << round;
            // Again into the same shipment: the same rows, the new day.
            ASSERT_TRUE(FModel.IncludeIntoShipment("O1", a, day.addDays(10)));
            EXPECT_EQ(rowsIn(a), whole);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM ORDERS_MNF WHERE DTE_SHIPMENT_INCL = :prmD",
                            {{QStringLiteral("prmD"), day.addDays(10).startOfDay()}}),
                      1);
            ASSERT_TRUE(FModel.IncludeIntoShipment("O1", b, day));
            EXPECT_EQ(rowsIn(a), (QList<qint64>{0, 0, 0}));
            EXPECT_EQ(rowsIn(b), whole);
            ASSERT_TRUE(FModel.ExcludeFromShipment("O1", b));
        }
        if (held) reader->Rollback();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM CMP_ORD_MNF WHERE ID_SHIPMENT IS NOT NULL"), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_ORD_MNF = 'O2' AND ID_SHIPMENT IS NULL"),
                  1);
    }
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join(u'|').toStdString();
}

// A save goes only over the shipment as it was read: another user's change stays and the
// save is refused; read again, it is saved; a shipment never read is not written.
TEST_F(ShipmentsModelTest, ASaveOverAShipmentChangedMeanwhileIsRefused) {
    const QString id = AddShipment();
    const QVariantMap key{{QStringLiteral("prmS"), id}};
    const auto stored = [&] {
        return FDB.Column(
            QStringLiteral("SELECT COALESCE(DS_SHIPMENT, '') || '|' || COALESCE(DESTINY, '') FROM SHIPMENTS "
                           "WHERE ID_SHIPMENT = :prmS"),
            key);
    };
    auto read = FModel.LoadShipment(id);
    auto mine = FModel.LoadShipment(id);
    WriteInEdit(*mine, [&] { mine->Field("DS_SHIPMENT").SetAsString(QStringLiteral("mine")); });
    FDB.Exec(QStringLiteral("UPDATE SHIPMENTS SET DESTINY = 'his' WHERE ID_SHIPMENT = :prmS"), key);
    EXPECT_THROW(FModel.UpdateShipment(*mine, *read), EcvRecordChangedByAnotherUser);
    EXPECT_EQ(stored(), QStringList{"|his"});

    FModel.UpdateShipment(*mine, *FModel.LoadShipment(id));
    EXPECT_EQ(stored(), QStringList{"mine|"});

    auto never = FModel.LoadShipment(id);
    never->ForgetStoredVersion();
    EXPECT_THROW(FModel.UpdateShipment(*mine, *never), EcvRecordNotRead);
    EXPECT_EQ(stored(), QStringList{"mine|"});
}

// A failing statement: the whole include, or exclude, is rolled back and shown.
TEST_F(ShipmentsModelTest, AFailingIncludeOrExcludeChangesNothing) {
    AddOrder(QStringLiteral("O1"), 1, {{"010", 1}});
    const QString a = AddShipment();
    ASSERT_TRUE(FModel.IncludeIntoShipment("O1", a, QDate::currentDate()));
    FDB.Exec(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused'"));
    FDB.Exec(QStringLiteral("CREATE TRIGGER T_REFUSE FOR CMP_ORD_MNF BEFORE UPDATE AS BEGIN "
                            "EXCEPTION E_REFUSED; END"));
    const QString b = AddShipment();
    EXPECT_FALSE(FModel.IncludeIntoShipment("O1", b, QDate::currentDate()));
    EXPECT_FALSE(FModel.ExcludeFromShipment("O1", a));
    EXPECT_EQ(FMessages,
              (QStringList{TShipmentsModel::TextIncludeFailed, TShipmentsModel::TextExcludeFailed}));
    for (const char* table : {"ORDERS_MNF", "LIN_ORD_MNF", "CMP_ORD_MNF"})
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_SHIPMENT = :prmA").arg(table),
                        {{QStringLiteral("prmA"), a}}),
                  1)
            << table;
}

TEST_F(ShipmentsModelTest, TheListFiguresCountPackagesAndPieces) {
    // P: packages 1, 1 and 2; Q: package 1, a component without package and one of a type
    // that is no piece.
    AddOrder(QStringLiteral("P"), 1, {{"010", 1}, {"011", 1}, {"012", 2}}, {2, 3});
    AddOrder(QStringLiteral("Q"), 2, {{"100", 1}, {"010", 0}, {"020", 1}});
    const QString loaded = AddShipment();
    const QString empty = AddShipment();
    ASSERT_TRUE(FModel.IncludeIntoShipment("P", loaded, QDate::currentDate()));
    ASSERT_TRUE(FModel.IncludeIntoShipment("Q", loaded, QDate::currentDate()));
    // The same read alone and through the list.
    ASSERT_TRUE(FModel.ExecuteSearch(QString()));
    std::map<QString, std::unique_ptr<TShipmentOrm>> listed;
    for (; !FModel.Eof(); FModel.Next()) {
        auto shipment = FModel.GetCurrent();
        const QString id = shipment->Field("ID_SHIPMENT").AsString();
        listed[id] = std::move(shipment);
    }
    ASSERT_EQ(listed.size(), 2u);
    for (const TShipmentOrm* figures : {FModel.LoadShipment(loaded).release(), listed[loaded].release()}) {
        const std::unique_ptr<const TShipmentOrm> owned(figures);
        EXPECT_EQ(figures->Field("QTY_PACKAGES").AsInteger(), 3);
        EXPECT_EQ(figures->Field("QTY_PIECES").AsInteger(), 5);
        EXPECT_DOUBLE_EQ(figures->Field("QTY_ITEMS").AsFloat(), 7.0);
        EXPECT_DOUBLE_EQ(figures->Field("IMP_RAW").AsFloat(), 201.0);
    }
    for (const TShipmentOrm* none : {FModel.LoadShipment(empty).release(), listed[empty].release()}) {
        const std::unique_ptr<const TShipmentOrm> owned(none);
        EXPECT_TRUE(none->Field("IMP_RAW").IsNull());
        EXPECT_TRUE(none->Field("QTY_ITEMS").IsNull());
        EXPECT_EQ(none->Field("QTY_PACKAGES").AsInteger(), 0);
        EXPECT_EQ(none->Field("QTY_PIECES").AsInteger(), 0);
    }
}

TEST_F(ShipmentsModelTest, TheListCountsPackagesPerOrderAndShipmentAsTheShipmentAlone) {
    // Package numbers count per order and per shipment; a shipment of unnumbered pieces only
    // has pieces, one of other types only has packages.
    struct Case {
        QList<QString> Orders;
        QList<QList<std::pair<const char*, int>>> Components;
        qint64 Packages, Pieces;
    };
    const QList<Case> cases{
        {{"R"}, {{{"010", 0}, {"011", 0}}}, 0, 2},
        {{"S", "T"}, {{{"010", 1}}, {{"012", 1}}}, 2, 2},
        {{"U"}, {{{"020", 1}, {"020", 1}}}, 1, 0},
        {{"V", "W"}, {{{"010", 1}, {"010", 2}}, {{"020", 2}, {"100", 0}}}, 3, 3},
    };
    QList<QString> shipments;
    int number = 1;
    for (const Case& c : cases) {
        shipments << AddShipment();
        for (int o = 0; o < c.Orders.size(); ++o) {
            AddOrder(c.Orders[o], number++, c.Components[o]);
            ASSERT_TRUE(FModel.IncludeIntoShipment(c.Orders[o], shipments.last(), QDate::currentDate()));
        }
    }
    ASSERT_TRUE(FModel.ExecuteSearch(QString()));
    std::map<QString, std::pair<qint64, qint64>> listed;
    for (; !FModel.Eof(); FModel.Next()) {
        const auto shipment = FModel.GetCurrent();
        listed[shipment->Field("ID_SHIPMENT").AsString()] = {shipment->Field("QTY_PACKAGES").AsInteger(),
                                                             shipment->Field("QTY_PIECES").AsInteger()};
    }
    ASSERT_EQ(listed.size(), size_t(cases.size()));
    for (int i = 0; i < cases.size(); ++i) {
        const auto alone = FModel.LoadShipment(shipments[i]);
        EXPECT_EQ(listed[shipments[i]], std::make_pair(cases[i].Packages, cases[i].Pieces)) << "case " << i;
        EXPECT_EQ(alone->Field("QTY_PACKAGES").AsInteger(), cases[i].Packages) << "case " << i;
        EXPECT_EQ(alone->Field("QTY_PIECES").AsInteger(), cases[i].Pieces) << "case " << i;
    }
}

TEST_F(ShipmentsModelTest, TheSearchLooksAtCarrierNumberAndDestination) {
    FDB.Exec(
        QStringLiteral("INSERT INTO TRANSPORTS (CD_TRANSPORT, DS_TRANSPORT) VALUES ('TR1', 'Rutas Norte')"));
    FDB.Exec(QStringLiteral("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE, CD_TRANSPORT, "
                            "DESTINY) VALUES ('S1', 21, 'IN_COURSE', 'TR1', 'Burgos')"));
    FDB.Exec(QStringLiteral("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE, DESTINY) VALUES "
                            "('S2', 5, 'IN_COURSE', 'Madrid')"));
    const struct {
        const char* Text;
        QStringList Found;
    } cases[] = {{"", {"S2", "S1"}}, {"Norte", {"S1"}}, {"TR1", {"S1"}},
                 {"Madrid", {"S2"}}, {"21", {"S1"}},    {"nada", {}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(FModel.ExecuteSearch(QLatin1String(c.Text)));
        QStringList found;
        for (FModel.First(); !FModel.Eof(); FModel.Next())
            found << FModel.GetCurrent()->Field("ID_SHIPMENT").AsString();
        EXPECT_EQ(found, c.Found) << c.Text;
    }
    EXPECT_EQ(FModel.LoadShipment("S1")->Field("DS_TRANSPORT").AsString(), QStringLiteral("Rutas Norte"));
}

} // namespace
