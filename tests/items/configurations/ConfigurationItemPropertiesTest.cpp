// Property values the configuration editor gives the configured item: from a property
// type, from a property group, or inherited from the containing item.
#include "ConfigurationItemProperties.h"
#include "ConfigEditBracket.h"
#include "ItemsDatabase.h"
#include "ModelPropertyGroups.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

class ConfigurationItemPropertiesTest : public ::testing::Test {
protected:
    ConfigurationItemPropertiesTest() {
        FDB.AddItem(S("CHAIR"));
        FDB.AddItem(S("TABLE"));
        FDB.AddProperty(S("VARNISHED"), S("B"), 1);
        AddType("SIZE", "V", {{S("VALUE_RANGE"), S("S, M, L")}});
        FDB.AddProperty(S("NOTE"), S("V"), 40);
        AddType("WIDTH", "I", {{S("VALUE_MAX"), 100}, {S("DECIMAL_POSITIONS"), 2}});
        AddType("ONEVALUE", "V", {{S("VALUE_RANGE"), S("Only")}});
        FDB.Add(S("PROPERTY_GROUPS"),
                {{S("CD_PROPERTY_GROUP"), S("CHAIRS")}, {S("DS_PROPERTY_GROUP"), S("Chairs")}});
        int number = 0;
        for (const char* type : {"SIZE", "VARNISHED", "NOTE"})
            FDB.Add(S("PROPERTIES"), {{S("CD_PROPERTY_GROUP"), S("CHAIRS")},
                                      {S("NM_PROPERTY"), ++number},
                                      {S("CD_PROPERTY_TYPE"), S(type)}});
        FItems = std::make_unique<TItemsModel>(FDB.DB(), TDisplayFormats(), true);
        FProperties = std::make_unique<TConfigurationItemProperties>(*FItems);
    }

    void AddType(const char* code, const char* dataType, const QVariantMap& values) {
        QVariantMap row{{S("CD_PROPERTY_TYPE"), S(code)},
                        {S("DS_PROPERTY_TYPE"), S("Type ") + S(code)},
                        {S("DATA_TYPE"), S(dataType)},
                        {S("ALLOW_NULL"), S("Y")},
                        {S("MAX_LENGTH"), 10},
                        {S("WITH_SIGN"), S("N")}};
        row.insert(values);
        FDB.Add(S("PROPERTY_TYPES"), row);
    }
    // The type as the property types picker hands it.
    std::unique_ptr<TPropertyTypeOrm> Type(const char* code) {
        auto type = std::make_unique<TPropertyTypeOrm>(TDisplayFormats());
        type->New();
        const QStringList columns{S("CD_PROPERTY_TYPE"), S("DS_PROPERTY_TYPE"), S("DATA_TYPE"),
                                  S("ALLOW_NULL"),       S("MAX_LENGTH"),       S("WITH_SIGN"),
                                  S("VALUE_RANGE"),      S("VALUE_MAX"),        S("VALUE_MIN"),
                                  S("DECIMAL_POSITIONS")};
        for (const QString& column : columns) {
            const QString value = FDB.Value(
                QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(100)), '<null>') FROM PROPERTY_TYPES "
                               "WHERE CD_PROPERTY_TYPE = :c")
                    .arg(column),
                {{S("c"), S(code)}});
            if (value != S("<null>")) type->Field(column).SetAsString(value);
        }
        type->Post();
        return type;
    }
    // "TYPE=value" of every stored property of the item, null as <null>.
    QStringList Stored(const char* item) {
        return FDB.Column(S("SELECT TRIM(CD_PROPERTY_TYPE) || '=' || COALESCE(PROPERTY_VALUE, '<null>') FROM "
                            "ITEM_PROPERTIES WHERE CD_ITEM = :i ORDER BY CD_PROPERTY_TYPE"),
                          {{S("i"), S(item)}});
    }

    ItemsDatabase FDB;
    std::unique_ptr<TItemsModel> FItems;
    std::unique_ptr<TConfigurationItemProperties> FProperties;
};

TEST_F(ConfigurationItemPropertiesTest, ANewPropertyTakesItsValueFromTheTypesDataTypeAndRange) {
    for (const char* type : {"VARNISHED", "SIZE", "NOTE", "ONEVALUE"})
        EXPECT_TRUE(FProperties->AddPropertyType(S("CHAIR"), *Type(type))) << type;
    const std::pair<const char*, const char*> values[] = {
        {"VARNISHED", "N"}, {"SIZE", "M"}, {"NOTE", ""}, {"ONEVALUE", ""}, {"WIDTH", ""}};
    for (const auto& [type, value] : values)
        EXPECT_EQ(TConfigurationItemProperties::InitialValue(*Type(type)), S(value)) << type;
    // An empty value is stored as null, as the item master stores it.
    EXPECT_EQ(Stored("CHAIR"), (QStringList{"NOTE=<null>", "ONEVALUE=<null>", "SIZE=M", "VARNISHED=N"}));
}

TEST_F(ConfigurationItemPropertiesTest, TheTypesAttributesAreCopiedAndANullLimitStaysNull) {
    const auto property = TConfigurationItemProperties::NewItemProperty(S("CHAIR"), *Type("WIDTH"), S("7"));
    EXPECT_EQ(property->FCD_ITEM->AsString(), S("CHAIR"));
    EXPECT_EQ(property->FCD_PROPERTY_TYPE->AsString(), S("WIDTH"));
    EXPECT_EQ(property->FDS_PROPERTY_TYPE->AsString(), S("Type WIDTH"));
    EXPECT_EQ(property->FDATA_TYPE->AsString(), S("I"));
    EXPECT_EQ(property->FMAX_LENGTH->AsInteger(), 10);
    EXPECT_EQ(property->FVALUE_MAX->AsInteger(), 100);
    EXPECT_TRUE(property->FVALUE_MIN->IsNull());
    EXPECT_TRUE(property->FVALUE_RANGE->IsNull());
    EXPECT_EQ(property->FDECIMAL_POSITIONS->AsInteger(), 2);
    EXPECT_TRUE(property->FDEFAULT_VALUE->IsNull());
    EXPECT_EQ(property->FPROPERTY_VALUE->AsString(), S("7"));
    EXPECT_EQ(property->LineState, rsNew);
}

TEST_F(ConfigurationItemPropertiesTest, ATypeTheItemHasAlreadyIsRefusedAndItsValueKept) {
    FDB.AddPropertyValue(S("CHAIR"), S("SIZE"), S("L"));
    EXPECT_FALSE(FProperties->AddPropertyType(S("CHAIR"), *Type("SIZE")));
    EXPECT_EQ(Stored("CHAIR"), QStringList{"SIZE=L"});
}

TEST_F(ConfigurationItemPropertiesTest, AGroupAddsTheMembersTheItemLacksOnly) {
    FDB.AddPropertyValue(S("CHAIR"), S("VARNISHED"), S("Y"));
    TPropertyGroupsModel groups(FDB.DB(), TDisplayFormats(), true);
    EXPECT_EQ(FProperties->AddPropertyGroup(S("CHAIR"), groups, S("CHAIRS")), 2);
    EXPECT_EQ(Stored("CHAIR"), (QStringList{"NOTE=<null>", "SIZE=M", "VARNISHED=Y"}));
    // Once more: everything is present, nothing is stored; an unknown group adds nothing.
    EXPECT_EQ(FProperties->AddPropertyGroup(S("CHAIR"), groups, S("CHAIRS")), 0);
    EXPECT_EQ(FProperties->AddPropertyGroup(S("CHAIR"), groups, S("NOGROUP")), 0);
    EXPECT_EQ(Stored("CHAIR").size(), 3);
}

TEST_F(ConfigurationItemPropertiesTest, TheContainingItemsMissingPropertiesAreInheritedWithTheirValues) {
    FDB.AddPropertyValue(S("TABLE"), S("SIZE"), S("L"));
    FDB.AddPropertyValue(S("TABLE"), S("NOTE"), S("Oak"));
    FDB.AddPropertyValue(S("TABLE"), S("VARNISHED"), S("Y"));
    FDB.AddPropertyValue(S("CHAIR"), S("VARNISHED"), S("N"));

    const auto missing = FProperties->MissingProperties(S("CHAIR"), S("TABLE"));
    QStringList offered;
    for (const auto& property : missing)
        offered << property->FCD_PROPERTY_TYPE->AsString() + u'=' + property->FPROPERTY_VALUE->AsString();
    EXPECT_EQ(offered, (QStringList{"NOTE=Oak", "SIZE=L"}));

    // The same property twice stores it once.
    EXPECT_EQ(FProperties->InheritProperties(S("CHAIR"), {missing[1].get(), missing[1].get()}), 1);
    EXPECT_EQ(Stored("CHAIR"), (QStringList{"SIZE=L", "VARNISHED=N"}));
    const auto item = FProperties->ReadItem(S("CHAIR"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Field(S("SIZE")).AsString(), S("L"));
}

TEST_F(ConfigurationItemPropertiesTest, SeveralPropertiesAreStoredAllOrNothing) {
    FDB.AddPropertyValue(S("TABLE"), S("SIZE"), S("L"));
    auto missing = FProperties->MissingProperties(S("CHAIR"), S("TABLE"));
    ASSERT_EQ(missing.size(), 1u);
    // A property whose type does not exist fails after SIZE was written.
    auto unknown = missing[0]->Clone();
    unknown->Edit();
    unknown->FCD_PROPERTY_TYPE->SetAsString(S("NOSUCHTYPE"));
    unknown->Post();
    EXPECT_THROW(FProperties->InheritProperties(S("CHAIR"), {missing[0].get(), unknown.get()}), Exception);
    EXPECT_EQ(Stored("CHAIR"), QStringList());
}

} // namespace
