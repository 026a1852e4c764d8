#include "ControllerIssueReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "ORMIssueReporting.h"
#include "TestDatabase.h"
#include "TestServers.h"
#include "TestServices.h"
#include "ViewIssueReporting.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The program's failure routing as the main window installs it.
struct TProgram {
    TSetup Setup;
    TControllersManager Controllers;
    QStringList ClosedLast;

    TProgram() {
        Controllers.SetOnClosedLastForm([this](const QString& name) { ClosedLast << name; });
        TExceptionGuard::SetHandler(
            [this](const TFailureReport& failure) { ShowIssueReport(Controllers, Setup, failure); });
    }
    ~TProgram() {
        TExceptionGuard::SetHandler({});
        TIssueReportingController::SetMailAccountProvider({});
    }
    void Fail(const QString& AMessage) {
        TExceptionGuard::Run(QStringLiteral("QPushButton BtnSave"), [&] { throw Exception(AMessage); });
    }
    TIssueReportingController* Report() {
        return Controllers.Count() ? qobject_cast<TIssueReportingController*>(&Controllers.Controllers(0))
                                   : nullptr;
    }
    TIssueReportingView* View() { return Report() ? Report()->IssueView() : nullptr; }
};

TUserMailAccount Account(bool AChecked, int APort = 25) {
    TUserMailAccount account;
    account.Checked = AChecked;
    account.From = QStringLiteral("taller@example.com");
    account.Host = QStringLiteral("127.0.0.1");
    account.Port = APort;
    return account;
}

} // namespace

class IssueReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterIssueReportingController();
    }

    void AFailureOpensTheReportWithTheMessageAfterItsTags() {
        TProgram program;
        program.Fail(QStringLiteral("[A][B] text"));
        QVERIFY(program.View());
        QCOMPARE(program.View()->windowTitle(), QStringLiteral("Reporte de una Incidencia"));
        QCOMPARE(program.View()->EditDESCRIPTION->toPlainText(), QStringLiteral(" text"));
        QVERIFY(program.View()->MemoIssueText->toPlainText().startsWith(
            QStringLiteral("[LOGIN INFORMATION]\n\n[MAIN DATABASE CONNECTION INFORMATION]")));
        QVERIFY(program.View()->MemoIssueText->isReadOnly());
        QCOMPARE(program.View()->MemoIssueText->font().family(), QStringLiteral("Courier New"));
    }

    void TwoFailuresLeaveOneWindowShowingTheSecond() {
        TProgram program;
        program.Fail(QStringLiteral("first"));
        program.Fail(QStringLiteral("[X] second"));
        QCOMPARE(program.Controllers.Count(), 1);
        QCOMPARE(program.Report()->IssueData()->FMESSAGE->AsString(), QStringLiteral(" second"));
        QCOMPARE(program.View()->EditDESCRIPTION->toPlainText(), QStringLiteral(" second"));
    }

    void NotifyNeedsAUserConfigurationWithACheckedAccount_data() {
        QTest::addColumn<int>("account"); // 0 none, 1 not checked, 2 checked
        QTest::addColumn<bool>("notify");
        QTest::addColumn<bool>("configure");
        QTest::newRow("before the login") << 0 << false << false;
        QTest::newRow("mail not verified") << 1 << false << true;
        QTest::newRow("mail verified") << 2 << true << true;
    }
    void NotifyNeedsAUserConfigurationWithACheckedAccount() {
        QFETCH(int, account);
        QFETCH(bool, notify);
        QFETCH(bool, configure);
        TProgram program;
        if (account > 0)
            TIssueReportingController::SetMailAccountProvider([account] { return Account(account == 2); });
        program.Fail(QStringLiteral("boom"));
        QCOMPARE(program.View()->BtnNotify->isEnabled(), notify);
        QCOMPARE(program.View()->BtnConfigEmail->isEnabled(), configure);
        QVERIFY(program.View()->BtnContinue->isEnabled());
    }

    void F9DoesNothingWhileNotifyIsDisabledAndEscContinues() {
        TTestMessages messages;
        TProgram program;
        TIssueReportingController::SetMailAccountProvider([] { return Account(false, ClosedLocalPort()); });
        program.Fail(QStringLiteral("boom"));
        QPointer<TIssueReportingView> view = program.View();
        view->EditEMAIL->setText(QStringLiteral("ana@example.com"));
        QTest::keyClick(view->EditEMAIL, Qt::Key_F9);
        QVERIFY(messages->Asked().empty());
        QVERIFY(view->StatusText().isEmpty());

        QTest::keyClick(view->EditEMAIL, Qt::Key_Escape);
        QTRY_VERIFY(view.isNull());
        QCOMPARE(program.Controllers.Count(), 0);
        QCOMPARE(program.ClosedLast, QStringList{QStringLiteral("TIssueReportingController")});
    }

    void NotifyMailsTheReportThroughTheUsersAccount() {
        QTemporaryDir out;
        TLocalServer server(QStringLiteral("smtp_server.py"), {QStringLiteral("--out"), out.path()});
        const TScopedSetting support(QStringLiteral("Mail/SupportAddress"),
                                     QStringLiteral("soporte@example.com"));
        TProgram program;
        TIssueReportingController::SetMailAccountProvider([&server] { return Account(true, server.Port()); });
        program.Fail(QStringLiteral("[DB] Violación de clave"));
        TIssueReportingView* view = program.View();
        QTest::keyClicks(view->EditEMAIL, QStringLiteral("ana@example.com"));
        QTest::keyClick(view->EditEMAIL, Qt::Key_F9);

        QFile file(QDir(out.path()).filePath(QStringLiteral("mail-1.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject mail = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(mail[QStringLiteral("to")].toArray().first().toString(),
                 QStringLiteral("soporte@example.com"));
        QCOMPARE(mail[QStringLiteral("from")].toString(), QStringLiteral("taller@example.com"));
        const QJsonObject message = mail[QStringLiteral("message")].toObject();
        QCOMPARE(message[QStringLiteral("headers")][QStringLiteral("Subject")].toString(),
                 QStringLiteral(" Violación de clave"));
        const QString body = QString::fromUtf8(QByteArray::fromBase64(
            message[QStringLiteral("parts")][0][QStringLiteral("content")].toString().toLatin1()));
        QVERIFY(body.contains(QStringLiteral("ana@example.com")));
        QVERIFY(body.contains(QStringLiteral("[ISSUE INFORMATION]")));
        QVERIFY(body.contains(QStringLiteral("Message           =>  Violación de clave")));
        QVERIFY(view->isVisible());
    }

    void AFailedSendingIsShownAndTheReportStays() {
        TTestMessages messages;
        TProgram program;
        TIssueReportingController::SetMailAccountProvider([] { return Account(true, ClosedLocalPort()); });
        program.Fail(QStringLiteral("boom"));
        TIssueReportingView* view = program.View();
        view->EditEMAIL->setText(QStringLiteral("ana@example.com"));
        QTest::mouseClick(view->BtnNotify, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QVERIFY(messages->Asked().front().Text.startsWith(QStringLiteral("EXCEPTION: message = ")));
        QVERIFY(view->isVisible());
    }

    void NotifyAsksForTheReplyAddressFirst() {
        TProgram program;
        TIssueReportingController::SetMailAccountProvider([] { return Account(true, ClosedLocalPort()); });
        program.Fail(QStringLiteral("boom"));
        QTest::mouseClick(program.View()->BtnNotify, Qt::LeftButton);
        QCOMPARE(program.View()->Erroneous(), program.View()->EditEMAIL);
    }
};

QTEST_MAIN(IssueReportWindowTest)
#include "IssueReportWindowTest.moc"
