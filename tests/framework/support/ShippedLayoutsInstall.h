#pragma once

#include "DB_ShippedReports.h"
#include "EnterpriseTables.h"

#include <QString>

// The layouts the program ships in that language stored for the user, with the report
// groups they belong to (those missing); ADB is a test database (Count, Exec, DB).
template <class TDatabase>
void StoreShippedLayouts(TDatabase& ADB, TLanguageLocation ALanguage, const QString& AUser) {
    for (const TShippedReport& layout : ShippedReports(ALanguage))
        if (ADB.Count(QStringLiteral("SELECT COUNT(*) FROM REPORT_GROUPS WHERE CD_REPORTGROUP = :g"),
                      {{QStringLiteral("g"), layout.Group}}) == 0)
            InsertRow(ADB.DB(), QStringLiteral("REPORT_GROUPS"),
                      {{QStringLiteral("CD_REPORTGROUP"), layout.Group}});
    for (const TBoundStatement& statement : ShippedReportRows(ALanguage, AUser))
        ADB.Exec(statement.SQL.join(u' '), statement.Values);
}
