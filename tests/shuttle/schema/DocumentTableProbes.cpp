#include "DocumentTableProbes.h"

#include "Corvelan.Exceptions.h"

#include <QDateTime>

namespace {

QVariant Filler(const TColumnType& type) {
    switch (type.Kind) {
    case TColumnKind::Integer:
        return 1;
    case TColumnKind::Decimal:
        return QStringLiteral("1");
    case TColumnKind::DateTime:
        return QDateTime(QDate(2024, 5, 17), QTime(10, 30));
    default:
        return QStringLiteral("N");
    }
}

} // namespace

void RunStep(TDB_DocumentStep& step, TDBController& db, TDBType type, TProgressMonitor* progress,
             QStringList* log) {
    step.FDBType = type;
    step.FDB = &db;
    step.FProgress = progress;
    step.FLog = log;
    step.Execute();
}

void RunFamilySteps(const std::vector<TDocumentFamily>& families, TDBController& db, TDBType type,
                    TProgressMonitor* progress, QStringList* log) {
    for (const TDocumentFamily& family : families)
        RunStep(*family.MakeStep(), db, type, progress, log);
}

QStringList Column(TDBController& db, const QString& sql, const QVariantMap& params) {
    auto query = BoundQuery(db, sql, params);
    QStringList values;
    for (query->Open(); !query->Eof(); query->Next())
        values << query->Value(0).toString().trimmed();
    return values;
}

int UserTableCount(TDBController& db) {
    return Column(db, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")
        .value(0)
        .toInt();
}

QString StoredType(TDBController& db, const QString& table, int position) {
    auto query = db.GetQuery(
        {"SELECT TRIM(RF.RDB$FIELD_NAME) AS NAME, F.RDB$FIELD_TYPE AS T, F.RDB$FIELD_SUB_TYPE AS ST,",
         "       F.RDB$CHARACTER_LENGTH AS LEN, F.RDB$FIELD_PRECISION AS PREC, F.RDB$FIELD_SCALE AS SC,",
         "       RF.RDB$NULL_FLAG AS NN",
         "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE",
         "WHERE RF.RDB$RELATION_NAME = :prmTABLE AND RF.RDB$FIELD_POSITION = :prmPOSITION"});
    query->SetParam("prmTABLE", table);
    query->SetParam("prmPOSITION", position - 1);
    query->Open();
    if (query->Eof()) return QStringLiteral("<none>");
    QString type;
    switch (query->AsInteger("T")) {
    case 37:
        type = QStringLiteral("VARCHAR(%1)").arg(query->AsInteger("LEN"));
        break;
    case 8:
        type =
            query->AsInteger("SC")
                ? QStringLiteral("NUMERIC(%1,%2)").arg(query->AsInteger("PREC")).arg(-query->AsInteger("SC"))
                : QStringLiteral("INTEGER");
        break;
    case 16:
        type = QStringLiteral("NUMERIC(%1,%2)").arg(query->AsInteger("PREC")).arg(-query->AsInteger("SC"));
        break;
    case 35:
        type = QStringLiteral("TIMESTAMP");
        break;
    case 261:
        type = QStringLiteral("BLOB %1").arg(query->AsInteger("ST"));
        break;
    default:
        type = QStringLiteral("type %1").arg(query->AsInteger("T"));
    }
    return query->AsString("NAME") + QLatin1Char(' ') + type +
           (query->AsInteger("NN") == 1 ? QStringLiteral(" NOT NULL") : QString());
}

void ExpectColumnCounts(TDBController& db, const QList<QPair<QString, int>>& expected) {
    for (const auto& [table, columns] : expected) {
        const QString count =
            Column(db, "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :prmT",
                   {{"prmT", table}})
                .value(0);
        EXPECT_EQ(count.toInt(), columns) << table.toStdString();
        EXPECT_EQ(Definition(table).ColumnCount(TSqlDialect::MSSQL), columns) << table.toStdString();
    }
    EXPECT_EQ(UserTableCount(db), expected.size());
}

void ExpectStoredTypes(TDBController& db, const QList<std::tuple<QString, int, QString>>& expected) {
    for (const auto& [table, position, column] : expected)
        EXPECT_EQ(StoredType(db, table, position), column) << table.toStdString() << " #" << position;
}

const TTableDef& Definition(const QString& name) {
    for (const TDocumentFamily* family : AllDocumentFamilies())
        for (const TDocumentTable& table : family->Tables)
            if (table.Table.Name == name) return table.Table;
    throw Exception(QStringLiteral("no table %1").arg(name));
}

void Insert(TDBController& db, const QString& table, QVariantMap values) {
    for (const TColumnDef& column : Definition(table).Columns)
        if (column.NotNullIn(TSqlDialect::Firebird) && !values.contains(column.Name))
            values[column.Name] = Filler(column.Type);
    const QStringList names = values.keys();
    QStringList params;
    for (const QString& name : names)
        params << ":prm" + name;
    auto query = db.GetQuery({QStringLiteral("INSERT INTO %1 (%2)").arg(table, names.join(", ")),
                              QStringLiteral("VALUES (%1)").arg(params.join(", "))});
    for (const QString& name : names)
        query->SetParam("prm" + name, values[name]);
    query->ExecSQL();
}
