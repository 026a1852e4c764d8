#include "Corvelan.DatabaseFailures.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DamagedDatabase.h"
#include "Corvelan.FirebirdStatement.h"
#include "Corvelan.IntlDatabaseFailures.h"
#include "Corvelan.Query.h"

#include <QRegularExpression>

#include <cerrno>

namespace {

// " <server>", or nothing when the server is not named.
QString Named(const QString& AServer) {
    const QString server = AServer.trimmed();
    return server.isEmpty() ? QString() : u' ' + server;
}

std::function<TLanguageLocation()>& FailureLanguage() {
    static std::function<TLanguageLocation()> language;
    return language;
}

// What the status vector holds: its GDS codes, the system's error numbers and the
// constraint a key refusal names (the first text after its code).
struct TStatusCodes {
    QList<long> Gds;
    QList<long> System;
    QString Constraint;
    QString IoOperation; // what an I/O error did: "open", "read", …

    bool Has(std::initializer_list<ISC_STATUS> ACodes) const {
        for (const ISC_STATUS code : ACodes)
            if (Gds.contains(long(code))) return true;
        return false;
    }
};

TStatusCodes StatusCodes(const ISC_STATUS* AStatus) {
    TStatusCodes codes;
    if (!AStatus) return codes;
    for (const ISC_STATUS* item = AStatus; *item != isc_arg_end;) {
        const ISC_STATUS kind = item[0];
        if (kind == isc_arg_cstring) {
            item += 3; // the length, then the text
            continue;
        }
        if (kind == isc_arg_gds) codes.Gds << long(item[1]);
        // The first argument of a key refusal names its constraint; of an I/O error, the operation.
        if (kind == isc_arg_string && item - AStatus >= 2 && item[-2] == isc_arg_gds) {
            const QString argument = QString::fromUtf8(reinterpret_cast<const char*>(item[1]));
            if (item[-1] == isc_foreign_key || item[-1] == isc_unique_key_violation)
                codes.Constraint = argument;
            if (item[-1] == isc_io_error) codes.IoOperation = argument;
        }
        if (kind == isc_arg_unix || kind == isc_arg_win32 || kind == isc_arg_dos)
            codes.System << long(item[1]);
        item += 2;
    }
    return codes;
}

// The file is not there: on Linux ENOENT, on Windows "file" or "path not found". A server
// sends no system error number, only its text: there a file it cannot open counts as missing.
bool NamesAMissingFile(const TStatusCodes& ACodes) {
    return ACodes.Has({isc_io_error}) && ACodes.Has({isc_io_open_err}) &&
           (ACodes.System.isEmpty() || ACodes.System.contains(ENOENT) || ACodes.System.contains(3));
}

bool TellsDamage(const TStatusCodes& ACodes) {
    return ACodes.Has({isc_bad_db_format, isc_db_corrupt, isc_bug_check, isc_metadata_corrupt, isc_wrong_ods,
                       isc_badodsver, isc_badpagtyp, isc_corrupt, isc_badpage, isc_badrelation,
                       isc_bad_checksum, isc_page_type_err, isc_decrypt_error, isc_encrypt_error,
                       // the catalogue lacks a table its pages name; a row waits for a two-phase
                       // commit no program here starts: a damaged transaction inventory
                       isc_relnotdef, isc_rec_in_limbo}) ||
           (ACodes.Has({isc_io_error}) && (ACodes.Has({isc_io_read_err}) || ACodes.IoOperation == u"read"));
}

// The connection to a Firebird server broke off in the middle of the work (the server
// stopped, the network went away), as another program's text tells it.
bool IsFirebirdConnectionLostError(const QString& AEngineText) {
    static const QRegularExpression lost(
        QStringLiteral("Error (writing data to|reading data from) the connection|connection shutdown|"
                       "connection lost to database|Connection reset by peer|Broken pipe|"
                       "Connection lost"),
        QRegularExpression::CaseInsensitiveOption);
    return lost.match(AEngineText).hasMatch();
}

} // namespace

TDatabaseFailure FirebirdFailureOf(const ISC_STATUS* AStatus) {
    const TStatusCodes codes = StatusCodes(AStatus);
    if (TellsDamage(codes)) return TDatabaseFailure::Damage;
    if (NamesAMissingFile(codes)) return TDatabaseFailure::FileMissing;
    if (codes.Has({isc_lock_conflict, isc_lock_timeout})) return TDatabaseFailure::LockConflict;
    if (codes.Has({isc_update_conflict})) return TDatabaseFailure::UpdateConflict;
    if (codes.Has({isc_deadlock})) return TDatabaseFailure::Deadlock;
    if (codes.Has({isc_unique_key_violation, isc_no_dup})) return TDatabaseFailure::UniqueKey;
    if (codes.Has({isc_foreign_key})) return TDatabaseFailure::ForeignKey;
    if (codes.Has({isc_shutdown, isc_shutinprog, isc_net_server_shutdown})) return TDatabaseFailure::Shutdown;
    if (codes.Has(
            {isc_net_read_err, isc_net_write_err, isc_lost_db_connection, isc_conn_lost, isc_att_shutdown}))
        return TDatabaseFailure::ConnectionLost;
    if (codes.Has({isc_network_error, isc_net_connect_err, isc_net_lookup_err, isc_unavailable}))
        return TDatabaseFailure::ServerUnreachable;
    if (codes.Has({isc_login})) return TDatabaseFailure::LoginRefused;
    return TDatabaseFailure::Other;
}

TDatabaseFailure FailureOf(const std::exception& AFailure) {
    if (const auto* firebird = dynamic_cast<const EFirebirdError*>(&AFailure)) return firebird->Failure();
    if (dynamic_cast<const EDatabaseDamaged*>(&AFailure)) return TDatabaseFailure::Damage;
    return TDatabaseFailure::Other;
}

QString ConstraintOf(const std::exception& AFailure) {
    const auto* firebird = dynamic_cast<const EFirebirdError*>(&AFailure);
    return firebird ? firebird->Constraint() : QString();
}

QList<long> FirebirdEngineCodes(const ISC_STATUS* AStatus) {
    return StatusCodes(AStatus).Gds;
}

namespace {

// The two sides of a foreign key refusal, told apart by the engine's codes.
enum class TReference { Unknown, TargetMissing, StillReferred };

TReference ReferenceOf(const QList<long>& ACodes) {
    if (ACodes.contains(long(isc_foreign_key_target_doesnt_exist))) return TReference::TargetMissing;
    if (ACodes.contains(long(isc_foreign_key_references_present))) return TReference::StillReferred;
    return TReference::Unknown;
}

QString ReferenceMeaning(TLanguageLocation ALanguage, TReference AReference) {
    const TIntlDatabaseFailures texts(ALanguage);
    switch (AReference) {
    case TReference::TargetMissing:
        return texts.TextReferenceTargetMissing;
    case TReference::StillReferred:
        return texts.TextReferenceStillReferred;
    case TReference::Unknown:
        break;
    }
    return texts.TextReferenceUnknown;
}

QString MeaningOf(TLanguageLocation ALanguage, TDatabaseFailure AFailure, const QList<long>& ACodes,
                  const QString& AServer) {
    if (AFailure == TDatabaseFailure::ForeignKey) return ReferenceMeaning(ALanguage, ReferenceOf(ACodes));
    return DatabaseFailureMeaning(ALanguage, AFailure, AServer);
}

} // namespace

QString DatabaseFailureMeaning(TLanguageLocation ALanguage, TDatabaseFailure AFailure,
                               const QString& AServer) {
    const QString server = Named(AServer);
    const TIntlDatabaseFailures texts(ALanguage);
    switch (AFailure) {
    case TDatabaseFailure::LockConflict:
        return texts.TextLockConflict;
    case TDatabaseFailure::UpdateConflict:
        return texts.TextUpdateConflict;
    case TDatabaseFailure::Deadlock:
        return texts.TextDeadlock;
    case TDatabaseFailure::UniqueKey:
        return texts.TextUniqueKey;
    case TDatabaseFailure::ForeignKey:
        return ReferenceMeaning(ALanguage, TReference::Unknown);
    case TDatabaseFailure::Shutdown:
        return texts.TextShutdown;
    case TDatabaseFailure::ConnectionLost:
        return texts.TextConnectionLost.arg(server);
    case TDatabaseFailure::ServerUnreachable:
        return texts.TextServerUnreachable.arg(server);
    case TDatabaseFailure::LoginRefused:
        return texts.TextLoginRefused.arg(server);
    case TDatabaseFailure::FileMissing:
        return texts.TextFileMissing;
    default:
        return QString();
    }
}

namespace {

TDatabaseFailure FailureOfText(const QString& AEngineText) {
    if (IsFirebirdConnectionLostError(AEngineText)) return TDatabaseFailure::ConnectionLost;
    if (IsFirebirdServerUnreachableError(AEngineText)) return TDatabaseFailure::ServerUnreachable;
    if (IsFirebirdLoginRefusedError(AEngineText)) return TDatabaseFailure::LoginRefused;
    if (IsFirebirdFileMissingError(AEngineText)) return TDatabaseFailure::FileMissing;
    return TDatabaseFailure::Other;
}

QString WithMeaning(TLanguageLocation ALanguage, const QString& AMeaning, const QString& AEngineText) {
    const QString engine = AEngineText.trimmed();
    // A text the layer has said in the language already is not said twice.
    if (AMeaning.isEmpty() || engine.startsWith(AMeaning)) return engine;
    if (engine.isEmpty()) return AMeaning;
    return AMeaning + u'\n' + TIntlDatabaseFailures(ALanguage).TextEngineSaid.arg(engine);
}

} // namespace

QString DatabaseFailureText(TLanguageLocation ALanguage, const Exception& AFailure, const QString& AServer) {
    const auto* firebird = dynamic_cast<const EFirebirdError*>(&AFailure);
    if (!firebird) return DatabaseFailureText(ALanguage, AFailure.Message(), AServer);
    return WithMeaning(ALanguage, MeaningOf(ALanguage, firebird->Failure(), firebird->EngineCodes(), AServer),
                       firebird->EngineText());
}

QString DatabaseFailureText(TLanguageLocation ALanguage, const QString& AMeaning,
                            const EFirebirdError& AFailure) {
    return WithMeaning(ALanguage, AMeaning, AFailure.EngineText());
}

QString DatabaseFailureMeaning(TLanguageLocation ALanguage, const QString& AEngineText,
                               const QString& AServer) {
    return DatabaseFailureMeaning(ALanguage, FailureOfText(AEngineText), AServer);
}

QString DatabaseFailureText(TLanguageLocation ALanguage, const QString& AEngineText, const QString& AServer) {
    return WithMeaning(ALanguage, DatabaseFailureMeaning(ALanguage, AEngineText, AServer), AEngineText);
}

QString ShuttleFailureText(TLanguageLocation ALanguage, const TShuttleRunResult& ARun,
                           const QString& AServer) {
    QString how;
    const TIntlDatabaseFailures texts(ALanguage);
    switch (ARun.End) {
    case TShuttleRunEnd::reDone:
        return QString();
    case TShuttleRunEnd::reNotStarted:
        return texts.TextShuttleNotStarted + u'\n' + ARun.Error;
    case TShuttleRunEnd::reCancelled:
        return texts.TextShuttleCancelled;
    case TShuttleRunEnd::reTimedOut:
        return texts.TextShuttleTimedOut;
    case TShuttleRunEnd::reNotEnded:
        return texts.TextShuttleNotEnded;
    case TShuttleRunEnd::reUnfinished:
        return texts.TextShuttleUnfinished;
    case TShuttleRunEnd::reCrashed:
        how = texts.TextShuttleCrashed;
        break;
    case TShuttleRunEnd::reFailed:
        how = texts.TextShuttleFailed.arg(ARun.ExitCode);
        break;
    }
    const QString meaning = DatabaseFailureMeaning(ALanguage, ARun.Output, AServer);
    // The database program may have said it already, in the request's language.
    if (!meaning.isEmpty() && !ARun.Output.contains(meaning)) how += u'\n' + meaning;
    if (!ARun.Output.isEmpty()) how += u'\n' + texts.TextShuttleSaid.arg(ARun.Output);
    return how;
}

void SetDatabaseFailureLanguage(std::function<TLanguageLocation()> ALanguage) {
    FailureLanguage() = std::move(ALanguage);
}

QString EngineFailureText(const QString& AEngineText, TDatabaseFailure AFailure, const QList<long>& ACodes) {
    // A damage is told by the database's own refusal, which names the file.
    if (!FailureLanguage() || AFailure == TDatabaseFailure::Damage) return AEngineText;
    const TLanguageLocation language = FailureLanguage()();
    return WithMeaning(language, MeaningOf(language, AFailure, ACodes, QString()), AEngineText);
}

namespace {

// The SQL code the callers test, as the kind says it: a key refusal -803, and every
// conflict worth another attempt -913 (the engine gives a lock time-out -901).
QString SqlCodeOf(TDatabaseFailure AFailure, const ISC_STATUS* AStatus) {
    switch (AFailure) {
    case TDatabaseFailure::UniqueKey:
        return QStringLiteral("-803");
    case TDatabaseFailure::LockConflict:
    case TDatabaseFailure::UpdateConflict:
    case TDatabaseFailure::Deadlock:
        return QStringLiteral("-913");
    default:
        return FirebirdErrorCode(AStatus);
    }
}

} // namespace

EFirebirdError FirebirdFailure(const ISC_STATUS* AStatus, const QString& AAction) {
    const TStatusCodes codes = StatusCodes(AStatus);
    const TDatabaseFailure failure = FirebirdFailureOf(AStatus);
    QString text = FirebirdErrorText(AStatus).trimmed();
    if (text.isEmpty()) text = QStringLiteral("Could not %1 the statement.").arg(AAction);
    return EFirebirdError(EngineFailureText(text, failure, codes.Gds), SqlCodeOf(failure, AStatus), failure,
                          codes.Gds, codes.Constraint, text);
}

namespace {

// What the catalogue holds of a constraint, one text per row; empty when unknown.
QStringList CatalogueOf(const QSqlDatabase& AConnection, const QString& AConstraint,
                        const QStringList& ASQL) {
    if (AConstraint.isEmpty() || AConnection.driverName() != QLatin1String("QIBASE")) return {};
    try {
        TQuery query(AConnection, ASQL);
        query.SetParam(QStringLiteral("prmNAME"), AConstraint);
        QStringList rows;
        for (query.Open(); !query.Eof(); query.Next())
            rows << query.Value(0).toString();
        return rows;
    } catch (const Exception&) {
        return {};
    }
}

} // namespace

QString ReferencedTable(const QSqlDatabase& AConnection, const QString& AConstraint) {
    return CatalogueOf(AConnection, AConstraint,
                       {QStringLiteral("SELECT TRIM(P.RDB$RELATION_NAME) FROM RDB$REF_CONSTRAINTS R"),
                        QStringLiteral(
                            "JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ"),
                        QStringLiteral("WHERE R.RDB$CONSTRAINT_NAME = :prmNAME")})
        .value(0);
}

QStringList ConstraintColumns(const QSqlDatabase& AConnection, const QString& AConstraint) {
    return CatalogueOf(
        AConnection, AConstraint,
        {QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C"),
         QStringLiteral("JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"),
         QStringLiteral("WHERE C.RDB$CONSTRAINT_NAME = :prmNAME ORDER BY S.RDB$FIELD_POSITION")});
}

bool IsMissingReference(const std::exception& AFailure) {
    const auto* firebird = dynamic_cast<const EFirebirdError*>(&AFailure);
    return firebird && firebird->Failure() == TDatabaseFailure::ForeignKey &&
           ReferenceOf(firebird->EngineCodes()) == TReference::TargetMissing;
}
