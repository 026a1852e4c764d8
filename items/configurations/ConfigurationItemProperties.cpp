#include "ConfigurationItemProperties.h"

#include "ModelPropertyGroups.h"
#include "ORMPropertyType.h"

namespace {

const QStringList CopiedAttributes{QStringLiteral("CD_PROPERTY_TYPE"), QStringLiteral("DS_PROPERTY_TYPE"),
                                   QStringLiteral("DATA_TYPE"),        QStringLiteral("ALLOW_NULL"),
                                   QStringLiteral("MAX_LENGTH"),       QStringLiteral("WITH_SIGN")};
const QStringList NullableAttributes{QStringLiteral("VALUE_MIN"), QStringLiteral("VALUE_MAX"),
                                     QStringLiteral("VALUE_RANGE"), QStringLiteral("DECIMAL_POSITIONS")};

QString TypeOf(const TCustomOrm& ASource) {
    return ASource.Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString();
}

} // namespace

QString TConfigurationItemProperties::InitialValue(const TCustomOrm& AType) {
    if (AType.Field(QStringLiteral("DATA_TYPE")).AsString() == QChar(PropertyDataType::Boolean))
        return QStringLiteral("N");
    const QStringList values = AType.Field(QStringLiteral("VALUE_RANGE")).AsString().split(u',');
    return values.size() < 2 ? QString() : values.at(1).trimmed();
}

std::unique_ptr<TItemPropertyOrm> TConfigurationItemProperties::NewItemProperty(const QString& AItemCode,
                                                                                const TCustomOrm& ASource,
                                                                                const QString& AValue) {
    auto property = std::make_unique<TItemPropertyOrm>(ASource.DisplayFormats());
    property->New();
    property->FCD_ITEM->SetAsString(AItemCode);
    for (const QString& name : CopiedAttributes)
        property->Field(name).Assign(ASource.Field(name));
    for (const QString& name : NullableAttributes)
        if (!ASource.Field(name).IsNull()) property->Field(name).Assign(ASource.Field(name));
    property->FPROPERTY_VALUE->SetAsString(AValue);
    property->Post();
    property->LineState = rsNew;
    return property;
}

template <class TValueOf>
int TConfigurationItemProperties::StoreMissing(const QString& AItemCode,
                                               const std::vector<const TCustomOrm*>& ASources,
                                               TValueOf AValueOf) {
    int stored = 0;
    TTransaction transaction(FItems.DBController());
    for (const TCustomOrm* source : ASources) {
        if (FItems.PreviouslyExistsItemProperty(AItemCode, TypeOf(*source))) continue;
        FItems.InsertProperty(*NewItemProperty(AItemCode, *source, AValueOf(*source)));
        ++stored;
    }
    transaction.Commit();
    return stored;
}

bool TConfigurationItemProperties::AddPropertyType(const QString& AItemCode, const TPropertyTypeOrm& AType) {
    return StoreMissing(AItemCode, {&AType}, &InitialValue) == 1;
}

int TConfigurationItemProperties::AddPropertyGroup(const QString& AItemCode, TPropertyGroupsModel& AGroups,
                                                   const QString& AGroupCode) {
    if (!AGroups.Locate(AGroupCode)) return 0;
    std::vector<std::unique_ptr<TPropertyOrm>> members;
    for (AGroups.RefreshProperties(); !AGroups.PropertiesEof(); AGroups.NextProperty())
        members.push_back(AGroups.GetCurrentProperty());
    std::vector<const TCustomOrm*> sources;
    for (const auto& member : members)
        sources.push_back(member.get());
    return StoreMissing(AItemCode, sources, &InitialValue);
}

TItemsModel::TPropertyList TConfigurationItemProperties::MissingProperties(const QString& AItemCode,
                                                                           const QString& AContainingCode) {
    TItemsModel::TPropertyList own;
    FItems.LoadItemProperties(AItemCode, own);
    QSet<QString> present;
    for (const auto& property : own)
        present.insert(TypeOf(*property));
    TItemsModel::TPropertyList missing;
    FItems.LoadItemProperties(AContainingCode, missing);
    std::erase_if(missing, [&present](const auto& property) { return present.contains(TypeOf(*property)); });
    return missing;
}

int TConfigurationItemProperties::InheritProperties(const QString& AItemCode,
                                                    const TProperties& AProperties) {
    const std::vector<const TCustomOrm*> sources(AProperties.begin(), AProperties.end());
    return StoreMissing(AItemCode, sources, [](const TCustomOrm& ASource) {
        return ASource.Field(QStringLiteral("PROPERTY_VALUE")).AsString();
    });
}

std::unique_ptr<TItemOrm> TConfigurationItemProperties::ReadItem(const QString& AItemCode) {
    return FItems.Locate(AItemCode) ? FItems.GetCurrent() : FItems.GetCurrent(AItemCode);
}
