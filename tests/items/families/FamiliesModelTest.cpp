#include "Corvelan.Exceptions.h"
#include "FamiliesDatabase.h"
#include "ModelFamilies.h"

#include <gtest/gtest.h>

namespace {

class FamiliesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FModel = std::make_unique<TFamiliesModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FShown << text; });
    }
    QStringList Inherited(const QString& code) {
        QStringList types;
        for (FModel->RefreshAllProperties(code); !FModel->PropertyTypesEof(); FModel->NextPropertyType())
            types << FModel->GetCurrentPropertyType()->Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString();
        return types;
    }
    std::unique_ptr<TFamilyOrm> Family(const QString& code, const QString& parent = {}) {
        auto family = std::make_unique<TFamilyOrm>(TDisplayFormats());
        family->New();
        family->FCD_FAMILY->SetAsString(code);
        family->FDS_FAMILY->SetAsString(QStringLiteral("FAMILY ") + code);
        if (!parent.isEmpty()) family->FCD_FAMILY_PARENT->SetAsString(parent);
        family->Post();
        return family;
    }

    FamiliesDatabase FDB;
    std::unique_ptr<TFamiliesModel> FModel;
    QStringList FShown;
};

// Groups: G1 {T1, T2}, G2 {T2, T3}, GE {}.
TEST_F(FamiliesModelTest, FamiliesInheritThePropertyTypesOfTheirAncestorsOnce) {
    for (const char* type : {"T1", "T2", "T3"})
        FDB.AddType(QString::fromLatin1(type));
    FDB.AddGroup(QStringLiteral("G1"));
    FDB.AddGroup(QStringLiteral("G2"));
    FDB.AddGroup(QStringLiteral("GE"));
    FDB.AddMember(QStringLiteral("G1"), 1, QStringLiteral("T1"));
    FDB.AddMember(QStringLiteral("G1"), 2, QStringLiteral("T2"));
    FDB.AddMember(QStringLiteral("G2"), 1, QStringLiteral("T3"));
    FDB.AddMember(QStringLiteral("G2"), 2, QStringLiteral("T2"));
    FDB.AddFamilyUnder(QStringLiteral("ROOT"), {}, QStringLiteral("G1"));
    FDB.AddFamilyUnder(QStringLiteral("BARE"), {});
    FDB.AddFamilyUnder(QStringLiteral("MID"), QStringLiteral("ROOT"));
    FDB.AddFamilyUnder(QStringLiteral("LEAF"), QStringLiteral("MID"), QStringLiteral("G2"));
    FDB.AddFamilyUnder(QStringLiteral("EMPTY"), QStringLiteral("ROOT"), QStringLiteral("GE"));

    struct TCase {
        const char* Family;
        QStringList Ancestors;
        QStringList Types;
    } const cases[] = {
        {"ROOT", {}, {"T1", "T2"}},        {"BARE", {}, {}},
        {"MID", {"ROOT"}, {"T1", "T2"}},   {"LEAF", {"MID", "ROOT"}, {"T1", "T2", "T3"}},
        {"EMPTY", {"ROOT"}, {"T1", "T2"}},
    };
    for (const TCase& c : cases) {
        const QString family = QString::fromLatin1(c.Family);
        EXPECT_EQ(FModel->GetInheritance(family), c.Ancestors) << c.Family;
        EXPECT_EQ(Inherited(family), c.Types) << c.Family;
    }
    EXPECT_EQ(FModel->GetParent(QStringLiteral("NOBODY")), QString());
    EXPECT_EQ(FModel->GetParent(QStringLiteral("LEAF")), QStringLiteral("MID"));
}

TEST_F(FamiliesModelTest, SubFamiliesAreLoadedWithTheirSubtreesAndClonedDeeply) {
    FDB.AddFamilyUnder(QStringLiteral("R"), {});
    FDB.AddFamilyUnder(QStringLiteral("A"), QStringLiteral("R"));
    FDB.AddFamilyUnder(QStringLiteral("B"), QStringLiteral("R"));
    FDB.AddFamilyUnder(QStringLiteral("A1"), QStringLiteral("A"));
    FDB.AddFamilyUnder(QStringLiteral("B1"), QStringLiteral("B"));

    FModel->Refresh();
    auto root = FModel->GetCurrent();
    ASSERT_EQ(root->FCD_FAMILY->AsString(), QStringLiteral("R"));
    FModel->LoadSubFamilies(*root, root->FSubFamilies);
    ASSERT_EQ(root->FSubFamilies.size(), 2u);
    for (const auto& child : root->FSubFamilies) {
        ASSERT_EQ(child->FSubFamilies.size(), 1u);
        EXPECT_EQ(child->FSubFamilies[0]->FCD_FAMILY_PARENT->AsString(), child->FCD_FAMILY->AsString());
        EXPECT_TRUE(child->FSubFamilies[0]->FSubFamilies.empty());
    }

    auto clone = root->Clone();
    clone->FSubFamilies[0]->Edit();
    clone->FSubFamilies[0]->FDS_FAMILY->SetAsString(QStringLiteral("CHANGED"));
    clone->FSubFamilies[0]->Post();
    const QString before = root->FSubFamilies[0]->FDS_FAMILY->AsString();
    clone.reset();
    EXPECT_EQ(root->FSubFamilies[0]->FDS_FAMILY->AsString(), before);
    EXPECT_EQ(root->FSubFamilies[0]->FSubFamilies.size(), 1u);
}

TEST_F(FamiliesModelTest, WritesMoveRenameAndRefuseAsTheDatabaseSays) {
    FDB.AddFamilyUnder(QStringLiteral("OLD"), {});
    auto old = FModel->FindRecord(QStringLiteral("OLD"));
    ASSERT_TRUE(old);
    auto renamed = Family(QStringLiteral("NEW"));
    FModel->Update(*renamed, *old);
    EXPECT_TRUE(FModel->PreviouslyExists(QStringLiteral(" NEW ")));
    EXPECT_FALSE(FModel->PreviouslyExists(QStringLiteral("OLD")));
    // Its row is gone: the same edit again finds nothing; one never read is refused.
    EXPECT_THROW(FModel->Update(*renamed, *old), EcvModelRecordNotFound);
    EXPECT_THROW(FModel->Update(*renamed, *Family(QStringLiteral("NEW"))), EcvModelUpdateImpossible);
    EXPECT_THROW(FModel->Insert(*renamed), EcvModelInsertImpossible);

    FDB.AddItem(QStringLiteral("ITEM"), QStringLiteral("NEW"));
    EXPECT_THROW(FModel->Delete(*renamed), EcvModelDeleteImpossible);
    EXPECT_THROW(FModel->Delete(*old), EcvModelRecordNotFound);

    for (const char* code : {"AB/C", "O'NE"}) {
        auto odd = Family(QString::fromLatin1(code));
        EXPECT_FALSE(FModel->BusinessRulesValidate(*odd));
    }
    EXPECT_EQ(FShown, (QStringList{QStringLiteral("Code contains invalid character: /"),
                                   QStringLiteral("Code contains invalid character: '")}));
}

// Parent links A -> B -> C -> A written by hand: every walk ends and no move closes a cycle.
TEST_F(FamiliesModelTest, StoredCyclesEndTheWalksAndMovesNeverCloseOne) {
    for (const char* code : {"A", "B", "C", "D"})
        FDB.AddFamilyUnder(QString::fromLatin1(code), {});
    FDB.SetParent(QStringLiteral("B"), QStringLiteral("A"));
    FDB.SetParent(QStringLiteral("C"), QStringLiteral("B"));
    FDB.SetParent(QStringLiteral("A"), QStringLiteral("C"));

    EXPECT_EQ(FModel->GetInheritance(QStringLiteral("A")),
              (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_TRUE(Inherited(QStringLiteral("A")).isEmpty());
    EXPECT_FALSE(FModel->AssignParent(QStringLiteral("B"), QStringLiteral("C")));
    EXPECT_FALSE(FModel->AssignParent(QStringLiteral("D"), QStringLiteral("D")));

    const TFamiliesModel::TFamilies tree = FModel->LoadTree();
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0]->FCD_FAMILY->AsString(), QStringLiteral("D"));
    ASSERT_EQ(tree[1]->FSubFamilies.size(), 1u);
    EXPECT_EQ(tree[1]->FSubFamilies[0]->FSubFamilies.size(), 1u);
    EXPECT_TRUE(tree[1]->FSubFamilies[0]->FSubFamilies[0]->FSubFamilies.empty());

    // The mend: a family of the cycle set in the root, and D hung under it.
    FModel->ClearParent(QStringLiteral("A"));
    EXPECT_TRUE(FModel->AssignParent(QStringLiteral("C"), QStringLiteral("D")));
    EXPECT_EQ(FModel->GetInheritance(QStringLiteral("D")),
              (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_FALSE(FModel->AssignParent(QStringLiteral("D"), QStringLiteral("A")));
    EXPECT_EQ(FDB.ParentOf(QStringLiteral("A")), QString());
}

TEST(FamiliesSearchExpression, SqlServerText) {
    EXPECT_EQ(FamiliesSearchExpression(TDBType::dbtMSSQL),
              QStringLiteral(
                  "UPPER(RTRIM(LTRIM(COALESCE(FA1.CD_FAMILY COLLATE Modern_Spanish_BIN, ''))) + '|' + "
                  "RTRIM(LTRIM(COALESCE(FA1.DS_FAMILY COLLATE Modern_Spanish_BIN, ''))) + '|' + "
                  "RTRIM(LTRIM(COALESCE(FA1.CD_FAMILY_PARENT COLLATE Modern_Spanish_BIN, ''))) + '|' + "
                  "RTRIM(LTRIM(COALESCE(FA1.CD_PROPERTY_GROUP COLLATE Modern_Spanish_BIN, ''))) + '|')"));
}

} // namespace
