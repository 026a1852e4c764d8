#include "DB_TableEmitter.h"

#include "Corvelan.Exceptions.h"

namespace {

const QString Indent = QStringLiteral("    ");

QString ColumnList(const QStringList& columns) {
    return QLatin1Char('(') + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString ClusteringWord(const TKeyDef& key, bool inside, TSqlDialect dialect) {
    if (dialect != TSqlDialect::MSSQL) return QString();
    TClustering clustering = key.Clustering;
    if (clustering == TClustering::ByPlacement)
        clustering =
            inside && key.Kind == TKeyKind::PrimaryKey ? TClustering::Clustered : TClustering::Unnamed;
    switch (clustering) {
    case TClustering::Clustered:
        return QStringLiteral(" CLUSTERED");
    case TClustering::NonClustered:
        return QStringLiteral(" NONCLUSTERED");
    default:
        return QString();
    }
}

QString ConstraintText(const TKeyDef& key, bool inside, TSqlDialect dialect) {
    const QString head = QStringLiteral("CONSTRAINT ") + key.Name;
    switch (key.Kind) {
    case TKeyKind::PrimaryKey:
        return head + QStringLiteral(" PRIMARY KEY") + ClusteringWord(key, inside, dialect) +
               QLatin1Char(' ') + ColumnList(key.Columns);
    case TKeyKind::Unique:
        return head + QStringLiteral(" UNIQUE") + ClusteringWord(key, inside, dialect) + QLatin1Char(' ') +
               ColumnList(key.Columns);
    case TKeyKind::ForeignKey:
        return head + QStringLiteral(" FOREIGN KEY ") + ColumnList(key.Columns) +
               QStringLiteral(" REFERENCES ") + key.RefTable + QLatin1Char(' ') + ColumnList(key.RefColumns);
    case TKeyKind::Index:
        break;
    }
    throw Exception(QStringLiteral("The index %1 cannot stand inside a column list").arg(key.Name));
}

QString IndexStatement(const QString& table, const TKeyDef& key, TSqlDialect dialect) {
    if (!key.Descending || dialect == TSqlDialect::None)
        return QStringLiteral("CREATE INDEX %1 ON %2 %3").arg(key.Name, table, ColumnList(key.Columns));
    if (dialect != TSqlDialect::MSSQL)
        return QStringLiteral("CREATE DESCENDING INDEX %1 ON %2 %3")
            .arg(key.Name, table, ColumnList(key.Columns));
    QStringList columns;
    for (const QString& column : key.Columns)
        columns << column + QStringLiteral(" DESC");
    return QStringLiteral("CREATE INDEX %1 ON %2 %3").arg(key.Name, table, ColumnList(columns));
}

// Type, default, NOT NULL and check; the collation clause and separators are added by the caller.
QString ColumnText(const TColumnDef& column, TSqlDialect dialect) {
    QString text = column.Name + QLatin1Char(' ') + column.Type.TypeIn(dialect);
    const QString defaultValue = column.Type.DefaultIn(dialect);
    if (!defaultValue.isEmpty()) text += QStringLiteral(" DEFAULT ") + defaultValue;
    if (column.NotNullIn(dialect)) text += QStringLiteral(" NOT NULL");
    if (!column.Check.isEmpty()) text += QStringLiteral(" CHECK (%1)").arg(column.Check);
    return text;
}

struct TListItem {
    QString Text;
    bool Collated = false;
};

QList<TListItem> ListItems(const TTableDef& table, TSqlDialect dialect) {
    QList<TListItem> items;
    const bool firebird = dialect != TSqlDialect::MSSQL;
    for (const TColumnDef& column : table.ColumnsIn(dialect))
        items.append({ColumnText(column, dialect), firebird && column.Type.Collated});
    for (const TKeyDef& key : table.Keys)
        items.append({ConstraintText(key, true, dialect), false});
    return items;
}

QString CreateTableStatement(const TTableDef& table, TSqlDialect dialect, const TCollateClause& collate) {
    const QList<TListItem> items = ListItems(table, dialect);
    QStringList lines{QStringLiteral("CREATE TABLE %1 (").arg(table.Name)};
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool last = i == items.size() - 1;
        QString line = items[i].Text;
        if (items[i].Collated)
            line += QLatin1Char(' ') + collate(last);
        else if (!last)
            line += QLatin1Char(',');
        lines << Indent + line.trimmed();
    }
    lines << QStringLiteral(")");
    return lines.join(QLatin1Char('\n'));
}

QStringList AfterStatements(const TTableDef& table, TSqlDialect dialect) {
    QStringList statements;
    for (const TKeyDef& key : table.After)
        statements << AddKeyStatement(table.Name, key, dialect);
    return statements;
}

} // namespace

QString AddKeyStatement(const QString& table, const TKeyDef& key, TSqlDialect dialect) {
    if (key.Kind == TKeyKind::Index) return IndexStatement(table, key, dialect);
    return QStringLiteral("ALTER TABLE %1 ADD %2").arg(table, ConstraintText(key, false, dialect));
}

QString FirebirdTableScript(const TTableDef& table, TSqlDialect dialect, const TCollateClause& collate) {
    const QStringList statements =
        QStringList{CreateTableStatement(table, dialect, collate)} + AfterStatements(table, dialect);
    return statements.join(QStringLiteral(";\n")) + QStringLiteral(";\n");
}

QString MSSQLTableScript(const TTableDef& table) {
    const QStringList statements = QStringList{CreateTableStatement(table, TSqlDialect::MSSQL, {})} +
                                   AfterStatements(table, TSqlDialect::MSSQL);
    return statements.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TableScript(const TTableDef& table, TDBType type, const TCollateClause& collate) {
    switch (const TSqlDialect dialect = DialectOf(type)) {
    case TSqlDialect::Firebird:
    case TSqlDialect::Interbase:
        return FirebirdTableScript(table, dialect, collate);
    case TSqlDialect::MSSQL:
        return MSSQLTableScript(table);
    default:
        return QString();
    }
}

QString WidenColumnStatement(const QString& table, const TColumnDef& column, TSqlDialect dialect) {
    const QString type = column.Type.TypeIn(dialect);
    if (dialect == TSqlDialect::MSSQL)
        return QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 %3 %4")
            .arg(table, column.Name, type,
                 column.NotNullIn(dialect) ? QStringLiteral("NOT NULL") : QStringLiteral("NULL"));
    return QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(table, column.Name, type);
}

QStringList WideningStatements(const QList<const TTableDef*>& ATables,
                               const QHash<QString, int>& AStoredWidths, TSqlDialect dialect) {
    QStringList statements;
    for (const TTableDef* table : ATables)
        for (const TColumnDef& column : table->ColumnsIn(dialect)) {
            if (column.Type.Kind != TColumnKind::Character) continue;
            const auto stored = AStoredWidths.constFind(table->Name + QLatin1Char('.') + column.Name);
            if (stored != AStoredWidths.cend() && *stored < column.Type.Size)
                statements << WidenColumnStatement(table->Name, column, dialect);
        }
    return statements;
}

QString AddColumnStatement(const QString& table, const TColumnDef& column, TSqlDialect dialect,
                           const TCollateClause& collate) {
    QString text = QStringLiteral("ALTER TABLE %1 ADD %2").arg(table, ColumnText(column, dialect));
    if (dialect != TSqlDialect::MSSQL && column.Type.Collated && collate)
        text += QLatin1Char(' ') + collate(true).trimmed();
    return text;
}

QStringList MissingColumnStatements(const QList<const TTableDef*>& ATables,
                                    const QSet<QString>& AStoredColumns, TSqlDialect dialect,
                                    const TCollateClause& collate) {
    QSet<QString> storedTables;
    for (const QString& column : AStoredColumns)
        storedTables.insert(column.section(QLatin1Char('.'), 0, 0));
    QStringList statements;
    for (const TTableDef* table : ATables) {
        if (!storedTables.contains(table->Name)) continue;
        for (const TColumnDef& column : table->ColumnsIn(dialect))
            if (!column.NotNullIn(dialect) &&
                !AStoredColumns.contains(table->Name + QLatin1Char('.') + column.Name))
                statements << AddColumnStatement(table->Name, column, dialect, collate);
    }
    return statements;
}
