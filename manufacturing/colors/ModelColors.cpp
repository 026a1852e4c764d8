#include "ModelColors.h"

#include "DMColors.h"

namespace {

const QString Code = QStringLiteral("CD_COLOR");
constexpr int CodeWidth = 3;

TMasterTable ColorsTable() {
    const QString name = QStringLiteral("DS_COLOR");
    TMasterTable table;
    table.Table = QStringLiteral("COLORS");
    table.Columns = {Code,
                     name,
                     QStringLiteral("HAS_ORIENTATION"),
                     QStringLiteral("FILE_NAME"),
                     QStringLiteral("ALPHA_COLOR"),
                     QStringLiteral("IMG_PHOTO")};
    table.References = {QStringLiteral("ITEMS")};
    table.Searched = {{Code, TSearchedColumn::Text}, {name, TSearchedColumn::Text}};
    table.SearchEndsWithSeparator = false;
    table.ReportName = table.Table;
    table.Failures = {QStringLiteral("Insert impossible"), QStringLiteral("Update Impossible"),
                      QStringLiteral("Delete Impossible"), QStringLiteral("Record not found")};
    return table;
}

// A colour that is not stored: the selection colour of the drawings.
std::unique_ptr<TColorOrm> SelectionColor(const TDisplayFormats& AFormats, const QString& AAlphaColor) {
    auto color = std::make_unique<TColorOrm>(AFormats);
    color->New();
    color->FCD_COLOR->SetAsString(TColorsModel::SelectedCode);
    color->FDS_COLOR->SetAsString(QStringLiteral("SELECTED COLOR NOT SPECIFIED"));
    color->FHAS_ORIENTATION->SetAsString(QStringLiteral("N"));
    color->FALPHA_COLOR->SetAsString(AAlphaColor);
    color->Post();
    return color;
}

} // namespace

const QString TColorsModel::SelectedCode = QString(3, QChar(0x00A9));

TColorsModel::TColorsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize)
    : TMasterTableModel(ColorsTable(), ADBController, ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

std::unique_ptr<TCustomOrm> TColorsModel::NewRecord() const {
    return std::make_unique<TColorOrm>(DisplayFormats());
}

std::unique_ptr<TColorOrm> TColorsModel::GetCurrent() const {
    auto record = std::make_unique<TColorOrm>(DisplayFormats());
    GetCurrent(*record);
    return record;
}

// The two special codes are compared as given: a code of blanks is looked up and found nowhere.
std::unique_ptr<TColorOrm> TColorsModel::Get(const QString& ACode) const {
    if (ACode.isEmpty()) return SelectionColor(DisplayFormats(), QStringLiteral("#FCFCFCFC"));
    if (ACode == SelectedCode) return SelectionColor(DisplayFormats(), QStringLiteral("#FFFFFF00"));
    auto query = DBController().GetQuery(DMColors::ByCode);
    query->SetKeyParam(QStringLiteral("prmCD_COLOR"), ACode.trimmed(), CodeWidth);
    auto color = std::make_unique<TColorOrm>(DisplayFormats());
    return ReadRecord(*query, *color) ? std::move(color) : nullptr;
}

QString TColorsModel::GetPantone(const QString& ACode) const {
    auto query = DBController().GetQuery(DMColors::Pantone);
    query->SetKeyParam(QStringLiteral("prmCODE"), ACode.trimmed(), 8);
    query->Open();
    if (query->Eof() || query->IsNull(QStringLiteral("HEX_CODE"))) return QStringLiteral("#00000000");
    return query->AsString(QStringLiteral("HEX_CODE")).trimmed();
}

bool TColorsModel::PreviouslyExists(const QString& ACode) const {
    auto query = DBController().GetQuery(DMColors::Exists);
    query->SetKeyParam(QStringLiteral("prmCD_COLOR"), ACode.trimmed(), CodeWidth);
    query->Open();
    return !query->Eof();
}

void TColorsModel::SetDefaultValues(TCustomOrm& ARecord) {
    ARecord.Field(QStringLiteral("HAS_ORIENTATION")).SetAsString(QStringLiteral("N"));
}

bool TColorsModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    if (ARecord.Field(Code).AsString().size() != CodeWidth) {
        ShowMessage(QStringLiteral("Color code must be of 3 characters long"));
        return false;
    }
    return TMasterTableModel::BusinessRulesValidate(ARecord);
}

void TColorsModel::Insert(TCustomOrm& ARecord) {
    TTransaction transaction(DBController());
    TMasterTableModel::Insert(ARecord);
    transaction.Commit();
}

void TColorsModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    TTransaction transaction(DBController());
    TMasterTableModel::Update(ANew, AOld);
    transaction.Commit();
}

void TColorsModel::Delete(TCustomOrm& ARecord) {
    TTransaction transaction(DBController());
    TMasterTableModel::Delete(ARecord);
    transaction.Commit();
}
