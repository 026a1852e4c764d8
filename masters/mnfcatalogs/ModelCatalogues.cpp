#include "ModelCatalogues.h"

namespace {

TMasterTable CataloguesTable() {
    const QString key = QStringLiteral("CD_CATALOGUE");
    const QString description = QStringLiteral("DS_CATALOGUE");
    TMasterTable table;
    table.Table = QStringLiteral("CATALOGUES");
    table.Columns = {key, description};
    table.References = {QStringLiteral("FILES_CATALOGUE"), QStringLiteral("ITEMS")};
    table.Searched = {{key, TSearchedColumn::Text}, {description, TSearchedColumn::Text}};
    table.ReportName = table.Table;
    table.Failures = {QStringLiteral("Insert Impossible"), QStringLiteral("Update Impossible"),
                      QStringLiteral("Delete Impossible"), QStringLiteral("Record not Found")};
    return table;
}

} // namespace

TCataloguesModel::TCataloguesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TMasterTableModel(CataloguesTable(), ADBController, ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

std::unique_ptr<TCustomOrm> TCataloguesModel::NewRecord() const {
    return std::make_unique<TCatalogueOrm>(DisplayFormats());
}

std::unique_ptr<TCatalogueOrm> TCataloguesModel::GetCurrent() const {
    auto record = std::make_unique<TCatalogueOrm>(DisplayFormats());
    GetCurrent(*record);
    return record;
}
