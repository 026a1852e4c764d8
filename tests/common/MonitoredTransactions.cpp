#include "MonitoredTransactions.h"

qint64 AttachmentOf(TDBController& ADB) {
    auto query = ADB.GetQuery({QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")});
    query->Open();
    return query->Value(0).toLongLong();
}

QList<TMonitoredTransaction> OpenTransactions(TDBController& AObserver, qint64 AAttachment) {
    auto query = AObserver.GetQuery(
        {QStringLiteral("SELECT MON$TRANSACTION_ID, MON$ATTACHMENT_ID, MON$READ_ONLY, MON$ISOLATION_MODE, "
                        "MON$TIMESTAMP FROM MON$TRANSACTIONS"),
         QStringLiteral("WHERE (:prmA = 0 AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION) "
                        "OR MON$ATTACHMENT_ID = :prmA"),
         QStringLiteral("ORDER BY MON$TRANSACTION_ID")});
    query->SetParam(QStringLiteral("prmA"), AAttachment);
    QList<TMonitoredTransaction> open;
    for (query->Open(); !query->Eof(); query->Next()) {
        TMonitoredTransaction transaction;
        transaction.Id = query->Value(0).toLongLong();
        transaction.Attachment = query->Value(1).toLongLong();
        transaction.ReadOnly = query->Value(2).toInt() == 1;
        transaction.Isolation = query->Value(3).toInt();
        transaction.Started = query->Value(4).toDateTime();
        open << transaction;
    }
    return open;
}

TTransactionMarks TransactionMarks(TDBController& AObserver) {
    auto query = AObserver.GetQuery({QStringLiteral("SELECT MON$OLDEST_ACTIVE, MON$OLDEST_SNAPSHOT, "
                                                    "MON$NEXT_TRANSACTION FROM MON$DATABASE")});
    query->Open();
    return {query->Value(0).toLongLong(), query->Value(1).toLongLong(), query->Value(2).toLongLong()};
}

QDateTime EngineNow(TDBController& AObserver) {
    auto query = AObserver.GetQuery({QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE")});
    query->Open();
    return query->Value(0).toDateTime();
}

namespace {

qint64 PageWritesOf(TDBController& ADB, const QString& AOwner, const QString& AWhere) {
    auto query =
        ADB.GetQuery({QStringLiteral("SELECT S.MON$PAGE_WRITES FROM MON$IO_STATS S"),
                      QStringLiteral("JOIN %1 O ON O.MON$STAT_ID = S.MON$STAT_ID").arg(AOwner), AWhere});
    query->Open();
    return query->Value(0).toLongLong();
}

} // namespace

qint64 PageWrites(TDBController& ADB) {
    return PageWritesOf(ADB, QStringLiteral("MON$ATTACHMENTS"),
                        QStringLiteral("WHERE O.MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
}

TPageCounts PageCounts(TDBController& ADB) {
    // The monitoring tables hold still within a transaction: each count reads in one of its own.
    ADB.EndReading();
    auto query =
        ADB.GetQuery({QStringLiteral("SELECT S.MON$PAGE_READS, S.MON$PAGE_FETCHES FROM MON$IO_STATS S"),
                      QStringLiteral("JOIN MON$ATTACHMENTS O ON O.MON$STAT_ID = S.MON$STAT_ID"),
                      QStringLiteral("WHERE O.MON$ATTACHMENT_ID = CURRENT_CONNECTION")});
    query->Open();
    const TPageCounts counts{query->Value(0).toLongLong(), query->Value(1).toLongLong()};
    query->Release();
    ADB.EndReading();
    return counts;
}

qint64 DatabasePageWrites(TDBController& ADB) {
    return PageWritesOf(ADB, QStringLiteral("MON$DATABASE"), QString());
}
