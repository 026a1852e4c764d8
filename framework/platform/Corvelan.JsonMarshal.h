#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QObject;

// A JSON object that keeps its members in insertion order (QJsonObject sorts them) and
// writes characters outside ASCII as they are.
class TOrderedJsonObject {
public:
    void Insert(const QString& Name, const QJsonValue& Value);
    void Insert(const QString& Name, const TOrderedJsonObject& Value);
    // A 32-bit float in its shortest form ("0.1", not the digits of its double).
    void InsertFloat(const QString& Name, float Value);

    QStringList Names() const;
    // Compact JSON text in UTF-8.
    QByteArray ToJson() const;
    QJsonObject ToJsonObject() const;

    static QByteArray StringToJson(const QString& Text);

private:
    void InsertText(const QString& Name, const QByteArray& JsonText);

    QList<QPair<QString, QByteArray>> FMembers;
};

// An object whose fields are found by name through Qt's meta-object system: a Q_GADGET
// value or a QObject, with its fields declared as Q_PROPERTY.
class TReflectedObject {
public:
    TReflectedObject(const QMetaObject& Meta, void* Gadget) : FMeta(&Meta), FGadget(Gadget) {}
    explicit TReflectedObject(QObject& Object);
    template <class T> static TReflectedObject OfGadget(T& Gadget) {
        return TReflectedObject(T::staticMetaObject, &Gadget);
    }

    const QMetaObject& Meta() const { return *FMeta; }
    // The class-information "Unit", a full stop and the class name.
    QString QualifiedClassName() const;
    // Fields in declaration order.
    QList<QMetaProperty> Fields() const;
    // A field that does not exist, or a value of another type than the field's, throws.
    QMetaProperty Field(const QString& Name) const;
    QVariant Read(const QString& Name) const;
    void Write(const QString& Name, const QVariant& Value);

private:
    const QMetaObject* FMeta;
    void* FGadget = nullptr;
    QObject* FObject = nullptr;
};

// Per-field converters: a field to JSON text and back, or a string list to an array.
using TTextConverter = std::function<QString(const TReflectedObject& Data, const QString& Field)>;
using TTextReverter = std::function<void(TReflectedObject& Data, const QString& Field, const QString& Arg)>;
using TStringsConverter = std::function<QJsonArray(const QStringList& Data)>;
using TStringsReverter = std::function<QStringList(const QJsonArray& Data)>;

// Turns a reflected object into {"type": class, "id": 1, "fields": {one member per field, in
// declaration order}} and back. Fields of type int, uint, bool, float, double and QString are
// handled plainly; any other field needs a converter and a reverter registered for it.
class TJsonMarshal {
public:
    void RegisterConverter(const QString& Field, TTextConverter Converter);
    void RegisterReverter(const QString& Field, TTextReverter Reverter);
    void RegisterConverter(const QString& Field, TStringsConverter Converter);
    void RegisterReverter(const QString& Field, TStringsReverter Reverter);

    TOrderedJsonObject Marshal(const TReflectedObject& Data) const;
    // Members missing from "fields" leave their field as it is. Another "type", a
    // member of the wrong JSON type or a number out of the field's range throws.
    void Unmarshal(const QJsonObject& Json, TReflectedObject& Data) const;

private:
    void MarshalField(const TReflectedObject& Data, const QMetaProperty& Field,
                      TOrderedJsonObject& Fields) const;
    void UnmarshalField(const QJsonValue& Value, const QMetaProperty& Field, TReflectedObject& Data) const;

    QHash<QString, TTextConverter> FTextConverters;
    QHash<QString, TTextReverter> FTextReverters;
    QHash<QString, TStringsConverter> FStringsConverters;
    QHash<QString, TStringsReverter> FStringsReverters;
};
