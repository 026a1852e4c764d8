#include "DMEventTypes.h"

#include "ORMEventType.h"

namespace DMEventTypes {

TMasterTable Table() {
    TMasterTable table;
    table.Table = QStringLiteral("EVENT_TYPES");
    table.Columns = StoredNames(TEventTypeOrm::Columns());
    table.References = {QStringLiteral("EVENTS_COLLECTION")};
    table.Searched = {{QStringLiteral("CD_EVENT_TYPE"), TSearchedColumn::Text}};
    table.SearchIgnoresCase = false;
    table.SearchEndsWithSeparator = false;
    table.ReportName = table.Table;
    table.Failures = StandardFailureTexts();
    return table;
}

} // namespace DMEventTypes
