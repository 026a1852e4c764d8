#include "ModelItemProperties.h"

#include "ConfigEditBracket.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Fixed.h"
#include "IntlItems.h"
#include "ItemCodes.h"
#include "ItemRowStates.h"
#include "ModelFamilies.h"
#include "ModelItems.h"
#include "ORMPropertyType.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// Loaded records are marked as stored: a removed one that never was has no row to delete.
constexpr qint32 StoredTag = 1;

bool IsStored(const TCustomOrm& ARecord) {
    return ARecord.TagInteger == StoredTag;
}

void CopyWhenSet(const TOrmField& AFrom, TOrmField& ATo) {
    if (!AFrom.IsNull()) ATo.Assign(AFrom);
}

std::optional<TFixed> ParseNumber(const QString& AText, const QLocale& ALocale) {
    TOrmField number(QStringLiteral("N"), ftCurrency);
    try {
        number.SetEditText(AText.trimmed(), ALocale);
    } catch (const Exception&) {
        return std::nullopt;
    }
    if (number.IsNull()) return std::nullopt;
    return number.AsFixed();
}

// The limit a number crosses, as the limit and its message; none when inside.
template <class TNumber, class TFromInteger>
std::optional<std::pair<QString, QString>> CrossedLimit(const TItemPropertyOrm& ARecord, TNumber AValue,
                                                        TFromInteger AFrom) {
    if (!ARecord.FVALUE_MAX->IsNull() && AValue > AFrom(ARecord.FVALUE_MAX->AsInteger()))
        return std::pair{QString::number(ARecord.FVALUE_MAX->AsInteger()),
                         TIntlItems::TextValueGreaterThanMax};
    if (!ARecord.FVALUE_MIN->IsNull() && AValue < AFrom(ARecord.FVALUE_MIN->AsInteger()))
        return std::pair{QString::number(ARecord.FVALUE_MIN->AsInteger()), TIntlItems::TextValueLessThanMin};
    return std::nullopt;
}

const QString CodeField = QStringLiteral("CD_ITEM");

QString ZerosBeyond(int ADecimals) {
    return ADecimals > 8 ? QString(ADecimals - 8, u'0') : QString();
}

} // namespace

void TItemProperties::Load(TItemsModel& AModel, const QString& AItem) {
    AModel.LoadItemProperties(AItem, Rows());
    MarkStored();
}

std::unique_ptr<TItemOrm> TItemProperties::LoadWithCurrent(TItemsModel& AModel) {
    auto item = AModel.GetCurrent(Rows());
    MarkStored();
    return item;
}

void TItemProperties::MarkStored() {
    FRefused.clear();
    for (const auto& row : Rows())
        row->TagInteger = StoredTag;
}

QList<int> TItemProperties::LiveRows() const {
    QList<int> rows;
    for (int i = 0; i < Count(); ++i)
        if (At(i).LineState != rsDeleted) rows << i;
    return rows;
}

int TItemProperties::IndexOf(const QString& APropertyType) const {
    for (int i = 0; i < Count(); ++i)
        if (At(i).FCD_PROPERTY_TYPE->AsString() == APropertyType) return i;
    return -1;
}

QStringList TItemProperties::RangeValues(const QString& ARange) {
    QStringList values = ARange.split(u',');
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

QString TItemProperties::FirstValue(const QString& ADataType, const QString& ARange) {
    if (ADataType == QChar(PropertyDataType::Boolean)) return QStringLiteral("N");
    if (ARange.trimmed().isEmpty()) return QString();
    // The second value of the range; a range of one value starts at that value.
    const QStringList values = RangeValues(ARange);
    return values.value(values.size() > 1 ? 1 : 0);
}

QString TItemProperties::InitialValue(const TPropertyTypeOrm& AType) {
    const QString fallback = AType.FDEFAULT_VALUE->AsString();
    if (!fallback.trimmed().isEmpty()) return fallback.trimmed();
    return FirstValue(AType.FDATA_TYPE->AsString(), AType.FVALUE_RANGE->AsString());
}

TItemProperties::TAddResult TItemProperties::Add(const TPropertyTypeOrm& AType, const QString& AItem,
                                                 int* AIndex) {
    const int existing = IndexOf(AType.FCD_PROPERTY_TYPE->AsString());
    if (AIndex) *AIndex = existing;
    if (existing >= 0) {
        TItemPropertyOrm& record = At(existing);
        if (record.LineState != rsDeleted) return TAddResult::Exists;
        record.LineState = IsStored(record) ? rsModified : rsNew;
        return TAddResult::Revived;
    }
    auto record = std::make_unique<TItemPropertyOrm>(AType.DisplayFormats());
    record->New();
    record->FCD_ITEM->SetAsString(AItem);
    record->FCD_PROPERTY_TYPE->Assign(*AType.FCD_PROPERTY_TYPE);
    for (const auto& [from, to] :
         {std::pair{AType.FDS_PROPERTY_TYPE, record->FDS_PROPERTY_TYPE},
          std::pair{AType.FDATA_TYPE, record->FDATA_TYPE}, std::pair{AType.FALLOW_NULL, record->FALLOW_NULL},
          std::pair{AType.FMAX_LENGTH, record->FMAX_LENGTH}, std::pair{AType.FWITH_SIGN, record->FWITH_SIGN}})
        to->Assign(*from);
    for (const auto& [from, to] :
         {std::pair{AType.FVALUE_MIN, record->FVALUE_MIN}, std::pair{AType.FVALUE_MAX, record->FVALUE_MAX},
          std::pair{AType.FVALUE_RANGE, record->FVALUE_RANGE},
          std::pair{AType.FDECIMAL_POSITIONS, record->FDECIMAL_POSITIONS}})
        CopyWhenSet(*from, *to);
    const QString first = InitialValue(AType);
    if (!first.isEmpty()) record->FPROPERTY_VALUE->SetAsString(first);
    PostAllowingMissingValues(*record);
    record->LineState = rsNew;
    Rows().push_back(std::move(record));
    if (AIndex) *AIndex = Count() - 1;
    return TAddResult::Added;
}

void TItemProperties::Remove(int AIndex) {
    At(AIndex).LineState = rsDeleted;
}

QString TItemProperties::Synchronize(TDBController& ADB, const TDisplayFormats& AFormats,
                                     const QString& AFamily, const QString& AItem) {
    if (AFamily.trimmed().isEmpty()) return TIntlItems::TextFamilyMustBeAssigned;
    TFamiliesModel families(ADB, AFormats, true);
    families.RefreshAllProperties(AFamily);
    QString message;
    for (; !families.PropertyTypesEof(); families.NextPropertyType())
        if (Add(*families.GetCurrentPropertyType(), AItem) == TAddResult::Exists)
            message = TIntlItems::TextThisPropertyExits;
    return message;
}

void TItemProperties::Store(TItemPropertyOrm& ARecord, const QString& AValue) {
    ARecord.Edit();
    if (AValue.trimmed().isEmpty())
        ARecord.FPROPERTY_VALUE->Clear();
    else
        ARecord.FPROPERTY_VALUE->SetAsString(AValue);
    PostAllowingMissingValues(ARecord);
    if (ARecord.LineState == rsUnchanged) ARecord.LineState = rsModified;
}

TItemProperties::TTyped TItemProperties::TypeChecked(int AIndex, bool AChecked) {
    FRefused.remove(AIndex);
    Store(At(AIndex), AChecked ? QStringLiteral("Y") : QStringLiteral("N"));
    return {};
}

TItemProperties::TTyped TItemProperties::TypeChoice(int AIndex, const QString& AChoice) {
    FRefused.remove(AIndex);
    Store(At(AIndex), AChoice);
    return {};
}

TItemProperties::TTyped TItemProperties::TypeText(int AIndex, const QString& AText, const QLocale& ALocale) {
    TItemPropertyOrm& record = At(AIndex);
    const QString trimmed = AText.trimmed();
    const auto refuse = [this, AIndex](const QString& AMessage) {
        FRefused.insert(AIndex, AMessage);
        return TTyped{false, AMessage};
    };
    FRefused.remove(AIndex);
    if (trimmed.isEmpty() && record.FALLOW_NULL->AsString() == QStringLiteral("N"))
        return refuse(TIntlItems::TextPropertyEmptyNotAllowed);
    const QString dataType = record.FDATA_TYPE->AsString();
    QString value = AText;
    QString message;
    std::optional<std::pair<QString, QString>> limit;
    if (dataType == QChar(PropertyDataType::Numeric)) {
        const std::optional<TFixed> number = ParseNumber(AText, ALocale);
        if (!number) return refuse(TIntlItems::TextNotValidPropertyValue);
        value = ScaledDecimal::FormatTrimmed(number->Raw(), TFixed::Scale);
        limit = CrossedLimit(record, *number, &TFixed::FromInteger);
    } else if (dataType == QChar(PropertyDataType::Integer)) {
        bool ok = false;
        const qint64 number = trimmed.toLongLong(&ok);
        if (!ok) return refuse(TIntlItems::TextNotValidPropertyValue);
        const bool signedValue = record.FWITH_SIGN->AsString() != QStringLiteral("N");
        value = QString::number(signedValue ? number : std::abs(number));
        limit = CrossedLimit(record, number, [](qint64 AValue) { return AValue; });
    } else {
        const qint64 maxLength = record.FMAX_LENGTH->IsNull() ? 0 : record.FMAX_LENGTH->AsInteger();
        value = trimmed;
        if (maxLength > 0 && trimmed.size() > maxLength) {
            value = AText.left(maxLength);
            message = TIntlItems::TextValueCuttedToMaxLength;
        }
    }
    if (limit && FLimits == TLimits::ltSetToLimit) value = limit->first;
    Store(record, value);
    if (!limit) return {true, message};
    // Taken as typed, the value is refused by Accept; set to the limit, it can be saved.
    if (FLimits == TLimits::ltTakenAsTyped)
        FRefused.insert(AIndex, limit->second + QStringLiteral(" (") + limit->first + u')');
    return {true, limit->second};
}

QString TItemProperties::ShownValue(const TItemPropertyOrm& ARecord, const QLocale& ALocale) {
    const QString value = ARecord.FPROPERTY_VALUE->AsString();
    if (ARecord.FDATA_TYPE->AsString() != QChar(PropertyDataType::Numeric) || value.trimmed().isEmpty())
        return value;
    try {
        return FormatDecimal(QString(), ScaledDecimal::Parse(value.trimmed(), TFixed::Scale), TFixed::Scale,
                             ALocale);
    } catch (const Exception&) {
        return value; // kept before numbers were kept in the C form
    }
}

std::optional<TItemProperties::TRefusal> TItemProperties::FirstRefusal() const {
    for (const int index : LiveRows())
        if (FRefused.contains(index))
            return TRefusal{index, At(index).FCD_PROPERTY_TYPE->AsString() + QStringLiteral(": ") +
                                       FRefused.value(index)};
    return std::nullopt;
}

bool TItemProperties::HasChanges() const {
    return std::any_of(Rows().begin(), Rows().end(), [](const auto& row) {
        return row->LineState == rsNew || row->LineState == rsModified ||
               (row->LineState == rsDeleted && IsStored(*row));
    });
}

void TItemProperties::Write(TItemsModel& AModel, const QString& AItem) const {
    WriteRowsByState(AModel, Rows(), AItem,
                     TRowWrites<TItemPropertyOrm>{&TItemsModel::InsertProperty, &TItemsModel::UpdateProperty,
                                                  &TItemsModel::DeleteProperty},
                     [](const TItemPropertyOrm& ARow) { return IsStored(ARow); });
}

void TItemProperties::Insert(TItemsModel& AModel, const QString& AItem) const {
    InsertRows(AModel, Rows(), AItem, &TItemsModel::InsertProperty,
               [](const TItemPropertyOrm& ARow) { return ARow.LineState != rsDeleted; });
}

// The property values as stored: the fields of an item record and the ITEM_PROPERTIES rows

void AddPropertyField(TCustomOrm& ARecord, const QString& AName, const QString& ADataType, int AMaxLength,
                      int ADecimals) {
    if (ADataType == QChar(PropertyDataType::Boolean)) {
        ARecord.AddField(ftWideString, AName, 1);
    } else if (ADataType == QChar(PropertyDataType::Integer)) {
        ARecord.AddField(ftInteger, AName);
    } else if (ADataType == QChar(PropertyDataType::Numeric)) {
        ARecord.AddField(ftCurrency, AName)
            .SetDisplayFormat(QStringLiteral("###,##0.") + ZerosBeyond(ADecimals));
    } else if (ADataType == QChar(PropertyDataType::String)) {
        if (AMaxLength > 0)
            ARecord.AddField(ftWideString, AName, AMaxLength);
        else
            ARecord.AddField(ftWideMemo, AName);
    }
}

void TItemsModel::CreateFieldsForProperties(const QString& ACode, TCustomOrm& ARecord) {
    AddPropertyFields(ACode, ARecord);
}

TItemsModel::TPropertyValues TItemsModel::AddPropertyFields(const QString& ACode, TCustomOrm& ARecord,
                                                            TPropertyList* AProperties) {
    TPropertyValues values;
    TQuery* query = DM->QPropertiesForFields.get();
    query->Close();
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, ItemCodeWidth);
    ARecord.DataSet().Close();
    try {
        query->Open();
        for (; !query->Eof(); query->Next()) {
            const QString name = query->AsString(QStringLiteral("CD_PROPERTY_TYPE")).trimmed();
            const QString dataType = query->AsString(QStringLiteral("DATA_TYPE")).trimmed();
            values.append({name, query->AsString(QStringLiteral("PROPERTY_VALUE"))});
            if (AProperties) AProperties->push_back(PropertyRecord(*query));
            if (name.isEmpty() || ARecord.DataSet().FindField(name)) continue;
            AddPropertyField(ARecord, name, dataType, int(query->AsInteger(QStringLiteral("MAX_LENGTH"))),
                             int(query->AsInteger(QStringLiteral("DECIMAL_POSITIONS"))));
        }
    } catch (...) {
        ARecord.DataSet().CreateDataSet();
        throw;
    }
    ARecord.DataSet().CreateDataSet();
    return values;
}

void TItemsModel::LoadPropertyValues(TCustomOrm& ARecord) {
    if (!ARecord.DataSet().CanModify())
        throw EcvAItemAttributeShouldBeInAEditState(QStringLiteral("LoadProperty not correctly called"));
    QString code;
    if (dynamic_cast<TItemOrm*>(&ARecord))
        code = ARecord.Field(CodeField).AsString();
    else if (dynamic_cast<TConfigMemberOrm*>(&ARecord))
        code = ARecord.Field(QStringLiteral("CD_COMPONENT")).AsString();
    else
        return;
    TQuery* query = DM->QPropertyValues.get();
    query->Close();
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), code, ItemCodeWidth);
    TPropertyValues values;
    for (query->Open(); !query->Eof(); query->Next())
        values.append({query->AsString(QStringLiteral("CD_PROPERTY_TYPE")).trimmed(),
                       query->AsString(QStringLiteral("PROPERTY_VALUE"))});
    ApplyPropertyValues(ARecord, values);
}

void TItemsModel::ApplyPropertyValues(TCustomOrm& ARecord, const TPropertyValues& AValues) {
    for (const auto& [type, value] : AValues) {
        TOrmField* field = ARecord.DataSet().FindField(type);
        if (!field) continue;
        if (value.isEmpty() && !IsTextKind(field->Kind()))
            field->Clear();
        else
            field->SetAsString(value);
    }
}

void TItemsModel::LoadItemProperties(const QString& ACode, TPropertyList& AList) {
    AList.clear();
    auto query = Statement(DMItems::QItemPropertyList);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, ItemCodeWidth);
    for (query->Open(); !query->Eof(); query->Next())
        AList.push_back(PropertyRecord(*query));
}

std::unique_ptr<TItemPropertyOrm> TItemsModel::PropertyRecord(const TQuery& AQuery) const {
    auto property = std::make_unique<TItemPropertyOrm>(DisplayFormats());
    property->New();
    property->LineState = rsUnchanged;
    for (const char* name :
         {"CD_ITEM", "CD_PROPERTY_TYPE", "DS_PROPERTY_TYPE", "DATA_TYPE", "ALLOW_NULL", "WITH_SIGN"})
        property->Field(QString::fromLatin1(name)).SetAsString(AQuery.AsString(QString::fromLatin1(name)));
    property->Field(QStringLiteral("MAX_LENGTH"))
        .SetAsInteger(AQuery.AsInteger(QStringLiteral("MAX_LENGTH")));
    for (const char* name : {"PROPERTY_VALUE", "VALUE_RANGE", "VALUE_MIN", "VALUE_MAX", "DECIMAL_POSITIONS"})
        if (!AQuery.IsNull(QString::fromLatin1(name)))
            property->Field(QString::fromLatin1(name)).SetAsVariant(AQuery.Value(QString::fromLatin1(name)));
    property->Post();
    // The value as read: a save writes it only over this one.
    property->KeepStoredVersion(PropertyVersionColumns());
    return property;
}

bool TItemsModel::PreviouslyExistsItemProperty(const QString& ACode, const QString& APropertyType) const {
    auto query = Statement(DMItems::PropertyExists);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, ItemCodeWidth);
    query->SetKeyParam(QStringLiteral("prmCD_PROPERTY_TYPE"), APropertyType, 20);
    query->Open();
    return !query->Eof();
}

QVariantMap TItemsModel::PropertyKey(const TItemPropertyOrm& AProperty) {
    return {{QStringLiteral("prmCD_ITEM"), AProperty.Field(CodeField).AsString()},
            {QStringLiteral("prmCD_PROPERTY_TYPE"),
             AProperty.Field(QStringLiteral("CD_PROPERTY_TYPE")).AsString()}};
}

void TItemsModel::WriteProperty(const TItemPropertyOrm& AProperty, const QStringList& AWithoutValue,
                                const QStringList& AWithValue) {
    const TOrmField& value = AProperty.Field(QStringLiteral("PROPERTY_VALUE"));
    QVariantMap params = PropertyKey(AProperty);
    if (value.IsNull()) return ExecuteWrite(AWithoutValue, params);
    params.insert(QStringLiteral("prmPROPERTY_VALUE"), value.AsString());
    ExecuteWrite(AWithValue, params);
}

void TItemsModel::InsertProperty(const TItemPropertyOrm& AProperty) {
    WriteProperty(AProperty, DMItems::InsertPropertyKey, DMItems::InsertPropertyValue);
}

void TItemsModel::UpdateProperty(const TItemPropertyOrm& AProperty) {
    TTransaction transaction(DBController());
    RequireStoredRowUnchanged(QStringLiteral("ITEM_PROPERTIES"), AProperty,
                              {QStringLiteral("PROPERTY_VALUE")}, PropertyVersionColumns().mid(0, 2));
    WriteProperty(AProperty, DMItems::UpdatePropertyNull, DMItems::UpdatePropertyValue);
    transaction.Commit();
    KeepWrittenOnceCommitted(AProperty, AProperty);
}

const QStringList& TItemsModel::PropertyVersionColumns() {
    static const QStringList columns{CodeField, QStringLiteral("CD_PROPERTY_TYPE"),
                                     QStringLiteral("PROPERTY_VALUE")};
    return columns;
}

void TItemsModel::DeleteProperty(const TItemPropertyOrm& AProperty) {
    ExecuteWrite(DMItems::DeleteProperty, PropertyKey(AProperty));
}
