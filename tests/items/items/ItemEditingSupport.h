#pragma once

#include "ItemsDatabase.h"
#include "ORMPropertyType.h"

#include <QByteArray>
#include <QDataStream>

#include <memory>

// A property type that allows empty values, with sign, at most 10 long; AValues adds or
// replaces columns.
inline void AddPropertyType(ItemsDatabase& ADB, const QString& ACode, const QString& ADataType,
                            const QVariantMap& AValues = {}) {
    QVariantMap row{{QStringLiteral("CD_PROPERTY_TYPE"), ACode},
                    {QStringLiteral("DS_PROPERTY_TYPE"), QStringLiteral("Type ") + ACode},
                    {QStringLiteral("DATA_TYPE"), ADataType},
                    {QStringLiteral("ALLOW_NULL"), QStringLiteral("Y")},
                    {QStringLiteral("MAX_LENGTH"), 10},
                    {QStringLiteral("WITH_SIGN"), QStringLiteral("Y")}};
    row.insert(AValues);
    ADB.Add(QStringLiteral("PROPERTY_TYPES"), row);
}

// The stored property type of that code, as the property types picker hands it over.
inline std::unique_ptr<TPropertyTypeOrm> StoredPropertyType(ItemsDatabase& ADB, const QString& ACode) {
    auto type = std::make_unique<TPropertyTypeOrm>(TDisplayFormats());
    auto query =
        ADB.DB().GetQuery({QStringLiteral("SELECT * FROM PROPERTY_TYPES WHERE CD_PROPERTY_TYPE = :c")});
    query->SetParam(QStringLiteral("c"), ACode);
    query->Open();
    type->New();
    for (TOrmField* field : type->Fields())
        if (!query->IsNull(field->FieldName())) field->SetAsVariant(query->Value(field->FieldName()));
    type->Post();
    return type;
}

// A binary STL model of twelve facets, as CAD programs write a cube.
inline QByteArray BinarySTLCube() {
    QByteArray content(80, ' ');
    QDataStream stream(&content, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    stream << quint32(12);
    for (int facet = 0; facet < 12; ++facet) {
        for (int value = 0; value < 12; ++value)
            stream << float(value % 3 == facet % 3 ? 10 : 0);
        stream << quint16(0);
    }
    return content;
}
