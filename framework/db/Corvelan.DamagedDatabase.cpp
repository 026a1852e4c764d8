#include "Corvelan.DamagedDatabase.h"

#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.FirebirdStatement.h"
#include "Corvelan.MessagesLanguage.h"

#include <QDir>
#include <QMutex>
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
        throw EFirebirdError(QStringLiteral("The database cannot be checked: %1")
                                 .arg(FirebirdErrorText(AStatus, QLatin1String("; "))),
                             FirebirdErrorCode(AStatus), FirebirdFailureOf(AStatus),
                             FirebirdEngineCodes(AStatus));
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
