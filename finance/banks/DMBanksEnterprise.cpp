#include "DMBanksEnterprise.h"

#include "ORMBankEnterprise.h"

namespace DMBanksEnterprise {

TMasterTable Table() {
    TMasterTable table;
    table.Table = QStringLiteral("BANKS_ENTERPRISE");
    table.Columns = StoredNames(TBankEnterpriseOrm::Columns());
    table.Searched = {{QStringLiteral("CD_BANK"), TSearchedColumn::Text},
                      {QStringLiteral("DS_BANK"), TSearchedColumn::Text}};
    table.SearchIgnoresCase = true;
    table.SearchEndsWithSeparator = false;
    table.ReportName = table.Table;
    table.Failures = StandardFailureTexts();
    return table;
}

} // namespace DMBanksEnterprise
