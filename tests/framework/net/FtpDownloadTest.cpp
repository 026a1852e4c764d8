#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FtpDownload.h"
#include "TestServers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString User = QStringLiteral("reports");
const QString Password = QStringLiteral("Ftp-s3cr3t");
const QString ImpossibleText = QStringLiteral("It was impossible download the reports.");

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reports folder on the server: a folder first in the listing, then three files.
class FtpDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir root(FRoot.path());
        root.mkpath(QStringLiteral("00_archive"));
        WriteFile(root.filePath(QStringLiteral("00_archive/old.fr3")), "old");
        WriteFile(root.filePath(QStringLiteral("Invoice.fr3")), QByteArray(70000, 'i'));
        WriteFile(root.filePath(QStringLiteral("Quote ñ.fr3")), "<quote/>");
        WriteFile(root.filePath(QStringLiteral("empty.fr3")), QByteArray());
    }

    std::unique_ptr<TLocalServer> StartServer(const QStringList& tls = {}) {
        QStringList arguments{QStringLiteral("--root"),     FRoot.path(), QStringLiteral("--user"), User,
                              QStringLiteral("--password"), Password};
        auto server = std::make_unique<TLocalServer>(QStringLiteral("ftp_server.py"), arguments + tls);
        UseServer(server->Port(), Password);
        return server;
    }

    void UseServer(int port, const QString& password) {
        FSettings.clear();
        FSettings.push_back(
            std::make_unique<TScopedSetting>(QStringLiteral("ReportsFtp/Host"), QStringLiteral("127.0.0.1")));
        FSettings.push_back(std::make_unique<TScopedSetting>(QStringLiteral("ReportsFtp/Port"), port));
        FSettings.push_back(std::make_unique<TScopedSetting>(QStringLiteral("ReportsFtp/User"), User));
        FSettings.push_back(std::make_unique<TScopedSetting>(QStringLiteral("ReportsFtp/Password"),
                                                             EncodePassword(password)));
    }

    QString Destination() const { return QDir(FLocal.path()).filePath(QStringLiteral("reports")); }
    QString Local(const QString& name) const { return QDir(Destination()).filePath(name); }

    void DownloadTwice();

    QString FailureOfDownload() {
        try {
            FtpDownload::DownloadReports(Destination());
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    QTemporaryDir FRoot;
    QTemporaryDir FLocal;
    std::vector<std::unique_ptr<TScopedSetting>> FSettings;
};

TEST_F(FtpDownloadTest, DownloadsEveryFileThenASecondRunKeepsWhatIsThere) {
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active ? "active mode" : "passive mode");
        QDir(Destination()).removeRecursively();
        const auto server = StartServer();
        const TScopedSetting mode(QStringLiteral("ReportsFtp/ActiveMode"), active);
        DownloadTwice();
    }
}

void FtpDownloadTest::DownloadTwice() {
    QStringList progress;
    const auto record = [&](const QString& text) { progress << text; };

    const FtpDownload::TResult first = FtpDownload::DownloadReports(Destination(), record);

    const QStringList expected = {"1 => Invoice.fr3", "2 => Quote ñ.fr3", "3 => empty.fr3"};
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(first.Downloaded, 3);
    EXPECT_EQ(ReadFile(Local(QStringLiteral("Invoice.fr3"))), QByteArray(70000, 'i'));
    EXPECT_EQ(ReadFile(Local(QStringLiteral("Quote ñ.fr3"))), QByteArray("<quote/>"));
    EXPECT_TRUE(QFile::exists(Local(QStringLiteral("empty.fr3"))));
    EXPECT_FALSE(QFile::exists(Local(QStringLiteral("00_archive"))));

    WriteFile(Local(QStringLiteral("Quote ñ.fr3")), "edited here");
    progress.clear();
    const FtpDownload::TResult second = FtpDownload::DownloadReports(Destination(), record);

    EXPECT_EQ(progress, expected);
    EXPECT_EQ(second.Downloaded, 0);
    EXPECT_EQ(second.AlreadyPresent, 3);
    EXPECT_EQ(ReadFile(Local(QStringLiteral("Quote ñ.fr3"))), QByteArray("edited here"));
}

TEST_F(FtpDownloadTest, UsesTlsWhenTheServerOffersItWithItsCertificateChecked) {
    QTemporaryDir certificates;
    const TTestCertificate certificate =
        MakeSelfSignedCertificate(certificates.path(), QStringLiteral("DNS:localhost,IP:127.0.0.1"));
    const auto server = StartServer(
        {QStringLiteral("--cert"), certificate.CertFile, QStringLiteral("--key"), certificate.KeyFile});

    EXPECT_TRUE(FailureOfDownload().startsWith(ImpossibleText + QLatin1Char('\n')));
    EXPECT_FALSE(QFile::exists(Local(QStringLiteral("Invoice.fr3"))));

    const TScopedSetting caFile(QStringLiteral("ReportsFtp/CAFile"), certificate.CertFile);
    EXPECT_EQ(FtpDownload::DownloadReports(Destination()).Downloaded, 3);
    EXPECT_EQ(ReadFile(Local(QStringLiteral("Invoice.fr3"))), QByteArray(70000, 'i'));
}

TEST_F(FtpDownloadTest, FailuresNameTheCauseButNeverThePassword) {
    EXPECT_EQ(FailureOfDownload(), ImpossibleText + QStringLiteral("\nNo reports server is configured."));

    const auto server = StartServer();
    UseServer(server->Port(), QStringLiteral("not-") + Password);
    const QString refused = FailureOfDownload();
    EXPECT_TRUE(refused.startsWith(ImpossibleText + QLatin1Char('\n'))) << refused.toStdString();
    EXPECT_FALSE(refused.contains(Password)) << refused.toStdString();

    UseServer(ClosedLocalPort(), Password);
    EXPECT_TRUE(FailureOfDownload().startsWith(ImpossibleText + QLatin1Char('\n')));
    EXPECT_FALSE(QFile::exists(Local(QStringLiteral("Invoice.fr3"))));
}

TEST_F(FtpDownloadTest, AFailingProgressCallbackStopsTheDownload) {
    const auto server = StartServer();
    const auto refuse = [](const QString&) { throw Exception(QStringLiteral("cancelled by the user")); };
    try {
        FtpDownload::DownloadReports(Destination(), refuse);
        FAIL() << "the download went on";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), ImpossibleText + QStringLiteral("\ncancelled by the user"));
    }
    EXPECT_TRUE(QDir(Destination()).entryList(QDir::Files).isEmpty());
}

} // namespace
