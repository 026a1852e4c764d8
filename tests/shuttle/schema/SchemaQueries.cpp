#include "SchemaQueries.h"

#include "Corvelan.Query.h"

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

QStringList ColumnNames(TDBController& db, const QString& table) {
    return Column(db,
                  QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS "
                                 "WHERE RDB$RELATION_NAME = :prmP ORDER BY RDB$FIELD_POSITION"),
                  table);
}

QStringList NotNullColumns(TDBController& db, const QString& table) {
    return Column(db,
                  QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                 ":prmP AND RDB$NULL_FLAG = 1 ORDER BY RDB$FIELD_POSITION"),
                  table);
}

namespace {

// A literal fitting a NOT NULL column of the given Firebird field type.
QString MadeUpValue(int fieldType) {
    switch (fieldType) {
    case 14:  // CHAR
    case 37:  // VARCHAR
    case 261: // BLOB
        return QStringLiteral("'Y'");
    case 12:
        return QStringLiteral("CURRENT_DATE");
    case 35:
        return QStringLiteral("CURRENT_TIMESTAMP");
    default:
        return QStringLiteral("1");
    }
}

} // namespace

void InsertRow(TDBController& db, const QString& table, const QVariantMap& values) {
    auto required =
        db.GetQuery({QStringLiteral("SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF "
                                    "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                    "WHERE RF.RDB$RELATION_NAME = :prmP AND RF.RDB$NULL_FLAG = 1")});
    required->SetParam(QStringLiteral("prmP"), table);
    required->Open();
    QStringList columns, literals;
    for (; !required->Eof(); required->Next()) {
        const QString name = required->AsString(QStringLiteral("RDB$FIELD_NAME")).trimmed();
        if (values.contains(name)) continue;
        columns << name;
        literals << MadeUpValue(required->AsInteger(QStringLiteral("RDB$FIELD_TYPE")));
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!it.value().isNull()) {
            columns << it.key();
            literals << QStringLiteral(":prm") + it.key();
        }
    auto insert = db.GetQuery(
        {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
             .arg(table, columns.join(QStringLiteral(", ")), literals.join(QStringLiteral(", ")))});
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!it.value().isNull()) insert->SetParam(QStringLiteral("prm") + it.key(), it.value());
    insert->ExecSQL();
}
