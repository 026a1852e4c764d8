#include "SchemaQueries.h"

QStringList Column(TDBController& db, const QString& sql, const QString& param) {
    auto query = db.GetQuery({sql});
    if (!param.isNull()) query->SetParam(QStringLiteral("prmP"), param);
    query->Open();
    QStringList values;
    for (; !query->Eof(); query->Next())
        values << query->Value(0).toString().trimmed();
    return values;
}

qint64 Scalar(TDBController& db, const QString& sql, const QString& param) {
    return Column(db, sql, param).value(0).toLongLong();
}

int UserTableCount(TDBController& db) {
    return static_cast<int>(Scalar(
        db, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")));
}

int ColumnCountOf(TDBController& db, const QString& table) {
    return static_cast<int>(
        Scalar(db, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :prmP"),
               table));
}
