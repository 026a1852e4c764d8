#include "Corvelan.BuildMark.h"

#include "Corvelan.DBController.h"

namespace {

const QString Mark = QStringLiteral("Corvelan build complete");

} // namespace

void MarkBuildComplete(TDBController& db) {
    // The database's own description: no table or row of the schema changes.
    if (IsInterbaseDialect(db.DBType()))
        db.ExecuteDirect(QStringLiteral("COMMENT ON DATABASE IS '%1'").arg(Mark));
    else if (db.DBType() == TDBType::dbtMSSQL)
        db.ExecuteDirect(
            QStringLiteral("EXEC sys.sp_addextendedproperty @name = N'CorvelanBuild', @value = N'%1'")
                .arg(Mark));
}

bool IsBuildComplete(TDBController& db) {
    QString sql;
    if (IsInterbaseDialect(db.DBType()))
        sql = QStringLiteral("SELECT RDB$DESCRIPTION AS MARK FROM RDB$DATABASE");
    else if (db.DBType() == TDBType::dbtMSSQL)
        sql = QStringLiteral("SELECT CAST(value AS NVARCHAR(100)) AS MARK FROM sys.extended_properties "
                             "WHERE class = 0 AND name = N'CorvelanBuild'");
    else
        return true;
    auto query = db.GetQuery({sql});
    query->Open();
    return !query->Eof() && query->AsString(QStringLiteral("MARK")) == Mark;
}
