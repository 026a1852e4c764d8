#pragma once

#include "Corvelan.Exceptions.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ShuttleFiles.h"

#include <QSqlDatabase>
#include <QString>

#include <exception>
#include <functional>
#include <ibase.h>

// What an engine failure is, as the database layer tells it from the engine's codes.
enum class TDatabaseFailure {
    Other,
    Damage,            // the file cannot be read as a sound database
    LockConflict,      // a lock another transaction holds (no wait, lock time-out)
    UpdateConflict,    // a row another transaction changed or holds
    Deadlock,          // two transactions wait for each other
    UniqueKey,         // a primary or unique key already holds the values
    ForeignKey,        // a reference to a row that is not there, or a row still referred to
    ConnectionLost,    // the server or the network went away during the work
    ServerUnreachable, // no server answers
    LoginRefused,
    FileMissing, // the database file is not there
    Shutdown,    // the database or the server is shut down
};

// A Firebird failure: beside the text and the SQL code, the GDS codes of the status vector,
// what they mean, and the constraint a key refusal names. Decisions are taken on those,
// never on the text, which holds the user's values.
class EFirebirdError : public EDatabaseError {
public:
    EFirebirdError(const QString& AMessage, const QString& ANativeCode, TDatabaseFailure AFailure,
                   QList<long> AEngineCodes, QString AConstraint = QString(), QString AEngineText = QString())
        : EDatabaseError(AMessage, ANativeCode), FFailure(AFailure), FEngineCodes(std::move(AEngineCodes)),
          FConstraint(std::move(AConstraint)), FEngineText(AEngineText.isEmpty() ? AMessage : AEngineText) {}
    TDatabaseFailure Failure() const noexcept { return FFailure; }
    const QList<long>& EngineCodes() const noexcept { return FEngineCodes; }
    const QString& Constraint() const noexcept { return FConstraint; }
    // The engine's own words, without what the layer says before them.
    const QString& EngineText() const noexcept { return FEngineText; }

private:
    TDatabaseFailure FFailure;
    QList<long> FEngineCodes;
    QString FConstraint;
    QString FEngineText;
};

// What a failure is: a Firebird one's kind, Damage for a database marked damaged, Other
// for anything else.
TDatabaseFailure FailureOf(const std::exception& AFailure);
// The constraint a Firebird key refusal names; empty for anything else.
QString ConstraintOf(const std::exception& AFailure);

// What a Firebird call's failure is, from the GDS codes of its status vector and, for a
// file the engine could not open, the system's error number. Never from the text: the
// engine puts the user's values into it.
TDatabaseFailure FirebirdFailureOf(const ISC_STATUS* AStatus);
// The GDS codes of the status vector, in order.
QList<long> FirebirdEngineCodes(const ISC_STATUS* AStatus);

// What a failure of that kind means for the user, in the language: every kind the layer
// tells apart but a damage (told with its file) and Other; empty for those. AServer names
// the server where one does not answer or broke off.
QString DatabaseFailureMeaning(TLanguageLocation ALanguage, TDatabaseFailure AFailure,
                               const QString& AServer = QString());
// The failure as the user reads it: its meaning when known, then the engine's own words.
QString DatabaseFailureText(TLanguageLocation ALanguage, const Exception& AFailure,
                            const QString& AServer = QString());
// The same with the meaning given: AMeaning, then the engine's own words.
QString DatabaseFailureText(TLanguageLocation ALanguage, const QString& AMeaning,
                            const EFirebirdError& AFailure);

// The same for the text of a failure told by another program (the database program's
// output), which brings no codes with it.
QString DatabaseFailureMeaning(TLanguageLocation ALanguage, const QString& AEngineText,
                               const QString& AServer = QString());

// The failure as the user reads it: its meaning when known, then the engine's own words.
QString DatabaseFailureText(TLanguageLocation ALanguage, const QString& AEngineText,
                            const QString& AServer = QString());

// Why a run of the database program failed, in the language: how it ended, what its
// failure means, and what the program said, whole.
QString ShuttleFailureText(TLanguageLocation ALanguage, const TShuttleRunResult& ARun,
                           const QString& AServer = QString());

// The language the database layer says its failures in: the program's, once it tells it;
// until then, and in a program that never does, the engine's words alone.
void SetDatabaseFailureLanguage(std::function<TLanguageLocation()> ALanguage);
// An engine's failure as the database layer raises it: what its kind means, in that
// language, first, with the engine's words after it (ACodes tell the two sides of a foreign
// key apart); a damage and a failure of no known kind unchanged.
QString EngineFailureText(const QString& AEngineText, TDatabaseFailure AFailure,
                          const QList<long>& ACodes = {});
// The failure of a Firebird call as the layer raises it: text, SQL code, kind, codes and
// the constraint a key refusal names.
EFirebirdError FirebirdFailure(const ISC_STATUS* AStatus, const QString& AAction);
// The table a foreign key of the database refers to, from the catalogue; empty when unknown.
QString ReferencedTable(const QSqlDatabase& AConnection, const QString& AConstraint);
// The columns of a constraint of the database, in order, from the catalogue; empty when unknown.
QStringList ConstraintColumns(const QSqlDatabase& AConnection, const QString& AConstraint);
// A foreign key refusal of a row that refers to one not there (not of one still referred to).
bool IsMissingReference(const std::exception& AFailure);
