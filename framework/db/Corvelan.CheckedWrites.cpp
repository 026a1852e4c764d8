#include "Corvelan.CheckedWrites.h"

#include "Corvelan.Exceptions.h"

#include <algorithm>
#include <memory>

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

// One save's write: the columns sent, their declared widths and the statements.
class TCheckedWriter {
public:
    TCheckedWriter(const TDBController& ADB, const TCheckedWrite& AWrite, const QList<TCheckedRow>& ARows,
                   const QList<qsizetype>& APlaces)
        : FDB(ADB), FWrite(AWrite), FShape(TableShape(ADB, AWrite.Table)) {
        // In one pass over the rows: the longest text of each column and whether any row
        // changes it.
        QHash<QString, qsizetype> longest;
        QHash<QString, bool> changed;
        for (const qsizetype at : APlaces) {
            const TCheckedRow& row = ARows.at(at);
            for (const QString& column : AWrite.Compared) {
                qsizetype& length = longest[column];
                length = std::max(length, LengthOf(row.Read.value(column)));
            }
            for (const QString& column : AWrite.Written) {
                const QVariant value = WrittenValue(AWrite, row, column);
                qsizetype& length = longest[column];
                length = std::max({length, LengthOf(value), LengthOf(row.Read.value(column))});
                bool& differs = changed[column];
                differs = differs || MayDiffer(row.Read.value(column), value);
            }
        }
        for (const QString& column : AWrite.Written)
            if (changed.value(column)) FSet << column;
        for (auto it = longest.cbegin(); it != longest.cend(); ++it)
            FWidth.insert(it.key(), WidthFor(it.value()));
        FRows = RowsPerGroup();
    }

    int Rows() const { return FRows; }
    const QStringList& Set() const { return FSet; }

    // The rows at APlaces[AFrom…] applied, '1' or '0' each; throws a lock conflict as the
    // engine gave it, nothing of the group written.
    QString WriteGroup(const QList<TCheckedRow>& ARows, const QList<qsizetype>& APlaces, qsizetype AFrom) {
        if (!FBlock) FBlock = FDB.GetQuery(BlockText(FRows));
        for (int i = 0; i < FRows; ++i) {
            const TCheckedRow* row = AFrom + i < APlaces.size() ? &ARows.at(APlaces.at(AFrom + i)) : nullptr;
            const QStringList& names = NamesOf(i);
            qsizetype at = 0;
            // A short group's last places find no row: a null key matches none.
            for (const QString& column : FWrite.Key)
                FBlock->SetParam(names.at(at++), row ? Bound(row->Read.value(column)) : QVariant(QString()));
            for (const QString& column : FWrite.Compared)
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

    // The same write of one row by a statement of its own: false when it did not apply or
    // met another user's pending or later change.
    bool WriteRow(const TCheckedRow& ARow) {
        if (!FSingle) FSingle = FDB.GetQuery(SingleText());
        FSingle->ClearParams();
        for (const QString& column : FWrite.Key)
            FSingle->SetParam(QStringLiteral("K_") + column, ARow.Read.value(column));
        for (const QString& column : FWrite.Compared)
            FSingle->SetParam(QStringLiteral("O_") + column, ARow.Read.value(column));
        for (const QString& column : FSet)
            FSingle->SetParam(QStringLiteral("N_") + column, WrittenValue(FWrite, ARow, column));
        if (FSet.isEmpty()) {
            FSingle->Open();
            const bool holds = FSingle->Value(0).toInt() > 0;
            FSingle->Close();
            return holds;
        }
        return WriteCheckedRow(*FSingle) && FSingle->RowsAffected() == 1;
    }

private:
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
            for (qsizetype j = 0; j < FWrite.Compared.size(); ++j)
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
        for (qsizetype j = 0; j < FWrite.Compared.size(); ++j)
            declared << Declaration(Name(u'O', ARow, j), FWrite.Compared.at(j));
        for (qsizetype j = 0; j < FSet.size(); ++j)
            declared << Declaration(Name(u'N', ARow, j), FSet.at(j));
        return declared.join(QStringLiteral(", "));
    }

    // The key and every compared column as read; AValue names the value of a column.
    QString Condition(const std::function<QString(QChar, qsizetype)>& AValue) const {
        QStringList terms;
        for (qsizetype j = 0; j < FWrite.Key.size(); ++j)
            terms << FWrite.Key.at(j) + QStringLiteral(" = ") + AValue(u'K', j);
        const bool msSQL = FDB.DBType() == TDBType::dbtMSSQL;
        for (qsizetype j = 0; j < FWrite.Compared.size(); ++j) {
            const QString& column = FWrite.Compared.at(j);
            const QString value = AValue(u'O', j);
            terms << (msSQL ? QStringLiteral("(%1 = %2 OR (%1 IS NULL AND %2 IS NULL))").arg(column, value)
                            : QStringLiteral("%1 IS NOT DISTINCT FROM %2").arg(column, value));
        }
        return terms.join(QStringLiteral(" AND "));
    }

    // The write of one row, or its check alone when no column is set.
    QString Statement(const std::function<QString(QChar, qsizetype)>& AValue) const {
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
        if (FSet.isEmpty()) return QStringLiteral("APPLIED = APPLIED || (%1);").arg(Statement(value));
        return Statement(value) + QStringLiteral("; APPLIED = APPLIED || ROW_COUNT;");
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

    QStringList SingleText() const {
        return {Statement([this](QChar AKind, qsizetype AColumn) {
            const QStringList& columns = AKind == u'K' ? FWrite.Key : AKind == u'O' ? FWrite.Compared : FSet;
            return u':' + QString(AKind) + u'_' + columns.at(AColumn);
        })};
    }

    // As many rows as the engine takes in one statement's values and text, up to the most.
    int RowsPerGroup() const {
        int bytes = 0;
        for (const QStringList* columns : {&FWrite.Key, &FWrite.Compared, &FSet})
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
    const TTableShape& FShape;
    QStringList FSet;
    QHash<QString, int> FWidth;
    int FRows = 1;
    std::unique_ptr<TQuery> FBlock;
    std::unique_ptr<TQuery> FSingle;
    QHash<qsizetype, QStringList> FNames;
};

// Whether a row not written is gone or holds another user's change.
TStoredRowState StateOfRowNotWritten(const TDBController& ADB, const TCheckedWrite& AWrite,
                                     const TCheckedRow& ARow) {
    QHash<QString, QVariant> key;
    for (const QString& column : AWrite.Key)
        key.insert(column, ARow.Read.value(column));
    return CurrentVersion(ADB, AWrite.Table, key, AWrite.Key).isEmpty() ? TStoredRowState::Missing
                                                                        : TStoredRowState::Changed;
}

} // namespace

QList<TCheckedRowResult> WriteCheckedRows(const TDBController& ADB, const TCheckedWrite& AWrite,
                                          const QList<TCheckedRow>& ARows,
                                          const std::function<bool(qsizetype)>& AWritten) {
    QList<TCheckedRowResult> results(ARows.size());
    QList<qsizetype> places;
    for (qsizetype i = 0; i < ARows.size(); ++i)
        if (HoldsKey(AWrite, ARows.at(i))) places << i;
    if (places.isEmpty()) return results;
    TCheckedWriter writer(ADB, AWrite, ARows, places);
    const bool byBlock = ADB.DBType() != TDBType::dbtMSSQL;
    const qsizetype step = byBlock ? writer.Rows() : 1;
    for (qsizetype from = 0; from < places.size(); from += step) {
        const qsizetype count = std::min(step, places.size() - from);
        QString applied;
        try {
            if (byBlock) applied = writer.WriteGroup(ARows, places, from);
        } catch (const EDatabaseError& e) {
            // Another user's change pending or committed since this transaction began: the
            // group's rows go one by one, so that only his are left out.
            if (!e.IsLockConflict()) throw;
        }
        if (applied.size() < count) {
            applied.clear();
            for (qsizetype i = 0; i < count; ++i)
                applied += writer.WriteRow(ARows.at(places.at(from + i))) ? u'1' : u'0';
        }
        for (qsizetype i = 0; i < count; ++i) {
            const TCheckedRow& row = ARows.at(places.at(from + i));
            TCheckedRowResult& result = results[places.at(from + i)];
            if (applied.at(i) != u'1') {
                result.State = StateOfRowNotWritten(ADB, AWrite, row);
                continue;
            }
            result.State = TStoredRowState::Unchanged;
            result.Version = row.Read;
            for (const QString& column : writer.Set())
                result.Version.insert(column, WrittenValue(AWrite, row, column));
        }
        if (AWritten && !AWritten(places.at(from + count - 1) + 1)) break;
    }
    return results;
}
