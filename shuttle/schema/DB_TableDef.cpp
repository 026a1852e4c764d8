#include "DB_TableDef.h"

#include "Corvelan.Exceptions.h"

TSqlDialect DialectOf(TDBType type) {
    switch (type) {
    case TDBType::dbtFirebird:
        return TSqlDialect::Firebird;
    case TDBType::dbtInterbase:
        return TSqlDialect::Interbase;
    case TDBType::dbtMSSQL:
        return TSqlDialect::MSSQL;
    default:
        return TSqlDialect::None;
    }
}

QString TColumnType::TypeIn(TSqlDialect dialect) const {
    switch (dialect) {
    case TSqlDialect::Firebird:
        return Firebird;
    case TSqlDialect::Interbase:
        return Interbase;
    case TSqlDialect::MSSQL:
        return MSSQL;
    default:
        return QString();
    }
}

QString TColumnType::DefaultIn(TSqlDialect dialect) const {
    if (dialect == TSqlDialect::MSSQL) return MSSQLDefault;
    return dialect == TSqlDialect::None ? QString() : FirebirdDefault;
}

namespace {

// A copy of a definition with one field changed.
template <class TDef, class TValue> TDef With(TDef def, TValue TDef::*field, const TValue& value) {
    def.*field = value;
    return def;
}

TColumnType Same(TColumnKind kind, const QString& type, int size = 0, int scale = 0) {
    return TColumnType{
        .Kind = kind, .Size = size, .Scale = scale, .Firebird = type, .Interbase = type, .MSSQL = type};
}

} // namespace

TColumnType TColumnType::NoCollation() const {
    return With(*this, &TColumnType::Collated, false);
}

TColumnType TColumnType::Segment(int size) const {
    const QString segment = QStringLiteral(" SEGMENT SIZE %1").arg(size);
    return With(With(*this, &TColumnType::Firebird, Firebird + segment), &TColumnType::Interbase,
                Interbase + segment);
}

TColumnType TColumnType::OnFirebirdAndInterbase(const QString& type) const {
    return With(With(*this, &TColumnType::Firebird, type), &TColumnType::Interbase, type);
}

TColumnType TColumnType::OnInterbase(const QString& type) const {
    return With(*this, &TColumnType::Interbase, type);
}

TColumnType TColumnType::OnMSSQL(const QString& type) const {
    return With(*this, &TColumnType::MSSQL, type);
}

TColumnType TColumnType::NotOnMSSQL() const {
    return OnMSSQL(QString());
}

TColumnType TColumnType::Default(const QString& value) const {
    return DefaultOnFirebird(value).DefaultOnMSSQL(value);
}

TColumnType TColumnType::DefaultOnFirebird(const QString& value) const {
    return With(*this, &TColumnType::FirebirdDefault, value);
}

TColumnType TColumnType::DefaultOnMSSQL(const QString& value) const {
    return With(*this, &TColumnType::MSSQLDefault, value);
}

TColumnType Varchar(int size) {
    TColumnType t = Same(TColumnKind::Character, QStringLiteral("VARCHAR(%1)").arg(size), size);
    t.MSSQL = QStringLiteral("NVARCHAR(%1)").arg(size);
    t.Collated = true;
    return t;
}

TColumnType Char(int size) {
    return Varchar(size).OnFirebirdAndInterbase(QStringLiteral("CHAR(%1)").arg(size));
}

TColumnType Integer() {
    return Same(TColumnKind::Integer, QStringLiteral("INTEGER"));
}

TColumnType Numeric(int precision, int scale) {
    return Same(TColumnKind::Decimal, QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(scale), precision,
                scale);
}

TColumnType Decimal(int precision, int scale) {
    return Same(TColumnKind::Decimal, QStringLiteral("DECIMAL(%1,%2)").arg(precision).arg(scale), precision,
                scale);
}

TColumnType Timestamp() {
    return Same(TColumnKind::DateTime, QStringLiteral("TIMESTAMP")).OnMSSQL(QStringLiteral("DATETIME"));
}

TColumnType TextBlob() {
    TColumnType t = Same(TColumnKind::TextBlob, QStringLiteral("BLOB SUB_TYPE TEXT"));
    t.Interbase = QStringLiteral("BLOB SUB_TYPE 1");
    t.MSSQL = QStringLiteral("NVARCHAR(MAX)");
    t.Collated = true;
    return t;
}

TColumnType BinaryBlob() {
    TColumnType t = Same(TColumnKind::BinaryBlob, QStringLiteral("BLOB SUB_TYPE BINARY"));
    t.Interbase = QStringLiteral("BLOB SUB_TYPE 2");
    return t.Segment(400).OnMSSQL(QStringLiteral("IMAGE"));
}

TColumnType RawBlob() {
    return Same(TColumnKind::BinaryBlob, QStringLiteral("BLOB SUB_TYPE 0"))
        .Segment(400)
        .OnMSSQL(QStringLiteral("IMAGE"));
}

TColumnType Identity(const QString& sequence) {
    return Integer().DefaultOnMSSQL(QStringLiteral("(NEXT VALUE FOR %1)").arg(sequence));
}

bool TColumnDef::NotNullIn(TSqlDialect dialect) const {
    switch (Null) {
    case NotNull:
        return true;
    case NotNullOnFirebird:
        return dialect == TSqlDialect::Firebird || dialect == TSqlDialect::Interbase;
    case NotNullOnMSSQL:
        return dialect == TSqlDialect::MSSQL;
    default:
        return false;
    }
}

TKeyDef TKeyDef::Clustered() const {
    return With(*this, &TKeyDef::Clustering, TClustering::Clustered);
}

TKeyDef TKeyDef::NonClustered() const {
    return With(*this, &TKeyDef::Clustering, TClustering::NonClustered);
}

TKeyDef TKeyDef::Unclustered() const {
    return With(*this, &TKeyDef::Clustering, TClustering::Unnamed);
}

TKeyDef TKeyDef::Desc() const {
    return With(*this, &TKeyDef::Descending, true);
}

TKeyDef PrimaryKey(const QString& name, const QStringList& columns) {
    return TKeyDef{.Kind = TKeyKind::PrimaryKey, .Name = name, .Columns = columns};
}

TKeyDef Unique(const QString& name, const QStringList& columns) {
    return TKeyDef{.Kind = TKeyKind::Unique, .Name = name, .Columns = columns};
}

TKeyDef ForeignKey(const QString& name, const QStringList& columns, const QString& refTable,
                   const QStringList& refColumns) {
    return TKeyDef{.Kind = TKeyKind::ForeignKey,
                   .Name = name,
                   .Columns = columns,
                   .RefTable = refTable,
                   .RefColumns = refColumns};
}

TKeyDef Index(const QString& name, const QStringList& columns) {
    return TKeyDef{.Kind = TKeyKind::Index, .Name = name, .Columns = columns};
}

namespace {

const TColumnDef& ColumnNamed(const TTableDef& table, const QString& name) {
    for (const TColumnDef& column : table.Columns)
        if (column.Name == name) return column;
    throw Exception(QStringLiteral("The table %1 has no column %2").arg(table.Name, name));
}

QList<TColumnDef> InMSSQLOrder(const TTableDef& table) {
    QList<TColumnDef> columns;
    for (const QString& name : table.MSSQLFirst)
        columns << ColumnNamed(table, name);
    for (const TColumnDef& column : table.Columns)
        if (!table.MSSQLFirst.contains(column.Name)) columns << column;
    return columns;
}

} // namespace

QList<TColumnDef> TTableDef::ColumnsIn(TSqlDialect dialect) const {
    QList<TColumnDef> columns;
    for (const TColumnDef& column : dialect == TSqlDialect::MSSQL ? InMSSQLOrder(*this) : Columns)
        if (!column.Type.TypeIn(dialect).isEmpty()) columns << column;
    return columns;
}

QList<TFieldLabel> TTableDef::FieldLabels() const {
    QList<TFieldLabel> labels;
    for (const TColumnDef& column : InMSSQLOrder(*this))
        if (!column.En.isEmpty() || !column.Es.isEmpty()) labels.append({column.Name, column.En, column.Es});
    return labels + ExtraLabels;
}

int TTableDef::ColumnCount(TSqlDialect dialect) const {
    return static_cast<int>(ColumnsIn(dialect).size());
}
