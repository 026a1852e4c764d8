#pragma once

#include "Corvelan.Exceptions.h"
#include "Corvelan.LanguageLocation.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <thread>

// A database the engine reports damaged: the message, in the program's language
// (MessagesLanguage), names the file and says what to do. Once raised for a file, no
// statement that writes runs on it in this process.
class EDatabaseDamaged : public EDatabaseError {
public:
    EDatabaseDamaged(const QString& AMessage, const QString& ANativeCode)
        : EDatabaseError(AMessage, ANativeCode) {}
};

// "The database <file> is damaged", what to do, what the engine found, and the file of its
// whole report when there is one.
QString DamagedDatabaseText(TLanguageLocation ALanguage, const QString& APath, const QString& AEngineText,
                            const QString& AReportFile = QString());
// Marks the file damaged and raises the message.
[[noreturn]] void RaiseDamagedDatabase(const QString& APath, const QString& AEngineText,
                                       const QString& ANativeCode = QString(),
                                       const QString& AReportFile = QString());
// Raises again, for a file marked damaged, before a write starts on it.
void RefuseWritesIfDamaged(const QString& APath);
bool IsMarkedDamaged(const QString& APath);

// What a validation of a database found.
struct TValidation {
    enum class TVerdict {
        Sound,     // nothing, or only what a killed writer leaves and the engine copes with
        Damaged,   // the engine found damage: Text says what and where, how many
        Unchecked, // the validation did not run to its end: Text says why
    };
    TVerdict Verdict = TVerdict::Sound;
    QString Text;
    // The file that holds the engine's whole report of a damage; empty when none.
    QString ReportFile;
};

// "The database <file> could not be checked", why, and that it is not taken for damaged.
QString UncheckedDatabaseText(TLanguageLocation ALanguage, const QString& APath, const QString& AWhy);

struct TValidationOptions {
    // The engine's online validation alone, instead of the full one.
    bool Online = false;
    // How long the validator may take.
    int LimitMs = 30 * 60000;
};

// The engine's validation in a process of its own (the validator beside the program), so
// that an engine crashing on a damaged page cannot take this program with it. An embedded
// database is validated in a copy taken at one instant, so that the validation writes
// nothing into the file whoever has it open; a server's database through the server's
// online validation (AServer empty: embedded). The full validation counts the errors by
// kind; where a kind mixes damage with what a killed writer leaves, the engine's report of
// the online validation tells which each error is. A validator that crashed on a fault
// once it read pages found damage; one that was killed, ran out of memory or time, or
// failed before it read the file could not check it.
TValidation ValidateDatabaseApart(const QString& AServer, const QString& APath, const QString& AUser,
                                  const QString& APassword, const TValidationOptions& AOptions = {});
// The validator program beside this one, unless CORVELAN_VALIDATOR names another.
QString ValidatorProgram();
// How long the validator may take to start.
constexpr int ValidatorStartMs = 30000;
// The validator's exit codes: it could not check, and why.
constexpr int ValidatorCannotCheck = 3;
constexpr int ValidatorOutOfMemory = 4;

// A validation run on a thread of its own, so that the program's window stays alive
// while it lasts: a damage found marks the database, so that no write starts on it from
// then on, and is told on the object's thread.
class TBackgroundValidation : public QObject {
    Q_OBJECT

public:
    // ADamageName and AValidation as TDBController gives them (DamageName, Validation).
    TBackgroundValidation(const QString& ADamageName, std::function<TValidation()> AValidation,
                          QObject* AParent = nullptr);
    // Waits for the validation to end.
    ~TBackgroundValidation() override;

signals:
    // The message of the damage found; the database is marked by then.
    void Damaged(const QString& AMessage);
    // The message of a validation that could not check the database; nothing is marked.
    void Unchecked(const QString& AMessage);
    void Finished();

private:
    void Found(const TValidation& AValidation);

    QString FDamageName;
    std::thread FThread;
};
