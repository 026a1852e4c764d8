#include "DB_RecordColumns.h"

#include "Corvelan.Exceptions.h"
#include "DB_SchemaTables.h"

#include <algorithm>

namespace {

TFieldKind FieldKindOf(const TColumnDef& column) {
    switch (column.Type.Kind) {
    case TColumnKind::Character:
        return ftWideString;
    case TColumnKind::Integer:
        return ftInteger;
    case TColumnKind::Decimal:
        return ftFMTBcd;
    case TColumnKind::DateTime:
        return ftTimeStamp;
    case TColumnKind::TextBlob:
        return ftWideMemo;
    case TColumnKind::BinaryBlob:
        return ftBlob;
    case TColumnKind::Other:
        break;
    }
    throw Exception(QStringLiteral("The column %1 has no kind a record can hold").arg(column.Name));
}

} // namespace

TOrmColumn OrmColumnOf(const TColumnDef& column) {
    const TFieldKind kind = FieldKindOf(column);
    int size = 0;
    if (kind == ftWideString) size = column.Type.Size;
    if (kind == ftFMTBcd) size = column.Type.Scale;
    return {column.Name, kind, size, column.Null != Nullable};
}

QList<TOrmColumn> OrmColumns(const TRecordColumns& columns) {
    QList<TOrmColumn> result;
    result.reserve(columns.size());
    for (const TRecordColumn& column : columns)
        result << column.Column;
    return result;
}

QList<TOrmColumn> StoredOrmColumns(const TRecordColumns& columns) {
    QList<TOrmColumn> result;
    for (const TRecordColumn& column : columns)
        if (column.Stored()) result << column.Column;
    return result;
}

QStringList OrmColumnNames(const TRecordColumns& columns) {
    QStringList names;
    names.reserve(columns.size());
    for (const TRecordColumn& column : columns)
        names << column.Name();
    return names;
}

QStringList StoredNames(const TRecordColumns& columns) {
    return OrmColumnNames(StoredOrmColumns(columns));
}

const TRecordColumn* FindRecordColumn(const TRecordColumns& columns, const QString& name) {
    for (const TRecordColumn& column : columns)
        if (column.Name() == name) return &column;
    return nullptr;
}

QString SelectItem(const TRecordColumn& column, const QString& alias) {
    if (column.Stored()) return alias + u'.' + column.Name();
    if (column.Expression.isEmpty() || column.Expression.endsWith(u'.' + column.Name()))
        return column.Expression;
    return column.Expression + QStringLiteral(" AS ") + column.Name();
}

namespace {

const TColumnDef& TableColumn(const TTableDef& table, const QString& name) {
    for (const TColumnDef& column : table.Columns)
        if (column.Name == name) return column;
    throw Exception(QStringLiteral("The table %1 has no column %2").arg(table.Name, name));
}

TRecordColumn StoredColumn(const TTableDef& table, const TColumnDef& column) {
    return {.Column = OrmColumnOf(column), .Table = &table};
}

} // namespace

TTableRecord::TTableRecord(const TTableDef& table) : FTable(table) {
    FColumns.reserve(table.Columns.size());
    for (const TColumnDef& column : table.Columns)
        FColumns << StoredColumn(table, column);
}

TTableRecord::TTableRecord(const TTableDef& table, const QStringList& order) : FTable(table) {
    FColumns.reserve(order.size());
    for (const QString& name : order) {
        const auto found = std::find_if(table.Columns.cbegin(), table.Columns.cend(),
                                        [&name](const TColumnDef& column) { return column.Name == name; });
        if (found != table.Columns.cend()) {
            FColumns << StoredColumn(table, *found);
        } else {
            FColumns << TRecordColumn{.Column = {name}, .Origin = TColumnOrigin::Computed};
            FPending << name;
        }
    }
}

qsizetype TTableRecord::IndexOf(const QString& name) const {
    for (qsizetype i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Name() == name) return i;
    throw Exception(QStringLiteral("The record of %1 has no column %2").arg(FTable.Name, name));
}

TRecordColumn& TTableRecord::Named(const QString& name) {
    TRecordColumn& column = FColumns[IndexOf(name)];
    if (!column.Stored() || FPending.contains(name))
        throw Exception(QStringLiteral("%1 is not a column of %2").arg(name, FTable.Name));
    return column;
}

TTableRecord& TTableRecord::Without(const QStringList& names) {
    for (const QString& name : names) {
        Named(name);
        FColumns.remove(IndexOf(name));
    }
    FLast = -1;
    return *this;
}

TTableRecord& TTableRecord::Move(const QStringList& names, const QString& after) {
    QString behind = after;
    for (const QString& name : names) {
        Named(name);
        const TRecordColumn column = FColumns.takeAt(IndexOf(name));
        FColumns.insert(IndexOf(behind) + 1, column);
        behind = name;
    }
    FLast = -1;
    return *this;
}

TTableRecord& TTableRecord::HeldAs(const QString& name, TFieldKind kind) {
    TRecordColumn& column = Named(name);
    column.Column.Kind = kind;
    column.Reshaped = true;
    return *this;
}

TTableRecord& TTableRecord::Width(const QString& name, int characters) {
    TRecordColumn& column = Named(name);
    column.Column.Size = characters;
    column.Reshaped = true;
    return *this;
}

TTableRecord& TTableRecord::Optional(const QStringList& names) {
    for (const QString& name : names)
        Named(name).Column.Required = false;
    return *this;
}

TTableRecord& TTableRecord::Secret(const QStringList& names) {
    for (const QString& name : names)
        Named(name).Secret = true;
    return *this;
}

void TTableRecord::Place(TRecordColumn column) {
    if (FPending.removeOne(column.Name())) {
        FLast = IndexOf(column.Name());
        FColumns[FLast] = std::move(column);
        return;
    }
    if (std::any_of(FColumns.cbegin(), FColumns.cend(),
                    [&column](const TRecordColumn& other) { return other.Name() == column.Name(); }))
        throw Exception(
            QStringLiteral("The record of %1 has two columns %2").arg(FTable.Name, column.Name()));
    FColumns << std::move(column);
    FLast = FColumns.size() - 1;
}

TTableRecord& TTableRecord::Joined(const QString& name, const TTableDef& table, const QString& source,
                                   const QString& expression) {
    TOrmColumn shape = OrmColumnOf(TableColumn(table, source));
    shape.Name = name;
    shape.Required = false; // the joined row may be missing
    Place({.Column = shape,
           .Origin = TColumnOrigin::Joined,
           .Table = &table,
           .Source = source,
           .Expression = expression});
    return *this;
}

TTableRecord& TTableRecord::Joined(const QList<TJoinedColumn>& columns) {
    for (const TJoinedColumn& column : columns) {
        const QString expression = QLatin1String(column.Expression);
        Joined(QLatin1String(column.Name), EnterpriseTable(QLatin1String(column.Table)),
               expression.section(u'.', 1), expression)
            .After(QLatin1String(column.After));
    }
    return *this;
}

TTableRecord& TTableRecord::Computed(const TOrmColumn& column, const QString& expression) {
    Place({.Column = column, .Origin = TColumnOrigin::Computed, .Expression = expression});
    return *this;
}

TTableRecord& TTableRecord::After(const QString& name) {
    if (FLast < 0) throw Exception(QStringLiteral("Nothing declared to place after %1").arg(name));
    const TRecordColumn column = FColumns.takeAt(FLast);
    FLast = IndexOf(name) + 1;
    FColumns.insert(FLast, column);
    return *this;
}

TRecordColumns TTableRecord::Columns() const {
    if (!FPending.isEmpty())
        throw Exception(QStringLiteral("The record of %1 does not declare %2")
                            .arg(FTable.Name, FPending.join(QStringLiteral(", "))));
    return FColumns;
}
