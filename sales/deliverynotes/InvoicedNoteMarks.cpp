#include "InvoicedNoteMarks.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "DB_InvoicedNoteMarks.h"

#include <QSet>

namespace {

qint64 Count(TDBController& ADB, const QString& ASql, const QVariantMap& AParams = {}) {
    auto query = ADB.GetQuery({ASql});
    query->SetParams(AParams);
    query->Open();
    const qint64 count = query->Eof() ? 0 : query->Value(0).toLongLong();
    query->Release();
    return count;
}

QStringList TriggerNames() {
    QStringList names;
    for (const InvoicedNoteMarks::TMarkTrigger& trigger : InvoicedNoteMarks::Triggers())
        names << trigger.Name;
    return names;
}

// The triggers of the marks the enterprise holds, active or not, by name.
QSet<QString> StoredTriggers(TDBController& ADB, bool AActiveOnly) {
    auto query = ADB.GetQuery(
        {QStringLiteral("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('") +
         TriggerNames().join(QStringLiteral("', '")) + QStringLiteral("')") +
         (AActiveOnly ? QStringLiteral(" AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0") : QString())});
    QSet<QString> names;
    for (query->Open(); !query->Eof(); query->Next())
        names.insert(query->Value(0).toString().trimmed());
    query->Release();
    return names;
}

bool ColumnStored(TDBController& ADB, const InvoicedNoteMarks::TMarkColumn& AColumn) {
    return Count(ADB,
                 QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                ":prmTABLE AND RDB$FIELD_NAME = :prmCOLUMN"),
                 {{QStringLiteral("prmTABLE"), AColumn.Table},
                  {QStringLiteral("prmCOLUMN"), AColumn.Column.Name}}) > 0;
}

// The tables the counts live on and count; a database without them has nothing to count.
bool TablesStored(TDBController& ADB) {
    return Count(ADB, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN "
                                     "('DELIVERYN_SLS', 'LIN_DLN_SLS', 'LIN_INV_SLS')")) == 3;
}

} // namespace

bool InvoicedNoteMarksKept(TDBController& ADB) {
    if (!IsInterbaseDialect(ADB.DBType())) return false;
    return StoredTriggers(ADB, true).size() == TriggerNames().size();
}

int KeepInvoicedNoteMarks(TDBController& ADB) {
    if (!IsInterbaseDialect(ADB.DBType()) || !TablesStored(ADB)) return 0;
    for (const InvoicedNoteMarks::TMarkColumn& column : InvoicedNoteMarks::Columns())
        if (!ColumnStored(ADB, column))
            ADB.ExecuteDirect(InvoicedNoteMarks::AddColumnStatement(
                column, [&ADB](bool ALast) { return ADB.Collate(ALast); }));
    const QSet<QString> stored = StoredTriggers(ADB, false);
    for (const InvoicedNoteMarks::TMarkTrigger& trigger : InvoicedNoteMarks::Triggers())
        if (!stored.contains(trigger.Name)) ADB.ExecuteDirect(trigger.Text);
    TTransaction transaction(ADB, TIsolation::ReadCommitted);
    int marked = 0;
    for (const QString& fill : InvoicedNoteMarks::FillStatements()) {
        auto query = ADB.GetQuery({fill});
        query->ExecSQL();
        marked += query->RowsAffected();
        query->Release();
    }
    transaction.Commit();
    return marked;
}
