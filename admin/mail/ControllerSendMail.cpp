#include "ControllerSendMail.h"

#include "Corvelan.Curl.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "MailMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

#include <cstring>
#include <memory>

namespace {

constexpr int SubmissionTlsPort = 465;

#if LIBCURL_VERSION_NUM >= 0x080200
constexpr CURLoption AllowRecipientFailures = CURLOPT_MAIL_RCPT_ALLOWFAILS;
#else
constexpr CURLoption AllowRecipientFailures = CURLOPT_MAIL_RCPT_ALLLOWFAILS;
#endif

QString NoReplySender() {
    return InstallationSettings::Text(QStringLiteral("Mail/NoReplySender"),
                                      QStringLiteral("Corvelan <no-reply@corvelan.invalid>"));
}

struct TSlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using TSlist = std::unique_ptr<curl_slist, TSlistDeleter>;

// What the libcurl callbacks of one conversation share: the message being sent,
// the caller's log and what was seen of the server.
struct TConversation {
    QByteArray Message;
    qsizetype Sent = 0;
    QStringList* Output = nullptr;
    QString Password;
    bool Connected = false;
    curl_off_t LastWorkCount = -1;
    QString PendingRecipient;
    QString LastReply;

    void Log(const QString& line) {
        if (Output) Output->append(Curl::HideSecret(line, Password));
    }
    void MarkConnected() {
        if (!Connected) Log(QStringLiteral("SMTP Connected"));
        Connected = true;
    }
};

QStringList Lines(const char* data, size_t size) {
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]+"));
    return QString::fromUtf8(data, static_cast<qsizetype>(size)).split(lineBreak, Qt::SkipEmptyParts);
}

// libcurl's notes on the TLS handshake and the server's certificate.
bool IsTlsText(const QString& text) {
    static const QRegularExpression tls(QStringLiteral(
        "^(TLS|SSL|CAfile|CApath|ALPN|Server certificate|subject|start date|expire date|issuer)"));
    return tls.match(text).hasMatch();
}

void OnInfoText(TConversation& talk, const QString& line) {
    const QString text = line.trimmed();
    if (text.startsWith(QStringLiteral("Connected to "))) talk.MarkConnected();
    if (text.startsWith(QStringLiteral("SSL connection using")) ||
        text.startsWith(QStringLiteral("SSL certificate")))
        talk.Log(QStringLiteral("SSL IOHandler Socket Open SSL Status AStatusText :=") + text);
    else if (IsTlsText(text))
        talk.Log(QStringLiteral("SSL IOHandler Socket Open SSL Status Info AMsg :=") + text);
    else
        talk.Log(QStringLiteral("SMTP Status AStatusText := ") + text);
}

void OnServerReply(TConversation& talk, const QString& reply) {
    talk.MarkConnected();
    talk.LastReply = reply;
    talk.Log(QStringLiteral("SMTP Status AStatusText := ") + reply);
    const bool finalLine = reply.size() < 4 || reply.at(3) != QLatin1Char('-');
    if (talk.PendingRecipient.isEmpty() || !finalLine) return;
    if (reply.startsWith(QLatin1Char('4')) || reply.startsWith(QLatin1Char('5')))
        talk.Log(QStringLiteral("SMTP FailedRecipient AAddress := %1 ACode = %2 AText = %3")
                     .arg(talk.PendingRecipient, reply.left(3), reply.mid(4)));
    talk.PendingRecipient.clear();
}

// Commands are never logged: the AUTH exchange carries the credentials.
void OnClientCommand(TConversation& talk, const QString& command) {
    static const QRegularExpression recipient(QStringLiteral("^RCPT TO:<([^>]*)>"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = recipient.match(command);
    if (match.hasMatch()) talk.PendingRecipient = match.captured(1);
}

int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* talkPointer) {
    auto& talk = *static_cast<TConversation*>(talkPointer);
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT) return 0;
    for (const QString& line : Lines(data, size)) {
        if (type == CURLINFO_TEXT)
            OnInfoText(talk, line);
        else if (type == CURLINFO_HEADER_IN)
            OnServerReply(talk, line);
        else
            OnClientCommand(talk, line);
    }
    return 0;
}

int OnCloseSocket(void* talkPointer, curl_socket_t socket) {
    auto& talk = *static_cast<TConversation*>(talkPointer);
    if (talk.Connected) talk.Log(QStringLiteral("SMTP Disconnected"));
    talk.Connected = false;
    return close(socket);
}

int OnProgress(void* talkPointer, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto& talk = *static_cast<TConversation*>(talkPointer);
    if (uploaded != talk.LastWorkCount && uploaded > 0)
        talk.Log(QStringLiteral("SMTP Work AWorkCount := %1").arg(uploaded));
    talk.LastWorkCount = uploaded;
    return 0;
}

size_t ReadMessage(char* buffer, size_t size, size_t count, void* talkPointer) {
    auto& talk = *static_cast<TConversation*>(talkPointer);
    const qsizetype length = qMin(static_cast<qsizetype>(size * count), talk.Message.size() - talk.Sent);
    std::memcpy(buffer, talk.Message.constData() + talk.Sent, static_cast<size_t>(length));
    talk.Sent += length;
    return static_cast<size_t>(length);
}

QList<TMailAttachment> ReadAttachments(const QStringList& paths) {
    QList<TMailAttachment> attachments;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isFile()) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(
                QStringLiteral("Cannot read the attachment %1: %2").arg(path, file.errorString()));
        attachments << TMailAttachment{info.fileName(), file.readAll()};
    }
    return attachments;
}

TSlist Recipients(const TMailMessage& message) {
    curl_slist* list = nullptr;
    for (const QList<TMailAddress>* group : {&message.To, &message.Cc})
        for (const TMailAddress& address : *group) {
            curl_slist* grown = curl_slist_append(list, ("<" + address.Address + ">").toUtf8().constData());
            if (!grown) {
                curl_slist_free_all(list);
                throw Exception(QStringLiteral("Out of memory."));
            }
            list = grown;
        }
    return TSlist(list);
}

void SetTls(CURL* handle, TTLSUse mode) {
    const bool startTls = mode == utUseRequireTLS || mode == utUseExplicitTLS;
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(startTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    Curl::RequireVerifiedTls(handle, InstallationSettings::Text(QStringLiteral("Mail/CAFile"), QString()));
}

void SetCallbacks(CURL* handle, TConversation& talk) {
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(handle, CURLOPT_READDATA, &talk);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, OnDebug);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &talk);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, OnCloseSocket);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, &talk);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &talk);
}

QString FailureMessage(CURLcode code, const char* errorBuffer, const TConversation& talk) {
    QString message = Curl::FailureText(code, errorBuffer);
    const bool serverRefused =
        talk.LastReply.startsWith(QLatin1Char('4')) || talk.LastReply.startsWith(QLatin1Char('5'));
    if (serverRefused && !message.contains(talk.LastReply))
        message += QStringLiteral(" (server: %1)").arg(talk.LastReply);
    return Curl::HideSecret(message, talk.Password);
}

} // namespace

TTLSUse TSendMailController::EffectiveTLS() const {
    if (TLS != utNoTLSSupport || SMTP_User.trimmed().isEmpty()) return TLS;
    return SMTP_Port == SubmissionTlsPort ? utUseImplicitTLS : utUseRequireTLS;
}

TMailMessage TSendMailController::ComposeMessage() const {
    TMailMessage message;
    const QString sender = From.trimmed();
    message.From = ParseMailAddress(sender.isEmpty() ? NoReplySender() : sender);
    message.To = ParseMailAddressList(SendTo);
    message.Cc = ParseMailAddressList(CC.trimmed());
    if (message.To.isEmpty() && message.Cc.isEmpty())
        throw Exception(QStringLiteral("The mail has no recipient."));
    message.Subject = Subject;
    message.Body = Body;
    message.Attachments = ReadAttachments(AttachFiles);
    return message;
}

void TSendMailController::ConfigureServer(CURL* curl, TTLSUse mode) const {
    const QString scheme = mode == utUseImplicitTLS ? QStringLiteral("smtps") : QStringLiteral("smtp");
    curl_easy_setopt(curl, CURLOPT_URL, Curl::BuildUrl(scheme, SMTP_Host, SMTP_Port, QString()).constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // QUIT and the close happen inside the transfer, where the log still listens.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    if (!SMTP_User.trimmed().isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, SMTP_User.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, SMTP_Pass.toUtf8().constData());
    }
    SetTls(curl, mode);
    Curl::SetTimeouts(curl,
                      1000L * InstallationSettings::Integer(QStringLiteral("Mail/ConnectTimeoutSeconds"), 15),
                      InstallationSettings::Integer(QStringLiteral("Mail/ResponseTimeoutSeconds"), 60));
}

bool TSendMailController::Send() {
    const TMailMessage message = ComposeMessage();
    const TTLSUse mode = EffectiveTLS();
    TConversation talk;
    talk.Message = message.Build();
    talk.Output = Output;
    talk.Password = SMTP_Pass;
    if (mode != TLS)
        talk.Log(QStringLiteral("SMTP Status AStatusText := A user name is set: TLS is required"));

    const TSlist recipients = Recipients(message);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Curl::TEasyHandle handle = Curl::NewEasyHandle();
    CURL* curl = handle.get();
    ConfigureServer(curl, mode);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + message.From.Address + ">").toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, AllowRecipientFailures, 1L);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(talk.Message.size()));
    SetCallbacks(curl, talk);

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_USE_SSL_FAILED && mode == utUseExplicitTLS)
        talk.Log(QStringLiteral("SMTP TLSNotAvailable: not continuing"));
    handle.reset();
    if (code != CURLE_OK) throw Exception(FailureMessage(code, errorBuffer, talk));
    return true;
}
