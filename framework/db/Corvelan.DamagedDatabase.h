#pragma once

#include "Corvelan.Exceptions.h"
#include "Corvelan.LanguageLocation.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <thread>

// A database the engine reports damaged: the message, in the program's language
// (MessagesLanguage), names the file and says what to do. Once raised for a file, no
// statement that writes runs on it in this process.
class EDatabaseDamaged : public EDatabaseError {
public:
    EDatabaseDamaged(const QString& AMessage, const QString& ANativeCode)
        : EDatabaseError(AMessage, ANativeCode) {}
};

// "The database <file> is damaged", what to do, and the engine's own words.
QString DamagedDatabaseText(TLanguageLocation ALanguage, const QString& APath, const QString& AEngineText);
// Marks the file damaged and raises the message.
[[noreturn]] void RaiseDamagedDatabase(const QString& APath, const QString& AEngineText,
                                       const QString& ANativeCode = QString());
// Raises again, for a file marked damaged, before a write starts on it.
void RefuseWritesIfDamaged(const QString& APath);
bool IsMarkedDamaged(const QString& APath);

// The engine's validation of a whole database (online: other attachments may stay), through
// its services: the error lines it reports; none when the database holds no error.
// AServer is empty for the embedded engine. Raises when the validation cannot run.
QStringList ValidateDatabase(const QString& AServer, const QString& APath, const QString& AUser,
                             const QString& APassword);

// The engine's full validation (every record, every blob, the transaction inventory),
// read only, of an embedded database. It needs the file to itself: none while another
// attachment has it open (or for a server's database, or a missing file). Raises when it
// cannot run.
std::optional<QStringList> ValidateDatabaseFully(const QString& AServer, const QString& APath,
                                                 const QString& AUser, const QString& APassword);

// The same validation in a process of its own (the validator beside the program), so that
// the engine crashing on a damaged page cannot take this program with it: such a crash is
// told as an error found. AFull: the full validation where the database is free for it,
// the online one otherwise. Raises when the validation cannot run.
QStringList ValidateDatabaseApart(const QString& AServer, const QString& APath, const QString& AUser,
                                  const QString& APassword, bool AFull = false);
// The validator program beside this one.
QString ValidatorProgram();
// The validator's last line: the validation has ended (what comes after it is no damage).
inline constexpr char ValidatorEndLine[] = "-- validation ended --";
// How long the validator may take to start, and to validate.
constexpr int ValidatorStartMs = 30000;
constexpr int ValidationLimitMs = 30 * 60000;

// A validation run on a thread of its own, so that nobody waits for it (the desktop
// program's start): a damage found marks the database, so that no write starts on it from
// then on, and is told on the object's thread.
class TBackgroundValidation : public QObject {
    Q_OBJECT

public:
    // ADamageName and AValidation as TDBController gives them (DamageName, Validation).
    TBackgroundValidation(const QString& ADamageName, std::function<QStringList()> AValidation,
                          QObject* AParent = nullptr);
    // Waits for the validation to end.
    ~TBackgroundValidation() override;

signals:
    // The message of the damage found; the database is marked by then.
    void Damaged(const QString& AMessage);
    void Finished();

private:
    void Found(const QStringList& AErrors);

    QString FDamageName;
    std::thread FThread;
};
