#include "ModelBulkItems.h"

#include "BulkPriceOperations.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.StoredRow.h"
#include "DMBulkItems.h"

#include <algorithm>

namespace {

struct TColumnSpec {
    const char* Name;
    TMemColumnKind Kind;
    int Size; // text: characters; decimal: decimals
    bool Required;
    // Read from the item type: the grid and the write-backs leave it alone.
    bool ReadOnly;
};

constexpr TColumnSpec ColumnSpecs[biColumnCount] = {
    {"CHECK_MARK", TMemColumnKind::Text, 1, false, false},
    {"CD_ITEM", TMemColumnKind::Text, 18, true, false},
    {"DS_ITEM", TMemColumnKind::Text, 100, true, false},
    {"DIM_X", TMemColumnKind::Decimal, TBulkItemsModel::DimensionScale, false, false},
    {"DIM_Y", TMemColumnKind::Decimal, TBulkItemsModel::DimensionScale, false, false},
    {"DIM_Z", TMemColumnKind::Decimal, TBulkItemsModel::DimensionScale, false, false},
    {"CD_ITEM_TYPE", TMemColumnKind::Text, 3, false, false},
    {"MNF_PATH", TMemColumnKind::Text, 15, false, true},
    {"PRICE", TMemColumnKind::Decimal, 4, false, false},
    {"CD_COLOR", TMemColumnKind::Text, 3, false, false},
    {"CD_FAMILY", TMemColumnKind::Text, 16, false, false},
    {"CD_WARNING", TMemColumnKind::Text, 8, false, true},
    {"HAS_CONFIGURATION", TMemColumnKind::Text, 30, false, true},
    {"WAS_MODIFIED", TMemColumnKind::Text, 1, false, false},
    {"ORIGINAL_CODE", TMemColumnKind::Text, 18, false, false},
    {"EXISTS_PREVIOUSLY", TMemColumnKind::Text, 1, false, false}};

constexpr int EditableColumns[] = {biCdItem, biFamily, biDsItem, biColor,   biMnfPath,
                                   biDimX,   biDimY,   biDimZ,   biWarning, biItemType};

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

TMemValue TextValue(const QVariant& AValue) {
    return AValue.isNull() ? TMemValue() : TMemValue(AValue.toString());
}

TMemValue DecimalValue(const QVariant& AValue) {
    if (AValue.isNull()) return {};
    return ScaledDecimal::Parse(AValue.toString(), TBulkItemsModel::DimensionScale);
}

TMemRow RowOf(const TQuery& AQuery) {
    TMemRow row(biColumnCount);
    row[biCheckMark] = No;
    for (int column : {biCdItem, biDsItem, biItemType, biMnfPath, biFamily, biColor, biWarning})
        row[size_t(column)] = TextValue(AQuery.Value(TBulkItemsModel::ColumnName(column)));
    for (int column : {biDimX, biDimY, biDimZ})
        row[size_t(column)] = DecimalValue(AQuery.Value(TBulkItemsModel::ColumnName(column)));
    // The engine pads the computed flag to its fixed width.
    row[biHasConfiguration] = AQuery.Value(QStringLiteral("HAS_CONFIGURATION")).toString().trimmed();
    row[biExistsPreviously] = Yes;
    row[biWasModified] = No;
    return row;
}

} // namespace

const QStringList& TBulkItemsModel::WrittenColumns() {
    static const QStringList columns{QStringLiteral("CD_ITEM"),      QStringLiteral("DS_ITEM"),
                                     QStringLiteral("CD_FAMILY"),    QStringLiteral("CD_COLOR"),
                                     QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("DIM_X"),
                                     QStringLiteral("DIM_Y"),        QStringLiteral("DIM_Z")};
    return columns;
}

const QString TBulkItemsModel::TakenCodeMarker = QStringLiteral("{0EDCAC9E-B700-4165-B458-F2E68F51A1DE}");

TBulkItemsModel::TBulkItemsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    for (const TColumnSpec& spec : ColumnSpecs)
        FTable.AddColumn(
            {QString::fromLatin1(spec.Name), spec.Kind, spec.Size, spec.Required, spec.ReadOnly});
    for (int column : EditableColumns)
        FTable.SetOnValidate(column, [](TMemTable& ATable, int) {
            ATable.SetField(biWasModified, Yes);
            ATable.SetChangedAnything(true);
        });
    if (AInitialize) DoInitialize();
}

TBulkItemsModel::~TBulkItemsModel() = default;

void TBulkItemsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FTable.Clear();
}

QString TBulkItemsModel::ColumnName(int AColumn) {
    return QString::fromLatin1(ColumnSpecs[AColumn].Name);
}

bool TBulkItemsModel::ExecuteSearch(const TBulkItemSearchOrm& ACriteria, QStringList& AMemo,
                                    const QString& AOrderBy, int& ACount) {
    const DMBulkItems::TSearchStatements statements =
        DMBulkItems::SearchStatements(ACriteria, AOrderBy, DBController().DBType(), Language);
    {
        auto count = DBController().GetQuery(statements.Count);
        count->SetParams(statements.Params);
        count->Open();
        ACount = static_cast<int>(count->AsInteger(QStringLiteral("HOW_MANY")));
    }
    auto query = DBController().GetQuery(statements.Rows);
    query->SetParams(statements.Params);
    // The grid is told of the new rows once.
    std::vector<TMemRow> rows;
    std::vector<TMemTable::TVersion> versions;
    rows.reserve(size_t(std::max(ACount, 0)));
    versions.reserve(rows.capacity());
    for (query->Open(); !query->Eof(); query->Next()) {
        rows.push_back(RowOf(*query));
        versions.push_back(ReadVersion(*query, WrittenColumns()));
    }
    FTable.AppendRows(std::move(rows), std::move(versions));
    AMemo = statements.Memo;
    GoFirst();
    FTable.SetChangedAnything(false);
    return true;
}

std::unique_ptr<TBulkItemOrm> TBulkItemsModel::GetCurrent() const {
    auto record = std::make_unique<TBulkItemOrm>(DisplayFormats());
    GetCurrent(*record);
    return record;
}

void TBulkItemsModel::GetCurrent(TBulkItemOrm& ARecord) const {
    if (Eof()) throw Exception(QStringLiteral("The item list has no current row"));
    for (TOrmField* field : {ARecord.FDIM_X, ARecord.FDIM_Y, ARecord.FDIM_Z})
        field->SetDisplayFormat(DisplayFormats().DimensionsFormat);
    FTable.ReadCurrent(ARecord);
}

void TBulkItemsModel::UpdateCurrent(const TBulkItemOrm& ARecord) {
    if (Eof()) throw Exception(QStringLiteral("The item list has no current row"));
    FTable.WriteCurrent(ARecord);
}

bool TBulkItemsModel::Exists(const QString& ATable, const QString& AColumn, const QString& ACode,
                             int AWidth) const {
    auto query = DBController().GetQuery(DMBulkItems::ExistsCode(ATable, AColumn));
    // A code wider than its column names nothing stored.
    query->SetKeyParam(QStringLiteral("prm") + AColumn, ACode, AWidth);
    query->Open();
    return query->AsInteger(QStringLiteral("HOW_MANY")) > 0;
}

bool TBulkItemsModel::ExistsCD_FAMILY(const QString& ACode) const {
    return Exists(QStringLiteral("FAMILIES"), QStringLiteral("CD_FAMILY"), ACode, 16);
}

bool TBulkItemsModel::ExistsCD_ITEM_TYPE(const QString& ACode) const {
    return Exists(QStringLiteral("ITEM_TYPES"), QStringLiteral("CD_ITEM_TYPE"), ACode, 3);
}

bool TBulkItemsModel::ExistsCD_COLOR(const QString& ACode) const {
    return Exists(QStringLiteral("COLORS"), QStringLiteral("CD_COLOR"), ACode, 3);
}

bool TBulkItemsModel::ExistsCD_WARNING(const QString& ACode) const {
    return Exists(QStringLiteral("WARNINGS"), QStringLiteral("CD_WARNING"), ACode, 8);
}

bool TBulkItemsModel::ExistsCD_ITEM(const QString& ACode) const {
    return Exists(QStringLiteral("ITEMS"), QStringLiteral("CD_ITEM"), ACode, CodeWidth);
}

bool TBulkItemsModel::HasConfiguration(const QString& ACode) const {
    auto query = DBController().GetQuery(
        DMBulkItems::ExistsCode(QStringLiteral("CONFIGURATIONS"), QStringLiteral("CD_PARENT")));
    query->SetKeyParam(QStringLiteral("prmCD_PARENT"), ACode, CodeWidth);
    query->Open();
    return query->AsInteger(QStringLiteral("HOW_MANY")) > 0;
}

bool TBulkItemsModel::BelongsToItemType(TValueChanged AMember) {
    return AMember == TValueChanged::vcCD_WARNING || AMember == TValueChanged::vcMNF_PATH_REPLACE ||
           AMember == TValueChanged::vcMNF_PATH_ADD;
}

int TBulkItemsModel::ColumnOf(TValueChanged AMember) {
    switch (AMember) {
    case TValueChanged::vcDIM_X:
        return biDimX;
    case TValueChanged::vcDIM_Y:
        return biDimY;
    case TValueChanged::vcDIM_Z:
        return biDimZ;
    case TValueChanged::vcCD_COLOR:
        return biColor;
    case TValueChanged::vcCD_FAMILY:
        return biFamily;
    case TValueChanged::vcCD_ITEM_TYPE:
        return biItemType;
    case TValueChanged::vcCD_WARNING:
        return biWarning;
    case TValueChanged::vcDS_ITEM_DELETE:
    case TValueChanged::vcDS_ITEM_REPLACE:
    case TValueChanged::vcDS_ITEM_ADD:
        return biDsItem;
    case TValueChanged::vcMNF_PATH_REPLACE:
    case TValueChanged::vcMNF_PATH_ADD:
        return biMnfPath;
    case TValueChanged::vcNone:
        break;
    }
    return -1;
}

bool TBulkItemsModel::ChangeValue(TValueChanged AMember, const QString& AFirst, const QString& ASecond) {
    const int column = ColumnOf(AMember);
    // The item type's columns are not the item's to change.
    if (column < 0 || BelongsToItemType(AMember)) return false;
    const QString name = ColumnName(column);
    std::function<void(TCustomOrm&)> change;
    switch (AMember) {
    case TValueChanged::vcDIM_X:
    case TValueChanged::vcDIM_Y:
    case TValueChanged::vcDIM_Z: {
        const std::optional<TFixed> value = ReadTypedNumber(AFirst, DisplayLocale());
        if (!value) return false;
        change = [name, value](TCustomOrm& ARow) {
            ARow.Field(name).SetAsFixed(*value);
            ARow.Field(QStringLiteral("WAS_MODIFIED")).SetAsString(Yes);
        };
        break;
    }
    case TValueChanged::vcDS_ITEM_DELETE:
    case TValueChanged::vcDS_ITEM_REPLACE: {
        const QString replacement = AMember == TValueChanged::vcDS_ITEM_DELETE ? QString() : ASecond;
        change = [name, AFirst, replacement](TCustomOrm& ARow) {
            TOrmField& field = ARow.Field(name);
            const std::optional<QString> replaced =
                TBulkListActions::ReplaceEvery(field.AsString(), AFirst, replacement);
            if (!replaced) return;
            field.SetAsString(*replaced);
            ARow.Field(QStringLiteral("WAS_MODIFIED")).SetAsString(Yes);
        };
        break;
    }
    case TValueChanged::vcDS_ITEM_ADD: {
        const std::optional<TTextEnd> end =
            TBulkListActions::ReadTextEnd(ASecond, QStringLiteral("BEGINNING"), QStringLiteral("END"));
        const std::optional<TTextEnd> spanishEnd =
            TBulkListActions::ReadTextEnd(ASecond, QStringLiteral("PRINCIPIO"), QStringLiteral("FINAL"));
        const std::optional<TTextEnd> position = end ? end : spanishEnd;
        if (!position) return false;
        change = [name, AFirst, position](TCustomOrm& ARow) {
            TOrmField& field = ARow.Field(name);
            field.SetAsString(TBulkListActions::AddText(field.AsString(), AFirst, *position));
            ARow.Field(QStringLiteral("WAS_MODIFIED")).SetAsString(Yes);
        };
        break;
    }
    default:
        change = [name, AFirst](TCustomOrm& ARow) {
            ARow.Field(name).SetAsString(AFirst);
            ARow.Field(QStringLiteral("WAS_MODIFIED")).SetAsString(Yes);
        };
        break;
    }
    TBulkItemOrm copy(DisplayFormats());
    TBulkListActions(FTable).RowPass(copy, change);
    return true;
}

void TBulkItemsModel::DeleteValue(TValueChanged AMember) {
    const int column = ColumnOf(AMember);
    if (column < 0 || BelongsToItemType(AMember)) return;
    const QString name = ColumnName(column);
    const bool dimension = column == biDimX || column == biDimY || column == biDimZ;
    TBulkItemOrm copy(DisplayFormats());
    TBulkListActions(FTable).RowPass(copy, [&](TCustomOrm& ARow) {
        if (dimension)
            ARow.Field(name).SetAsFixed(TFixed());
        else
            ARow.Field(name).SetAsString(QString());
        ARow.Field(QStringLiteral("WAS_MODIFIED")).SetAsString(Yes);
    });
}

void TBulkItemsModel::CopyToNewCodes(const QString& ATemplate) {
    if (TBulkListActions::CheckTemplate(ATemplate, CodeWidth) != TTemplateCheck::Valid)
        throw Exception(QStringLiteral("Template not valid"));
    TBulkItemOrm copy(DisplayFormats());
    TBulkListActions(FTable).RowPass(copy, [&](TCustomOrm& ARow) {
        auto& row = static_cast<TBulkItemOrm&>(ARow);
        const QString old = row.FCD_ITEM->AsString().trimmed();
        const QString code = TBulkListActions::CodeFromTemplate(old, ATemplate, CodeWidth);
        row.FCD_ITEM->SetAsString(code);
        if (ExistsCD_ITEM(code)) {
            row.FORIGINAL_CODE->SetAsString(TakenCodeMarker.left(CodeWidth));
            row.FEXISTS_PREVIOUSLY->SetAsString(Yes);
        } else {
            row.FORIGINAL_CODE->SetAsString(old);
            row.FEXISTS_PREVIOUSLY->SetAsString(No);
            row.FWAS_MODIFIED->SetAsString(Yes);
        }
    });
}
