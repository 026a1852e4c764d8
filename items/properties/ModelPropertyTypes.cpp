#include "ModelPropertyTypes.h"

#include "DMPropertyTypes.h"

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");
constexpr int FixedMaxLength = 18;

// The columns each data type fixes on accept.
void ForceByDataType(TPropertyTypeOrm& AType) {
    const QString letter = AType.FDATA_TYPE->AsString().left(1);
    const QChar type = letter.isEmpty() ? QChar() : letter.front();
    if (type == PropertyDataType::Boolean) {
        AType.FVALUE_MIN->Clear();
        AType.FVALUE_MAX->Clear();
        AType.FWITH_SIGN->SetAsString(No);
        AType.FALLOW_NULL->SetAsString(No);
        AType.FMAX_LENGTH->SetAsInteger(FixedMaxLength);
        AType.FDECIMAL_POSITIONS->Clear();
        AType.FVALUE_RANGE->Clear();
    } else if (type == PropertyDataType::Integer) {
        AType.FMAX_LENGTH->SetAsInteger(FixedMaxLength);
        AType.FDECIMAL_POSITIONS->Clear();
    } else if (type == PropertyDataType::Numeric) {
        AType.FWITH_SIGN->SetAsString(Yes);
        AType.FMAX_LENGTH->SetAsInteger(FixedMaxLength);
    } else if (type == PropertyDataType::String) {
        AType.FVALUE_MIN->Clear();
        AType.FVALUE_MAX->Clear();
        AType.FWITH_SIGN->SetAsString(No);
        AType.FDECIMAL_POSITIONS->Clear();
    }
}

// The first piece of a number type's value range that is not an integer, followed by
// the message; empty when every piece is one.
QString InvalidRangeMessage(const TPropertyTypeOrm& AType) {
    const QString type = AType.FDATA_TYPE->AsString().left(1);
    if (type != QChar(PropertyDataType::Integer) && type != QChar(PropertyDataType::Numeric)) return {};
    const QString range = AType.FVALUE_RANGE->AsString();
    if (range.trimmed().isEmpty()) return {};
    for (const QString& piece : range.split(u',')) {
        bool isInteger = false;
        piece.trimmed().toInt(&isInteger);
        if (!isInteger) return piece + QStringLiteral(" is not a valid Integer value");
    }
    return {};
}

} // namespace

TPropertyTypesModel::TPropertyTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMPropertyTypes::Statements,
                       QStringLiteral("CD_PROPERTY_TYPE")) {
    OrderBy() << TOrderField{QStringLiteral("CD_PROPERTY_TYPE"), ftWideString};
    if (AInitialize) DoInitialize();
}

void TPropertyTypesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("PROPERTY_TYPES"), {QStringLiteral("CD_PROPERTY_TYPE")});
    DBIntegrity()->AddReference(QStringLiteral("ITEM_PROPERTIES"), {QStringLiteral("CD_PROPERTY_TYPE")});
    // The members of property groups use it too.
    DBIntegrity()->AddReference(QStringLiteral("PROPERTIES"), {QStringLiteral("CD_PROPERTY_TYPE")});
    SetStringOfValues(SearchExpression(DBController().DBType()));
    ExecuteSearch(QString());
}

QString TPropertyTypesModel::SearchExpression(TDBType ADBType) {
    return SearchedTextExpression(ADBType, CollateFor(ADBType), DMPropertyTypes::SearchedColumns);
}

void TPropertyTypesModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("PROPERTY_TYPES"), MainQuery());
}

std::unique_ptr<TCustomOrm> TPropertyTypesModel::NewRecord() const {
    return std::make_unique<TPropertyTypeOrm>(DisplayFormats());
}

void TPropertyTypesModel::SetDefaultValues(TCustomOrm& ARecord) {
    auto& type = static_cast<TPropertyTypeOrm&>(ARecord);
    type.FDATA_TYPE->SetAsString(QString(PropertyDataType::Numeric));
    type.FALLOW_NULL->SetAsString(Yes);
    type.FMAX_LENGTH->SetAsInteger(FixedMaxLength);
    type.FWITH_SIGN->SetAsString(Yes);
}

bool TPropertyTypesModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    auto& type = static_cast<TPropertyTypeOrm&>(ARecord);
    type.Edit();
    ForceByDataType(type);
    QString message = InvalidRangeMessage(type);
    if (message.isEmpty() && type.FALLOW_NULL->AsString() == No && type.FDEFAULT_VALUE->AsString().isEmpty())
        message = QStringLiteral("If do not allow null, shall include a default value");
    if (message.isEmpty()) message = InvalidCodeMessage(type, type.FCD_PROPERTY_TYPE->FieldName());
    if (message.isEmpty()) return true;
    ShowMessage(message);
    return false;
}

std::unique_ptr<TPropertyTypeOrm> TPropertyTypesModel::GetCurrent() const {
    auto record = std::make_unique<TPropertyTypeOrm>(DisplayFormats());
    GetCurrent(*record);
    return record;
}

void TPropertyTypesModel::GetCurrent(TPropertyTypeOrm& ARecord) const {
    CopyRow(MainQuery(), ARecord);
}

std::unique_ptr<TPropertyTypeOrm> TPropertyTypesModel::Find(const QString& ACode) const {
    std::unique_ptr<TCustomOrm> found = FindRecord(ACode);
    if (!found) return nullptr;
    return std::unique_ptr<TPropertyTypeOrm>(static_cast<TPropertyTypeOrm*>(found.release()));
}

bool TPropertyTypesModel::PreviouslyExists(const QString& ACode) const {
    auto query = DBController().GetQuery(DMPropertyTypes::QPreviouslyExists);
    query->SetKeyParam(QStringLiteral("prmCODE"), ACode.trimmed(), 20);
    query->Open();
    return !query->Eof();
}
