#include "Corvelan.StoredRow.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.Tools.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

QString ParamOf(const QString& AColumn) {
    return QStringLiteral("prmKEY_") + AColumn;
}

QStringList NamesOf(const TDBController& ADB, const QStringList& ASQL, const QString& ATable) {
    auto query = ADB.GetQuery(ASQL);
    query->SetParam(QStringLiteral("prmTABLE"), ATable);
    QStringList names;
    for (query->Open(); !query->Eof(); query->Next())
        names << query->Value(0).toString().trimmed().toUpper();
    return names;
}

TTableShape ReadShape(const TDBController& ADB, const QString& ATable) {
    if (ADB.DBType() == TDBType::dbtMSSQL)
        return {
            NamesOf(ADB,
                    {QStringLiteral("SELECT name FROM sys.columns"),
                     QStringLiteral("WHERE object_id = OBJECT_ID(:prmTABLE) AND is_computed = 0")},
                    ATable),
            NamesOf(ADB,
                    {QStringLiteral("SELECT c.name FROM sys.indexes i"),
                     QStringLiteral("JOIN sys.index_columns k ON k.object_id = i.object_id AND k.index_id = "
                                    "i.index_id"),
                     QStringLiteral("JOIN sys.columns c ON c.object_id = k.object_id AND c.column_id = "
                                    "k.column_id"),
                     QStringLiteral("WHERE i.object_id = OBJECT_ID(:prmTABLE) AND i.is_primary_key = 1"),
                     QStringLiteral("ORDER BY k.key_ordinal")},
                    ATable),
            {},
            {}};
    TTableShape shape{
        {},
        NamesOf(ADB,
                {QStringLiteral("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C"),
                 QStringLiteral("JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"),
                 QStringLiteral("WHERE C.RDB$RELATION_NAME = :prmTABLE AND C.RDB$CONSTRAINT_TYPE = "
                                "'PRIMARY KEY'"),
                 QStringLiteral("ORDER BY S.RDB$FIELD_POSITION")},
                ATable),
        {},
        {}};
    // RDB$FIELD_TYPE of CHAR, VARCHAR and BLOB.
    constexpr int Char = 14, Varchar = 37, Blob = 261;
    auto columns = ADB.GetQuery(
        {QStringLiteral(
             "SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH"),
         QStringLiteral("FROM RDB$RELATION_FIELDS RF"),
         QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"),
         QStringLiteral("WHERE RF.RDB$RELATION_NAME = :prmTABLE AND F.RDB$COMPUTED_BLR IS NULL")});
    columns->SetParam(QStringLiteral("prmTABLE"), ATable);
    for (columns->Open(); !columns->Eof(); columns->Next()) {
        const QString name = columns->Value(0).toString().trimmed().toUpper();
        shape.Columns << name;
        const int type = columns->Value(1).toInt();
        if (type == Char || type == Varchar)
            shape.TextWidth.insert(name, columns->Value(2).toInt());
        else
            shape.Bytes.insert(name, type == Blob ? 8 : columns->Value(3).toInt());
    }
    return shape;
}

// The stored value as the record's own field would bind it: both sides of the
// comparison go through the same conversion.
QVariant AsReadBy(const TOrmField& AField, const QVariant& AStored) {
    const std::unique_ptr<TOrmField> probe = AField.CloneDefinition();
    probe->SetReadOnly(false);
    probe->SetAsVariant(AStored);
    return probe->SQLValue();
}

bool IsText(const QVariant& A) {
    return A.typeId() == QMetaType::QString || A.typeId() == QMetaType::QByteArray;
}

// A CHAR column comes back padded with blanks; a text blob may come as bytes.
bool SameValue(const QVariant& A, const QVariant& B) {
    if (A.isNull() || B.isNull()) return A.isNull() && B.isNull();
    if (IsText(A) && IsText(B) && A.typeId() != B.typeId()) return A.toString() == B.toString();
    if (A.typeId() == QMetaType::QString && B.typeId() == QMetaType::QString) {
        static const QRegularExpression trailing(QStringLiteral(" +$"));
        return A.toString().remove(trailing) == B.toString().remove(trailing);
    }
    return A == B;
}

// The columns of the record's stored version that the table stores, the key first.
struct TCompared {
    QStringList Key;
    QStringList Columns;
};

std::optional<TCompared> ComparedColumns(const TTableShape& AShape, const TCustomOrm& ARead,
                                         const QStringList& AKey, const QStringList& AOnly) {
    TCompared compared;
    compared.Key = AKey.isEmpty() ? AShape.Key : AKey;
    if (compared.Key.isEmpty()) return std::nullopt;
    for (const QString& column : compared.Key)
        if (!ARead.StoredVersion().contains(column.toUpper()) || !ARead.FindField(column))
            return std::nullopt;
    for (auto it = ARead.StoredVersion().cbegin(); it != ARead.StoredVersion().cend(); ++it)
        if (AShape.Columns.contains(it.key()) && ARead.FindField(it.key()) &&
            (AOnly.isEmpty() || AOnly.contains(it.key(), Qt::CaseInsensitive)))
            compared.Columns << it.key();
    // Nothing to compare: the key alone still finds and locks the row.
    if (compared.Columns.isEmpty()) compared.Columns = compared.Key;
    return compared;
}

bool RowHoldsVersion(const TQuery& AQuery, const QStringList& AColumns, const TCustomOrm& ARead) {
    for (const QString& column : AColumns) {
        const TOrmField& field = ARead.Field(column);
        if (!SameValue(AsReadBy(field, AQuery.Value(column)), ARead.StoredVersion().value(column)))
            return false;
    }
    return true;
}

void RequireTableName(const QString& ATable) {
    if (!TTools::IsColumnIdentifier(ATable) || ATable.contains(u'.'))
        throw Exception(QStringLiteral("\"%1\" is not the name of a table.").arg(ATable));
}

QString KeyCondition(const QStringList& AKey) {
    QStringList terms;
    for (const QString& column : AKey)
        terms << column + QStringLiteral(" = :") + ParamOf(column);
    return QStringLiteral("WHERE ") + terms.join(QStringLiteral(" AND "));
}

} // namespace

const TTableShape& TableShape(const TDBController& ADB, const QString& ATable) {
    RequireTableName(ATable);
    static QMutex guard;
    static std::map<QString, TTableShape> shapes;
    const QString name = ADB.HostName() + u'|' + ADB.DatabasePath() + u'|' + ATable.toUpper();
    QMutexLocker lock(&guard);
    auto found = shapes.find(name);
    if (found == shapes.end()) found = shapes.emplace(name, ReadShape(ADB, ATable.toUpper())).first;
    return found->second;
}

namespace {

// Reads and locks the row whose AKey columns hold AKeyValue's values and asks AHolds
// whether it holds the version; Changed when another user's change of it is pending.
TStoredRowState LockedRowState(const TDBController& ADB, const QString& ATable, const QStringList& AKey,
                               const QStringList& AColumns,
                               const std::function<QVariant(const QString&)>& AKeyValue,
                               const std::function<bool(const TQuery&)>& AHolds) {
    // Locked until the caller's transaction ends, so nobody changes it between this look
    // and the caller's write, in a transaction of any isolation.
    const bool msSQL = ADB.DBType() == TDBType::dbtMSSQL;
    auto query = ADB.GetQuery({QStringLiteral("SELECT %1 FROM %2%3")
                                   .arg(AColumns.join(QStringLiteral(", ")), ATable,
                                        msSQL ? QStringLiteral(" WITH (UPDLOCK, ROWLOCK)") : QString()),
                               KeyCondition(AKey) + (msSQL ? QString() : QStringLiteral(" WITH LOCK"))});
    for (const QString& column : AKey)
        query->SetParam(ParamOf(column), AKeyValue(column));
    try {
        query->Open();
    } catch (const EDatabaseError& e) {
        // Another user's change of the row came first and is not committed yet.
        if (e.IsLockConflict()) return TStoredRowState::Changed;
        throw;
    }
    if (query->Eof()) return TStoredRowState::Missing;
    return AHolds(*query) ? TStoredRowState::Unchanged : TStoredRowState::Changed;
}

// Whether a list row's version holds every column of AKey.
bool HoldsKey(const QHash<QString, QVariant>& AVersion, const QStringList& AKey) {
    for (const QString& column : AKey)
        if (!AVersion.contains(column.toUpper())) return false;
    return true;
}

// The columns of a list row's version that the table stores, among AOnly (empty: all).
QStringList StoredColumnsOf(const TTableShape& AShape, const QHash<QString, QVariant>& AVersion,
                            const QStringList& AOnly) {
    QStringList columns;
    for (auto it = AVersion.cbegin(); it != AVersion.cend(); ++it)
        if (AShape.Columns.contains(it.key()) &&
            (AOnly.isEmpty() || AOnly.contains(it.key(), Qt::CaseInsensitive)))
            columns << it.key();
    return columns;
}

// Whether the row read holds the list row's version over AColumns.
bool RowHoldsListVersion(const TQuery& ARow, const QStringList& AColumns,
                         const QHash<QString, QVariant>& AVersion) {
    for (const QString& column : AColumns)
        if (!SameValue(ARow.Value(column), AVersion.value(column))) return false;
    return true;
}

} // namespace

TStoredRowState StoredRowState(const TDBController& ADB, const QString& ATable, const TCustomOrm& ARead,
                               const QStringList& AKey, const QStringList& AOnly) {
    if (!ARead.HasStoredVersion()) return TStoredRowState::NotRead;
    const auto compared = ComparedColumns(TableShape(ADB, ATable), ARead, AKey, AOnly);
    if (!compared) return TStoredRowState::NotRead;
    return LockedRowState(
        ADB, ATable, compared->Key, compared->Columns,
        [&ARead](const QString& AColumn) { return ARead.StoredVersion().value(AColumn.toUpper()); },
        [&](const TQuery& ARow) { return RowHoldsVersion(ARow, compared->Columns, ARead); });
}

TStoredRowState StoredRowState(const TDBController& ADB, const QString& ATable,
                               const QHash<QString, QVariant>& AVersion, const QStringList& AKey,
                               const QStringList& AOnly) {
    if (AKey.isEmpty() || !HoldsKey(AVersion, AKey)) return TStoredRowState::NotRead;
    QStringList columns = StoredColumnsOf(TableShape(ADB, ATable), AVersion, AOnly);
    if (columns.isEmpty()) columns = AKey;
    return LockedRowState(
        ADB, ATable, AKey, columns,
        [&AVersion](const QString& AColumn) { return AVersion.value(AColumn.toUpper()); },
        [&](const TQuery& ARow) { return RowHoldsListVersion(ARow, columns, AVersion); });
}

QHash<QString, QVariant> ReadVersion(const TQuery& AQuery, const QStringList& AColumns) {
    QHash<QString, QVariant> version;
    for (const QString& column : AColumns)
        version.insert(column.toUpper(), AQuery.Value(column));
    return version;
}

QHash<QString, QVariant> CurrentVersion(const TDBController& ADB, const QString& ATable,
                                        const QHash<QString, QVariant>& AKey, const QStringList& AColumns) {
    RequireTableName(ATable);
    const QStringList key = AKey.keys();
    auto query =
        ADB.GetQuery({QStringLiteral("SELECT %1 FROM %2").arg(AColumns.join(QStringLiteral(", ")), ATable),
                      KeyCondition(key)});
    for (const QString& column : key)
        query->SetParam(ParamOf(column), AKey.value(column));
    query->Open();
    return query->Eof() ? QHash<QString, QVariant>() : ReadVersion(*query, AColumns);
}

namespace {

// The key of a version as one text, to find its row among the rows read.
QString KeyText(const QStringList& AKey, const std::function<QVariant(const QString&)>& AValue) {
    QStringList parts;
    for (const QString& column : AKey)
        parts << AValue(column).toString().trimmed();
    return parts.join(u'\x1f');
}

// Reads the rows of up to ListRowsPerRead keys by one statement, its text the same for every
// group (a short group repeats its last key), and hands each row to ARow.
void ReadRowsByKeys(const TDBController& ADB, const QString& ATable, const QStringList& AKey,
                    const QStringList& AColumns, const QList<QHash<QString, QVariant>>& AKeys,
                    const std::function<void(const TQuery&)>& ARow) {
    QStringList terms;
    for (int i = 0; i < ListRowsPerRead; ++i) {
        QStringList equal;
        for (const QString& column : AKey)
            equal << QStringLiteral("%1 = :%2_%3").arg(column, ParamOf(column)).arg(i);
        terms << u'(' + equal.join(QStringLiteral(" AND ")) + u')';
    }
    auto query =
        ADB.GetQuery({QStringLiteral("SELECT %1 FROM %2").arg(AColumns.join(QStringLiteral(", ")), ATable),
                      QStringLiteral("WHERE ") + terms.join(QStringLiteral(" OR "))});
    for (qsizetype from = 0; from < AKeys.size(); from += ListRowsPerRead) {
        for (int i = 0; i < ListRowsPerRead; ++i) {
            const QHash<QString, QVariant>& key = AKeys.at(std::min<qsizetype>(from + i, AKeys.size() - 1));
            for (const QString& column : AKey)
                query->SetParam(QStringLiteral("%1_%2").arg(ParamOf(column)).arg(i),
                                key.value(column.toUpper()));
        }
        for (query->Open(); !query->Eof(); query->Next())
            ARow(*query);
    }
}

} // namespace

QList<QHash<QString, QVariant>> CurrentVersions(const TDBController& ADB, const QString& ATable,
                                                const QList<QHash<QString, QVariant>>& AKeys,
                                                const QStringList& AColumns) {
    RequireTableName(ATable);
    QList<QHash<QString, QVariant>> versions(AKeys.size());
    if (AKeys.isEmpty()) return versions;
    const QStringList key = AKeys.first().keys();
    QHash<QString, qsizetype> places;
    for (qsizetype i = 0; i < AKeys.size(); ++i)
        places.insert(KeyText(key, [&](const QString& AColumn) { return AKeys.at(i).value(AColumn); }), i);
    ReadRowsByKeys(ADB, ATable, key, AColumns, AKeys, [&](const TQuery& ARow) {
        const auto found =
            places.constFind(KeyText(key, [&ARow](const QString& AColumn) { return ARow.Value(AColumn); }));
        if (found != places.constEnd()) versions[*found] = ReadVersion(ARow, AColumns);
    });
    return versions;
}

TStoredRowState StoredRowsState(const TDBController& ADB, const QString& ATable, const QString& AParentKey,
                                const QVariant& AParent, const QStringList& AKey,
                                const QList<const TCustomOrm*>& ARead) {
    const TTableShape& shape = TableShape(ADB, ATable);
    auto query = ADB.GetQuery(
        {QStringLiteral("SELECT %1 FROM %2").arg(shape.Columns.join(QStringLiteral(", ")), ATable),
         QStringLiteral("WHERE %1 = :prmPARENT").arg(AParentKey)});
    query->SetParam(QStringLiteral("prmPARENT"), AParent);
    // The rows read, by the values of their key as read.
    QHash<QString, const TCustomOrm*> read;
    const auto keyText = [&AKey](const std::function<QVariant(const QString&)>& AValue) {
        QStringList parts;
        for (const QString& column : AKey)
            parts << AValue(column).toString().trimmed();
        return parts.join(u'\x1f');
    };
    for (const TCustomOrm* record : ARead) {
        if (!record->HasStoredVersion()) continue;
        read.insert(keyText([record](const QString& AColumn) {
                        return record->StoredVersion().value(AColumn.toUpper());
                    }),
                    record);
    }
    qsizetype seen = 0;
    for (query->Open(); !query->Eof(); query->Next()) {
        const auto found =
            read.constFind(keyText([&query](const QString& AColumn) { return query->Value(AColumn); }));
        if (found == read.constEnd()) return TStoredRowState::Changed; // a row added by another user
        const auto compared = ComparedColumns(shape, **found, AKey, {});
        if (!compared || !RowHoldsVersion(*query, compared->Columns, **found))
            return TStoredRowState::Changed;
        ++seen;
    }
    // A row read is no longer stored.
    return seen == read.size() ? TStoredRowState::Unchanged : TStoredRowState::Changed;
}
