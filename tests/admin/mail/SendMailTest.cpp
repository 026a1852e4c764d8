#include "ControllerSendMail.h"
#include "Corvelan.Exceptions.h"
#include "TestServers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Password = QStringLiteral("s3cr3t-Pa55");

QJsonObject ReadJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList Texts(const QJsonValue& array) {
    QStringList texts;
    for (const QJsonValue& value : array.toArray())
        texts << value.toString();
    return texts;
}

QByteArray PartContent(const QJsonObject& mail, int part) {
    return QByteArray::fromBase64(
        mail[QStringLiteral("message")][QStringLiteral("parts")][part][QStringLiteral("content")]
            .toString()
            .toLatin1());
}

QString Header(const QJsonObject& mail, const QString& name) {
    return mail[QStringLiteral("message")][QStringLiteral("headers")][name].toString();
}

int IndexOf(const QStringList& lines, const QString& line) {
    return static_cast<int>(lines.indexOf(line));
}

bool AnyStartsWith(const QStringList& lines, const QString& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return line.startsWith(start); });
}

class SendMailTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CertFolder = std::make_unique<QTemporaryDir>();
        Trusted = MakeSelfSignedCertificate(CertFolder->path(), QStringLiteral("DNS:localhost,IP:127.0.0.1"));
        OtherName = MakeSelfSignedCertificate(CertFolder->path(), QStringLiteral("DNS:mail.example.com"));
    }
    static void TearDownTestSuite() { CertFolder.reset(); }

    std::unique_ptr<TLocalServer> StartServer(const QStringList& options,
                                              const TTestCertificate& certificate = Trusted) {
        QStringList arguments{QStringLiteral("--out"),  FOut.path(),
                              QStringLiteral("--cert"), certificate.CertFile,
                              QStringLiteral("--key"),  certificate.KeyFile};
        return std::make_unique<TLocalServer>(QStringLiteral("smtp_server.py"), arguments + options);
    }

    TSendMailController Mailer(int port) {
        TSendMailController mailer;
        mailer.SMTP_Host = QStringLiteral("127.0.0.1");
        mailer.SMTP_Port = port;
        mailer.From = QStringLiteral("taller@example.com");
        mailer.SendTo = QStringLiteral("ana@example.com");
        mailer.Output = &FLog;
        return mailer;
    }

    QJsonObject Mail(int number = 1) const {
        return ReadJson(QDir(FOut.path()).filePath(QStringLiteral("mail-%1.json").arg(number)));
    }
    bool NothingDelivered() const {
        return !QFile::exists(QDir(FOut.path()).filePath(QStringLiteral("mail-1.json")));
    }
    bool CredentialsSent() const {
        return QFile::exists(QDir(FOut.path()).filePath(QStringLiteral("auth-attempts")));
    }

    static inline std::unique_ptr<QTemporaryDir> CertFolder;
    static inline TTestCertificate Trusted;
    static inline TTestCertificate OtherName;
    QTemporaryDir FOut;
    QStringList FLog;
};

TEST_F(SendMailTest, PlainMailArrivesAsOneUtf8TextPart) {
    const auto server = StartServer({});
    TSendMailController mailer = Mailer(server->Port());
    mailer.From = QStringLiteral("  Taller Ñandú <taller@example.com>  ");
    mailer.SendTo = QStringLiteral("ana@example.com, \"Pérez, Luis\" <luis@example.com>");
    mailer.CC = QStringLiteral(" jefe@example.com ");
    mailer.Subject =
        QStringLiteral("Informe de incidencia: acción «Guardar» falló en el módulo de presupuestos");
    const QString body =
        QStringLiteral("EXCEPTION: message = Violación de clave\n.\n..dos puntos\r\nÚltima línea");
    mailer.Body = body;

    EXPECT_TRUE(mailer.Send());

    const QJsonObject mail = Mail();
    EXPECT_EQ(mail[QStringLiteral("from")].toString(), QStringLiteral("taller@example.com"));
    EXPECT_EQ(Texts(mail[QStringLiteral("to")]),
              (QStringList{"ana@example.com", "luis@example.com", "jefe@example.com"}));
    EXPECT_FALSE(mail[QStringLiteral("tls")].toBool());
    EXPECT_EQ(Header(mail, QStringLiteral("Subject")), mailer.Subject);
    EXPECT_EQ(Header(mail, QStringLiteral("From")), QStringLiteral("Taller Ñandú <taller@example.com>"));
    EXPECT_EQ(Header(mail, QStringLiteral("To")),
              QStringLiteral("ana@example.com, \"Pérez, Luis\" <luis@example.com>"));
    EXPECT_EQ(Header(mail, QStringLiteral("Cc")), QStringLiteral("jefe@example.com"));
    EXPECT_FALSE(mail[QStringLiteral("message")][QStringLiteral("multipart")].toBool());
    const QJsonObject part = mail[QStringLiteral("message")][QStringLiteral("parts")][0].toObject();
    EXPECT_EQ(part[QStringLiteral("type")].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(part[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
    EXPECT_EQ(part[QStringLiteral("encoding")].toString(), QStringLiteral("8bit"));
    const QString expectedBody =
        QStringLiteral("EXCEPTION: message = Violación de clave\r\n.\r\n..dos puntos\r\nÚltima línea\r\n");
    EXPECT_EQ(QString::fromUtf8(PartContent(mail, 0)), expectedBody);
}

TEST_F(SendMailTest, UnsetFieldsGetTheirDefaults) {
    const auto server = StartServer({});
    const TScopedSetting sender(QStringLiteral("Mail/NoReplySender"),
                                QStringLiteral("Corvelan <no-reply@test.invalid>"));
    TSendMailController mailer = Mailer(server->Port());
    mailer.From = QStringLiteral("   ");
    mailer.CC = QStringLiteral("   ");
    mailer.Subject = TSendMailController().Subject;
    mailer.Body = TSendMailController().Body;

    EXPECT_TRUE(mailer.Send());

    const QJsonObject mail = Mail();
    EXPECT_EQ(mail[QStringLiteral("from")].toString(), QStringLiteral("no-reply@test.invalid"));
    EXPECT_EQ(Header(mail, QStringLiteral("From")), QStringLiteral("Corvelan <no-reply@test.invalid>"));
    EXPECT_EQ(Header(mail, QStringLiteral("Subject")), QStringLiteral("No subject assigned."));
    EXPECT_TRUE(Header(mail, QStringLiteral("Cc")).isEmpty());
    EXPECT_EQ(Texts(mail[QStringLiteral("to")]), QStringList{"ana@example.com"});
    EXPECT_EQ(PartContent(mail, 0), QByteArray("Message without body.\r\n"));
}

TEST_F(SendMailTest, ExistingAttachmentsFollowTheBodyAndMissingOnesAreSkipped) {
    const auto server = StartServer({});
    QTemporaryDir files;
    const QString report = QDir(files.path()).filePath(QStringLiteral("informe ñ.pdf"));
    QByteArray content("%PDF-1.4\n");
    for (int i = 0; i < 3000; ++i)
        content.append(static_cast<char>(i % 256));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    TSendMailController mailer = Mailer(server->Port());
    mailer.Body = QStringLiteral("Adjunto el informe.");
    mailer.AttachFiles = {QDir(files.path()).filePath(QStringLiteral("missing.txt")), report};

    EXPECT_TRUE(mailer.Send());

    const QJsonObject mail = Mail();
    const QJsonArray parts = mail[QStringLiteral("message")][QStringLiteral("parts")].toArray();
    EXPECT_TRUE(mail[QStringLiteral("message")][QStringLiteral("multipart")].toBool());
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0][QStringLiteral("type")].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(PartContent(mail, 0), QByteArray("Adjunto el informe.\r\n"));
    EXPECT_EQ(parts[1][QStringLiteral("filename")].toString(), QStringLiteral("informe ñ.pdf"));
    EXPECT_EQ(parts[1][QStringLiteral("type")].toString(), QStringLiteral("application/pdf"));
    EXPECT_EQ(PartContent(mail, 1), content);
}

TEST_F(SendMailTest, RefusedRecipientsAreSkippedUntilNoneIsLeft) {
    const auto server =
        StartServer({QStringLiteral("--refuse"), QStringLiteral("bad@example.com,worse@example.com")});
    TSendMailController some = Mailer(server->Port());
    some.SendTo = QStringLiteral("bad@example.com, ana@example.com");

    EXPECT_TRUE(some.Send());
    EXPECT_EQ(Texts(Mail()[QStringLiteral("to")]), QStringList{"ana@example.com"});
    EXPECT_TRUE(
        AnyStartsWith(FLog, QStringLiteral("SMTP FailedRecipient AAddress := bad@example.com ACode = 550 "
                                           "AText = 5.1.1 <bad@example.com>: mailbox unavailable")));

    FLog.clear();
    TSendMailController none = Mailer(server->Port());
    none.SendTo = QStringLiteral("bad@example.com");
    none.CC = QStringLiteral("worse@example.com");
    try {
        none.Send();
        FAIL() << "every recipient was refused";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("550"))) << e.what();
    }
    EXPECT_FALSE(QFile::exists(QDir(FOut.path()).filePath(QStringLiteral("mail-2.json"))));
    EXPECT_EQ(FLog.last(), QStringLiteral("SMTP Disconnected"));
}

TEST_F(SendMailTest, LogFollowsTheConversation) {
    const auto server = StartServer({});
    TSendMailController mailer = Mailer(server->Port());

    mailer.Send();

    const int connected = IndexOf(FLog, QStringLiteral("SMTP Connected"));
    ASSERT_GE(connected, 0);
    EXPECT_EQ(FLog.last(), QStringLiteral("SMTP Disconnected"));
    EXPECT_EQ(FLog.count(QStringLiteral("SMTP Disconnected")), 1);
    EXPECT_TRUE(AnyStartsWith(FLog, QStringLiteral("SMTP Status AStatusText := 250")));
    EXPECT_TRUE(AnyStartsWith(FLog, QStringLiteral("SMTP Work AWorkCount := ")));
}

enum class TCertificateCase { Trusted, Untrusted, ForAnotherName };

struct TTlsCase {
    const char* Name;
    QString ServerMode;
    TTLSUse Mode;
    TCertificateCase Certificate;
    bool Delivered;
    bool TlsNotAvailable;
};

TEST_F(SendMailTest, TlsModesProtectTheConnectionOrStopBeforeAnyData) {
    const QString plain = QStringLiteral("plain"), starttls = QStringLiteral("starttls"),
                  implicit = QStringLiteral("implicit");
    const QList<TTlsCase> cases = {
        {"implicit", implicit, utUseImplicitTLS, TCertificateCase::Trusted, true, false},
        {"required STARTTLS", starttls, utUseRequireTLS, TCertificateCase::Trusted, true, false},
        {"explicit STARTTLS", starttls, utUseExplicitTLS, TCertificateCase::Trusted, true, false},
        {"required without STARTTLS", plain, utUseRequireTLS, TCertificateCase::Trusted, false, false},
        {"explicit without STARTTLS", plain, utUseExplicitTLS, TCertificateCase::Trusted, false, true},
        {"untrusted certificate", starttls, utUseRequireTLS, TCertificateCase::Untrusted, false, false},
        {"certificate for another name", implicit, utUseImplicitTLS, TCertificateCase::ForAnotherName, false,
         false},
    };
    for (const TTlsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QDir out(FOut.path());
        for (const QString& old : out.entryList(QDir::Files))
            QFile::remove(out.filePath(old));
        FLog.clear();
        const TTestCertificate& certificate =
            c.Certificate == TCertificateCase::ForAnotherName ? OtherName : Trusted;
        const auto server = StartServer({QStringLiteral("--mode"), c.ServerMode}, certificate);
        std::unique_ptr<TScopedSetting> caFile;
        if (c.Certificate != TCertificateCase::Untrusted)
            caFile = std::make_unique<TScopedSetting>(QStringLiteral("Mail/CAFile"), certificate.CertFile);
        TSendMailController mailer = Mailer(server->Port());
        mailer.TLS = c.Mode;

        if (c.Delivered) {
            EXPECT_TRUE(mailer.Send());
            EXPECT_TRUE(Mail()[QStringLiteral("tls")].toBool());
            EXPECT_TRUE(
                AnyStartsWith(FLog, QStringLiteral("SSL IOHandler Socket Open SSL Status AStatusText :=")));
        } else {
            EXPECT_THROW(mailer.Send(), Exception);
            EXPECT_TRUE(NothingDelivered());
        }
        EXPECT_EQ(FLog.contains(QStringLiteral("SMTP TLSNotAvailable: not continuing")), c.TlsNotAvailable);
    }
}

TEST_F(SendMailTest, CredentialsTravelOnlyOverTls) {
    const TScopedSetting caFile(QStringLiteral("Mail/CAFile"), Trusted.CertFile);
    const QString auth = QStringLiteral("taller:") + Password;
    {
        const auto server = StartServer(
            {QStringLiteral("--mode"), QStringLiteral("starttls"), QStringLiteral("--auth"), auth});
        TSendMailController mailer = Mailer(server->Port());
        mailer.SMTP_User = QStringLiteral("taller");
        mailer.SMTP_Pass = Password;
        EXPECT_EQ(mailer.EffectiveTLS(), utUseRequireTLS);

        EXPECT_TRUE(mailer.Send());
        EXPECT_EQ(Mail()[QStringLiteral("login")].toString(), QStringLiteral("taller"));
        EXPECT_TRUE(Mail()[QStringLiteral("tls")].toBool());

        TSendMailController wrong = Mailer(server->Port());
        wrong.SMTP_User = QStringLiteral("taller");
        wrong.SMTP_Pass = QStringLiteral("wrong-") + Password;
        try {
            wrong.Send();
            FAIL() << "a wrong password was accepted";
        } catch (const Exception& e) {
            EXPECT_FALSE(e.Message().contains(Password)) << e.what();
        }
    }
    for (const QString& line : FLog)
        EXPECT_FALSE(line.contains(Password)) << line.toStdString();

    QDir(FOut.path()).removeRecursively();
    QDir().mkpath(FOut.path());
    const auto plainServer = StartServer({QStringLiteral("--auth"), auth, QStringLiteral("--plain-auth")});
    TSendMailController plain = Mailer(plainServer->Port());
    plain.SMTP_User = QStringLiteral("taller");
    plain.SMTP_Pass = Password;
    EXPECT_THROW(plain.Send(), Exception);
    EXPECT_FALSE(CredentialsSent());
    EXPECT_TRUE(NothingDelivered());
}

TEST_F(SendMailTest, UnreachableOrSilentServersFailWithinTheTimeOuts) {
    const TScopedSetting timeout(QStringLiteral("Mail/ResponseTimeoutSeconds"), 1);
    const TSilentServer silent;
    for (const int port : {ClosedLocalPort(), silent.Port()}) {
        SCOPED_TRACE(port);
        TSendMailController mailer = Mailer(port);
        EXPECT_THROW(mailer.Send(), Exception);
    }
}

TEST_F(SendMailTest, TextsThatCouldRedirectOrForgeTheMailAreRefusedOrFlattened) {
    const auto server = StartServer({});
    TSendMailController forged = Mailer(server->Port());
    forged.SendTo = QStringLiteral("ana@example.com>\r\nRCPT TO:<intruder@example.com");
    EXPECT_THROW(forged.Send(), Exception);
    TSendMailController noRecipient = Mailer(server->Port());
    noRecipient.SendTo = QStringLiteral(" , ");
    EXPECT_THROW(noRecipient.Send(), Exception);
    TSendMailController hostWithPath = Mailer(server->Port());
    hostWithPath.SMTP_Host = QStringLiteral("127.0.0.1/other@127.0.0.1");
    EXPECT_THROW(hostWithPath.Send(), Exception);
    // A port beyond 16 bits must not wrap round to another port.
    TSendMailController wrappedPort = Mailer(server->Port() + 65536);
    EXPECT_THROW(wrappedPort.Send(), Exception);
    EXPECT_TRUE(NothingDelivered());

    TSendMailController subject = Mailer(server->Port());
    subject.Subject = QStringLiteral("Hola\r\nBcc: intruder@example.com");
    EXPECT_TRUE(subject.Send());
    EXPECT_EQ(Texts(Mail()[QStringLiteral("to")]), QStringList{"ana@example.com"});
    EXPECT_TRUE(Header(Mail(), QStringLiteral("Bcc")).isEmpty());
    EXPECT_EQ(Header(Mail(), QStringLiteral("Subject")), QStringLiteral("Hola Bcc: intruder@example.com"));
}

} // namespace
