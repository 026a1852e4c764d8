#include "Corvelan.Exceptions.h"
#include "ModelPropertyGroups.h"
#include "ModelPropertyTypes.h"
#include "PropertiesDatabase.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A property type as typed on the screen; an empty optional leaves the field null.
struct TTypedType {
    QString Code = QStringLiteral("LENGTH");
    QString DataType = QStringLiteral("I");
    QString AllowNull = QStringLiteral("Y");
    std::optional<int> MaxLength = 50;
    QString WithSign = QStringLiteral("N");
    QString ValueRange = {};
    std::optional<int> Decimals = {};
    QString DefaultValue = {};
};

std::unique_ptr<TPropertyTypeOrm> Typed(const TTypedType& AValues) {
    auto type = std::make_unique<TPropertyTypeOrm>(TDisplayFormats());
    type->New();
    type->FCD_PROPERTY_TYPE->SetAsString(AValues.Code);
    type->FDS_PROPERTY_TYPE->SetAsString(QStringLiteral("A TYPE"));
    type->FDATA_TYPE->SetAsString(AValues.DataType);
    type->FALLOW_NULL->SetAsString(AValues.AllowNull);
    if (AValues.MaxLength) type->FMAX_LENGTH->SetAsInteger(*AValues.MaxLength);
    type->FWITH_SIGN->SetAsString(AValues.WithSign);
    if (!AValues.ValueRange.isEmpty()) type->FVALUE_RANGE->SetAsString(AValues.ValueRange);
    if (AValues.Decimals) type->FDECIMAL_POSITIONS->SetAsInteger(*AValues.Decimals);
    if (!AValues.DefaultValue.isEmpty()) type->FDEFAULT_VALUE->SetAsString(AValues.DefaultValue);
    type->FVALUE_MIN->SetAsInteger(1);
    type->FVALUE_MAX->SetAsInteger(9);
    return type;
}

class PropertyTypesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FModel = std::make_unique<TPropertyTypesModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FShown << text; });
    }
    QStringList Listed() {
        QStringList codes;
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            codes << FModel->GetCurrent()->FCD_PROPERTY_TYPE->AsString();
        return codes;
    }

    PropertiesDatabase FDB;
    std::unique_ptr<TPropertyTypesModel> FModel;
    QStringList FShown;
};

struct TValidationCase {
    const char* Name;
    TTypedType Typed;
    bool Valid;
    QString Message;
};

TEST_F(PropertyTypesModelTest, ValidationFollowsItsStepsInOrder) {
    using T = TTypedType;
    const TValidationCase cases[] = {
        {"empty piece of a range", T{.ValueRange = "1,,3"}, false, " is not a valid Integer value"},
        {"word in a range", T{.ValueRange = "1,2,x"}, false, "x is not a valid Integer value"},
        {"numeric range", T{.DataType = "N", .ValueRange = "1,2,3"}, true, {}},
        {"string with any range", T{.DataType = "V", .ValueRange = "a,,b"}, true, {}},
        {"range of blanks", T{.ValueRange = "   "}, true, {}},
        {"boolean without default", T{.DataType = "B", .AllowNull = "Y"}, false,
         "If do not allow null, shall include a default value"},
        {"boolean with default", T{.DataType = "B", .DefaultValue = "Y"}, true, {}},
        {"no nulls, no default", T{.AllowNull = "N"}, false,
         "If do not allow null, shall include a default value"},
        {"capitals, blank, digits, full stop", T{.Code = "LONG 2.5"}, true, {}},
        {"underscore and hyphen", T{.Code = "a_b-c"}, true, {}},
        {"slash", T{.Code = "A/B"}, false, "Code contains invalid character: /"},
        {"accented letter", T{.Code = "ANCHOé"}, false, "Code contains invalid character: é"},
    };
    for (const TValidationCase& test : cases) {
        SCOPED_TRACE(test.Name);
        FShown.clear();
        auto type = Typed(test.Typed);
        EXPECT_EQ(FModel->BusinessRulesValidate(*type), test.Valid);
        EXPECT_EQ(FShown, test.Valid ? QStringList() : QStringList{test.Message});
    }
}

TEST_F(PropertyTypesModelTest, TheDataTypeForcesItsColumnsEvenWhenRefusedLater) {
    auto numeric = Typed({.DataType = "N", .MaxLength = 5, .WithSign = "N", .Decimals = 2});
    ASSERT_TRUE(FModel->BusinessRulesValidate(*numeric));
    EXPECT_EQ(numeric->FWITH_SIGN->AsString(), "Y");
    EXPECT_EQ(numeric->FMAX_LENGTH->AsInteger(), 18);
    EXPECT_EQ(numeric->FDECIMAL_POSITIONS->AsInteger(), 2);

    auto integer = Typed({.DataType = "I", .MaxLength = 5, .WithSign = "Y", .Decimals = 2});
    ASSERT_TRUE(FModel->BusinessRulesValidate(*integer));
    EXPECT_EQ(integer->FWITH_SIGN->AsString(), "Y");
    EXPECT_EQ(integer->FMAX_LENGTH->AsInteger(), 18);
    EXPECT_TRUE(integer->FDECIMAL_POSITIONS->IsNull());

    // Refused at the code: the step-1 corrections are kept.
    auto boolean = Typed({.Code = "A/B",
                          .DataType = "B",
                          .MaxLength = 3,
                          .WithSign = "Y",
                          .ValueRange = "1",
                          .Decimals = 1,
                          .DefaultValue = "N"});
    EXPECT_FALSE(FModel->BusinessRulesValidate(*boolean));
    EXPECT_EQ(boolean->FALLOW_NULL->AsString(), "N");
    EXPECT_EQ(boolean->FWITH_SIGN->AsString(), "N");
    EXPECT_EQ(boolean->FMAX_LENGTH->AsInteger(), 18);
    for (TOrmField* emptied :
         {boolean->FVALUE_MIN, boolean->FVALUE_MAX, boolean->FDECIMAL_POSITIONS, boolean->FVALUE_RANGE})
        EXPECT_TRUE(emptied->IsNull()) << emptied->FieldName().toStdString();

    auto string =
        Typed({.DataType = "V", .MaxLength = 40, .WithSign = "Y", .Decimals = 2, .DefaultValue = {}});
    string->FALLOW_NULL->SetAsString(QStringLiteral("N"));
    EXPECT_FALSE(FModel->BusinessRulesValidate(*string));
    EXPECT_EQ(string->FMAX_LENGTH->AsInteger(), 40);
    EXPECT_EQ(string->FWITH_SIGN->AsString(), "N");
    EXPECT_TRUE(string->FVALUE_MIN->IsNull());
    EXPECT_TRUE(string->FDECIMAL_POSITIONS->IsNull());
}

TEST_F(PropertyTypesModelTest, SearchExpressionOfEveryEngine) {
    const QString firebird =
        QStringLiteral("UPPER(TRIM(COALESCE(CD_PROPERTY_TYPE COLLATE UTF8 , '')) || '|' || "
                       "TRIM(COALESCE(DS_PROPERTY_TYPE COLLATE UTF8 , '')) || '|' || TRIM(COALESCE(DATA_TYPE "
                       "COLLATE UTF8 , '')) "
                       "|| '|' || TRIM(COALESCE(CAST(MAX_LENGTH AS VARCHAR(30)), '')) || '|' || "
                       "TRIM(COALESCE(ALLOW_NULL COLLATE UTF8 , '')) || '|')");
    EXPECT_EQ(TPropertyTypesModel::SearchExpression(TDBType::dbtFirebird), firebird);
    EXPECT_EQ(
        TPropertyTypesModel::SearchExpression(TDBType::dbtInterbase),
        QStringLiteral("UPPER(COALESCE(CD_PROPERTY_TYPE, '')) || '|' || UPPER(COALESCE(DS_PROPERTY_TYPE, "
                       "'')) || '|' || UPPER(COALESCE(DATA_TYPE, '')) || '|' || "
                       "UPPER(COALESCE(CAST(MAX_LENGTH AS VARCHAR(30)), '')) || '|' || "
                       "UPPER(COALESCE(ALLOW_NULL, '')) || '|'"));
    EXPECT_EQ(TPropertyTypesModel::SearchExpression(TDBType::dbtMSSQL),
              QStringLiteral(
                  "UPPER(RTRIM(LTRIM(COALESCE(CD_PROPERTY_TYPE COLLATE Modern_Spanish_BIN, ''))) + '|' + "
                  "RTRIM(LTRIM(COALESCE(DS_PROPERTY_TYPE COLLATE Modern_Spanish_BIN, ''))) + '|' + "
                  "RTRIM(LTRIM(COALESCE(DATA_TYPE COLLATE Modern_Spanish_BIN, ''))) + '|' + "
                  "RTRIM(LTRIM(COALESCE(CAST(MAX_LENGTH AS VARCHAR(30)), ''))) + '|' + "
                  "RTRIM(LTRIM(COALESCE(ALLOW_NULL COLLATE Modern_Spanish_BIN, ''))) + '|')"));
}

TEST_F(PropertyTypesModelTest, SearchMatchesCodeDescriptionLetterLengthAndFlag) {
    FDB.AddType(QStringLiteral("WIDTH"), QStringLiteral("N"));
    FDB.AddType(QStringLiteral("FINISH"), QStringLiteral("V"), QStringLiteral("N"), QStringLiteral("MATT"));
    FDB.Exec(QStringLiteral("UPDATE PROPERTY_TYPES SET MAX_LENGTH = 40 WHERE CD_PROPERTY_TYPE = 'FINISH'"));
    const QList<QPair<QString, QStringList>> searches{{"wid", {"WIDTH"}},
                                                      {"type fin", {"FINISH"}},
                                                      {"|v|", {"FINISH"}},
                                                      {"40", {"FINISH"}},
                                                      {"", {"FINISH", "WIDTH"}}};
    for (const auto& [text, expected] : searches) {
        FModel->ExecuteSearch(text);
        EXPECT_EQ(Listed(), expected) << text.toStdString();
    }
}

TEST_F(PropertyTypesModelTest, WritesAndTheirFailures) {
    auto type = Typed({.Code = "DEPTH"});
    type->Post();
    FModel->Insert(*type);
    EXPECT_TRUE(FModel->PreviouslyExists(QStringLiteral("  DEPTH ")));
    EXPECT_FALSE(FModel->PreviouslyExists(QStringLiteral("DEPTHS")));
    auto stored = FModel->Find(QStringLiteral("DEPTH"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->FMAX_LENGTH->AsInteger(), 50);
    EXPECT_TRUE(stored->FDEFAULT_VALUE->IsNull());

    auto renamed = stored->Clone();
    renamed->Edit();
    renamed->FCD_PROPERTY_TYPE->SetAsString(QStringLiteral("DEPTH2"));
    renamed->FDEFAULT_VALUE->SetAsString(QStringLiteral("12"));
    renamed->Post();
    FModel->Update(*renamed, *stored);
    EXPECT_EQ(Listed(), QStringList{"DEPTH2"});
    EXPECT_EQ(FModel->Find(QStringLiteral("DEPTH2"))->FDEFAULT_VALUE->AsString(), "12");

    try {
        FModel->Insert(*renamed);
        FAIL() << "a second row of the code";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "Insert imposible!  There is a problem with this operation");
    }
    // Never read, the old type is written over nothing; read and deleted meanwhile, it is not found.
    try {
        FModel->Update(*renamed, *type);
        FAIL() << "a type never read";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "Update Imposible!  There is a problem with this operation");
    }
    FModel->Insert(*type);
    auto gone = FModel->Find(QStringLiteral("DEPTH"));
    ASSERT_TRUE(gone);
    FDB.Exec(QStringLiteral("DELETE FROM PROPERTY_TYPES WHERE CD_PROPERTY_TYPE = 'DEPTH'"));
    try {
        FModel->Update(*renamed, *gone);
        FAIL() << "the old code is gone";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "Record not found!");
    }
    // A group member refers to it: the database keeps the row.
    FDB.AddGroup(QStringLiteral("G"));
    FDB.AddMember(QStringLiteral("G"), 1, QStringLiteral("DEPTH2"));
    try {
        FModel->Delete(*renamed);
        FAIL() << "a member refers to it";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "Delete Imposible!  There is a problem with this operation");
    }
    FDB.Exec(QStringLiteral("DELETE FROM PROPERTIES"));
    FModel->Delete(*renamed);
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_TRUE(FModel->TableIsEmpty());
}

TEST_F(PropertyTypesModelTest, ReferencesAreItemValuesAndGroupMembers) {
    FDB.AddType(QStringLiteral("USED"));
    FDB.AddType(QStringLiteral("MEMBER"));
    FDB.AddGroup(QStringLiteral("G"));
    FDB.AddMember(QStringLiteral("G"), 1, QStringLiteral("MEMBER"));
    FDB.AddFamily(QStringLiteral("F"), QStringLiteral("G"));
    FDB.AddItem(QStringLiteral("I1"), QStringLiteral("F"));
    FDB.AddValue(QStringLiteral("I1"), QStringLiteral("USED"), QStringLiteral("x"));
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("USED")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), "ITEM_PROPERTIES");
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("MEMBER")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), "PROPERTIES");
}

TEST_F(PropertyTypesModelTest, DefaultsOfANewType) {
    auto type = FModel->NewRecord();
    type->New();
    FModel->SetDefaultValues(*type);
    EXPECT_EQ(type->Field(QStringLiteral("DATA_TYPE")).AsString(), "N");
    EXPECT_EQ(type->Field(QStringLiteral("ALLOW_NULL")).AsString(), "Y");
    EXPECT_EQ(type->Field(QStringLiteral("MAX_LENGTH")).AsInteger(), 18);
    EXPECT_EQ(type->Field(QStringLiteral("WITH_SIGN")).AsString(), "Y");
    EXPECT_TRUE(type->Field(QStringLiteral("CD_PROPERTY_TYPE")).IsNull());
    EXPECT_TRUE(type->Field(QStringLiteral("DEFAULT_VALUE")).IsNull());
}

// Groups

class PropertyGroupsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* type : {"A", "B", "C", "D", "E"})
            FDB.AddType(QString::fromLatin1(type));
        FDB.AddGroup(QStringLiteral("G"));
        FModel = std::make_unique<TPropertyGroupsModel>(FDB.DB(), TDisplayFormats(), true);
    }
    static std::unique_ptr<TPropertyOrm> NewMember(const QString& group, const QString& type,
                                                   int number = -1) {
        auto member = std::make_unique<TPropertyOrm>(TDisplayFormats());
        member->New();
        member->FCD_PROPERTY_GROUP->SetAsString(group);
        member->FNM_PROPERTY->SetAsInteger(number);
        member->FCD_PROPERTY_TYPE->SetAsString(type);
        return member;
    }
    const TPropertyOrm& Member(const QString& group, const QString& type, int number = -1) {
        FMade.push_back(NewMember(group, type, number));
        return *FMade.back();
    }
    // "number:type" of the located group's members.
    QStringList Members() {
        QStringList members;
        for (FModel->RefreshProperties(); !FModel->PropertiesEof(); FModel->NextProperty()) {
            const auto member = FModel->GetCurrentProperty();
            members << member->FNM_PROPERTY->AsString() + u':' + member->FCD_PROPERTY_TYPE->AsString();
        }
        return members;
    }

    PropertiesDatabase FDB;
    std::unique_ptr<TPropertyGroupsModel> FModel;
    std::vector<std::unique_ptr<TPropertyOrm>> FMade;
};

TEST_F(PropertyGroupsModelTest, MembersAreNumberedAfterTheHighest) {
    const QString g = QStringLiteral("G");
    EXPECT_EQ(FModel->GetNextPropertyNum(g), 1);
    for (const char* type : {"A", "B", "C"})
        ASSERT_TRUE(FModel->InsertProperty(Member(g, QString::fromLatin1(type))));
    ASSERT_TRUE(FModel->Locate(g));
    EXPECT_EQ(Members(), (QStringList{"1:A", "2:B", "3:C"}));
    FModel->DeleteProperty(Member(g, QStringLiteral("B"), 2));
    ASSERT_TRUE(FModel->InsertProperty(Member(g, QStringLiteral("D"))));
    EXPECT_EQ(Members(), (QStringList{"1:A", "3:C", "4:D"}));
    FModel->DeleteProperty(Member(g, QStringLiteral("D"), 4));
    ASSERT_TRUE(FModel->InsertProperty(Member(g, QStringLiteral("E"))));
    EXPECT_EQ(Members(), (QStringList{"1:A", "3:C", "4:E"}));

    // A type is a member once: refused inside the insert's transaction.
    EXPECT_TRUE(FModel->PropertyTypeExists(Member(g, QStringLiteral("C"))));
    EXPECT_FALSE(FModel->InsertProperty(Member(g, QStringLiteral("C"))));
    EXPECT_EQ(Members(), (QStringList{"1:A", "3:C", "4:E"}));
    EXPECT_EQ(FModel->GetGroupPropertiesOf(g), (QStringList{"A", "C", "E"}));
    EXPECT_TRUE(FModel->GetGroupPropertiesOf(QStringLiteral("NONE")).isEmpty());
}

// A second user adding the same type meanwhile: the first waits for the group's row
// instead of storing the type a second time.
TEST_F(PropertyGroupsModelTest, TwoUsersAddingOneTypeStoreItOnce) {
    const auto otherConnection = FDB.NewController();
    TPropertyGroupsModel other(*otherConnection, TDisplayFormats(), false);
    {
        TTransaction pending(*otherConnection);
        ASSERT_TRUE(other.InsertProperty(Member(QStringLiteral("G"), QStringLiteral("C"))));
        EXPECT_THROW(
            FModel->DBController().RunWithTimeout(
                300, [this] { FModel->InsertProperty(Member(QStringLiteral("G"), QStringLiteral("C"))); }),
            ELockWaitTimeout);
        pending.Commit();
    }
    EXPECT_FALSE(FModel->InsertProperty(Member(QStringLiteral("G"), QStringLiteral("C"))));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM PROPERTIES WHERE CD_PROPERTY_TYPE = 'C'")), 1);
}

TEST_F(PropertyGroupsModelTest, MembersChangeNoItemValue) {
    FDB.AddMember(QStringLiteral("G"), 1, QStringLiteral("A"));
    FDB.AddFamily(QStringLiteral("F"), QStringLiteral("G"));
    FDB.AddItem(QStringLiteral("I1"), QStringLiteral("F"));
    FDB.AddValue(QStringLiteral("I1"), QStringLiteral("A"), QStringLiteral("7"));
    FModel->DeleteProperty(Member(QStringLiteral("G"), QStringLiteral("A"), 1));
    ASSERT_TRUE(FModel->InsertProperty(Member(QStringLiteral("G"), QStringLiteral("B"))));
    EXPECT_EQ(FDB.Values(), QStringList{"I1:A=7"});
}

TEST_F(PropertyGroupsModelTest, CleanUpBringsTheValuesOfTheGroupsItemsInLine) {
    FDB.AddType(QStringLiteral("FLAG"), QStringLiteral("B"), QStringLiteral("N"), QStringLiteral("Y"));
    FDB.AddType(QStringLiteral("NODEF"), QStringLiteral("I"), QStringLiteral("N"));
    FDB.AddMember(QStringLiteral("G"), 1, QStringLiteral("A"));
    FDB.AddMember(QStringLiteral("G"), 2, QStringLiteral("FLAG"));
    FDB.AddMember(QStringLiteral("G"), 3, QStringLiteral("NODEF"));
    FDB.AddGroup(QStringLiteral("OTHER"));
    FDB.AddFamily(QStringLiteral("F"), QStringLiteral("G"));
    FDB.AddFamily(QStringLiteral("FO"), QStringLiteral("OTHER"));
    FDB.AddItem(QStringLiteral("I1"), QStringLiteral("F"));
    FDB.AddItem(QStringLiteral("I2"), QStringLiteral("F"), false);
    FDB.AddItem(QStringLiteral("I3"), QStringLiteral("FO"));
    FDB.AddValue(QStringLiteral("I1"), QStringLiteral("A"), QStringLiteral("kept"));
    FDB.AddValue(QStringLiteral("I1"), QStringLiteral("C"), QStringLiteral("extra"));
    FDB.AddValue(QStringLiteral("I2"), QStringLiteral("C"), QStringLiteral("inactive"));
    FDB.AddValue(QStringLiteral("I3"), QStringLiteral("C"), QStringLiteral("other group"));
    EXPECT_EQ(FModel->GetItemPropertiesOf(QStringLiteral("I1")), (QStringList{"A", "C"}));
    EXPECT_TRUE(FModel->GetItemPropertiesOf(QStringLiteral("I2")).isEmpty());

    FModel->CleanUpItemProperties(QStringLiteral("G"));
    EXPECT_EQ(FDB.Values(), (QStringList{"I1:A=kept", "I1:FLAG=Y", "I1:NODEF=<null>", "I2:C=inactive",
                                         "I3:C=other group"}));

    // Without members every value of the group's active items goes.
    FDB.Exec(QStringLiteral("DELETE FROM PROPERTIES"));
    FModel->CleanUpItemProperties(QStringLiteral("G"));
    EXPECT_EQ(FDB.Values(), (QStringList{"I2:C=inactive", "I3:C=other group"}));
}

TEST_F(PropertyGroupsModelTest, ACleanUpFailingHalfWayChangesNothing) {
    FDB.AddMember(QStringLiteral("G"), 1, QStringLiteral("A"));
    FDB.AddFamily(QStringLiteral("F"), QStringLiteral("G"));
    for (const char* item : {"I1", "I2"}) {
        FDB.AddItem(QString::fromLatin1(item), QStringLiteral("F"));
        FDB.AddValue(QString::fromLatin1(item), QStringLiteral("B"), QStringLiteral("old"));
    }
    FDB.Exec(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused'"));
    FDB.Exec(QStringLiteral("CREATE TRIGGER T_REFUSE FOR ITEM_PROPERTIES BEFORE INSERT AS BEGIN "
                            "IF (NEW.CD_ITEM = 'I2') THEN EXCEPTION E_REFUSED; END"));
    const QStringList before = FDB.Values();
    EXPECT_ANY_THROW(FModel->CleanUpItemProperties(QStringLiteral("G")));
    EXPECT_EQ(FDB.Values(), before);
    EXPECT_FALSE(FModel->DBController().InTransaction());
}

TEST_F(PropertyGroupsModelTest, ItemValueOfAType) {
    FDB.AddType(QStringLiteral("NUL"), QStringLiteral("I"), QStringLiteral("Y"), QStringLiteral("5"));
    FDB.AddType(QStringLiteral("DEF"), QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("5"));
    FDB.AddType(QStringLiteral("NODEF"), QStringLiteral("V"), QStringLiteral("N"));
    FDB.AddFamily(QStringLiteral("F"), QString());
    FDB.AddItem(QStringLiteral("I1"), QStringLiteral("F"));
    for (const char* type : {"NUL", "DEF", "NODEF"})
        FModel->InsertItemProperty(QStringLiteral("I1"), QString::fromLatin1(type));
    EXPECT_EQ(FDB.Values(), (QStringList{"I1:DEF=5", "I1:NODEF=<null>", "I1:NUL=<null>"}));
    EXPECT_THROW(FModel->InsertItemProperty(QStringLiteral("I1"), QStringLiteral("MISSING")),
                 EcvModelRecordNotFound);
    FModel->DeleteItemProperty(QStringLiteral("I1"), QStringLiteral("DEF"));
    EXPECT_EQ(FDB.Values(), (QStringList{"I1:NODEF=<null>", "I1:NUL=<null>"}));
}

TEST_F(PropertyGroupsModelTest, GroupWritesRaiseTheModelExceptions) {
    auto group = std::make_unique<TPropertyGroupOrm>(TDisplayFormats());
    group->New();
    group->FCD_PROPERTY_GROUP->SetAsString(QStringLiteral("H"));
    group->FDS_PROPERTY_GROUP->SetAsString(QStringLiteral("HARDWARE"));
    group->Members.push_back(NewMember(QStringLiteral("H"), QStringLiteral("A")));
    group->Post();
    const auto clone = group->Clone();
    ASSERT_EQ(clone->Members.size(), 1u);
    EXPECT_EQ(clone->Members[0]->FCD_PROPERTY_TYPE->AsString(), "A");
    FModel->Insert(*group);
    EXPECT_TRUE(FModel->Locate(QStringLiteral("H")));
    FModel->RefreshProperties();
    EXPECT_TRUE(FModel->PropertiesEof());
    EXPECT_THROW(FModel->Insert(*group), EcvModelInsertImpossible);

    auto lost = group->Clone();
    lost->Edit();
    lost->FCD_PROPERTY_GROUP->SetAsString(QStringLiteral("LOST"));
    lost->Post();
    // A group never read is written over nothing; one read and then deleted is not found.
    EXPECT_THROW(FModel->Update(*group, *lost), EcvModelUpdateImpossible);
    EXPECT_THROW(FModel->Delete(*lost), EcvModelRecordNotFound);
    FDB.Exec(QStringLiteral(
        "INSERT INTO PROPERTY_GROUPS (CD_PROPERTY_GROUP, DS_PROPERTY_GROUP) VALUES ('Z', 'GONE')"));
    auto gone = FModel->FindRecord(QStringLiteral("Z"));
    FDB.Exec(QStringLiteral("DELETE FROM PROPERTY_GROUPS WHERE CD_PROPERTY_GROUP = 'Z'"));
    EXPECT_THROW(FModel->Update(*gone, *gone), EcvModelRecordNotFound);

    // Members, or a family naming it, keep the group.
    FDB.AddMember(QStringLiteral("H"), 1, QStringLiteral("A"));
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("H")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), "PROPERTIES");
    EXPECT_THROW(FModel->Delete(*group), EcvModelDeleteImpossible);
    FDB.Exec(QStringLiteral("DELETE FROM PROPERTIES"));
    FDB.AddFamily(QStringLiteral("F"), QStringLiteral("H"));
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("H")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), "FAMILIES");
    EXPECT_THROW(FModel->Delete(*group), EcvModelDeleteImpossible);
    lost->Edit();
    lost->FCD_PROPERTY_GROUP->SetAsString(QStringLiteral("H2"));
    lost->Post();
    EXPECT_THROW(FModel->Update(*lost, *FModel->FindRecord(QStringLiteral("H"))), EcvModelUpdateImpossible);
    FDB.Exec(QStringLiteral("DELETE FROM FAMILIES"));
    FModel->Delete(*group);
    EXPECT_FALSE(FModel->Locate(QStringLiteral("H")));
}

} // namespace
