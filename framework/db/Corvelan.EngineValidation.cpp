#include "Corvelan.EngineValidation.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DatabaseFailures.h"
#include "Corvelan.FirebirdStatement.h"

#include <QFile>
#include <QThread>

#include <ibase.h>
#include <optional>

namespace {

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

// The engine refused: its failure, by its codes, is damage or the validation could not run.
[[noreturn]] void Refuse(const ISC_STATUS* AStatus, const QString& AAction) {
    throw FirebirdFailure(AStatus, AAction);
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
            Refuse(status, QStringLiteral("attach the services of"));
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
            Refuse(status, QStringLiteral("validate"));
    }

    // The next line of the service's output; none once it has ended.
    std::optional<QString> NextLine() {
        const char items[] = {isc_info_svc_line};
        char answer[4096];
        ISC_STATUS_ARRAY status{};
        if (isc_service_query(status, &FHandle, nullptr, 0, nullptr, sizeof items, items, sizeof answer,
                              answer))
            Refuse(status, QStringLiteral("validate"));
        if (answer[0] != isc_info_svc_line) return std::nullopt;
        const int length = static_cast<int>(isc_vax_integer(answer + 1, 2));
        if (length == 0) return std::nullopt;
        return QString::fromUtf8(answer + 3, length);
    }

private:
    isc_svc_handle FHandle = 0;
};

// The attachment of the full validation: it reads every page and changes none, and
// collects no garbage (a damaged inventory makes committed rows look dead).
QByteArray VerifyParameters(const QString& AUser, const QString& APassword) {
    QByteArray parameters = FirebirdAttachParameters(AUser, APassword);
    parameters += char(isc_dpb_verify);
    parameters += char(1);
    parameters +=
        char(isc_dpb_pages | isc_dpb_records | isc_dpb_indices | isc_dpb_transactions | isc_dpb_no_update);
    parameters += char(isc_dpb_no_garbage_collect);
    parameters += char(0);
    parameters += char(isc_dpb_no_db_triggers);
    parameters += char(1);
    parameters += char(1);
    return parameters;
}

// The counts, by kind, in the order of TValidationKind.
constexpr unsigned char ErrorItems[ValidationKindCount] = {
    isc_info_page_errors,  isc_info_record_errors, isc_info_bpage_errors, isc_info_dpage_errors,
    isc_info_ipage_errors, isc_info_ppage_errors,  isc_info_tpage_errors, fb_info_pip_errors};
constexpr unsigned char WarningItems[ValidationKindCount] = {
    fb_info_page_warns,  fb_info_record_warns, fb_info_bpage_warns, fb_info_dpage_warns,
    fb_info_ipage_warns, fb_info_ppage_warns,  fb_info_tpage_warns, fb_info_pip_warns};

TValidationCounts CountsOf(isc_db_handle& AAttachment) {
    QByteArray items;
    for (const unsigned char item : ErrorItems)
        items += char(item);
    for (const unsigned char item : WarningItems)
        items += char(item);
    items += char(isc_info_end);
    char answer[512] = {};
    ISC_STATUS_ARRAY status{};
    if (isc_database_info(status, &AAttachment, static_cast<short>(items.size()), items.constData(),
                          sizeof answer, answer))
        Refuse(status, QStringLiteral("count the validation's findings of"));
    TValidationCounts counts;
    for (const char* at = answer; at < answer + sizeof answer && *at != char(isc_info_end);) {
        const auto item = static_cast<unsigned char>(*at++);
        const int length = static_cast<int>(isc_vax_integer(at, 2));
        const int value = static_cast<int>(isc_vax_integer(at + 2, static_cast<short>(length)));
        at += 2 + length;
        for (int kind = 0; kind < ValidationKindCount; ++kind) {
            if (item == ErrorItems[kind]) counts.Errors[kind] = value;
            if (item == WarningItems[kind]) counts.Warnings[kind] = value;
        }
    }
    return counts;
}

// What the engine said when it refused, on one line.
QString OneLine(const EFirebirdError& AFailure) {
    return AFailure.Message().simplified();
}

constexpr qint64 ChunkBytes = 1 << 20;
constexpr int CopyTries = 5;
constexpr int SettleMs = 300;

bool CopyWhole(const QString& AFile, const QString& ACopy, QString& AWhy) {
    QFile source(AFile);
    if (!source.open(QIODevice::ReadOnly)) {
        AWhy = source.errorString();
        return false;
    }
    QFile copy(ACopy);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        AWhy = copy.errorString();
        return false;
    }
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(ChunkBytes);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            AWhy = source.errorString();
            return false;
        }
        if (copy.write(chunk) != chunk.size()) {
            AWhy = copy.errorString();
            return false;
        }
    }
    if (!copy.flush()) {
        AWhy = copy.errorString();
        return false;
    }
    return true;
}

bool SameBytes(const QString& AFile, const QString& ACopy) {
    QFile source(AFile);
    QFile copy(ACopy);
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::ReadOnly) || source.size() != copy.size())
        return false;
    while (!source.atEnd())
        if (source.read(ChunkBytes) != copy.read(ChunkBytes)) return false;
    return true;
}

} // namespace

TValidatorOutput ValidateFully(const QString& APath, const QString& AUser, const QString& APassword) {
    TValidatorOutput output;
    const QByteArray name = QFile::encodeName(APath);
    const QByteArray parameters = VerifyParameters(AUser, APassword);
    ISC_STATUS_ARRAY status{};
    isc_db_handle attachment = 0;
    if (isc_attach_database(status, 0, name.constData(), &attachment, static_cast<short>(parameters.size()),
                            parameters.constData())) {
        const EFirebirdError failure = FirebirdFailure(status, QStringLiteral("validate"));
        if (failure.Failure() != TDatabaseFailure::Damage) throw failure;
        output.Refused = OneLine(failure);
        return output;
    }
    try {
        output.Counts = CountsOf(attachment);
    } catch (...) {
        isc_detach_database(status, &attachment);
        throw;
    }
    isc_detach_database(status, &attachment);
    return output;
}

TValidatorOutput ValidateOnline(const QString& AServer, const QString& APath, const QString& AUser,
                                const QString& APassword) {
    TValidatorOutput output;
    try {
        TService service(AServer, AUser, APassword);
        QByteArray request;
        request += char(isc_action_svc_validate);
        AddText(request, isc_spb_dbname, APath.toUtf8());
        service.Start(request);
        while (const std::optional<QString> line = service.NextLine()) {
            const QString text = line->trimmed();
            if (!text.isEmpty()) output.Report << text;
        }
    } catch (const EFirebirdError& failure) {
        if (failure.Failure() != TDatabaseFailure::Damage) throw;
        output.Refused = OneLine(failure);
    }
    return output;
}

bool SnapshotCopy(const QString& AFile, const QString& ACopy, QString& AWhy) {
    for (int attempt = 0; attempt < CopyTries; ++attempt) {
        if (!CopyWhole(AFile, ACopy, AWhy)) return false;
        // Unchanged when read again: no page was written meanwhile, since every write
        // of a page changes its number of writes.
        if (SameBytes(AFile, ACopy)) return true;
        QThread::msleep(SettleMs);
    }
    AWhy = QStringLiteral("the file kept changing while it was copied");
    return false;
}
