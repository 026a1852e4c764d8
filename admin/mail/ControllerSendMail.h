#pragma once

#include <QString>
#include <QStringList>

#include <curl/curl.h>

struct TMailMessage;

// How TLS protects the connection to the mail server.
enum TTLSUse {
    utNoTLSSupport,   // plain connection
    utUseImplicitTLS, // TLS from the first byte
    utUseRequireTLS,  // STARTTLS; a server without it ends the sending with an error
    utUseExplicitTLS  // STARTTLS when offered; without it the sending is not continued either
};

// Sends one plain-text UTF-8 mail, with optional attachments, through an SMTP server.
// The caller fills the fields, calls Send once and drops the object.
//
// With a user name set the credentials never travel in clear: a plain connection is
// upgraded by STARTTLS (implicit TLS on port 465). TLS means TLS 1.2 or later with the
// server's certificate and name checked. Installation settings: "Mail/NoReplySender",
// "Mail/CAFile", "Mail/ConnectTimeoutSeconds", "Mail/ResponseTimeoutSeconds".
class TSendMailController {
public:
    QString From;
    QString SendTo;
    QString CC;
    QString Subject = QStringLiteral("No subject assigned.");
    QString Body = QStringLiteral("Message without body.");
    QStringList AttachFiles;
    QString SMTP_Host;
    int SMTP_Port = 25;
    QString SMTP_User;
    QString SMTP_Pass;
    TTLSUse TLS = utNoTLSSupport;
    // Optional log of the conversation, one line per event; never holds the password.
    QStringList* Output = nullptr;

    // Returns true once the server accepted the mail; every failure throws Exception
    // with the client's or the server's message. Recipients the server refuses are
    // skipped as long as one is accepted.
    bool Send();

    // The TLS mode the connection will really use.
    TTLSUse EffectiveTLS() const;

private:
    TMailMessage ComposeMessage() const;
    void ConfigureServer(CURL* curl, TTLSUse mode) const;
};
