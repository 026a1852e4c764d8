#include "DocumentStore.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Query.h"
#include "Corvelan.StoredRow.h"
#include "DB_SchemaTables.h"
#include "DB_TableKeys.h"
#include "IntlDocumentServices.h"
#include "ModelWorkflows.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

QString Param(const QString& AColumn) {
    return QStringLiteral(":prm") + AColumn;
}

QString Condition(const QStringList& AKey) {
    QStringList terms;
    for (const QString& column : AKey)
        terms << column + QStringLiteral(" = ") + Param(column);
    return QStringLiteral("WHERE ") + terms.join(QStringLiteral(" AND "));
}

QString SelectList(const QList<TOrmColumn>& AColumns) {
    return OrmColumnNames(AColumns).join(QStringLiteral(", "));
}

// The header's own columns and the ones its joins read, the header's table as CAB.
QStringList HeaderRead(const TDocumentKind& AKind) {
    QStringList items;
    for (const TRecordColumn& column : AKind.Header) {
        const QString item = SelectItem(column, QStringLiteral("CAB"));
        if (!item.isEmpty()) items << item;
    }
    return QStringList{QStringLiteral("SELECT %1 FROM %2 CAB")
                           .arg(items.join(QStringLiteral(", ")), AKind.HeaderTable())} +
           AKind.HeaderJoins +
           QStringList{QStringLiteral("WHERE CAB.%1 = %2").arg(AKind.IdColumn(), Param(AKind.IdColumn()))};
}

// The lines of a document, the lines' table as LIN; the other columns only when the kind
// reads them through its joins (a kind without joins reads them itself).
QStringList LinesRead(const TDocumentKind& AKind) {
    QStringList items;
    for (const TRecordColumn& column : AKind.Lines) {
        if (!column.Stored() && AKind.LineJoins.isEmpty()) continue;
        const QString item = SelectItem(column, QStringLiteral("LIN"));
        if (!item.isEmpty()) items << item;
    }
    return QStringList{QStringLiteral("SELECT %1 FROM %2 LIN")
                           .arg(items.join(QStringLiteral(", ")), AKind.LinesTable)} +
           AKind.LineJoins +
           QStringList{QStringLiteral("WHERE LIN.%1 = %2").arg(AKind.IdColumn(), Param(AKind.IdColumn())),
                       QStringLiteral("ORDER BY LIN.") + AKind.LineNumberColumn};
}

// A row selected with the record's own columns in its own order: copied by position.
void CopyColumns(const TQuery& AQuery, TCustomOrm& ARecord) {
    ARecord.Edit();
    QStringList read;
    try {
        for (int i = 0; i < AQuery.FieldCount(); ++i) {
            TOrmField& field = ARecord.DataSet().Field(i);
            field.SetAsVariant(AQuery.Value(i));
            read << field.FieldName();
        }
    } catch (...) {
        ARecord.Cancel();
        throw;
    }
    ARecord.KeepStoredVersion(read);
    ARecord.Post();
}

} // namespace

TDocumentStore::TDocumentStore(TDBController& ADB, const TDocumentKind& AKind) : FDB(ADB), FKind(AKind) {}

void TDocumentStore::BindId(TQuery& AQuery, const QString& AId, const QString& AParam) const {
    const QString name = AParam.isEmpty() ? QStringLiteral("prm") + FKind.IdColumn() : AParam;
    if (!FKind.Type->WholeNumberKey()) {
        AQuery.SetKeyParam(name, AId, 32);
        return;
    }
    bool whole = false;
    const qlonglong number = AId.trimmed().toLongLong(&whole);
    AQuery.SetParam(name, whole ? QVariant(number) : QVariant(QMetaType::fromType<qlonglong>()));
}

void TDocumentStore::TakeGeneratedKey(THeaderOrm& AHeader) {
    TOrmField& key = AHeader.Field(FKind.IdColumn());
    if (!key.IsNull()) return;
    auto query = FDB.GetQuery(
        {FDB.DBType() == TDBType::dbtMSSQL
             ? QStringLiteral("SELECT NEXT VALUE FOR %1 AS NEXT_KEY").arg(FKind.Type->KeyGenerator)
             : QStringLiteral("SELECT GEN_ID(%1, 1) AS NEXT_KEY FROM RDB$DATABASE")
                   .arg(FKind.Type->KeyGenerator)});
    query->Open();
    const qint64 next = query->AsInteger(QStringLiteral("NEXT_KEY"));
    WriteInEdit(AHeader, [&] { key.SetAsInteger(next); });
}

TDocumentStore::~TDocumentStore() = default;

bool TDocumentStore::Exists(const QString& AId) const {
    auto query = FDB.GetQuery(
        {QStringLiteral("SELECT 1 FROM %1").arg(FKind.HeaderTable()), Condition({FKind.IdColumn()})});
    BindId(*query, AId);
    query->Open();
    return !query->Eof();
}

bool TDocumentStore::ExistsIn(const QString& ATable, const QString& AId) const {
    auto query = FDB.GetQuery({QStringLiteral("SELECT FIRST 1 %1 FROM %2").arg(FKind.IdColumn(), ATable),
                               Condition({FKind.IdColumn()})});
    BindId(*query, AId);
    query->Open();
    return !query->Eof();
}

QString TDocumentStore::DefaultSeries() const {
    auto query = FDB.GetQuery({QStringLiteral("SELECT CD_SERIES FROM SERIES WHERE DOCUMENT = :prmDOCUMENT"),
                               QStringLiteral("ORDER BY CD_SERIES")});
    query->SetParam(QStringLiteral("prmDOCUMENT"), FKind.Code());
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("CD_SERIES"));
}

void TDocumentStore::CloneFiles(const QString& AOrigin, const QString& ADestiny) {
    const QString name = QStringLiteral("DS_FILE_") + FKind.Code();
    auto query = FDB.GetQuery({QStringLiteral("INSERT INTO %1 (%2, %3, DTE_INSERT, BLOB_FILE)")
                                   .arg(FKind.FilesTable, FKind.IdColumn(), name),
                               QStringLiteral("SELECT :prmDESTINY, %1, :prmDTE_INSERT, BLOB_FILE FROM %2")
                                   .arg(name, FKind.FilesTable),
                               QStringLiteral("WHERE %1 = :prmORIGIN").arg(FKind.IdColumn())});
    BindId(*query, ADestiny, QStringLiteral("prmDESTINY"));
    BindId(*query, AOrigin, QStringLiteral("prmORIGIN"));
    query->SetParam(QStringLiteral("prmDTE_INSERT"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    query->ExecSQL();
}

bool TDocumentStore::Load(const QString& AId, THeaderOrm& AHeader) {
    if (!FHeaderRead) FHeaderRead = FDB.GetQuery(HeaderRead(FKind));
    TQuery& query = *FHeaderRead;
    BindId(query, AId);
    query.Open();
    const auto release = qScopeGuard([&query] { query.Release(); });
    if (query.Eof()) {
        AHeader.ClearLines();
        return false;
    }
    TDBCustomModel::CopyRow(query, AHeader);
    ReadLines(AId, AHeader);
    return true;
}

bool TDocumentStore::LoadLines(const QString& AId, THeaderOrm& AHeader) {
    AHeader.ClearLines();
    if (!Exists(AId)) return false;
    ReadLines(AId, AHeader);
    return true;
}

void TDocumentStore::ReadLines(const QString& AId, THeaderOrm& AHeader) {
    AHeader.ClearLines();
    if (FKind.LinesTable.isEmpty()) return;
    if (!FLinesRead) FLinesRead = FDB.GetQuery(LinesRead(FKind));
    TQuery& query = *FLinesRead;
    BindId(query, AId);
    query.Open();
    const auto release = qScopeGuard([&query] { query.Release(); });
    for (; !query.Eof(); query.Next()) {
        TCustomOrm& line = AHeader.AppendNewLine();
        CopyColumns(query, line);
        line.LineState = rsUnchanged;
    }
}

// A write statement per pattern of null values (nulls are written as literals), made on
// first use: inside the saving transaction the engine prepares each once for all lines.
TQuery& TDocumentStore::Statement(TStatements& ASlots, const TCustomOrm& ARecord,
                                  const std::function<QStringList()>& ASQL) const {
    const TMemDataSet& data = ARecord.DataSet();
    QString nulls(data.FieldCount(), QLatin1Char('1'));
    for (int i = 0; i < data.FieldCount(); ++i)
        if (data.Field(i).IsNull()) nulls[i] = QLatin1Char('0');
    std::unique_ptr<TQuery>& slot = ASlots[nulls];
    if (!slot) slot = FDB.GetQuery(ASQL());
    return *slot;
}

void TDocumentStore::InsertRow(const QString& ATable, const QList<TOrmColumn>& AColumns,
                               const TCustomOrm& ARecord, TStatements& ASlots) {
    TQuery& query = Statement(ASlots, ARecord, [&] {
        QStringList params;
        for (const TOrmColumn& column : AColumns)
            params << Param(column.Name);
        return QStringList{QStringLiteral("INSERT INTO %1 (%2)").arg(ATable, SelectList(AColumns)),
                           QStringLiteral("VALUES (%1)").arg(params.join(QStringLiteral(", ")))};
    });
    TDBCustomModel::BindRecord(query, ARecord);
    query.ExecSQL();
}

void TDocumentStore::UpdateRow(const QString& ATable, const QList<TOrmColumn>& AColumns,
                               const QStringList& AKey, const TCustomOrm& ARecord, TStatements& ASlots) {
    TQuery& query = Statement(ASlots, ARecord, [&] {
        QStringList sets;
        for (const TOrmColumn& column : AColumns)
            if (!AKey.contains(column.Name)) sets << column.Name + QStringLiteral(" = ") + Param(column.Name);
        return QStringList{QStringLiteral("UPDATE %1 SET %2").arg(ATable, sets.join(QStringLiteral(", "))),
                           Condition(AKey)};
    });
    TDBCustomModel::BindRecord(query, ARecord);
    query.ExecSQL();
    if (query.RowsAffected() == 0) throw Exception(QStringLiteral("Document not found!"));
}

void TDocumentStore::DeleteRow(const QString& ATable, const QStringList& AKey, const TCustomOrm& ARecord) {
    auto query = FDB.GetQuery({QStringLiteral("DELETE FROM %1").arg(ATable), Condition(AKey)});
    TDBCustomModel::BindRecord(*query, ARecord);
    query->ExecSQL();
    if (query->RowsAffected() == 0)
        throw Exception(
            QStringLiteral("The line %1 of the document is no longer stored; it could not be deleted.")
                .arg(ARecord.Field(FKind.LineNumberColumn).AsInteger()));
}

void TDocumentStore::DeleteLineDependants(const TCustomOrm& ALine) {
    for (const QString& table : FKind.LineDependants) {
        auto query = FDB.GetQuery({QStringLiteral("DELETE FROM %1").arg(table),
                                   Condition({FKind.IdColumn(), FKind.LineNumberColumn})});
        TDBCustomModel::BindRecord(*query, ALine);
        query->ExecSQL();
    }
}

int TDocumentStore::NextLineNumber(const QString& AId) const {
    auto query = FDB.GetQuery({QStringLiteral("SELECT COALESCE(MAX(%1), 0) AS LAST_LINE FROM %2")
                                   .arg(FKind.LineNumberColumn, FKind.LinesTable),
                               Condition({FKind.IdColumn()})});
    BindId(*query, AId);
    query->Open();
    return static_cast<int>(query->AsInteger(QStringLiteral("LAST_LINE"))) + 1;
}

std::function<void()> TDocumentStore::AroundWrites(const QString& AId) const {
    return FKind.AroundWrites ? FKind.AroundWrites(FDB, AId) : std::function<void()>();
}

void TDocumentStore::Store(THeaderOrm& AHeader, bool AIsNew) {
    const std::function<void()> after = AroundWrites(AHeader.Field(FKind.IdColumn()).AsString());
    StoreRows(AHeader, AIsNew);
    if (after) after();
}

void TDocumentStore::StoreRows(THeaderOrm& AHeader, bool AIsNew) {
    const QString id = AHeader.Field(FKind.IdColumn()).AsString();
    const QStringList headerKey{FKind.IdColumn()};
    const QStringList lineKey{FKind.IdColumn(), FKind.LineNumberColumn};
    TStatements headerWrite;
    TStatements lineInsert;
    TStatements lineUpdate;
    // The header first: its row lock makes savers of one document take line numbers in turn.
    if (AIsNew && FKind.Type->WholeNumberKey()) TakeGeneratedKey(AHeader);
    if (AIsNew) {
        InsertRow(FKind.HeaderTable(), FKind.HeaderColumns, AHeader, headerWrite);
    } else {
        RequireStoredAsLoaded(AHeader);
        UpdateRow(FKind.HeaderTable(), FKind.HeaderColumns, headerKey, AHeader, headerWrite);
    }
    if (FKind.StoreHeaderDependants) FKind.StoreHeaderDependants(FDB, AHeader, AIsNew);
    if (FKind.LinesTable.isEmpty()) return;
    for (qsizetype i = 0; i < AHeader.LineCount(); ++i) {
        TCustomOrm& line = AHeader.LineAt(i);
        if (line.LineState == rsDeleted && !AIsNew && !line.Field(FKind.LineNumberColumn).IsNull()) {
            if (FLineDeleteCheck) FLineDeleteCheck(line);
            DeleteLineDependants(line);
            DeleteRow(FKind.LinesTable, lineKey, line);
        }
    }
    const auto inserted = [AIsNew](const TCustomOrm& ALine) {
        return ALine.LineState == rsNew || (AIsNew && ALine.LineState != rsDeleted);
    };
    // In list order, a line without a number (null or not positive) takes one above the
    // highest of the document at that moment; a numbered line keeps its number, refused
    // when the document already has it.
    std::optional<int> highest;
    QSet<qint64> taken;
    for (qsizetype i = 0; i < AHeader.LineCount(); ++i) {
        TCustomOrm& line = AHeader.LineAt(i);
        if (line.Field(FKind.IdColumn()).AsString() != id)
            WriteInEdit(line, [&] { line.Field(FKind.IdColumn()).SetAsString(id); });
        if (inserted(line)) {
            if (!highest) highest = AIsNew ? 0 : NextLineNumber(id) - 1;
            TOrmField& number = line.Field(FKind.LineNumberColumn);
            if (number.IsNull() || number.AsInteger() <= 0) {
                WriteInEdit(line, [&] { number.SetAsInteger(*highest + 1); });
            } else if (taken.contains(number.AsInteger()) || (!AIsNew && LineStored(line))) {
                throw Exception(TIntlDocumentServices(FLanguage).TextLineNumberInUse.arg(number.AsInteger()));
            }
            taken.insert(number.AsInteger());
            highest = std::max(*highest, static_cast<int>(number.AsInteger()));
            InsertRow(FKind.LinesTable, FKind.LineColumns, line, lineInsert);
            if (FKind.StoreLineDependants) FKind.StoreLineDependants(FDB, line, true);
        } else if (line.LineState == rsModified) {
            UpdateRow(FKind.LinesTable, FKind.LineColumns, lineKey, line, lineUpdate);
            if (FKind.StoreLineDependants) FKind.StoreLineDependants(FDB, line, false);
        }
    }
}

int TDocumentStore::Save(TSeriesController& ASeries, THeaderOrm& AHeader, TNumbering ANumbering,
                         bool AIsNew) {
    QList<QVariant> numbers; // the line numbers as they were, for a failed save
    const bool numberedLines = !FKind.LineNumberColumn.isEmpty();
    for (qsizetype i = 0; numberedLines && i < AHeader.LineCount(); ++i)
        numbers << AHeader.LineAt(i).Field(FKind.LineNumberColumn).AsVariant();
    const auto restoreNumbers = [&] {
        for (qsizetype i = 0; numberedLines && i < AHeader.LineCount(); ++i) {
            TCustomOrm& line = AHeader.LineAt(i);
            WriteInEdit(line, [&] { line.Field(FKind.LineNumberColumn).SetAsVariant(numbers.at(i)); });
        }
    };
    const bool singleAttempt = FDB.InTransaction();
    int stored = 0;
    for (int attempt = 1;; ++attempt) {
        try {
            stored = ASeries.SaveDocument(FKind.Code(), AHeader, ANumbering,
                                          [this, &AHeader, AIsNew](TCustomOrm&) { Store(AHeader, AIsNew); });
            break;
        } catch (const EDatabaseError& e) {
            restoreNumbers();
            // Another user saved the same document meanwhile: the save runs again on what is stored now.
            if (singleAttempt || !e.IsLockConflict() || attempt >= MaxConcurrentSaves) throw;
        } catch (...) {
            restoreNumbers();
            throw;
        }
    }
    Committed(AHeader);
    return stored;
}

void TDocumentStore::Committed(THeaderOrm& AHeader) const {
    AHeader.RemoveLinesIf([](const TCustomOrm& line) { return line.LineState == rsDeleted; });
    for (qsizetype i = 0; i < AHeader.LineCount(); ++i)
        AHeader.LineAt(i).LineState = rsUnchanged;
    KeepWrittenVersions(AHeader);
}

void TDocumentStore::InTransaction(const std::function<void()>& AWrite) {
    const bool singleAttempt = FDB.InTransaction();
    for (int attempt = 1;; ++attempt) {
        try {
            TTransaction transaction(FDB);
            AWrite();
            transaction.Commit();
            return;
        } catch (const EDatabaseError& e) {
            if (singleAttempt || !e.IsLockConflict() || attempt >= MaxConcurrentSaves) throw;
        }
    }
}

void TDocumentStore::Save(THeaderOrm& AHeader, bool AIsNew) {
    QList<QVariant> numbers;
    const bool numberedLines = !FKind.LineNumberColumn.isEmpty();
    for (qsizetype i = 0; numberedLines && i < AHeader.LineCount(); ++i)
        numbers << AHeader.LineAt(i).Field(FKind.LineNumberColumn).AsVariant();
    try {
        InTransaction([&] { Store(AHeader, AIsNew); });
    } catch (...) {
        for (qsizetype i = 0; numberedLines && i < AHeader.LineCount(); ++i) {
            TCustomOrm& line = AHeader.LineAt(i);
            WriteInEdit(line, [&] { line.Field(FKind.LineNumberColumn).SetAsVariant(numbers.at(i)); });
        }
        throw;
    }
    Committed(AHeader);
}

bool TDocumentStore::LockHeader(const QString& AId) const {
    const bool msSQL = FDB.DBType() == TDBType::dbtMSSQL;
    auto query =
        FDB.GetQuery({QStringLiteral("SELECT %1 FROM %2%3")
                          .arg(FKind.IdColumn(), FKind.HeaderTable(),
                               msSQL ? QStringLiteral(" WITH (UPDLOCK, ROWLOCK)") : QString()),
                      Condition({FKind.IdColumn()}) + (msSQL ? QString() : QStringLiteral(" WITH LOCK"))});
    BindId(*query, AId);
    query->Open();
    return !query->Eof();
}

bool TDocumentStore::LineStored(const TCustomOrm& ALine) const {
    auto query = FDB.GetQuery({QStringLiteral("SELECT 1 FROM %1").arg(FKind.LinesTable),
                               Condition({FKind.IdColumn(), FKind.LineNumberColumn})});
    TDBCustomModel::BindRecord(*query, ALine);
    query->Open();
    return !query->Eof();
}

int TDocumentStore::InsertLine(TCustomOrm& ALine) {
    const QString id = ALine.Field(FKind.IdColumn()).AsString();
    TOrmField& number = ALine.Field(FKind.LineNumberColumn);
    const QVariant given = number.AsVariant();
    const bool numbered = !number.IsNull() && number.AsInteger() > 0;
    try {
        InTransaction([&] {
            if (!LockHeader(id)) throw Exception(QStringLiteral("Document not found!"));
            const std::function<void()> after = AroundWrites(id);
            if (!numbered) WriteInEdit(ALine, [&] { number.SetAsInteger(NextLineNumber(id)); });
            TStatements insert;
            InsertRow(FKind.LinesTable, FKind.LineColumns, ALine, insert);
            if (FKind.StoreLineDependants) FKind.StoreLineDependants(FDB, ALine, true);
            if (after) after();
        });
    } catch (...) {
        WriteInEdit(ALine, [&] { number.SetAsVariant(given); });
        throw;
    }
    ALine.LineState = rsUnchanged;
    ALine.KeepStoredVersion(OrmColumnNames(FKind.LineColumns));
    return static_cast<int>(number.AsInteger());
}

void TDocumentStore::UpdateLine(TCustomOrm& ALine) {
    InTransaction([&] {
        if (!LineStored(ALine)) throw Exception(QStringLiteral("Record not found!"));
        const std::function<void()> after = AroundWrites(ALine.Field(FKind.IdColumn()).AsString());
        TStatements update;
        UpdateRow(FKind.LinesTable, FKind.LineColumns, {FKind.IdColumn(), FKind.LineNumberColumn}, ALine,
                  update);
        if (FKind.StoreLineDependants) FKind.StoreLineDependants(FDB, ALine, false);
        if (after) after();
    });
}

void TDocumentStore::DeleteLine(const TCustomOrm& ALine) {
    InTransaction([&] {
        if (!LineStored(ALine)) throw Exception(QStringLiteral("Record not found!"));
        if (FLineDeleteCheck) FLineDeleteCheck(ALine);
        const std::function<void()> after = AroundWrites(ALine.Field(FKind.IdColumn()).AsString());
        DeleteLineDependants(ALine);
        DeleteRow(FKind.LinesTable, {FKind.IdColumn(), FKind.LineNumberColumn}, ALine);
        if (after) after();
    });
}

void TDocumentStore::RequireStoredAsLoaded(const THeaderOrm& AHeader) const {
    const QString id = AHeader.Field(FKind.IdColumn()).AsString();
    TStoredRowState state =
        StoredRowState(FDB, FKind.HeaderTable(), AHeader, PrimaryKeyOf(EnterpriseTable(FKind.HeaderTable())));
    if (state == TStoredRowState::Missing) throw Exception(QStringLiteral("Document not found!"));
    if (state == TStoredRowState::Unchanged && !FKind.LinesTable.isEmpty()) {
        QList<const TCustomOrm*> lines;
        for (qsizetype i = 0; i < AHeader.LineCount(); ++i)
            lines << &AHeader.LineAt(i);
        state = StoredRowsState(FDB, FKind.LinesTable, FKind.IdColumn(), id,
                                {FKind.IdColumn(), FKind.LineNumberColumn}, lines);
    }
    if (state == TStoredRowState::Changed)
        throw EcvDocumentChangedByAnotherUser(TIntlDocumentServices(FLanguage).TextChangedByAnotherUser);
}

void TDocumentStore::KeepWrittenVersions(THeaderOrm& AHeader) const {
    AHeader.KeepStoredVersion(OrmColumnNames(FKind.HeaderColumns));
    const QStringList lineColumns = OrmColumnNames(FKind.LineColumns);
    for (qsizetype i = 0; i < AHeader.LineCount(); ++i)
        AHeader.LineAt(i).KeepStoredVersion(lineColumns);
}

void TDocumentStore::Delete(const QString& AId) {
    TTransaction transaction(FDB);
    const auto remove = [this, &AId](const QString& ATable) {
        if (ATable.isEmpty()) return;
        auto query =
            FDB.GetQuery({QStringLiteral("DELETE FROM %1").arg(ATable), Condition({FKind.IdColumn()})});
        BindId(*query, AId);
        query->ExecSQL();
    };
    const std::function<void()> after = AroundWrites(AId);
    for (const QString& table : FKind.LineDependants + FKind.HeaderDependants)
        remove(table);
    for (const QString& table : FKind.MemberTables) {
        auto release = FDB.GetQuery({QStringLiteral("UPDATE %1 SET %2 = NULL").arg(table, FKind.IdColumn()),
                                     Condition({FKind.IdColumn()})});
        BindId(*release, AId);
        release->ExecSQL();
    }
    if (!FKeepFilesOnDelete) remove(FKind.FilesTable);
    remove(FKind.StatesTable());
    remove(FKind.LinesTable);
    auto query = FDB.GetQuery(
        {QStringLiteral("DELETE FROM %1").arg(FKind.HeaderTable()), Condition({FKind.IdColumn()})});
    BindId(*query, AId);
    query->ExecSQL();
    if (query->RowsAffected() == 0) throw Exception(QStringLiteral("Record not found!"));
    if (after) after();
    transaction.Commit();
}

QString NumberChangedMessage(qint64 AShown, qint64 AStored, TLanguageLocation ALanguage) {
    if (AShown == AStored) return {};
    return IsSpanishLanguage(ALanguage)
               ? QStringLiteral("El número finalmente asignado no coincide con el número inicial")
               : QStringLiteral("The number finally assigned differs from the assigned initally");
}
