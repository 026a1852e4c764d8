#include "ModelWarehouses.h"

namespace {

const QString Code = QStringLiteral("CD_WAREHOUSE");
const QString TaxZone = QStringLiteral("TAX_ZONE");

TMasterTable WarehousesTable() {
    TMasterTable table;
    table.Table = QStringLiteral("WAREHOUSES");
    table.Columns = StoredNames(TWarehouseOrm::Columns());
    for (const char* column :
         {"CD_WAREHOUSE", "DS_WAREHOUSE", "RESPONSIBLE", "ADDR_LINE_1", "ADDR_LINE_2", "CITY", "PROVINCE",
          "POSTAL_CODE", "PHONE_1", "PHONE_2", "ID_FISCAL", "WEB_ADDRESS", "EMAIL", "TAX_ZONE"})
        table.Searched << TSearchedColumn{QLatin1String(column), TSearchedColumn::Text};
    // The typed words are compared upper-cased, so the row's text is too.
    table.SearchIgnoresCase = true;
    table.SearchEndsWithSeparator = false;
    table.ReportName = table.Table;
    table.Failures = StandardFailureTexts();
    return table;
}

} // namespace

const QList<TTaxZone>& WarehouseTaxZones() {
    static const QList<TTaxZone> zones{{QStringLiteral("C"), QStringLiteral("Comunitario")},
                                       {QStringLiteral("N"), QStringLiteral("No Comunitario")},
                                       {QStringLiteral("I"), QStringLiteral("Canario")}};
    return zones;
}

TWarehousesModel::TWarehousesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TMasterTableModel(WarehousesTable(), ADBController, ADisplayFormats) {
    SetCodeFixingTables({QStringLiteral("WH_ENTRIES"), QStringLiteral("WH_OUTPUTS"),
                         QStringLiteral("WH_LOCATIONS"), QStringLiteral("WH_MOVEMENTS")});
    if (AInitialize) DoInitialize();
}

std::unique_ptr<TCustomOrm> TWarehousesModel::NewRecord() const {
    return std::make_unique<TWarehouseOrm>(DisplayFormats());
}

std::unique_ptr<TWarehouseOrm> TWarehousesModel::GetCurrent() const {
    auto record = std::make_unique<TWarehouseOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    CompleteRecord(*record);
    return record;
}

void TWarehousesModel::SetDefaultValues(TCustomOrm& ARecord) {
    ARecord.Field(TaxZone).SetAsString(WarehouseTaxZones().first().Code);
}

void TWarehousesModel::CompleteRecord(TCustomOrm& ARecord) const {
    const QString stored = ARecord.Field(TaxZone).AsString();
    for (const TTaxZone& zone : WarehouseTaxZones()) {
        if (stored != zone.Text) continue;
        ARecord.Edit();
        ARecord.Field(TaxZone).SetAsString(zone.Code);
        ARecord.Post();
        return;
    }
}

void TWarehousesModel::Insert(TCustomOrm& ARecord) {
    Guarded([&] { InsertRecord(SQL().Insert, ARecord); }, FailureTexts().Insert);
}

void TWarehousesModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    // Written only over the row as the old record read it.
    ANew.TakeStoredVersionOf(AOld);
    const QString oldCode = AOld.Field(Code).AsString();
    if (!InCurrentResult(oldCode)) throw Exception(FailureTexts().NotFound);
    Guarded(
        [&] {
            UpdateRecord(SQL().Update, ANew, {{QStringLiteral("prmOLD_") + Code, oldCode}}, {}, {Code});
        },
        FailureTexts().Update);
    AOld.KeepWrittenValues(ANew);
}

void TWarehousesModel::Delete(TCustomOrm& ARecord) {
    if (!InCurrentResult(ARecord.Field(Code).AsString())) throw Exception(FailureTexts().NotFound);
    Guarded([&] { DeleteRecord(SQL().Delete, ARecord); }, FailureTexts().Delete);
}
