#include "Corvelan.CheckedWrites.h"

#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.Exceptions.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

bool IsNone(const QVariant& AValue) {
    return AValue.isNull() ||
           ((AValue.typeId() == QMetaType::QString || AValue.typeId() == QMetaType::QByteArray) &&
            AValue.toString().isNull());
}

// The text a variant holds, not copied; only for a QString.
const QString& HeldText(const QVariant& AValue) {
    return *static_cast<const QString*>(AValue.constData());
}

qsizetype LengthOf(const QVariant& AValue) {
    if (AValue.typeId() == QMetaType::QString) return HeldText(AValue).size();
    return AValue.isNull() ? 0 : AValue.toString().size();
}

// Whether a value written may differ from the one read; a column no row changes is not sent.
bool MayDiffer(const QVariant& ARead, const QVariant& AWritten) {
    if (IsNone(ARead) || IsNone(AWritten)) return IsNone(ARead) != IsNone(AWritten);
    if (ARead.typeId() == QMetaType::QString && AWritten.typeId() == QMetaType::QString)
        return HeldText(ARead) != HeldText(AWritten);
    return ARead.toString() != AWritten.toString();
}

// Bound as a null of the declared type: a null QVariant would be written into the text as
// the literal NULL, which a block's parameter list cannot take.
QVariant Bound(const QVariant& AValue) {
    return IsNone(AValue) ? QVariant(QString()) : AValue;
}

bool HoldsKey(const TCheckedWrite& AWrite, const TCheckedRow& ARow) {
    for (const QString& column : AWrite.Key)
        if (IsNone(ARow.Read.value(column))) return false;
    return true;
}

QVariant WrittenValue(const TCheckedWrite& AWrite, const TCheckedRow& ARow, const QString& AColumn) {
    const QVariant value = ARow.Values.value(AColumn);
    return AWrite.NullKeepsStored && IsNone(value) ? ARow.Read.value(AColumn) : value;
}

bool ReadAsAbsent(TCheckedChange AChange) {
    return AChange == TCheckedChange::Insert || AChange == TCheckedChange::StaysAbsent;
}

// The key's relation in its first bytes, the number's low 32 bits little-endian in its last
// four, the higher ones in between; the text is "RRRRRRRR-NNNN-NNNN-…". -1 for anything else.
qint64 RecordPlace(const QVariant& AKey) {
    if (AKey.typeId() != QMetaType::QString) return -1;
    const QString& text = HeldText(AKey);
    if (text.size() < 18) return -1;
    // Where each of the key's eight bytes lies in the text.
    constexpr int At[] = {0, 2, 4, 6, 9, 11, 14, 16};
    qint64 bytes[8];
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        bytes[i] = QStringView(text).mid(At[i], 2).toInt(&ok, 16);
        if (!ok || bytes[i] < 0) return -1;
    }
    return (bytes[3] << 40) | (bytes[2] << 32) | (bytes[7] << 24) | (bytes[6] << 16) | (bytes[5] << 8) |
           bytes[4];
}

// The declared widths of a group's texts: groups of short texts send short messages.
constexpr int TextWidths[] = {1, 8, 32, 128, 512, 2048, 8191};
// What the engine takes of one statement's values and of its text, with room to spare.
constexpr int MessageBudget = 60000;
constexpr int TextBudget = 60000;

int WidthFor(qsizetype ALength) {
    for (const int width : TextWidths)
        if (ALength <= width) return width;
    return TextWidths[std::size(TextWidths) - 1];
}

// The failures after which nothing more is tried: the connection or the database is gone.
bool EndsTheWrite(const std::exception& AFailure) {
    switch (FailureOf(AFailure)) {
    case TDatabaseFailure::ConnectionLost:
    case TDatabaseFailure::ServerUnreachable:
    case TDatabaseFailure::Shutdown:
    case TDatabaseFailure::Damage:
    case TDatabaseFailure::FileMissing:
    case TDatabaseFailure::LoginRefused:
        return true;
    default:
        return false;
    }
}

// One change of one save's rows: the columns sent, their declared widths and the statements.
class TCheckedWriter {
public:
    TCheckedWriter(const TDBController& ADB, const TCheckedWrite& AWrite, TCheckedChange AChange,
                   const QList<TCheckedRow>& ARows, const QList<qsizetype>& APlaces)
        : FDB(ADB), FWrite(AWrite), FChange(AChange), FShape(TableShape(ADB, AWrite.Table)),
          FCompared(AChange == TCheckedChange::Update || AChange == TCheckedChange::Delete ? AWrite.Compared
                                                                                           : QStringList()) {
        // In one pass over the rows: the longest text of each column and whether any row
        // changes it.
        QHash<QString, qsizetype> longest;
        QHash<QString, bool> changed;
        const bool writes = AChange == TCheckedChange::Update || AChange == TCheckedChange::Insert;
        for (const qsizetype at : APlaces) {
            const TCheckedRow& row = ARows.at(at);
            for (const QString& column : FCompared) {
                qsizetype& length = longest[column];
                length = std::max(length, LengthOf(row.Read.value(column)));
            }
            if (!writes) continue;
            for (const QString& column : AWrite.Written) {
                const QVariant value = WrittenValue(AWrite, row, column);
                qsizetype& length = longest[column];
                length = std::max({length, LengthOf(value), LengthOf(row.Read.value(column))});
                bool& differs = changed[column];
                differs = differs || MayDiffer(row.Read.value(column), value);
            }
        }
        // A new row takes every written column.
        for (const QString& column : AWrite.Written)
            if (AChange == TCheckedChange::Insert || (writes && changed.value(column))) FSet << column;
        for (auto it = longest.cbegin(); it != longest.cend(); ++it)
            FWidth.insert(it.key(), WidthFor(it.value()));
        FRows = RowsPerGroup();
    }

    int Rows() const { return FRows; }
    const QStringList& Set() const { return FSet; }

    // The rows at APlaces[AFrom…] applied, '1' or '0' each; throws what the engine refused,
    // nothing of the group written.
    QString WriteGroup(const QList<TCheckedRow>& ARows, const QList<qsizetype>& APlaces, qsizetype AFrom) {
        if (!FBlock) FBlock = FDB.GetQuery(BlockText(FRows));
        for (int i = 0; i < FRows; ++i) {
            const TCheckedRow* row = AFrom + i < APlaces.size() ? &ARows.at(APlaces.at(AFrom + i)) : nullptr;
            const QStringList& names = NamesOf(i);
            qsizetype at = 0;
            // A short group's last places find no row: a null key matches none.
            for (const QString& column : FWrite.Key)
                FBlock->SetParam(names.at(at++), row ? Bound(row->Read.value(column)) : QVariant(QString()));
            for (const QString& column : FCompared)
                FBlock->SetParam(names.at(at++), row ? Bound(row->Read.value(column)) : QVariant(QString()));
            for (const QString& column : FSet)
                FBlock->SetParam(names.at(at++),
                                 row ? Bound(WrittenValue(FWrite, *row, column)) : QVariant(QString()));
        }
        FBlock->Open();
        const QString applied = FBlock->Value(0).toString();
        FBlock->Close();
        return applied;
    }

    // The same write of one row by a statement of its own: false when it did not apply or met
    // another user's pending or later change (his new row, for a row read as absent).
    bool WriteRow(const TCheckedRow& ARow) {
        if (!FSingle) FSingle = FDB.GetQuery(SingleText());
        FSingle->ClearParams();
        for (const QString& column : FWrite.Key)
            FSingle->SetParam(QStringLiteral("K_") + column, ARow.Read.value(column));
        for (const QString& column : FCompared)
            FSingle->SetParam(QStringLiteral("O_") + column, ARow.Read.value(column));
        for (const QString& column : FSet)
            FSingle->SetParam(QStringLiteral("N_") + column, WrittenValue(FWrite, ARow, column));
        if (IsCheck()) {
            FSingle->Open();
            const qint64 found = FSingle->Value(0).toLongLong();
            FSingle->Close();
            return FChange == TCheckedChange::StaysAbsent ? found == 0 : found > 0;
        }
        try {
            FSingle->ExecSQL();
        } catch (const EDatabaseError& e) {
            // The engine undoes the refused statement alone; the transaction goes on.
            if (e.IsLockConflict() || (FChange == TCheckedChange::Insert && e.IsUniqueKeyViolation()))
                return false;
            throw;
        }
        return FSingle->RowsAffected() == 1;
    }

private:
    // Nothing to write: the row is only compared.
    bool IsCheck() const {
        return FChange == TCheckedChange::StaysAbsent ||
               (FChange == TCheckedChange::Update && FSet.isEmpty());
    }

    bool IsText(const QString& AColumn) const {
        return FShape.TextWidth.contains(AColumn) && !FWrite.Key.contains(AColumn);
    }

    int TextWidth(const QString& AColumn) const {
        return std::min(FWidth.value(AColumn, 1), std::max(FShape.TextWidth.value(AColumn), 1));
    }

    // A key keeps its column's type, so the engine finds the row by its index.
    QString Declaration(const QString& AName, const QString& AColumn) const {
        if (IsText(AColumn)) return QStringLiteral("%1 VARCHAR(%2) = :%1").arg(AName).arg(TextWidth(AColumn));
        return QStringLiteral("%1 TYPE OF COLUMN %2.%3 = :%1").arg(AName, FWrite.Table, AColumn);
    }

    int Bytes(const QString& AColumn) const {
        if (IsText(AColumn)) return 4 * TextWidth(AColumn) + 8;
        if (FShape.TextWidth.contains(AColumn)) return 4 * FShape.TextWidth.value(AColumn) + 8;
        return FShape.Bytes.value(AColumn, 8) + 8;
    }

    static QString Name(QChar AKind, qsizetype ARow, qsizetype AColumn) {
        return QStringLiteral("%1%2_%3").arg(AKind).arg(ARow).arg(AColumn);
    }

    // The names of the row's values at ARow of a group, in the order they are bound.
    const QStringList& NamesOf(qsizetype ARow) {
        QStringList& names = FNames[ARow];
        if (names.isEmpty()) {
            for (qsizetype j = 0; j < FWrite.Key.size(); ++j)
                names << Name(u'K', ARow, j);
            for (qsizetype j = 0; j < FCompared.size(); ++j)
                names << Name(u'O', ARow, j);
            for (qsizetype j = 0; j < FSet.size(); ++j)
                names << Name(u'N', ARow, j);
        }
        return names;
    }

    QString RowDeclarations(qsizetype ARow) const {
        QStringList declared;
        for (qsizetype j = 0; j < FWrite.Key.size(); ++j)
            declared << Declaration(Name(u'K', ARow, j), FWrite.Key.at(j));
        for (qsizetype j = 0; j < FCompared.size(); ++j)
            declared << Declaration(Name(u'O', ARow, j), FCompared.at(j));
        for (qsizetype j = 0; j < FSet.size(); ++j)
            declared << Declaration(Name(u'N', ARow, j), FSet.at(j));
        return declared.join(QStringLiteral(", "));
    }

    using TValueText = std::function<QString(QChar, qsizetype)>;

    QString KeyCondition(const TValueText& AValue) const {
        QStringList terms;
        for (qsizetype j = 0; j < FWrite.Key.size(); ++j)
            terms << FWrite.Key.at(j) + QStringLiteral(" = ") + AValue(u'K', j);
        return terms.join(QStringLiteral(" AND "));
    }

    // The key and every compared column as read; AValue names the value of a column.
    QString Condition(const TValueText& AValue) const {
        QStringList terms{KeyCondition(AValue)};
        const bool msSQL = FDB.DBType() == TDBType::dbtMSSQL;
        for (qsizetype j = 0; j < FCompared.size(); ++j) {
            const QString& column = FCompared.at(j);
            const QString value = AValue(u'O', j);
            terms << (msSQL ? QStringLiteral("(%1 = %2 OR (%1 IS NULL AND %2 IS NULL))").arg(column, value)
                            : QStringLiteral("%1 IS NOT DISTINCT FROM %2").arg(column, value));
        }
        return terms.join(QStringLiteral(" AND "));
    }

    QString Insert(const TValueText& AValue, bool AGuarded) const {
        const QStringList columns = FWrite.Key + FSet;
        QStringList values;
        for (qsizetype j = 0; j < FWrite.Key.size(); ++j)
            values << AValue(u'K', j);
        for (qsizetype j = 0; j < FSet.size(); ++j)
            values << AValue(u'N', j);
        const QString into =
            QStringLiteral("INSERT INTO %1 (%2)").arg(FWrite.Table, columns.join(QStringLiteral(", ")));
        if (!AGuarded) return into + QStringLiteral(" VALUES (%1)").arg(values.join(QStringLiteral(", ")));
        // A row the statement sees stored is left alone; one it cannot see yet refuses the
        // insert by its key.
        const bool msSQL = FDB.DBType() == TDBType::dbtMSSQL;
        return into + QStringLiteral(" SELECT %1%2 WHERE NOT EXISTS (SELECT 1 FROM %3%4 WHERE %5)")
                          .arg(values.join(QStringLiteral(", ")),
                               msSQL ? QString() : QStringLiteral(" FROM RDB$DATABASE"), FWrite.Table,
                               msSQL ? QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") : QString(),
                               KeyCondition(AValue));
    }

    // The write of one row, or its check alone: a count of the rows that hold what was read.
    QString Statement(const TValueText& AValue, bool AGuarded) const {
        switch (FChange) {
        case TCheckedChange::StaysAbsent:
            return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(FWrite.Table, KeyCondition(AValue));
        case TCheckedChange::Delete:
            return QStringLiteral("DELETE FROM %1 WHERE %2").arg(FWrite.Table, Condition(AValue));
        case TCheckedChange::Insert:
            return Insert(AValue, AGuarded);
        case TCheckedChange::Update:
            break;
        }
        if (FSet.isEmpty())
            return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(FWrite.Table, Condition(AValue));
        QStringList sets;
        for (qsizetype j = 0; j < FSet.size(); ++j)
            sets << FSet.at(j) + QStringLiteral(" = ") + AValue(u'N', j);
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(FWrite.Table, sets.join(QStringLiteral(", ")), Condition(AValue));
    }

    QString RowBody(qsizetype ARow) const {
        const auto value = [ARow](QChar AKind, qsizetype AColumn) {
            return u':' + Name(AKind, ARow, AColumn);
        };
        if (FChange == TCheckedChange::StaysAbsent)
            return QStringLiteral("APPLIED = APPLIED || (SELECT 1 - COUNT(*) FROM %1 WHERE %2);")
                .arg(FWrite.Table, KeyCondition(value));
        if (IsCheck()) return QStringLiteral("APPLIED = APPLIED || (%1);").arg(Statement(value, true));
        return Statement(value, true) + QStringLiteral("; APPLIED = APPLIED || ROW_COUNT;");
    }

    QStringList BlockText(int ARows) const {
        QStringList declared;
        for (int i = 0; i < ARows; ++i)
            declared << RowDeclarations(i);
        QStringList text{QStringLiteral("EXECUTE BLOCK (") + declared.join(QStringLiteral(", ")) + u')',
                         QStringLiteral("RETURNS (APPLIED VARCHAR(%1))").arg(ARows),
                         QStringLiteral("AS BEGIN APPLIED = '';")};
        for (int i = 0; i < ARows; ++i)
            text << RowBody(i);
        // A block that returns values is selectable: its one row is the one suspended.
        text << QStringLiteral("SUSPEND; END");
        return text;
    }

    // On Firebird a new row goes in unguarded: a row stored before is refused by its key, as
    // one stored meanwhile is, and either is told as another user's.
    QStringList SingleText() const {
        return {Statement(
            [this](QChar AKind, qsizetype AColumn) {
                const QStringList& columns = AKind == u'K' ? FWrite.Key : AKind == u'O' ? FCompared : FSet;
                return u':' + QString(AKind) + u'_' + columns.at(AColumn);
            },
            FDB.DBType() == TDBType::dbtMSSQL)};
    }

    // As many rows as the engine takes in one statement's values and text, up to the most.
    int RowsPerGroup() const {
        int bytes = 0;
        for (const QStringList* columns : {&FWrite.Key, &FCompared, &FSet})
            for (const QString& column : *columns)
                bytes += Bytes(column);
        // The longest names a group gives its values.
        constexpr qsizetype Longest = 99;
        const qsizetype text = RowDeclarations(Longest).size() + RowBody(Longest).size() + 4;
        return int(
            std::clamp<qsizetype>(std::min<qsizetype>(MessageBudget / std::max(bytes, 1),
                                                      (TextBudget - 200) / std::max<qsizetype>(text, 1)),
                                  1, RowsPerCheckedWrite));
    }

    const TDBController& FDB;
    const TCheckedWrite& FWrite;
    const TCheckedChange FChange;
    const TTableShape& FShape;
    const QStringList FCompared;
    QStringList FSet;
    QHash<QString, int> FWidth;
    int FRows = 1;
    std::unique_ptr<TQuery> FBlock;
    std::unique_ptr<TQuery> FSingle;
    QHash<qsizetype, QStringList> FNames;
};

// Whether the rows at APlaces not written are gone or hold another user's change; a row read
// as absent is another user's new one.
void TellRowsNotWritten(const TDBController& ADB, const TCheckedWrite& AWrite,
                        const QList<TCheckedRow>& ARows, const QList<qsizetype>& APlaces,
                        QList<TCheckedRowResult>& AResults) {
    QList<QHash<QString, QVariant>> keys;
    QList<qsizetype> looked;
    for (const qsizetype at : APlaces) {
        if (ReadAsAbsent(ARows.at(at).Change)) {
            AResults[at].State = TStoredRowState::Changed;
            continue;
        }
        QHash<QString, QVariant> key;
        for (const QString& column : AWrite.Key)
            key.insert(column, ARows.at(at).Read.value(column));
        keys << key;
        looked << at;
    }
    if (keys.isEmpty()) return;
    const QList<QHash<QString, QVariant>> now = CurrentVersions(ADB, AWrite.Table, keys, AWrite.Key);
    for (qsizetype i = 0; i < looked.size(); ++i)
        AResults[looked.at(i)].State =
            now.at(i).isEmpty() ? TStoredRowState::Missing : TStoredRowState::Changed;
}

QHash<QString, QVariant> WrittenVersion(const TCheckedWrite& AWrite, const TCheckedRow& ARow,
                                        const QStringList& ASet) {
    if (ARow.Change == TCheckedChange::Delete) return {};
    QHash<QString, QVariant> version = ARow.Read;
    for (const QString& column : ASet)
        version.insert(column, WrittenValue(AWrite, ARow, column));
    return version;
}

} // namespace

QList<TCheckedRowResult> WriteCheckedRows(const TDBController& ADB, const TCheckedWrite& AWrite,
                                          const QList<TCheckedRow>& ARows,
                                          const std::function<bool(qsizetype)>& AWritten,
                                          const TCheckedRowFailed& AFailed) {
    // Without it each group would commit alone, and a failure leave the save half written.
    if (!ADB.InTransaction())
        throw Exception(QStringLiteral("A checked write of rows needs the caller's transaction."));
    QList<TCheckedRowResult> results(ARows.size());
    // The rows with their key, by change, then in the order they lie in the table (unknown
    // last), then as given.
    struct TPlaced {
        TCheckedChange Change;
        qint64 Place;
        qsizetype Row;
    };
    std::vector<TPlaced> placed;
    placed.reserve(size_t(ARows.size()));
    const QString placeColumn = QLatin1String(RecordPlaceColumn);
    for (qsizetype i = 0; i < ARows.size(); ++i) {
        const TCheckedRow& row = ARows.at(i);
        if (!HoldsKey(AWrite, row)) continue;
        const auto place = row.Read.constFind(placeColumn);
        const qint64 at = place == row.Read.constEnd() ? -1 : RecordPlace(*place);
        placed.push_back({row.Change, at < 0 ? std::numeric_limits<qint64>::max() : at, i});
    }
    if (placed.empty()) return results;
    std::stable_sort(placed.begin(), placed.end(), [](const TPlaced& A, const TPlaced& B) {
        return A.Change != B.Change ? A.Change < B.Change : A.Place < B.Place;
    });
    qsizetype done = ARows.size() - qsizetype(placed.size()); // the rows without their key
    const bool byBlock = ADB.DBType() != TDBType::dbtMSSQL;
    for (size_t first = 0; first < placed.size();) {
        const TCheckedChange change = placed[first].Change;
        QList<qsizetype> places;
        for (; first < placed.size() && placed[first].Change == change; ++first)
            places << placed[first].Row;
        TCheckedWriter writer(ADB, AWrite, change, ARows, places);
        const qsizetype step = byBlock ? writer.Rows() : 1;
        for (qsizetype from = 0; from < places.size(); from += step) {
            const qsizetype count = std::min(step, places.size() - from);
            QString applied;
            try {
                if (byBlock) applied = writer.WriteGroup(ARows, places, from);
            } catch (const EDatabaseError& e) {
                // Another user's change pending or committed since this transaction began, or
                // a row the engine refuses: the group's rows go one by one, so that only his
                // are left out and the failure is the failing row's.
                if (EndsTheWrite(e)) throw;
            }
            if (applied.size() < count) {
                applied.clear();
                for (qsizetype i = 0; i < count; ++i) {
                    const qsizetype at = places.at(from + i);
                    try {
                        applied += writer.WriteRow(ARows.at(at)) ? u'1' : u'0';
                    } catch (const std::exception& e) {
                        if (AFailed && !EndsTheWrite(e)) AFailed(at, e);
                        throw;
                    }
                }
            }
            QList<qsizetype> notWritten;
            for (qsizetype i = 0; i < count; ++i) {
                const qsizetype at = places.at(from + i);
                if (applied.at(i) != u'1') {
                    notWritten << at;
                    continue;
                }
                results[at].State = TStoredRowState::Unchanged;
                results[at].Version = WrittenVersion(AWrite, ARows.at(at), writer.Set());
            }
            TellRowsNotWritten(ADB, AWrite, ARows, notWritten, results);
            done += count;
            if (AWritten && !AWritten(done)) return results;
        }
    }
    return results;
}

QString RecordPlaceItem(TDBType AType, const QString& AAlias) {
    if (AType != TDBType::dbtFirebird) return QString();
    const QString key =
        AAlias.isEmpty() ? QStringLiteral("RDB$DB_KEY") : AAlias + QStringLiteral(".RDB$DB_KEY");
    // As hexadecimal text, which the key's bytes are not.
    return QStringLiteral("UUID_TO_CHAR(CAST(%1 AS CHAR(16) CHARACTER SET OCTETS)) AS %2")
        .arg(key, QLatin1String(RecordPlaceColumn));
}
