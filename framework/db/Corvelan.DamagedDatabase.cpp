#include "Corvelan.DamagedDatabase.h"

#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.FirebirdStatement.h"
#include "Corvelan.MessagesLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <atomic>
#include <ibase.h>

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

// The service request's parameters: a tag and a text of two-byte length.
void AddText(QByteArray& ABuffer, char ATag, const QByteArray& AText) {
    ABuffer += ATag;
    ABuffer += char(AText.size() & 0xFF);
    ABuffer += char((AText.size() >> 8) & 0xFF);
    ABuffer += AText;
}

// The service block: a tag and a text of one-byte length.
void AddShort(QByteArray& ABuffer, char ATag, const QByteArray& AText) {
    ABuffer += ATag;
    ABuffer += char(qMin<qsizetype>(AText.size(), 255));
    ABuffer += AText.left(255);
}

// The service refused or failed: the engine's failure with its codes, its text and its
// first code.
class EServiceFailure : public EFirebirdError {
public:
    EServiceFailure(const QString& AEngineText, const ISC_STATUS* AStatus)
        : EFirebirdError(QStringLiteral("The database cannot be checked: %1").arg(AEngineText),
                         FirebirdErrorCode(AStatus), FirebirdFailureOf(AStatus),
                         FirebirdEngineCodes(AStatus)),
          EngineText(AEngineText), Code(AStatus[0] == isc_arg_gds ? AStatus[1] : 0) {}
    QString EngineText;
    ISC_STATUS Code;
};

class TService {
public:
    TService(const QString& AServer, const QString& AUser, const QString& APassword) {
        QByteArray block;
        block += char(isc_spb_version);
        block += char(isc_spb_current_version);
        AddShort(block, isc_spb_user_name, AUser.toUtf8());
        if (!APassword.isEmpty()) AddShort(block, isc_spb_password, APassword.toUtf8());
        const QByteArray name =
            (AServer.isEmpty() ? QString() : AServer + QLatin1Char(':')).toUtf8() + "service_mgr";
        ISC_STATUS_ARRAY status{};
        if (isc_service_attach(status, static_cast<unsigned short>(name.size()), name.constData(), &FHandle,
                               static_cast<unsigned short>(block.size()), block.constData()))
            Fail(status);
    }
    ~TService() {
        ISC_STATUS_ARRAY status{};
        if (FHandle) isc_service_detach(status, &FHandle);
    }
    TService(const TService&) = delete;
    TService& operator=(const TService&) = delete;

    void Start(const QByteArray& ARequest) {
        ISC_STATUS_ARRAY status{};
        if (isc_service_start(status, &FHandle, nullptr, static_cast<unsigned short>(ARequest.size()),
                              ARequest.constData()))
            Fail(status);
    }

    // The next line of the service's output; none once it has ended.
    std::optional<QString> NextLine() {
        const char items[] = {isc_info_svc_line};
        char answer[4096];
        ISC_STATUS_ARRAY status{};
        if (isc_service_query(status, &FHandle, nullptr, 0, nullptr, sizeof items, items, sizeof answer,
                              answer))
            Fail(status);
        if (answer[0] != isc_info_svc_line) return std::nullopt;
        const int length = static_cast<int>(isc_vax_integer(answer + 1, 2));
        if (length == 0) return std::nullopt;
        return QString::fromUtf8(answer + 3, length);
    }

private:
    [[noreturn]] static void Fail(const ISC_STATUS* AStatus) {
        throw EServiceFailure(FirebirdErrorText(AStatus, QLatin1String("; ")), AStatus);
    }

    isc_svc_handle FHandle = 0;
};

} // namespace

QString DamagedDatabaseText(TLanguageLocation ALanguage, const QString& APath, const QString& AEngineText) {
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
    return text.arg(QDir::toNativeSeparators(APath), AEngineText.trimmed());
}

void RaiseDamagedDatabase(const QString& APath, const QString& AEngineText, const QString& ANativeCode) {
    {
        const QMutexLocker lock(&MarksMutex());
        Marks().insert(APath);
        AnyMarked = true;
    }
    throw EDatabaseDamaged(DamagedDatabaseText(MessagesLanguage(), APath, AEngineText), ANativeCode);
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

QStringList ValidateDatabase(const QString& AServer, const QString& APath, const QString& AUser,
                             const QString& APassword) {
    TService service(AServer, AUser, APassword);
    QByteArray request;
    request += char(isc_action_svc_validate);
    AddText(request, isc_spb_dbname, APath.toUtf8());
    service.Start(request);
    QStringList errors;
    while (const std::optional<QString> line = service.NextLine())
        if (line->contains(QLatin1String("error"), Qt::CaseInsensitive) &&
            !line->contains(
                QRegularExpression(QStringLiteral("\\b0 errors"), QRegularExpression::CaseInsensitiveOption)))
            errors << line->trimmed();
    return errors;
}

std::optional<QStringList> ValidateDatabaseFully(const QString& AServer, const QString& APath,
                                                 const QString& AUser, const QString& APassword) {
    // A server's database has the server's attachments; a missing file is the online
    // validation's to tell.
    if (!AServer.isEmpty() || !QFileInfo::exists(APath)) return std::nullopt;
    TService service(AServer, AUser, APassword);
    QByteArray request;
    request += char(isc_action_svc_repair);
    AddText(request, isc_spb_dbname, APath.toUtf8());
    // Read only: a damaged file is not mended here.
    const quint32 options = isc_spb_rpr_validate_db | isc_spb_rpr_full | isc_spb_rpr_check_db;
    request += char(isc_spb_options);
    for (int shift = 0; shift < 32; shift += 8)
        request += char((options >> shift) & 0xFF);
    QStringList lines;
    try {
        service.Start(request);
        while (const std::optional<QString> line = service.NextLine())
            lines << line->trimmed();
    } catch (const EServiceFailure& e) {
        // It needs the database to itself: another program has it open.
        if (e.Code == isc_bad_dpb_content || e.Code == isc_lock_timeout || e.Code == isc_obj_in_use)
            return std::nullopt;
        if (e.Code == isc_no_priv || e.Code == isc_adm_task_denied) throw;
        // What it found comes as its failure: a summary of the errors, or the read that
        // stopped it.
        lines << e.EngineText;
    }
    lines.removeAll(QString());
    return lines;
}

QString ValidatorProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CorvelanValidator"));
}

QStringList ValidateDatabaseApart(const QString& AServer, const QString& APath, const QString& AUser,
                                  const QString& APassword, bool AFull) {
    const auto unchecked = [](const QString& AWhy) {
        return Exception(QStringLiteral("The database cannot be checked: %1").arg(AWhy));
    };
    const QString program = ValidatorProgram();
    if (!QFileInfo(program).isExecutable()) throw unchecked(QStringLiteral("%1 is missing.").arg(program));
    QProcess validator;
    QStringList arguments{AServer, APath};
    if (AFull) arguments.prepend(QStringLiteral("--full"));
    validator.start(program, arguments);
    if (!validator.waitForStarted(ValidatorStartMs)) throw unchecked(validator.errorString());
    // Not on the command line, where every user of the machine may read it.
    validator.write(AUser.toUtf8() + '\n' + APassword.toUtf8() + '\n');
    validator.closeWriteChannel();
    if (!validator.waitForFinished(ValidationLimitMs)) {
        validator.kill();
        validator.waitForFinished(ValidatorStartMs);
        throw unchecked(
            QStringLiteral("the validation took longer than %1 minutes.").arg(ValidationLimitMs / 60000));
    }
    const QString output = QString::fromUtf8(validator.readAllStandardOutput());
    QStringList errors = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& error : errors)
        error = error.trimmed();
    const bool ended = errors.removeAll(QLatin1String(ValidatorEndLine)) > 0;
    if (!ended && validator.exitStatus() == QProcess::CrashExit)
        return {IsSpanishLanguage(MessagesLanguage())
                    ? QStringLiteral("la validación del motor se interrumpió en una página que no pudo leer")
                    : QStringLiteral("the engine's validation broke off on a page it could not read")};
    if (!ended) {
        const QString why = QString::fromUtf8(validator.readAllStandardError()).trimmed();
        throw Exception(
            why.isEmpty()
                ? unchecked(QStringLiteral("the validator ended with %1.").arg(validator.exitCode()))
                      .Message()
                : why);
    }
    errors.removeAll(QString());
    return errors;
}

TBackgroundValidation::TBackgroundValidation(const QString& ADamageName,
                                             std::function<QStringList()> AValidation, QObject* AParent)
    : QObject(AParent), FDamageName(ADamageName) {
    FThread = std::thread([this, validation = std::move(AValidation)] {
        const QStringList errors = validation();
        QMetaObject::invokeMethod(
            this, [this, errors] { Found(errors); }, Qt::QueuedConnection);
    });
}

TBackgroundValidation::~TBackgroundValidation() {
    if (FThread.joinable()) FThread.join();
}

void TBackgroundValidation::Found(const QStringList& AErrors) {
    if (!AErrors.isEmpty()) {
        try {
            RaiseDamagedDatabase(FDamageName, AErrors.join(QStringLiteral("; ")));
        } catch (const EDatabaseDamaged& e) {
            emit Damaged(e.Message());
        }
    }
    emit Finished();
}
