#include "Corvelan.Exceptions.h"
#include "ItemTypesDatabase.h"
#include "ModelItemTypes.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

namespace {

class ItemTypesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddMeasureUnit(QStringLiteral("KG"), QStringLiteral("Kilos"));
        FDB.AddStation(QStringLiteral("S1"), QStringLiteral("Saw"));
        FDB.AddPackageType(QStringLiteral("P1"), QStringLiteral("Box"));
        FDB.AddWarning(QStringLiteral("W1"), QStringLiteral("Sharp edges"));
        FDB.AddType(QStringLiteral("BRD"), QStringLiteral("Boards"),
                    {{QStringLiteral("CD_MEASURE_UNIT"), QStringLiteral("KG")},
                     {QStringLiteral("CD_MNF_STATION"), QStringLiteral("S1")},
                     {QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("P1")},
                     {QStringLiteral("CD_WARNING"), QStringLiteral("W1")},
                     {QStringLiteral("CSG_OBJECT"), QStringLiteral("03")}});
        FDB.AddType(QStringLiteral("EDG"), QStringLiteral("Edges"),
                    {{QStringLiteral("COLOR_REQUIRED"), QStringLiteral("Y")},
                     {QStringLiteral("CSG_OBJECT"), QStringLiteral("05")}});
        FDB.AddType(QStringLiteral("PNL"), QStringLiteral("Panels"));
        FModel = std::make_unique<TItemTypesModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& AText) { FMessages << AText; });
    }

    QStringList Listed() {
        QStringList codes;
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            codes << FModel->GetCurrent()->FCD_ITEM_TYPE->AsString();
        return codes;
    }

    std::unique_ptr<TItemTypeOrm> Listed(const QString& ACode) {
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            if (auto record = FModel->GetCurrent(); record->FCD_ITEM_TYPE->AsString() == ACode) return record;
        return nullptr;
    }

    ItemTypesDatabase FDB;
    std::unique_ptr<TItemTypesModel> FModel;
    QStringList FMessages;
};

TEST_F(ItemTypesModelTest, TheListJoinsTheFourDescriptionsInCodeOrder) {
    EXPECT_EQ(Listed(), (QStringList{"BRD", "EDG", "PNL"}));
    const auto boards = Listed(QStringLiteral("BRD"));
    ASSERT_TRUE(boards);
    EXPECT_EQ(boards->FDS_MEASURE_UNIT->AsString(), QStringLiteral("Kilos"));
    EXPECT_EQ(boards->FDS_MNF_STATION->AsString(), QStringLiteral("Saw"));
    EXPECT_EQ(boards->FDS_PACKAGE_TYPE->AsString(), QStringLiteral("Box"));
    EXPECT_EQ(boards->FDS_WARNING->AsString(), QStringLiteral("Sharp edges"));
    EXPECT_EQ(boards->FCSG_OBJECT->AsString(), QStringLiteral("03"));
    EXPECT_TRUE(Listed(QStringLiteral("PNL"))->FDS_MEASURE_UNIT->IsNull());
}

TEST_F(ItemTypesModelTest, TheTypeOfAnItemIsReadByTheTrimmedCode) {
    FDB.AddItem(QStringLiteral("ITM1"), QStringLiteral("EDG"));
    FDB.AddItem(QStringLiteral("NOTYPE"), QVariant());
    FDB.AddItem(QStringLiteral("ORPHAN"), QStringLiteral("ZZZ"));
    FModel->ExecuteSearch(QStringLiteral("BRD")); // the search does not hide the type
    const auto type = FModel->GetForCD_ITEM(QStringLiteral("  ITM1 "));
    ASSERT_TRUE(type);
    EXPECT_EQ(type->FCD_ITEM_TYPE->AsString(), QStringLiteral("EDG"));
    EXPECT_EQ(type->FCSG_OBJECT->AsString(), QStringLiteral("05"));
    EXPECT_EQ(type->FCOLOR_REQUIRED->AsString(), QStringLiteral("Y"));
    for (const QString& none : {QStringLiteral("NOTYPE"), QStringLiteral("ORPHAN"), QStringLiteral("UNKNOWN"),
                                QString(), QStringLiteral("A-CODE-LONGER-THAN-ANY-ITEM")}) {
        SCOPED_TRACE(none.toStdString());
        EXPECT_EQ(FModel->GetForCD_ITEM(none), nullptr);
    }
}

TEST_F(ItemTypesModelTest, ANewTypeUpdatesStockAndHasEveryOtherFlagOffAndNoKind) {
    auto record = FModel->NewRecord();
    record->New();
    FModel->SetDefaultValues(*record);
    EXPECT_EQ(record->Field(QStringLiteral("CSG_OBJECT")).AsString(), QStringLiteral("00"));
    for (const QString& flag : TItemTypeOrm::FlagFields())
        EXPECT_EQ(record->Field(flag).AsString(), flag == QLatin1String("UPDATE_STOCK") ? "Y" : "N")
            << flag.toStdString();
    for (const char* empty : {"CD_ITEM_TYPE", "DS_ITEM_TYPE", "CD_MEASURE_UNIT", "CD_MNF_STATION",
                              "CD_PACKAGE_TYPE", "CD_WARNING"})
        EXPECT_TRUE(record->Field(QLatin1String(empty)).IsNull()) << empty;
}

TEST_F(ItemTypesModelTest, TheCodeCheckTakesBlanksAndRefusesASlashNamingIt) {
    TItemTypeOrm record{TDisplayFormats()};
    record.Edit();
    record.FCD_ITEM_TYPE->SetAsString(QStringLiteral("A B"));
    EXPECT_TRUE(FModel->BusinessRulesValidate(record));
    EXPECT_TRUE(FMessages.isEmpty());
    record.FCD_ITEM_TYPE->SetAsString(QStringLiteral("A/B"));
    EXPECT_FALSE(FModel->BusinessRulesValidate(record));
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("Code contains invalid character: /")});
}

TEST_F(ItemTypesModelTest, TheSearchLooksAtCataloguesAndFlags) {
    struct Case {
        const char* Text;
        QStringList Codes;
    };
    const Case cases[] = {
        {"KG", {"BRD"}}, {"kilos", {"BRD"}},         {"Y", {"EDG"}}, {"sharp", {"BRD"}}, {"05", {"EDG"}},
        {"nothing", {}}, {"", {"BRD", "EDG", "PNL"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_TRUE(FModel->ExecuteSearch(QLatin1String(c.Text)));
        EXPECT_EQ(Listed(), c.Codes);
        EXPECT_EQ(FModel->TableIsEmpty(), c.Codes.isEmpty());
    }
}

TEST_F(ItemTypesModelTest, InsertWritesTheStoredColumnsAndAClashGivesTheInsertText) {
    auto record = FModel->NewRecord();
    record->New();
    FModel->SetDefaultValues(*record);
    record->Field(QStringLiteral("CD_ITEM_TYPE")).SetAsString(QStringLiteral("NEW"));
    record->Field(QStringLiteral("DS_ITEM_TYPE")).SetAsString(QStringLiteral("New type"));
    record->Field(QStringLiteral("CD_WARNING")).SetAsString(QStringLiteral("W1"));
    record->Field(QStringLiteral("DS_WARNING")).SetAsString(QStringLiteral("never stored"));
    record->Post();
    FModel->Insert(*record);
    EXPECT_EQ(FDB.TypeColumn(QStringLiteral("NEW"), QStringLiteral("CD_WARNING")), QStringLiteral("W1"));
    EXPECT_EQ(FDB.TypeColumn(QStringLiteral("NEW"), QStringLiteral("UPDATE_STOCK")), QStringLiteral("Y"));
    EXPECT_EQ(Listed(QStringLiteral("NEW"))->FDS_WARNING->AsString(), QStringLiteral("Sharp edges"));
    EXPECT_EQ(MessageOf([&] { FModel->Insert(*record); }),
              QStringLiteral("Insert imposible!  There is a problem with this operation"));
}

TEST_F(ItemTypesModelTest, UpdateChangesTheRowOfTheOldCodeOnlyWhileTheSearchListsIt) {
    auto old = Listed(QStringLiteral("PNL"));
    auto changed = old->Clone();
    changed->Edit();
    changed->FCD_ITEM_TYPE->SetAsString(QStringLiteral("PN2"));
    changed->FCSG_OBJECT->SetAsString(QStringLiteral("01"));
    changed->Post();
    FModel->ExecuteSearch(QStringLiteral("Boards"));
    EXPECT_EQ(MessageOf([&] { FModel->Update(*changed, *old); }), QStringLiteral("Record not found!"));
    EXPECT_EQ(MessageOf([&] { FModel->Delete(*old); }), QStringLiteral("Record not found!"));
    EXPECT_EQ(FDB.TypeCount(), 3);

    FModel->ExecuteSearch(QString());
    FModel->Update(*changed, *old);
    EXPECT_EQ(FDB.TypeColumn(QStringLiteral("PN2"), QStringLiteral("CSG_OBJECT")), QStringLiteral("01"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM ITEM_TYPES WHERE CD_ITEM_TYPE = 'PNL'")), 0);
    FModel->ExecuteSearch(QString());
    FModel->Delete(*changed);
    EXPECT_EQ(FDB.TypeCount(), 2);
}

TEST_F(ItemTypesModelTest, ATypeUsedByAnItemIsReferencedFromItems) {
    FDB.AddItem(QStringLiteral("ITM1"), QStringLiteral("EDG"));
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("EDG")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), QStringLiteral("ITEMS"));
    EXPECT_FALSE(FModel->IsReferenced(QStringLiteral("PNL")));
    EXPECT_TRUE(FModel->PreviouslyExists(QStringLiteral(" PNL ")));
    EXPECT_FALSE(FModel->PreviouslyExists(QStringLiteral("ZZZ")));
}

TEST_F(ItemTypesModelTest, TheListsOfTheFourCataloguesAreReadAgainWhenAsked) {
    FDB.AddStation(QStringLiteral("S2"), QStringLiteral("Drill"));
    FModel->RefreshMnfStations();
    QStringList stations;
    for (TQuery& list = *FModel->DataModule().QMnfStations; !list.Eof(); list.Next())
        stations << list.AsString(QStringLiteral("CD_MNF_STATION"));
    stations.sort();
    EXPECT_EQ(stations, (QStringList{"S1", "S2"}));
}

TEST(ItemTypesSearchExpressionTest, EachEngineHasItsOwnAndSqlServerMatchesTheGoldenText) {
    const QString golden = QStringLiteral(
        "UPPER(RTRIM(LTRIM(COALESCE(ITP.CD_ITEM_TYPE COLLATE Modern_Spanish_BIN, ''))) + '|' + "
        "RTRIM(LTRIM(COALESCE(DS_ITEM_TYPE COLLATE Modern_Spanish_BIN, ''))) + '|' + ");
    const QString msSQL = TItemTypesModel::SearchExpression(TDBType::dbtMSSQL);
    EXPECT_TRUE(msSQL.startsWith(golden)) << msSQL.toStdString();
    EXPECT_TRUE(msSQL.endsWith(
        QStringLiteral("RTRIM(LTRIM(COALESCE(NOT_PAYABLE COLLATE Modern_Spanish_BIN, ''))) + '|')")));
    EXPECT_EQ(msSQL.count(QStringLiteral("COALESCE(")), 22);
    const QString firebird = TItemTypesModel::SearchExpression(TDBType::dbtFirebird);
    EXPECT_TRUE(firebird.contains(QStringLiteral("TRIM(COALESCE(ITP.CD_MEASURE_UNIT COLLATE UTF8 , ''))")));
    EXPECT_EQ(firebird.count(QStringLiteral(" || '|'")), 22);
    const QString interbase = TItemTypesModel::SearchExpression(TDBType::dbtInterbase);
    EXPECT_TRUE(interbase.startsWith(QStringLiteral(
        "UPPER(COALESCE(ITP.CD_ITEM_TYPE, '')) || '|' || UPPER(COALESCE(DS_ITEM_TYPE, '')) || '|' || ")))
        << interbase.toStdString();
    EXPECT_FALSE(interbase.contains(QStringLiteral("TRIM")));
    EXPECT_FALSE(interbase.contains(QStringLiteral("COLLATE")));
    EXPECT_EQ(interbase.count(QStringLiteral("UPPER(COALESCE(")), 22);
    EXPECT_TRUE(TItemTypesModel::SearchExpression(TDBType::dbtSQLITE).isEmpty());
}

} // namespace
