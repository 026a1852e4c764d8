#include "Corvelan.DamagedDatabase.h"

#include "Corvelan.EngineValidation.h"
#include "Corvelan.MessagesLanguage.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ValidationFindings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>

namespace {

QMutex& MarksMutex() {
    static QMutex mutex;
    return mutex;
}

QSet<QString>& Marks() {
    static QSet<QString> marks;
    return marks;
}

// Set once any file is marked, so that a write on a sound database asks nothing.
std::atomic<bool> AnyMarked{false};

QString Choose(TLanguageLocation ALanguage, const char* AEnglish, const char* ASpanish) {
    return QString::fromUtf8(IsSpanishLanguage(ALanguage) ? ASpanish : AEnglish);
}

TValidation Unchecked(const QString& AWhy) {
    return {TValidation::TVerdict::Unchecked, AWhy, QString()};
}

// The signals of a program that went wrong on its own, as an engine reading a damaged
// page does; a kill, a time-out or an abort for want of memory is none of them.
bool IsFault(int ASignal) {
    return ASignal == SIGSEGV || ASignal == SIGBUS || ASignal == SIGILL || ASignal == SIGFPE;
}

// The engine's whole report, in a file of its own beside the user's data: a message
// shows what and where, how many.
QString SaveReport(const QString& APath, const QStringList& AText) {
    const QDir folder(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                          .filePath(QStringLiteral("Corvelan/validation")));
    if (!QDir().mkpath(folder.path())) return QString();
    const QString name =
        QStringLiteral("%1-%2.txt")
            .arg(QFileInfo(APath).completeBaseName(),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")));
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(
        (QStringLiteral("%1\n\n").arg(QDir::toNativeSeparators(APath)) + AText.join(u'\n') + u'\n').toUtf8());
    return file.commit() ? file.fileName() : QString();
}

TValidation Damaged(const QString& APath, const QString& ASummary, const QStringList& AReport) {
    return {TValidation::TVerdict::Damaged, ASummary,
            AReport.isEmpty() ? QString() : SaveReport(APath, AReport)};
}

// Why the validator did not end as it should.
QString EndedTooSoon(TLanguageLocation ALanguage, const QProcess& AValidator, const QString& AErrors) {
    if (AValidator.exitStatus() == QProcess::CrashExit)
        return Choose(ALanguage, "the validator was stopped (signal %1) before it ended",
                      "el validador se detuvo (señal %1) antes de terminar")
            .arg(AValidator.exitCode());
    if (AValidator.exitCode() == ValidatorOutOfMemory)
        return Choose(ALanguage, "the validator ran out of memory", "el validador se quedó sin memoria");
    if (AValidator.exitCode() == ValidatorCannotCheck && !AErrors.isEmpty())
        return Choose(ALanguage, "the engine could not validate it (%1)", "el motor no pudo validarla (%1)")
            .arg(AErrors);
    if (AValidator.exitCode() == 0)
        return Choose(ALanguage, "the validator ended before it said all",
                      "el validador terminó antes de decirlo todo");
    return Choose(ALanguage, "the validator ended with code %1", "el validador terminó con el código %1")
        .arg(AValidator.exitCode());
}

// The validator run on APath: what it found, or why it could not.
TValidation RunValidator(const QString& AServer, const QString& APath, const QString& AShownPath,
                         const QString& AUser, const QString& APassword, const TValidationOptions& AOptions) {
    const TLanguageLocation language = MessagesLanguage();
    const QString program = ValidatorProgram();
    if (!QFileInfo(program).isExecutable())
        return Unchecked(Choose(language, "the validator %1 is not there", "no está el validador %1")
                             .arg(QDir::toNativeSeparators(program)));
    QProcess validator;
    QStringList arguments{AServer, APath};
    if (AOptions.Online) arguments.prepend(QStringLiteral("--online"));
    validator.start(program, arguments);
    if (!validator.waitForStarted(ValidatorStartMs))
        return Unchecked(Choose(language, "the validator did not start (%1)", "el validador no arrancó (%1)")
                             .arg(validator.errorString()));
    // Not on the command line, where every user of the machine may read it.
    validator.write(AUser.toUtf8() + '\n' + APassword.toUtf8() + '\n');
    validator.closeWriteChannel();
    if (!validator.waitForFinished(AOptions.LimitMs)) {
        validator.kill();
        validator.waitForFinished(ValidatorStartMs);
        return Unchecked(Choose(language, "the validation took longer than %1 seconds",
                                "la validación tardó más de %1 segundos")
                             .arg(AOptions.LimitMs / 1000));
    }
    // What the engine says of the copy is said of the file.
    QString said = QString::fromUtf8(validator.readAllStandardOutput());
    if (AShownPath != APath) said.replace(APath, AShownPath);
    const TValidatorOutput output = TValidatorOutput::Parse(said);
    if (validator.exitStatus() == QProcess::CrashExit && output.Began && IsFault(validator.exitCode()))
        return Damaged(AShownPath, BrokenOffSummary(language),
                       ValidationReportText(output, language) << BrokenOffSummary(language));
    if (validator.exitStatus() == QProcess::CrashExit || validator.exitCode() != 0 || !output.Ended)
        return Unchecked(EndedTooSoon(language, validator,
                                      QString::fromUtf8(validator.readAllStandardError()).simplified()));
    if (const std::optional<QString> summary = DamageSummary(output, language))
        return Damaged(AShownPath, *summary, ValidationReportText(output, language));
    return {};
}

} // namespace

QString DamagedDatabaseText(TLanguageLocation ALanguage, const QString& APath, const QString& AEngineText,
                            const QString& AReportFile) {
    const QString text =
        IsSpanishLanguage(ALanguage)
            ? QStringLiteral(
                  "La base de datos «%1» está dañada: el motor no puede leerla entera. No se escribe "
                  "nada en ella. Cierre el programa y restaure el archivo desde una copia de "
                  "seguridad (o pida que lo reparen con las herramientas de Firebird, gfix) antes "
                  "de seguir trabajando con ella.\n(%2)")
            : QStringLiteral("The database \"%1\" is damaged: the engine cannot read all of it. Nothing is "
                             "written into it. Close the program and restore the file from a backup (or have "
                             "it repaired with Firebird's tools, gfix) before working with it again.\n(%2)");
    const QString said = text.arg(QDir::toNativeSeparators(APath), AEngineText.trimmed());
    if (AReportFile.isEmpty()) return said;
    return said + u'\n' +
           Choose(ALanguage, "The engine's whole report is in \"%1\".",
                  "El informe completo del motor está en «%1».")
               .arg(QDir::toNativeSeparators(AReportFile));
}

QString UncheckedDatabaseText(TLanguageLocation ALanguage, const QString& APath, const QString& AWhy) {
    return Choose(
               ALanguage,
               "The database \"%1\" could not be checked: %2. It is not taken for damaged; the work goes on.",
               "La base de datos «%1» no se pudo comprobar: %2. No se da por dañada; el trabajo sigue.")
        .arg(QDir::toNativeSeparators(APath), AWhy);
}

void RaiseDamagedDatabase(const QString& APath, const QString& AEngineText, const QString& ANativeCode,
                          const QString& AReportFile) {
    {
        const QMutexLocker lock(&MarksMutex());
        Marks().insert(APath);
        AnyMarked = true;
    }
    throw EDatabaseDamaged(DamagedDatabaseText(MessagesLanguage(), APath, AEngineText, AReportFile),
                           ANativeCode);
}

bool IsMarkedDamaged(const QString& APath) {
    if (!AnyMarked) return false;
    const QMutexLocker lock(&MarksMutex());
    return Marks().contains(APath);
}

void RefuseWritesIfDamaged(const QString& APath) {
    if (IsMarkedDamaged(APath))
        throw EDatabaseDamaged(
            DamagedDatabaseText(MessagesLanguage(), APath,
                                IsSpanishLanguage(MessagesLanguage())
                                    ? QStringLiteral("el motor ya la ha dado por dañada")
                                    : QStringLiteral("the engine reported it damaged before")),
            QString());
}

QString ValidatorProgram() {
    const QString chosen = qEnvironmentVariable("CORVELAN_VALIDATOR");
    if (!chosen.isEmpty()) return chosen;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CorvelanValidator"));
}

TValidation ValidateDatabaseApart(const QString& AServer, const QString& APath, const QString& AUser,
                                  const QString& APassword, const TValidationOptions& AOptions) {
    if (!AServer.isEmpty()) return RunValidator(AServer, APath, APath, AUser, APassword, AOptions);
    // A file that is not there is the opening's to tell.
    if (!QFileInfo::exists(APath)) return {};
    const TLanguageLocation language = MessagesLanguage();
    const QString folder = PrivateTemporaryFolder();
    QTemporaryDir place(
        QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(QStringLiteral("check-XXXXXX")));
    const QString copy = QDir(place.path()).filePath(QFileInfo(APath).fileName());
    QString why;
    if (!place.isValid() || !SnapshotCopy(APath, copy, why))
        return Unchecked(Choose(language, "no copy of the file could be made to check (%1)",
                                "no se pudo hacer una copia del archivo para comprobarla (%1)")
                             .arg(place.isValid() ? why : place.errorString()));
    return RunValidator(AServer, copy, APath, AUser, APassword, AOptions);
}

TBackgroundValidation::TBackgroundValidation(const QString& ADamageName,
                                             std::function<TValidation()> AValidation, QObject* AParent)
    : QObject(AParent), FDamageName(ADamageName) {
    FThread = std::thread([this, validation = std::move(AValidation)] {
        const TValidation found = validation();
        QMetaObject::invokeMethod(
            this, [this, found] { Found(found); }, Qt::QueuedConnection);
    });
}

TBackgroundValidation::~TBackgroundValidation() {
    if (FThread.joinable()) FThread.join();
}

void TBackgroundValidation::Found(const TValidation& AValidation) {
    if (AValidation.Verdict == TValidation::TVerdict::Damaged) {
        try {
            RaiseDamagedDatabase(FDamageName, AValidation.Text, QString(), AValidation.ReportFile);
        } catch (const EDatabaseDamaged& e) {
            emit Damaged(e.Message());
        }
    } else if (AValidation.Verdict == TValidation::TVerdict::Unchecked) {
        emit Unchecked(UncheckedDatabaseText(MessagesLanguage(), FDamageName, AValidation.Text));
    }
    emit Finished();
}
