#pragma once

#include "Corvelan.DBTypes.h"
#include "Corvelan.Query.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <span>

class TDBController;

// A column of CONFIGURATIONS the tool rewrites: the caption of its radio button, the
// column, whether it is a script, and its width in characters (0 for a script).
struct TBulkItemsToolsColumn {
    const char* Caption;
    const char* Column;
    bool Script;
    int Width;

    QString CaptionText() const { return QLatin1String(Caption); }
    QString ColumnName() const { return QLatin1String(Column); }
};

// The 22 columns in the order their buttons are laid out.
std::span<const TBulkItemsToolsColumn> BulkItemsToolsColumns();
// The column named; null for a name outside the list.
const TBulkItemsToolsColumn* BulkItemsToolsColumn(const QString& AColumn);

// The two queries of the tool, on the enterprise connection.
class TDataModuleBulkItemsTools {
public:
    // The rows whose column contains the text: CD_PARENT, NM_COMPONENT and the column
    // as FORMULA (a formula) or SCRIPT (a script); the pattern is bound as prmTEXT,
    // written with LikeLiteral for the engine ADBType.
    static QStringList SelectStatement(const TBulkItemsToolsColumn& AColumn, TDBType ADBType);

    void Bind(const TDBController& AConnection);

    std::unique_ptr<TQuery> QChangeFormula;
    std::unique_ptr<TQuery> QChangeScript;
};
