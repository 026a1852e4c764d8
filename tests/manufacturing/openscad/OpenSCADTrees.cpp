#include "OpenSCADTrees.h"

#include "Corvelan.DisplayFormats.h"
#include "ManufacturingTypes.h"

OpenSCADDatabase::OpenSCADDatabase() {
    for (const TCSGKind& kind : TManufacturingTools::Kinds()) {
        const QString code = QLatin1String(kind.Code);
        Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), u'T' + code},
                                           {QStringLiteral("DS_ITEM_TYPE"), QLatin1String(kind.English)},
                                           {QStringLiteral("CSG_OBJECT"), code}});
        AddKindItem(u'K' + code, kind.Code);
    }
    Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("AUX")},
                                       {QStringLiteral("DS_ITEM_TYPE"), QStringLiteral("Auxiliary")},
                                       {QStringLiteral("CSG_OBJECT"), QStringLiteral("01")},
                                       {QStringLiteral("AUXILIARY_PART"), QStringLiteral("Y")}});
    AddItem(QStringLiteral("AUXB"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("AUX")}});
    Add(QStringLiteral("COLORS"), {{QStringLiteral("CD_COLOR"), QStringLiteral("OAK")},
                                   {QStringLiteral("DS_COLOR"), QStringLiteral("Oak")},
                                   {QStringLiteral("HAS_ORIENTATION"), QStringLiteral("Y")},
                                   {QStringLiteral("ALPHA_COLOR"), QStringLiteral("#FF806040")}});
}

void OpenSCADDatabase::AddKindItem(const QString& code, const char* kind, const QVariantMap& values) {
    QVariantMap row{{QStringLiteral("CD_ITEM_TYPE"), u'T' + QLatin1String(kind)}};
    row.insert(values);
    AddItem(code, row);
}

std::unique_ptr<TComponentOrm> Part(const QString& code, const QVariantMap& values) {
    auto part = std::make_unique<TComponentOrm>(TDisplayFormats());
    part->New();
    part->Field(QStringLiteral("CD_COMPONENT")).SetAsString(code);
    part->Field(QStringLiteral("DS_COMPONENT")).SetAsString(QStringLiteral("Part ") + code);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        part->Field(value.key()).SetAsVariant(value.value());
    part->Post();
    return part;
}

TComponentOrm& Add(TComponentOrm& parent, std::unique_ptr<TComponentOrm> part) {
    return *parent.Composition().emplace_back(std::move(part));
}
