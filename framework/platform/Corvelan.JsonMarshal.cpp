#include "Corvelan.JsonMarshal.h"

#include "Corvelan.Exceptions.h"

#include <QJsonDocument>
#include <QMetaClassInfo>
#include <QObject>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const QString TypeMember = QStringLiteral("type");
const QString IdMember = QStringLiteral("id");
const QString FieldsMember = QStringLiteral("fields");

template <class T> QByteArray ShortestNumber(T value) {
    if (!std::isfinite(value)) return QByteArrayLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, int(result.ptr - buffer));
}

QByteArray EscapedCharacter(char16_t c) {
    switch (c) {
    case u'"':
        return QByteArrayLiteral("\\\"");
    case u'\\':
        return QByteArrayLiteral("\\\\");
    case u'\b':
        return QByteArrayLiteral("\\b");
    case u'\f':
        return QByteArrayLiteral("\\f");
    case u'\n':
        return QByteArrayLiteral("\\n");
    case u'\r':
        return QByteArrayLiteral("\\r");
    case u'\t':
        return QByteArrayLiteral("\\t");
    default:
        return QByteArrayLiteral("\\u") + QByteArray::number(int(c), 16).rightJustified(4, '0');
    }
}

QByteArray ValueToJson(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return TOrderedJsonObject::StringToJson(value.toString());
    case QJsonValue::Double:
        return ShortestNumber(value.toDouble());
    default: {
        QJsonArray wrapper{value};
        const QByteArray text = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
        return text.mid(1, text.size() - 2);
    }
    }
}

[[noreturn]] void ThrowMemberDoesNotFit(const QMetaProperty& field) {
    throw Exception(
        QStringLiteral("The member \"%1\" does not fit the field").arg(QLatin1String(field.name())));
}

double RequireNumber(const QJsonValue& value, const QMetaProperty& field) {
    if (!value.isDouble()) ThrowMemberDoesNotFit(field);
    return value.toDouble();
}

template <class T> T RequireWhole(const QJsonValue& value, const QMetaProperty& field) {
    const double number = RequireNumber(value, field);
    if (std::trunc(number) != number || number < double(std::numeric_limits<T>::min()) ||
        number > double(std::numeric_limits<T>::max()))
        ThrowMemberDoesNotFit(field);
    return T(number);
}

QVariant PlainFieldValue(const QJsonValue& value, const QMetaProperty& field) {
    switch (field.metaType().id()) {
    case QMetaType::Int:
        return RequireWhole<int>(value, field);
    case QMetaType::UInt:
        return RequireWhole<uint>(value, field);
    case QMetaType::Float:
        return float(RequireNumber(value, field));
    case QMetaType::Double:
        return RequireNumber(value, field);
    case QMetaType::Bool:
        if (!value.isBool()) ThrowMemberDoesNotFit(field);
        return value.toBool();
    case QMetaType::QString:
        if (!value.isString()) ThrowMemberDoesNotFit(field);
        return value.toString();
    default:
        ThrowMemberDoesNotFit(field);
    }
}

[[noreturn]] void ThrowNoConverter(const QMetaProperty& field) {
    throw Exception(QStringLiteral("No converter for the field \"%1\" of type %2")
                        .arg(QLatin1String(field.name()), QLatin1String(field.typeName())));
}

} // namespace

void TOrderedJsonObject::Insert(const QString& Name, const QJsonValue& Value) {
    InsertText(Name, ValueToJson(Value));
}

void TOrderedJsonObject::Insert(const QString& Name, const TOrderedJsonObject& Value) {
    InsertText(Name, Value.ToJson());
}

void TOrderedJsonObject::InsertFloat(const QString& Name, float Value) {
    InsertText(Name, ShortestNumber(Value));
}

void TOrderedJsonObject::InsertText(const QString& Name, const QByteArray& JsonText) {
    for (auto& member : FMembers)
        if (member.first == Name) {
            member.second = JsonText;
            return;
        }
    FMembers.append({Name, JsonText});
}

QStringList TOrderedJsonObject::Names() const {
    QStringList names;
    for (const auto& member : FMembers)
        names << member.first;
    return names;
}

QByteArray TOrderedJsonObject::ToJson() const {
    QByteArray text = "{";
    for (const auto& member : FMembers) {
        if (text.size() > 1) text += ',';
        text += StringToJson(member.first) + ':' + member.second;
    }
    return text + '}';
}

QJsonObject TOrderedJsonObject::ToJsonObject() const {
    return QJsonDocument::fromJson(ToJson()).object();
}

QByteArray TOrderedJsonObject::StringToJson(const QString& Text) {
    QString escaped;
    escaped.reserve(Text.size() + 2);
    for (const QChar c : Text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code == u'"' || code == u'\\')
            escaped += QString::fromLatin1(EscapedCharacter(code));
        else
            escaped += c;
    }
    return '"' + escaped.toUtf8() + '"';
}

TReflectedObject::TReflectedObject(QObject& Object) : FMeta(Object.metaObject()), FObject(&Object) {}

QString TReflectedObject::QualifiedClassName() const {
    const int unit = FMeta->indexOfClassInfo("Unit");
    const QString className = QLatin1String(FMeta->className());
    if (unit < 0) return className;
    return QLatin1String(FMeta->classInfo(unit).value()) + u'.' + className;
}

QList<QMetaProperty> TReflectedObject::Fields() const {
    QList<QMetaProperty> fields;
    const int first = FObject ? QObject::staticMetaObject.propertyCount() : 0;
    for (int index = first; index < FMeta->propertyCount(); ++index)
        fields << FMeta->property(index);
    return fields;
}

QMetaProperty TReflectedObject::Field(const QString& Name) const {
    const int index = FMeta->indexOfProperty(Name.toLatin1().constData());
    if (index < 0)
        throw Exception(QStringLiteral("The class %1 has no field \"%2\"").arg(QualifiedClassName(), Name));
    return FMeta->property(index);
}

QVariant TReflectedObject::Read(const QString& Name) const {
    const QMetaProperty field = Field(Name);
    return FObject ? field.read(FObject) : field.readOnGadget(FGadget);
}

void TReflectedObject::Write(const QString& Name, const QVariant& Value) {
    const QMetaProperty field = Field(Name);
    if (Value.metaType() != field.metaType())
        throw Exception(QStringLiteral("The field \"%1\" of %2 holds %3, not %4")
                            .arg(Name, QualifiedClassName(), QLatin1String(field.typeName()),
                                 QLatin1String(Value.typeName())));
    const bool written = FObject ? field.write(FObject, Value) : field.writeOnGadget(FGadget, Value);
    if (!written) throw Exception(QStringLiteral("The field \"%1\" cannot be written").arg(Name));
}

void TJsonMarshal::RegisterConverter(const QString& Field, TTextConverter Converter) {
    FTextConverters.insert(Field, std::move(Converter));
}

void TJsonMarshal::RegisterReverter(const QString& Field, TTextReverter Reverter) {
    FTextReverters.insert(Field, std::move(Reverter));
}

void TJsonMarshal::RegisterConverter(const QString& Field, TStringsConverter Converter) {
    FStringsConverters.insert(Field, std::move(Converter));
}

void TJsonMarshal::RegisterReverter(const QString& Field, TStringsReverter Reverter) {
    FStringsReverters.insert(Field, std::move(Reverter));
}

TOrderedJsonObject TJsonMarshal::Marshal(const TReflectedObject& Data) const {
    TOrderedJsonObject fields;
    for (const QMetaProperty& field : Data.Fields())
        MarshalField(Data, field, fields);
    TOrderedJsonObject json;
    json.Insert(TypeMember, Data.QualifiedClassName());
    json.Insert(IdMember, 1);
    json.Insert(FieldsMember, fields);
    return json;
}

void TJsonMarshal::MarshalField(const TReflectedObject& Data, const QMetaProperty& Field,
                                TOrderedJsonObject& Fields) const {
    const QString name = QLatin1String(Field.name());
    if (const auto text = FTextConverters.constFind(name); text != FTextConverters.cend()) {
        Fields.Insert(name, (*text)(Data, name));
        return;
    }
    const QVariant value = Data.Read(name);
    if (const auto strings = FStringsConverters.constFind(name); strings != FStringsConverters.cend()) {
        Fields.Insert(name, (*strings)(value.toStringList()));
        return;
    }
    switch (Field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Double:
        Fields.Insert(name, value.toDouble());
        break;
    case QMetaType::Float:
        Fields.InsertFloat(name, value.toFloat());
        break;
    case QMetaType::Bool:
        Fields.Insert(name, value.toBool());
        break;
    case QMetaType::QString:
        Fields.Insert(name, value.toString());
        break;
    default:
        ThrowNoConverter(Field);
    }
}

void TJsonMarshal::Unmarshal(const QJsonObject& Json, TReflectedObject& Data) const {
    if (Json.value(TypeMember).toString() != Data.QualifiedClassName())
        throw Exception(QStringLiteral("The JSON text holds no %1").arg(Data.QualifiedClassName()));
    const QJsonValue fields = Json.value(FieldsMember);
    if (!fields.isObject()) throw Exception(QStringLiteral("The JSON text holds no fields"));
    const QJsonObject members = fields.toObject();
    for (const QMetaProperty& field : Data.Fields()) {
        const auto member = members.constFind(QLatin1String(field.name()));
        if (member != members.constEnd()) UnmarshalField(*member, field, Data);
    }
}

void TJsonMarshal::UnmarshalField(const QJsonValue& Value, const QMetaProperty& Field,
                                  TReflectedObject& Data) const {
    const QString name = QLatin1String(Field.name());
    if (const auto text = FTextReverters.constFind(name); text != FTextReverters.cend()) {
        if (!Value.isString()) ThrowMemberDoesNotFit(Field);
        (*text)(Data, name, Value.toString());
    } else if (const auto strings = FStringsReverters.constFind(name); strings != FStringsReverters.cend()) {
        if (!Value.isArray()) ThrowMemberDoesNotFit(Field);
        Data.Write(name, (*strings)(Value.toArray()));
    } else {
        Data.Write(name, PlainFieldValue(Value, Field));
    }
}
