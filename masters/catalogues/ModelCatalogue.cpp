#include "ModelCatalogue.h"

namespace {

TMasterTable TableOf(const TCatalogueMember& AMember) {
    TMasterTable table;
    table.Table = AMember.Table;
    table.Columns = {AMember.KeyField, AMember.DescriptionField};
    table.References = AMember.References;
    table.Searched = {{AMember.KeyField, TSearchedColumn::Text},
                      {AMember.DescriptionField, TSearchedColumn::Text}};
    table.SearchIgnoresCase = AMember.SearchIgnoresCase;
    table.ReportName = AMember.ReportName;
    table.Failures = {QStringLiteral("Insert impossible"), QStringLiteral("Update Impossible"),
                      QStringLiteral("Delete Impossible"), QStringLiteral("Record not Found")};
    return table;
}

} // namespace

TCatalogueModel::TCatalogueModel(const TCatalogueMember& AMember, TDBController& ADBController,
                                 const TDisplayFormats& ADisplayFormats)
    : TMasterTableModel(TableOf(AMember), ADBController, ADisplayFormats), FMember(AMember) {}
