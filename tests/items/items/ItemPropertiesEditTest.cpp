// The properties of an item as the item screen edits them: adding from property types,
// removing and reviving, taking over a family's types, the checks of typed values, and
// what saving then writes into ITEM_PROPERTIES.

#include "IntlItems.h"
#include "ItemEditingSupport.h"
#include "ModelItemProperties.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

namespace {

const QLocale Spanish(QLocale::Spanish, QLocale::Spain);

class ItemPropertiesEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        TIntlItems::ChangeLanguage(TLanguageLocation::en_GB);
        FDB.AddItem(QStringLiteral("TAB01"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F02")}});
    }
    // A new property of that type, its index.
    int Added(const QString& code) {
        int index = -1;
        EXPECT_EQ(FProperties.Add(*StoredPropertyType(FDB, code), QStringLiteral("TAB01"), &index),
                  TItemProperties::TAddResult::Added);
        return index;
    }
    QString Value(int index) {
        const TOrmField& value = *FProperties.At(index).FPROPERTY_VALUE;
        return value.IsNull() ? QStringLiteral("<null>") : value.AsString();
    }
    QStringList Stored() {
        return FDB.Column(
            QStringLiteral("SELECT CD_PROPERTY_TYPE || '=' || COALESCE(PROPERTY_VALUE, '<null>') "
                           "FROM ITEM_PROPERTIES WHERE CD_ITEM = 'TAB01' ORDER BY CD_PROPERTY_TYPE"));
    }

    ItemsDatabase FDB;
    TItemsModel FModel{FDB.DB(), TDisplayFormats(), true};
    TItemProperties FProperties;
};

TEST_F(ItemPropertiesEditTest, ANewPropertyTakesTheTypeAndItsFirstValue) {
    AddPropertyType(FDB, QStringLiteral("BOOL"), QStringLiteral("B"));
    AddPropertyType(FDB, QStringLiteral("RANGE"), QStringLiteral("I"),
                    {{QStringLiteral("VALUE_RANGE"), QStringLiteral("10, 20 ,30")}});
    AddPropertyType(FDB, QStringLiteral("SINGLE"), QStringLiteral("V"),
                    {{QStringLiteral("VALUE_RANGE"), QStringLiteral(" oak ")}});
    AddPropertyType(FDB, QStringLiteral("TEXT"), QStringLiteral("V"),
                    {{QStringLiteral("DEFAULT_VALUE"), QStringLiteral("x")}});
    AddPropertyType(FDB, QStringLiteral("TOP"), QStringLiteral("N"), {{QStringLiteral("VALUE_MAX"), 100}});
    const struct {
        const char* Type;
        const char* Value;
    } cases[] = {{"BOOL", "N"}, {"RANGE", "20"}, {"SINGLE", "oak"}, {"TEXT", "x"}, {"TOP", "<null>"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Type);
        const int index = Added(QString::fromLatin1(row.Type));
        const TItemPropertyOrm& record = FProperties.At(index);
        EXPECT_EQ(Value(index), QString::fromLatin1(row.Value));
        EXPECT_EQ(record.LineState, rsNew);
        EXPECT_EQ(record.FCD_ITEM->AsString(), QStringLiteral("TAB01"));
        EXPECT_EQ(record.FDS_PROPERTY_TYPE->AsString(),
                  QStringLiteral("Type ") + QString::fromLatin1(row.Type));
    }
    const TItemPropertyOrm& top = FProperties.At(FProperties.IndexOf(QStringLiteral("TOP")));
    EXPECT_EQ(top.FVALUE_MAX->AsInteger(), 100);
    EXPECT_TRUE(top.FVALUE_MIN->IsNull());
    EXPECT_TRUE(top.FDEFAULT_VALUE->IsNull());
}

TEST_F(ItemPropertiesEditTest, TypedValuesAreCheckedByDataType) {
    AddPropertyType(FDB, QStringLiteral("NMIN"), QStringLiteral("N"), {{QStringLiteral("VALUE_MIN"), 10}});
    AddPropertyType(FDB, QStringLiteral("NMAX"), QStringLiteral("N"), {{QStringLiteral("VALUE_MAX"), 100}});
    AddPropertyType(FDB, QStringLiteral("IPOS"), QStringLiteral("I"),
                    {{QStringLiteral("VALUE_MIN"), 0}, {QStringLiteral("WITH_SIGN"), QStringLiteral("N")}});
    AddPropertyType(FDB, QStringLiteral("ISGN"), QStringLiteral("I"));
    AddPropertyType(FDB, QStringLiteral("VREQ"), QStringLiteral("V"),
                    {{QStringLiteral("ALLOW_NULL"), QStringLiteral("N")}});
    AddPropertyType(FDB, QStringLiteral("VLEN"), QStringLiteral("V"), {{QStringLiteral("MAX_LENGTH"), 5}});
    const QString valueLess = QStringLiteral("Value less than min");
    // A number beyond a limit is taken as typed, with the limit's message: Accept refuses it.
    const struct {
        const char* Type;
        const char* Typed;
        bool Accepted;
        const char* Value; // after the typing
        QString Message;
    } cases[] = {
        {"NMIN", "5", true, "5", valueLess},
        {"NMIN", "12,5", true, "12.5", {}},
        {"NMIN", "1.234,5", true, "1234.5", {}},
        {"NMAX", "150", true, "150", TIntlItems::TextValueGreaterThanMax},
        {"NMAX", "12x", false, "<null>", TIntlItems::TextNotValidPropertyValue},
        {"NMAX", "  ", false, "<null>", TIntlItems::TextNotValidPropertyValue}, // empty allowed, not a number
        {"IPOS", "-5", true, "5", valueLess},
        {"IPOS", "+005", true, "5", {}},
        {"IPOS", "abc", false, "<null>", TIntlItems::TextNotValidPropertyValue},
        {"ISGN", "-7", true, "-7", {}},
        {"VREQ", "   ", false, "<null>", QStringLiteral("Empty value not allowed for this property.")},
        {"VLEN", "abcdefgh", true, "abcde", TIntlItems::TextValueCuttedToMaxLength},
        {"VLEN", "  ab  ", true, "ab", {}},
        {"VLEN", "   ", true, "<null>", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.Type) + " " + row.Typed);
        FProperties.Clear();
        const int index = Added(QString::fromLatin1(row.Type));
        FProperties.At(index).LineState = rsUnchanged;
        const TItemProperties::TTyped typed =
            FProperties.TypeText(index, QString::fromLatin1(row.Typed), Spanish);
        EXPECT_EQ(typed.Accepted, row.Accepted);
        EXPECT_EQ(typed.Message, row.Message);
        EXPECT_EQ(Value(index), QString::fromLatin1(row.Value));
        EXPECT_EQ(FProperties.At(index).LineState, row.Accepted ? rsModified : rsUnchanged);
        // What cannot be saved as typed is what Accept refuses, with the property's code.
        const bool refused =
            !row.Accepted || row.Message == valueLess || row.Message == TIntlItems::TextValueGreaterThanMax;
        EXPECT_EQ(FProperties.FirstRefusal().has_value(), refused);
        if (refused) {
            EXPECT_TRUE(FProperties.FirstRefusal()->Message.startsWith(QLatin1String(row.Type) +
                                                                       QStringLiteral(": ")));
        }
    }
    // Typed again within its limits, the value can be saved.
    FProperties.Clear();
    const int index = Added(QStringLiteral("NMAX"));
    FProperties.TypeText(index, QStringLiteral("150"), Spanish);
    EXPECT_EQ(FProperties.FirstRefusal()->Message, QStringLiteral("NMAX: Value greater than max (100)"));
    FProperties.TypeText(index, QStringLiteral("90"), Spanish);
    EXPECT_FALSE(FProperties.FirstRefusal().has_value());
}

// Where a number past a limit is set to the limit (a manufacturing order's line), the
// record takes the limit with the limit's message, the maximum checked first; the value
// can be saved as it stands. What is not a number is refused and the record keeps its value.
TEST_F(ItemPropertiesEditTest, ANumberPastALimitCanBeSetToTheLimit) {
    AddPropertyType(FDB, QStringLiteral("DEPTH"), QStringLiteral("N"),
                    {{QStringLiteral("VALUE_MIN"), 300}, {QStringLiteral("VALUE_MAX"), 800}});
    AddPropertyType(FDB, QStringLiteral("DOORS"), QStringLiteral("I"), {{QStringLiteral("VALUE_MAX"), 4}});
    AddPropertyType(FDB, QStringLiteral("SHELF"), QStringLiteral("I"),
                    {{QStringLiteral("VALUE_MIN"), -5}, {QStringLiteral("WITH_SIGN"), QStringLiteral("N")}});
    FProperties.SetLimits(TItemProperties::TLimits::ltSetToLimit);
    const QString valueLess = QStringLiteral("Value less than min");
    const struct {
        const char* Type;
        const char* Typed;
        bool Accepted;
        const char* Value; // after the typing; 600 or 2 before it
        QString Message;
    } cases[] = {
        {"DEPTH", "900", true, "800", TIntlItems::TextValueGreaterThanMax},
        {"DEPTH", "800,5", true, "800", TIntlItems::TextValueGreaterThanMax},
        {"DEPTH", "250", true, "300", valueLess},
        {"DEPTH", "800", true, "800", {}},
        {"DEPTH", "9OO", false, "600", TIntlItems::TextNotValidPropertyValue},
        {"DOORS", "5", true, "4", TIntlItems::TextValueGreaterThanMax},
        {"DOORS", "-9", true, "-9", {}}, // no minimum
        {"DOORS", "x", false, "2", TIntlItems::TextNotValidPropertyValue},
        {"SHELF", "-7", true, "-5", valueLess}, // the sign as typed is compared
        {"SHELF", "-3", true, "3", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.Type) + " " + row.Typed);
        FProperties.Clear();
        const int index = Added(QString::fromLatin1(row.Type));
        FProperties.TypeText(index, QLatin1String(row.Type) == QLatin1String("DEPTH") ? QStringLiteral("600")
                                                                                      : QStringLiteral("2"));
        const TItemProperties::TTyped typed =
            FProperties.TypeText(index, QString::fromLatin1(row.Typed), Spanish);
        EXPECT_EQ(typed.Accepted, row.Accepted);
        EXPECT_EQ(typed.Message, row.Message);
        EXPECT_EQ(Value(index), QString::fromLatin1(row.Value));
        EXPECT_EQ(FProperties.FirstRefusal().has_value(), !row.Accepted);
    }
}

// A number is kept in the C form whoever typed it, and each user's editor shows it in
// the user's own; a value that reads as no number is shown as kept.
TEST_F(ItemPropertiesEditTest, ANumberIsKeptInOneFormAndShownInTheUsersForm) {
    AddPropertyType(FDB, QStringLiteral("NUM"), QStringLiteral("N"));
    AddPropertyType(FDB, QStringLiteral("TEXT"), QStringLiteral("V"));
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const int index = Added(QStringLiteral("NUM"));
    FProperties.TypeText(index, QStringLiteral("-1.234,5"), Spanish);
    EXPECT_EQ(Value(index), QStringLiteral("-1234.5"));
    EXPECT_EQ(TItemProperties::ShownValue(FProperties.At(index), Spanish), QStringLiteral("-1234,5"));
    EXPECT_EQ(TItemProperties::ShownValue(FProperties.At(index), english), QStringLiteral("-1234.5"));
    FProperties.TypeText(index, QStringLiteral("7.25"), english);
    EXPECT_EQ(Value(index), QStringLiteral("7.25"));
    TItemPropertyOrm& record = FProperties.At(index);
    record.Edit();
    record.FPROPERTY_VALUE->SetAsString(QStringLiteral("12,5"));
    record.Post();
    EXPECT_EQ(TItemProperties::ShownValue(record, english), QStringLiteral("12,5"));
    const int text = Added(QStringLiteral("TEXT"));
    FProperties.TypeText(text, QStringLiteral("1.5"), Spanish);
    EXPECT_EQ(TItemProperties::ShownValue(FProperties.At(text), Spanish), QStringLiteral("1.5"));
}

TEST_F(ItemPropertiesEditTest, ANewPropertyStartsWithItsTypesDefault) {
    AddPropertyType(FDB, QStringLiteral("WIDTH"), QStringLiteral("N"),
                    {{QStringLiteral("DEFAULT_VALUE"), QStringLiteral("1200")}});
    AddPropertyType(FDB, QStringLiteral("SIZE"), QStringLiteral("V"),
                    {{QStringLiteral("VALUE_RANGE"), QStringLiteral("S, M, L")}});
    FDB.Add(QStringLiteral("PROPERTY_GROUPS"),
            {{QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G1")},
             {QStringLiteral("DS_PROPERTY_GROUP"), QStringLiteral("Group")}});
    int number = 0;
    for (const char* type : {"WIDTH", "SIZE"})
        FDB.Add(QStringLiteral("PROPERTIES"), {{QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G1")},
                                               {QStringLiteral("NM_PROPERTY"), ++number},
                                               {QStringLiteral("CD_PROPERTY_TYPE"), QLatin1String(type)}});
    FDB.Exec(QStringLiteral("UPDATE FAMILIES SET CD_PROPERTY_GROUP = 'G1' WHERE CD_FAMILY = 'F01'"));
    // "From Family": the type's default, else the second value of its range.
    FProperties.Synchronize(FDB.DB(), TDisplayFormats(), QStringLiteral("F01"), QStringLiteral("TAB01"));
    EXPECT_EQ(Value(FProperties.IndexOf(QStringLiteral("WIDTH"))), QStringLiteral("1200"));
    EXPECT_EQ(Value(FProperties.IndexOf(QStringLiteral("SIZE"))), QStringLiteral("M"));
}

TEST_F(ItemPropertiesEditTest, AnExistingTypeIsRefusedAndARemovedOneComesBackWithItsValue) {
    AddPropertyType(FDB, QStringLiteral("COLOR"), QStringLiteral("V"));
    AddPropertyType(FDB, QStringLiteral("SIZE"), QStringLiteral("I"));
    FDB.AddPropertyValue(QStringLiteral("TAB01"), QStringLiteral("COLOR"), QStringLiteral("Red"));
    FProperties.Load(FModel, QStringLiteral("TAB01"));
    ASSERT_EQ(FProperties.Count(), 1);

    int index = -1;
    EXPECT_EQ(
        FProperties.Add(*StoredPropertyType(FDB, QStringLiteral("COLOR")), QStringLiteral("TAB01"), &index),
        TItemProperties::TAddResult::Exists);
    EXPECT_EQ(FProperties.Count(), 1);
    EXPECT_EQ(FProperties.At(0).LineState, rsUnchanged);

    FProperties.Remove(0);
    EXPECT_TRUE(FProperties.LiveRows().isEmpty());
    EXPECT_EQ(
        FProperties.Add(*StoredPropertyType(FDB, QStringLiteral("COLOR")), QStringLiteral("TAB01"), &index),
        TItemProperties::TAddResult::Revived);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Value(0), QStringLiteral("Red"));
    EXPECT_EQ(FProperties.At(0).LineState, rsModified);

    // A property never stored comes back as new: saving must insert it.
    const int size = Added(QStringLiteral("SIZE"));
    FProperties.Remove(size);
    EXPECT_EQ(FProperties.Add(*StoredPropertyType(FDB, QStringLiteral("SIZE")), QStringLiteral("TAB01")),
              TItemProperties::TAddResult::Revived);
    FProperties.TypeText(size, QStringLiteral("3"));
    FProperties.Write(FModel);
    EXPECT_EQ(Stored(), (QStringList{"COLOR=Red", "SIZE=3"}));
}

TEST_F(ItemPropertiesEditTest, SynchronizingTakesTheTypesOfTheFamilyAndItsAncestorsOnce) {
    for (const char* type : {"A", "B", "C"})
        AddPropertyType(FDB, QString::fromLatin1(type), QStringLiteral("V"));
    FDB.Add(QStringLiteral("PROPERTY_GROUPS"), {{QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G1")},
                                                {QStringLiteral("DS_PROPERTY_GROUP"), "G1"}});
    FDB.Add(QStringLiteral("PROPERTY_GROUPS"), {{QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G2")},
                                                {QStringLiteral("DS_PROPERTY_GROUP"), "G2"}});
    const std::pair<const char*, const char*> members[] = {
        {"G1", "C"}, {"G1", "A"}, {"G2", "A"}, {"G2", "B"}};
    int number = 0;
    for (const auto& [group, type] : members)
        FDB.Add(QStringLiteral("PROPERTIES"),
                {{QStringLiteral("CD_PROPERTY_GROUP"), QString::fromLatin1(group)},
                 {QStringLiteral("NM_PROPERTY"), ++number},
                 {QStringLiteral("CD_PROPERTY_TYPE"), QString::fromLatin1(type)}});
    FDB.Exec(QStringLiteral("UPDATE FAMILIES SET CD_PROPERTY_GROUP = 'G1' WHERE CD_FAMILY = 'F01'"));
    FDB.Exec(QStringLiteral("UPDATE FAMILIES SET CD_PROPERTY_GROUP = 'G2', CD_FAMILY_PARENT = 'F01' "
                            "WHERE CD_FAMILY = 'F02'"));

    EXPECT_EQ(FProperties.Synchronize(FDB.DB(), TDisplayFormats(), QString(), QStringLiteral("TAB01")),
              QStringLiteral("A family must be assigned"));
    EXPECT_EQ(FProperties.Count(), 0);

    EXPECT_EQ(
        FProperties.Synchronize(FDB.DB(), TDisplayFormats(), QStringLiteral("F02"), QStringLiteral("TAB01")),
        QString());
    QStringList types;
    for (const auto& row : FProperties.Rows())
        types << row->FCD_PROPERTY_TYPE->AsString() + (row->LineState == rsNew ? "+" : "?");
    EXPECT_EQ(types, (QStringList{"A+", "B+", "C+"}));

    FProperties.Remove(1);
    EXPECT_EQ(
        FProperties.Synchronize(FDB.DB(), TDisplayFormats(), QStringLiteral("F02"), QStringLiteral("TAB01")),
        TIntlItems::TextThisPropertyExits);
    EXPECT_EQ(FProperties.Count(), 3);
    EXPECT_EQ(FProperties.LiveRows().size(), 3);
}

TEST_F(ItemPropertiesEditTest, SavingWritesByStateAllOrNothing) {
    for (const char* type : {"KEEP", "GONE", "EDIT", "NEW"})
        AddPropertyType(FDB, QString::fromLatin1(type), QStringLiteral("V"));
    for (const char* type : {"KEEP", "GONE", "EDIT"})
        FDB.AddPropertyValue(QStringLiteral("TAB01"), QString::fromLatin1(type), QStringLiteral("old"));
    FProperties.Load(FModel, QStringLiteral("TAB01"));
    FProperties.Remove(FProperties.IndexOf(QStringLiteral("GONE")));
    FProperties.TypeText(FProperties.IndexOf(QStringLiteral("EDIT")), QStringLiteral("new"));
    FProperties.TypeText(Added(QStringLiteral("NEW")), QStringLiteral("x"));
    ASSERT_TRUE(FProperties.HasChanges());

    // A failing statement (the new type is unknown to the database) writes nothing.
    FDB.Exec(QStringLiteral("DELETE FROM PROPERTY_TYPES WHERE CD_PROPERTY_TYPE = 'NEW'"));
    EXPECT_FALSE(MessageOf([&] { FProperties.Write(FModel); }).isEmpty());
    EXPECT_EQ(Stored(), (QStringList{"EDIT=old", "GONE=old", "KEEP=old"}));

    AddPropertyType(FDB, QStringLiteral("NEW"), QStringLiteral("V"));
    FProperties.Write(FModel);
    EXPECT_EQ(Stored(), (QStringList{"EDIT=new", "KEEP=old", "NEW=x"}));
}

} // namespace
