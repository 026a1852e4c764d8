#include "DMConfigurations.h"
#include "ItemsDatabase.h"
#include "ModelConfigurations.h"
#include "ModelItems.h"

#include "Corvelan.Exceptions.h"

#include <gtest/gtest.h>

namespace {

const QString Parent = QStringLiteral("P");

class ConfigurationsStorageTest : public ::testing::Test {
protected:
    ConfigurationsStorageTest() {
        FDB.Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("PRF")},
                                               {QStringLiteral("DS_ITEM_TYPE"), QStringLiteral("Profiles")},
                                               {QStringLiteral("CSG_OBJECT"), QStringLiteral("06")}});
        FDB.Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("NOC")},
                                               {QStringLiteral("DS_ITEM_TYPE"), QStringLiteral("No kind")}});
        for (const char* code : {"P", "Q", "C"})
            FDB.AddItem(QLatin1String(code));
        FDB.AddItem(QStringLiteral("PRO"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("PRF")},
                                            {QStringLiteral("CD_COLOR"), QStringLiteral("WHT")}});
        FDB.AddItem(QStringLiteral("BRD"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("NOC")}});
        FDB.AddItem(QStringLiteral("STD"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("STD")}});
        FModel = std::make_unique<TConfigurationsModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FMessages << text; });
    }

    std::unique_ptr<TConfigMemberOrm> Member(const QString& parent, const QString& piece) {
        auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
        FModel->SetDefaultValues(*member);
        member->Edit();
        member->Field(QStringLiteral("CD_PARENT")).SetAsString(parent);
        member->Field(QStringLiteral("FORMULA_CD_COMPONENT")).SetAsString(QStringLiteral("\"C\""));
        member->Field(QStringLiteral("DS_PIECE")).SetAsString(piece);
        member->Post();
        return member;
    }
    // Every stored row of the parent, column by column, in key order.
    QStringList Stored(const QString& parent) {
        QStringList rows;
        for (const QString& column : DMConfigurations::StoredColumns())
            rows << FDB.Column(QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(8000)), '<null>') FROM "
                                              "CONFIGURATIONS WHERE CD_PARENT = :p ORDER BY NM_COMPONENT")
                                   .arg(column),
                               {{QStringLiteral("p"), parent}})
                        .join(u';');
        return rows;
    }
    QStringList Numbers(const QString& parent) {
        return FDB.Column(
            QStringLiteral(
                "SELECT NM_COMPONENT FROM CONFIGURATIONS WHERE CD_PARENT = :p ORDER BY NM_COMPONENT"),
            {{QStringLiteral("p"), parent}});
    }

    ItemsDatabase FDB;
    std::unique_ptr<TConfigurationsModel> FModel;
    QStringList FMessages;
};

TEST_F(ConfigurationsStorageTest, InsertNumbersByTheModelsCounterWithoutCollidingWithStoredRows) {
    FDB.AddConfigurationRow(Parent, 7);
    FModel->DeleteChildsOf(Parent);
    for (const char* piece : {"a", "b", "c"})
        FModel->Insert(*Member(Parent, QLatin1String(piece)));
    EXPECT_EQ(Numbers(Parent), (QStringList{"0", "1", "2"}));

    // The counter counts for the model: another parent without rows goes on from it.
    auto fourth = Member(QStringLiteral("Q"), QStringLiteral("d"));
    FModel->Insert(*fourth);
    EXPECT_EQ(fourth->Field(QStringLiteral("NM_COMPONENT")).AsInteger(), 3);

    // A parent that was not just cleared goes on after its highest stored number.
    for (int n : {5, 9})
        FDB.AddConfigurationRow(QStringLiteral("C"), n);
    FModel->Insert(*Member(QStringLiteral("C"), QStringLiteral("e")));
    EXPECT_EQ(Numbers(QStringLiteral("C")), (QStringList{"5", "9", "10"}));
    EXPECT_EQ(FModel->EnumComponents(), 11);
}

TEST_F(ConfigurationsStorageTest, StoredRowsComeBackAndBlankScriptsAreStoredAsNull) {
    FModel->DeleteChildsOf(Parent);
    auto member = Member(Parent, QStringLiteral("Side"));
    member->Edit();
    member->Field(QStringLiteral("FORMULA_DIM_X")).SetAsString(QStringLiteral("DIM_X - 2"));
    member->Field(QStringLiteral("MNF_PATH")).SetAsString(QStringLiteral("CUT>EDG"));
    member->Field(QStringLiteral("PACKAGE")).SetAsInteger(2);
    member->Field(QStringLiteral("SCRIPT_INITIAL")).SetAsString(QStringLiteral("DIM_Y := 3;"));
    member->Field(QStringLiteral("SCRIPT_FINAL")).SetAsString(QStringLiteral("  \n\r\n "));
    member->Field(QStringLiteral("CD_MNF_STATION")).SetAsString(QStringLiteral("CUT"));
    member->Post();
    FModel->Insert(*member);
    EXPECT_TRUE(member->Field(QStringLiteral("SCRIPT_FINAL")).IsNull());
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE SCRIPT_FINAL IS NULL "
                                       "AND CD_MNF_STATION IS NULL")),
              1);

    auto read = FModel->GetConfigComp(Parent, 0);
    ASSERT_TRUE(read);
    for (const QString& column : DMConfigurations::StoredColumns())
        EXPECT_EQ(read->Field(column).AsString(), member->Field(column).AsString()) << column.toStdString();
    EXPECT_TRUE(read->Configuration().empty());
    EXPECT_FALSE(FModel->GetConfigComp(Parent, 1));
    EXPECT_FALSE(FModel->GetConfigComp(QStringLiteral("NOBODY"), 0));
    EXPECT_FALSE(FModel->GetConfigComp(QString(20, u'X'), 0));

    // Update rewrites the row; a script of blanks becomes null there too.
    read->Edit();
    read->Field(QStringLiteral("DS_PIECE")).SetAsString(QStringLiteral("Top"));
    read->Field(QStringLiteral("SCRIPT_INITIAL")).SetAsString(QStringLiteral(" \n "));
    read->Post();
    FModel->Update(*read);
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT DS_PIECE FROM CONFIGURATIONS")), QStringLiteral("Top"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE SCRIPT_INITIAL IS NULL")),
              1);
}

TEST_F(ConfigurationsStorageTest, UpdateOfAKeyNotStoredChangesNothing) {
    FModel->SaveConfiguration(Parent, [&] {
        TConfigurationsModel::TMembers members;
        members.push_back(Member(Parent, QStringLiteral("Only")));
        return members;
    }());
    const QStringList before = Stored(Parent);
    for (const auto& [parent, number] : {std::pair{Parent, 1}, std::pair{QStringLiteral("Q"), 0}}) {
        auto stray = Member(parent, QStringLiteral("Stray"));
        stray->Edit();
        stray->Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(number);
        stray->Post();
        try {
            FModel->Update(*stray);
            FAIL() << "an update of a key not stored went through";
        } catch (const EcvModelRecordNotFound& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Record not found!"));
        }
    }
    EXPECT_EQ(Stored(Parent), before);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS")), 1);
}

TEST_F(ConfigurationsStorageTest, SavingRenumbersInListOrderAndAFailureLeavesTheStoredRowsAsBefore) {
    TConfigurationsModel::TMembers members;
    for (const char* piece : {"a", "b", "c", "d"})
        members.push_back(Member(QStringLiteral("ELSEWHERE"), QLatin1String(piece)));
    FModel->SaveConfiguration(Parent, members);
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT DS_PIECE || NM_COMPONENT || CD_PARENT FROM CONFIGURATIONS "
                                        "ORDER BY NM_COMPONENT")),
              (QStringList{"a0P", "b1P", "c2P", "d3P"}));
    const QStringList before = Stored(Parent);

    FDB.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_INJECTED 'injected failure'"));
    FDB.DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER FAIL_THIRD FOR CONFIGURATIONS BEFORE INSERT AS BEGIN "
                       "IF (NEW.DS_PIECE = 'z') THEN EXCEPTION E_INJECTED; END"));
    TConfigurationsModel::TMembers next;
    for (const char* piece : {"x", "y", "z", "w"})
        next.push_back(Member(Parent, QLatin1String(piece)));
    const int counter = FModel->EnumComponents();
    try {
        FModel->SaveConfiguration(Parent, next);
        FAIL() << "the save went through";
    } catch (const EcvModelInsertImpossible& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Insert imposible!  There is a problem with this operation"));
        EXPECT_TRUE(e.Reason().contains(QStringLiteral("injected failure"))) << e.Reason().toStdString();
    }
    EXPECT_EQ(Stored(Parent), before);
    EXPECT_EQ(FModel->EnumComponents(), counter);

    // The model is still usable: the next save without the failing row goes through.
    next.erase(next.begin() + 2);
    FModel->SaveConfiguration(Parent, next);
    EXPECT_EQ(Numbers(Parent), (QStringList{"0", "1", "2"}));
}

TEST_F(ConfigurationsStorageTest, AFailedDeleteShowsTheDatabaseMessageAndKeepsTheCounter) {
    FDB.AddConfigurationRow(QStringLiteral("Q"), 0);
    FModel->Insert(*Member(QStringLiteral("C"), QStringLiteral("a")));
    FDB.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_KEPT 'kept rows'"));
    FDB.DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER KEEP_Q FOR CONFIGURATIONS BEFORE DELETE AS BEGIN "
                                          "IF (OLD.CD_PARENT = 'Q') THEN EXCEPTION E_KEPT; END"));
    try {
        FModel->DeleteChildsOf(QStringLiteral("Q"));
        FAIL() << "the delete went through";
    } catch (const EcvModelDeleteImpossible& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    }
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_TRUE(FMessages.first().contains(QStringLiteral("kept rows")));
    EXPECT_EQ(FModel->EnumComponents(), 1);
    EXPECT_EQ(Numbers(QStringLiteral("Q")), QStringList{"0"});
}

TEST_F(ConfigurationsStorageTest, NewMembersStartWithTheParentsQuantityAndColourAndFullOpacity) {
    TConfigMemberOrm member{TDisplayFormats()};
    FModel->SetDefaultValues(member);
    EXPECT_EQ(member.Field(QStringLiteral("NM_COMPONENT")).AsInteger(), -1);
    for (const char* n : {"1", "2", "3"}) {
        EXPECT_EQ(member.Field(QStringLiteral("OPACITY_") + QLatin1String(n)).AsInteger(), 100);
        EXPECT_EQ(member.Field(QStringLiteral("USE_OPAC_") + QLatin1String(n)).AsString(),
                  QStringLiteral("N"));
    }
    EXPECT_EQ(member.Field(QStringLiteral("FORMULA_QTY_QUANTITY")).AsString(),
              QStringLiteral("QTY_QUANTITY"));
    EXPECT_EQ(member.Field(QStringLiteral("FORMULA_CD_COLOR")).AsString(), QStringLiteral("CD_COLOR"));
}

TEST_F(ConfigurationsStorageTest, LookupsReadTheItemItsTypeAndTheDefaultSchemas) {
    const std::pair<const char*, bool> materials[] = {
        {"PRO", true}, {"BRD", false}, {"STD", false}, {"NONE", false}};
    for (const auto& [code, material] : materials) {
        auto member = Member(Parent, QStringLiteral("Piece"));
        member->Edit();
        member->Field(QStringLiteral("CD_COMPONENT")).SetAsString(QLatin1String(code));
        member->Post();
        EXPECT_EQ(FModel->IsMaterial(*member), material) << code;
    }
    EXPECT_EQ(FModel->GetItemDescription(QStringLiteral("PRO")), QStringLiteral("Item PRO"));
    EXPECT_EQ(FModel->GetItemDescription(QStringLiteral("NONE")), QString());
    EXPECT_EQ(FModel->GetOriginalColor(QStringLiteral("PRO")), QStringLiteral("WHT"));
    EXPECT_EQ(FModel->GetOriginalColor(QStringLiteral("C")), QString());

    // DEF applies to both; a sales-only and a purchase-only default schema come after it.
    FDB.Exec(QStringLiteral("UPDATE PRICE_SCHEMA SET IS_DEFAULT = 'N'"));
    for (const auto& [schema, applyTo] : {std::pair{"SAL", "S"}, std::pair{"PUR", "P"}})
        FDB.Add(QStringLiteral("PRICE_SCHEMA"), {{QStringLiteral("CD_SCHEMA"), QLatin1String(schema)},
                                                 {QStringLiteral("DS_SCHEMA"), QLatin1String(schema)},
                                                 {QStringLiteral("IS_DEFAULT"), QStringLiteral("Y")},
                                                 {QStringLiteral("APPLY_TO"), QLatin1String(applyTo)},
                                                 {QStringLiteral("CD_TAX"), QStringLiteral("G")}});
    EXPECT_EQ(FModel->GetDefaultPrice(QStringLiteral("C")), TFixed());
    FDB.AddPrice(QStringLiteral("CUS"), QStringLiteral("C"), QStringLiteral("99"));
    FDB.AddPrice(QStringLiteral("SAL"), QStringLiteral("C"), QStringLiteral("12.5"));
    FDB.AddPrice(QStringLiteral("PUR"), QStringLiteral("C"), QStringLiteral("7.25"));
    EXPECT_EQ(FModel->GetDefaultPrice(QStringLiteral("C")), TFixed::Parse(u"12.5"));
    EXPECT_EQ(FModel->GetDefaultCost(QStringLiteral("C")), TFixed::Parse(u"7.25"));

    FDB.Exec(QStringLiteral("UPDATE ITEMS SET IMG_DRAW_1 = :img WHERE CD_ITEM = 'PRO'"),
             {{QStringLiteral("img"), QByteArray("PNGDATA")}});
    FModel->TryToShowImgDraw1(QStringLiteral("PRO"));
    EXPECT_EQ(FModel->ImgDraw1(), QByteArray("PNGDATA"));
    FModel->TryToShowImgDraw1(QStringLiteral("C"));
    EXPECT_TRUE(FModel->ImgDraw1().isEmpty());
}

TEST_F(ConfigurationsStorageTest, PriceAndCostGoToTheDefaultSchemasRowOfTheItem) {
    FModel->ApplyPriceToItem(QStringLiteral("C"), TFixed::Parse(u"10.25"));
    FModel->ApplyPriceToItem(QStringLiteral("C"), TFixed::Parse(u"11.5"));
    EXPECT_EQ(
        FDB.Column(QStringLiteral("SELECT CD_SCHEMA || ':' || CAST(PRICE AS NUMERIC(18,2)) FROM PRICE_LIST "
                                  "WHERE CD_ITEM = 'C'")),
        QStringList{"DEF:11.50"});
    EXPECT_EQ(FModel->GetDefaultPrice(QStringLiteral("C")), TFixed::Parse(u"11.5"));
    FModel->ApplyCostToItem(QStringLiteral("C"), TFixed::Parse(u"4"));
    EXPECT_EQ(FModel->GetDefaultCost(QStringLiteral("C")), TFixed::Parse(u"4"));

    // Without a default schema the database refuses the row and nothing is stored.
    FDB.Exec(QStringLiteral("UPDATE PRICE_SCHEMA SET IS_DEFAULT = 'N'"));
    EXPECT_THROW(FModel->ApplyPriceToItem(QStringLiteral("Q"), TFixed::Parse(u"1")), Exception);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM PRICE_LIST WHERE CD_ITEM = 'Q'")), 0);

    // The item's formulas go only over the ones it read.
    TItemsModel items(FDB.DB(), TDisplayFormats(), false);
    items.SetOpenListOnInitialize(false);
    items.DoInitialize();
    auto item = items.GetCurrent(QStringLiteral("C"));
    item->Edit();
    item->Field(QStringLiteral("FORMULA_CALC_PRICE")).SetAsString(QStringLiteral("SUM_PRICES * 1.2"));
    item->Field(QStringLiteral("FORMULA_CALC_COST")).SetAsString(QStringLiteral("SUM_COSTS"));
    item->Post();
    FModel->UpdateFormulaItemPRICE(*item);
    FModel->UpdateFormulaItemCOST(*item);
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT FORMULA_CALC_PRICE || '/' || FORMULA_CALC_COST FROM ITEMS "
                                       "WHERE CD_ITEM = 'C'")),
              QStringLiteral("SUM_PRICES * 1.2/SUM_COSTS"));
    FDB.Exec(QStringLiteral("UPDATE ITEMS SET FORMULA_CALC_COST = 'SUM_COSTS * 2' WHERE CD_ITEM = 'C'"));
    item->Edit();
    item->Field(QStringLiteral("FORMULA_CALC_COST")).SetAsString(QStringLiteral("0"));
    item->Post();
    EXPECT_THROW(FModel->UpdateFormulaItemCOST(*item), EcvRecordChangedByAnotherUser);
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT FORMULA_CALC_COST FROM ITEMS WHERE CD_ITEM = 'C'")),
              QStringLiteral("SUM_COSTS * 2"));
}

// Members built by hand: A, B (selected) with B1 and B1's B11, C; colour WHT throughout.
class ComponentDeployTest : public ConfigurationsStorageTest {
protected:
    ComponentDeployTest() {
        FDB.Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("RAW")},
                                               {QStringLiteral("DS_ITEM_TYPE"), QStringLiteral("Raw boards")},
                                               {QStringLiteral("CSG_OBJECT"), QStringLiteral("01")}});
        FDB.AddItem(QStringLiteral("RB"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("RAW")}});
        FDB.Exec(QStringLiteral("UPDATE ITEMS SET SCRIPT_DRAWING = 'cube([1,2,3]);', SCRIPT_STL = 'stl();' "
                                "WHERE CD_ITEM IN ('PRO', 'RB')"));
        FMembers.push_back(Node(QStringLiteral("PRO"), QStringLiteral("A")));
        FMembers.push_back(Node(QStringLiteral("RB"), QStringLiteral("B")));
        FMembers.back()->TagFloat = 1;
        auto b1 = Node(QStringLiteral("NONE"), QStringLiteral("B1"));
        b1->Configuration().push_back(Node(QStringLiteral("PRO"), QStringLiteral("B11")));
        FMembers.back()->Configuration().push_back(std::move(b1));
        FMembers.push_back(Node(QStringLiteral("C"), QStringLiteral("C")));
    }
    std::unique_ptr<TConfigMemberOrm> Node(const QString& code, const QString& piece) {
        auto member = Member(Parent, piece);
        member->Edit();
        member->Field(QStringLiteral("CD_COMPONENT")).SetAsString(code);
        member->Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("WHT"));
        member->Field(QStringLiteral("DIM_X")).SetAsString(QStringLiteral("600.5"));
        member->Post();
        return member;
    }
    // "piece:colour" of every node, depth first.
    static QStringList Colours(const TComponentOrm& root) {
        QStringList colours;
        for (const auto& node : root.Composition())
            colours << node->Field(QStringLiteral("DS_PIECE")).AsString() + u':' +
                           node->Field(QStringLiteral("CD_COLOR")).AsString()
                    << Colours(*node);
        return colours;
    }

    TConfigurationsModel::TMembers FMembers;
};

TEST_F(ComponentDeployTest, PaintingRecoloursTheSelectedMemberAndEverythingBelowOnly) {
    TComponentOrm plain{TDisplayFormats()};
    FModel->SetShowSelected(true);
    FModel->CompositionToDeploy(TDisplayFormats(), plain, FMembers);
    EXPECT_EQ(Colours(plain), (QStringList{"A:WHT", "B:WHT", "B1:WHT", "B11:WHT", "C:WHT"}));
    ASSERT_EQ(plain.Composition().size(), 3u);
    EXPECT_EQ(plain.Composition()[0]->Field(QStringLiteral("DIM_X")).AsString(), QStringLiteral("600.5"));

    TComponentOrm painted{TDisplayFormats()};
    FModel->CompositionToDeploy(TDisplayFormats(), painted, FMembers, QStringLiteral("BLK"), false);
    EXPECT_EQ(Colours(painted), (QStringList{"A:WHT", "B:BLK", "B1:BLK", "B11:BLK", "C:WHT"}));

    TComponentOrm switchedOff{TDisplayFormats()};
    FModel->SetShowSelected(false);
    FModel->CompositionToDeploy(TDisplayFormats(), switchedOff, FMembers, QStringLiteral("BLK"), true);
    EXPECT_EQ(Colours(switchedOff), Colours(plain));

    TComponentOrm empty{TDisplayFormats()};
    FModel->CompositionToDeploy(TDisplayFormats(), empty, TConfigurationsModel::TMembers());
    EXPECT_TRUE(empty.Composition().empty());
}

TEST_F(ComponentDeployTest, OnlyItemsThatDrawTheirOwnShapeBringTheirScripts) {
    TComponentOrm root{TDisplayFormats()};
    FModel->CompositionToDeploy(TDisplayFormats(), root, FMembers);
    const TComponentOrm& profile = *root.Composition()[0];
    const TComponentOrm& board = *root.Composition()[1];
    const TComponentOrm& unknown = *board.Composition()[0];
    EXPECT_EQ(profile.Field(QStringLiteral("SCRIPT_DRAWING")).AsString(), QStringLiteral("cube([1,2,3]);"));
    EXPECT_EQ(profile.Field(QStringLiteral("SCRIPT_STL")).AsString(), QStringLiteral("stl();"));
    for (const TComponentOrm* node :
         {&board, &unknown, static_cast<const TComponentOrm*>(root.Composition()[2].get())}) {
        EXPECT_TRUE(node->Field(QStringLiteral("SCRIPT_DRAWING")).IsNull());
        EXPECT_TRUE(node->Field(QStringLiteral("SCRIPT_STL")).IsNull());
    }
}

TEST_F(ComponentDeployTest, AThreeLevelCloneOutlivesItsSourceAndKeepsTheSelectionMarks) {
    auto source = std::make_unique<TComponentOrm>(TDisplayFormats());
    FModel->CompositionToDeploy(TDisplayFormats(), *source, FMembers);
    const QStringList expected = Colours(*source);
    auto clone = source->Clone();
    source.reset();
    EXPECT_EQ(Colours(*clone), expected);
    const TComponentOrm& b = *clone->Composition()[1];
    EXPECT_EQ(b.TagFloat, 1.0);
    EXPECT_EQ(clone->Composition()[0]->TagFloat, 0.0);
    EXPECT_EQ(b.Composition()[0]->Composition()[0]->Field(QStringLiteral("SCRIPT_DRAWING")).AsString(),
              QStringLiteral("cube([1,2,3]);"));
}

} // namespace
