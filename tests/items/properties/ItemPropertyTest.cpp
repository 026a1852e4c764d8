#include "Corvelan.Exceptions.h"
#include "ORMItemProperty.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemProperty, CloneKeepsNullsAndValues) {
    TItemPropertyOrm property{TDisplayFormats()};
    property.New();
    property.FCD_ITEM->SetAsString(QStringLiteral("MESA"));
    property.FCD_PROPERTY_TYPE->SetAsString(QStringLiteral("ANCHO-1"));
    property.FDATA_TYPE->SetAsString(QStringLiteral("N"));
    property.FVALUE_MIN->SetAsInteger(0);
    property.Post();

    auto clone = property.Clone();
    EXPECT_TRUE(clone->FPROPERTY_VALUE->IsNull());
    EXPECT_TRUE(clone->FDEFAULT_VALUE->IsNull());
    EXPECT_TRUE(clone->FVALUE_MAX->IsNull());
    EXPECT_FALSE(clone->FVALUE_MIN->IsNull());
    EXPECT_EQ(clone->FCD_PROPERTY_TYPE->AsString(), QStringLiteral("ANCHO-1"));
    EXPECT_EQ(clone->State(), dsBrowse);

    property.Edit();
    property.FPROPERTY_VALUE->SetAsString(QStringLiteral(" 12,5 "));
    property.Post();
    EXPECT_EQ(property.Clone()->FPROPERTY_VALUE->AsString(), QStringLiteral(" 12,5 "));
}

TEST(ItemProperty, KeyFieldsAreRequiredAndColumnsInTableOrder) {
    TItemPropertyOrm property{TDisplayFormats()};
    QStringList names;
    for (int i = 0; i < property.DataSet().FieldCount(); ++i)
        names << property.DataSet().Field(i).FieldName();
    EXPECT_EQ(names.join(u' '),
              QStringLiteral("CD_ITEM CD_PROPERTY_TYPE DS_PROPERTY_TYPE DATA_TYPE ALLOW_NULL MAX_LENGTH "
                             "WITH_SIGN VALUE_RANGE VALUE_MIN VALUE_MAX DECIMAL_POSITIONS DEFAULT_VALUE "
                             "PROPERTY_VALUE"));
    for (const char* missing : {"CD_ITEM", "CD_PROPERTY_TYPE"}) {
        property.New();
        property.FCD_ITEM->SetAsString(QStringLiteral("MESA"));
        property.FCD_PROPERTY_TYPE->SetAsString(QStringLiteral("COLOR"));
        property.Field(QString::fromLatin1(missing)).Clear();
        EXPECT_THROW(property.Post(), Exception) << missing;
        property.Cancel();
    }
}

} // namespace
