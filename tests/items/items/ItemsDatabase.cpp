#include "ItemsDatabase.h"

#include "Corvelan.ListQueries.h"
#include "ItemsListQueries.h"
#include "ModelToolsSearchs.h"

ItemsDatabase::ItemsDatabase() {
    Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), TToolsSearchsModel::DefaultUser}});
    ListQueries().Clear();
    RegisterItemsListQueries();
    TToolsSearchsModel(DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
    Add(QStringLiteral("TAXES"), {{QStringLiteral("CD_TAX"), QStringLiteral("G")},
                                  {QStringLiteral("DS_TAX"), QStringLiteral("General")},
                                  {QStringLiteral("PRC_TAX"), QStringLiteral("21")}});
    for (const char* family : {"F01", "F02"})
        Add(QStringLiteral("FAMILIES"),
            {{QStringLiteral("CD_FAMILY"), QLatin1String(family)},
             {QStringLiteral("DS_FAMILY"), QStringLiteral("Family ") + QLatin1String(family)}});
    Add(QStringLiteral("COLORS"), {{QStringLiteral("CD_COLOR"), QStringLiteral("WHT")},
                                   {QStringLiteral("DS_COLOR"), QStringLiteral("White")}});
    Add(QStringLiteral("COLORS"), {{QStringLiteral("CD_COLOR"), QStringLiteral("BLK")},
                                   {QStringLiteral("DS_COLOR"), QStringLiteral("Black")}});
    const std::tuple<const char*, const char*, const char*> types[] = {
        {"STD", "N", "N"}, {"REQ", "Y", "N"}, {"CIC", "Y", "Y"}};
    for (const auto& [type, required, inCode] : types)
        Add(QStringLiteral("ITEM_TYPES"),
            {{QStringLiteral("CD_ITEM_TYPE"), QLatin1String(type)},
             {QStringLiteral("DS_ITEM_TYPE"), QStringLiteral("Type ") + QLatin1String(type)},
             {QStringLiteral("COLOR_REQUIRED"), QLatin1String(required)},
             {QStringLiteral("COLOR_IN_CODE"), QLatin1String(inCode)},
             {QStringLiteral("CSG_OBJECT"), QStringLiteral("00")}});
    const std::pair<const char*, const char*> schemas[] = {{"DEF", "Y"}, {"CUS", "N"}, {"PRV", "N"}};
    for (const auto& [schema, isDefault] : schemas)
        Add(QStringLiteral("PRICE_SCHEMA"), {{QStringLiteral("CD_SCHEMA"), QLatin1String(schema)},
                                             {QStringLiteral("DS_SCHEMA"), QLatin1String(schema)},
                                             {QStringLiteral("IS_DEFAULT"), QLatin1String(isDefault)},
                                             {QStringLiteral("APPLY_TO"), QStringLiteral("A")},
                                             {QStringLiteral("CD_TAX"), QStringLiteral("G")}});
}

void ItemsDatabase::AddItem(const QString& code, const QVariantMap& values) {
    QVariantMap row{{QStringLiteral("CD_ITEM"), code},
                    {QStringLiteral("DS_ITEM"), QStringLiteral("Item ") + code},
                    {QStringLiteral("CD_TAX"), QStringLiteral("G")},
                    {QStringLiteral("ACTIVE"), QStringLiteral("Y")}};
    row.insert(values);
    Add(QStringLiteral("ITEMS"), row);
}

void ItemsDatabase::AddPrice(const QString& schema, const QString& item, const QVariant& price) {
    Add(QStringLiteral("PRICE_LIST"), {{QStringLiteral("CD_SCHEMA"), schema},
                                       {QStringLiteral("CD_ITEM"), item},
                                       {QStringLiteral("PRICE"), price}});
}

void ItemsDatabase::AddProperty(const QString& type, const QString& dataType, int maxLength) {
    Add(QStringLiteral("PROPERTY_TYPES"),
        {{QStringLiteral("CD_PROPERTY_TYPE"), type},
         {QStringLiteral("DS_PROPERTY_TYPE"), QStringLiteral("Type ") + type},
         {QStringLiteral("DATA_TYPE"), dataType},
         {QStringLiteral("ALLOW_NULL"), QStringLiteral("Y")},
         {QStringLiteral("MAX_LENGTH"), maxLength},
         {QStringLiteral("WITH_SIGN"), QStringLiteral("N")}});
}

void ItemsDatabase::AddPropertyValue(const QString& item, const QString& type, const QVariant& value) {
    Add(QStringLiteral("ITEM_PROPERTIES"), {{QStringLiteral("CD_ITEM"), item},
                                            {QStringLiteral("CD_PROPERTY_TYPE"), type},
                                            {QStringLiteral("PROPERTY_VALUE"), value}});
}

void ItemsDatabase::AddConfigurationRow(const QString& parent, int number) {
    Add(QStringLiteral("CONFIGURATIONS"),
        {{QStringLiteral("CD_PARENT"), parent},
         {QStringLiteral("NM_COMPONENT"), number},
         {QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("\"PART\"")},
         {QStringLiteral("DS_PIECE"), QStringLiteral("Piece %1").arg(number)}});
}
