#include "ControllerWizardFirebird.h"
#include "ControllerWizardMSSQL.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "PhysicalDBOperations.h"
#include "ShellTestSupport.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewWizardConnection.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A wizard as the main window drives it: the opener keeps the controller until the result.
template <typename TController> struct TRun {
    std::unique_ptr<TController> Controller = std::make_unique<TController>();
    QPointer<TFormWizardConnection> View = Controller->View();
    TTestMessages Messages;
    QList<int> Results;
    std::unique_ptr<TController> Keep;

    TRun() {
        Controller->SetOnResult([this](QObject*, int result) {
            Results << result;
            Keep = std::move(Controller);
        });
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QStringList AskedTexts() const {
        QStringList texts;
        for (const auto& asked : Messages->Asked())
            texts << asked.Text;
        return texts;
    }
    void Type(QLineEdit* edit, const QString& text) {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    QString State() const { return View->LabelTestState->text(); }
    QColor StateColour() const { return View->LabelTestState->palette().color(QPalette::WindowText); }
    int Page() const { return View->TabControl->currentIndex(); }
};

using TFirebirdRun = TRun<TWizardFirebirdController>;
using TMSSQLRun = TRun<TWizardMSSQLController>;
using TState = TWizardConnectionController::TTestState;

void StartEmbedded(TFirebirdRun& run, const QString& folder) {
    run.Controller->SetDBSubtype(TDBSubtype::dbstFBEmbedded);
    run.Controller->SetDataFolder(folder);
    run.Controller->Run();
}

} // namespace

Q_DECLARE_METATYPE(TLanguageLocation)

class WizardConnectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestEnvironment(); }

    void TheEmbeddedDialogStartsFilledAndUntested() {
        QTemporaryDir folder;
        TFirebirdRun run;
        StartEmbedded(run, folder.path());
        QVERIFY(QTest::qWaitForWindowExposed(run.View));
        QCOMPARE(run.View->windowTitle(), QStringLiteral("Wizard for the connection with Firebird Database"));
        QVERIFY(run.View->RBtnConnection->isChecked());
        QVERIFY(run.View->EditHostName->isHidden());
        QVERIFY(run.View->LabelHostName->isHidden());
        QCOMPARE(run.View->EditDataFolder->text(), folder.path());
        QCOMPARE(run.View->EditUserName->text(), QStringLiteral("sysdba"));
        QCOMPARE(run.View->EditPassword->text(), FirebirdAdminPassword());
        QCOMPARE(run.View->EditPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(run.State(), QStringLiteral("Still not tested"));
        QCOMPARE(run.StateColour(), QColor(Qt::black));
        QVERIFY(!run.View->BtnBack->isEnabled());
        QVERIFY(!run.View->BtnFinish->isEnabled());

        run.Click(run.View->BtnNext);
        QCOMPARE(run.View->LabelStatus->text(), QStringLiteral("You must connect first"));
        QCOMPARE(run.Page(), 0);
    }

    void APassedTestLeadsToTheConfirmationAndFinish() {
        QTemporaryDir folder;
        TFirebirdRun run;
        StartEmbedded(run, folder.path());
        // An empty password is tested.
        run.Type(run.View->EditPassword, QString());
        run.Type(run.View->EditUserName, QStringLiteral("  SYSDBA "));
        run.Click(run.View->BtnConnectionTest);
        QCOMPARE(run.State(), QStringLiteral("Connection OK"));
        QCOMPARE(run.StateColour(), TWizardConnectionController::TestStateColour(TState::Passed));
        QVERIFY(run.Controller->OKConnect());
        QCOMPARE(run.Controller->Username(), QStringLiteral("SYSDBA"));
        QVERIFY(run.Controller->Password().isEmpty());
        QVERIFY(FolderEntries(folder.path()).isEmpty());

        run.Click(run.View->BtnNext);
        QCOMPARE(run.Page(), 1);
        QVERIFY(run.View->RBtnConfirmation->isChecked());
        QVERIFY(run.View->BtnFinish->isEnabled() && run.View->BtnBack->isEnabled() &&
                !run.View->BtnNext->isEnabled());
        QVERIFY(!run.View->LabelCreateDotINIFile->isHidden());
        QVERIFY(!run.View->LabelCreateCORVELAN->isHidden());
        QCOMPARE(run.View->LabelCreateCORVELAN->objectName(), QStringLiteral("LabelCreateCORVELANDatabase"));
        QVERIFY(!run.View->CheckBoxCreateENT_01->isHidden());
        QVERIFY(run.View->CheckBoxCreateENT_01->isChecked());

        run.Click(run.View->BtnFinish);
        QCOMPARE(run.Results, QList<int>{1});
        QVERIFY(run.Keep->CreateENT_01());
        QVERIFY(run.Keep->CreateCORVELAN());
        QCOMPARE(run.Keep->DataFolder(), folder.path());
        QTRY_VERIFY(run.View.isNull());
    }

    // A failure in the opener's result handler reaches the issue report under
    // the wizard's name instead of unwinding through Qt.
    void AFailingResultHandlerReachesTheIssueReport() {
        QList<TFailureReport> failures;
        TExceptionGuard::SetHandler([&](const TFailureReport& AReport) { failures << AReport; });
        const auto noHandler = qScopeGuard([] { TExceptionGuard::SetHandler({}); });
        QTemporaryDir folder;
        TFirebirdRun run;
        run.Controller->SetOnResult([](QObject*, int) { throw Exception(QStringLiteral("No room left")); });
        StartEmbedded(run, folder.path());
        StartEmbeddedTest(run, folder.path());
        run.Click(run.View->BtnNext);
        run.Click(run.View->BtnFinish);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures[0].Message, QStringLiteral("No room left"));
        QCOMPARE(failures[0].Sender, QStringLiteral("TWizardFirebirdController"));
        QCOMPARE(run.Controller->ModalResult(), 1);
    }

    void AnExistingSystemDatabaseIsNotAnnounced() {
        QTemporaryDir folder;
        CreateFirebirdDatabase(QDir(folder.path()).filePath(QStringLiteral("CORVELAN.FDB")));
        TFirebirdRun run;
        StartEmbedded(run, folder.path());
        run.Click(run.View->BtnConnectionTest);
        QVERIFY(run.Controller->OKConnect());
        QVERIFY(!run.Controller->CreateCORVELAN());
        run.Click(run.View->BtnNext);
        QVERIFY(run.View->LabelCreateCORVELAN->isHidden());
        QVERIFY(run.View->CheckBoxCreateENT_01->isHidden());
        QVERIFY(!run.View->CheckBoxCreateENT_01->isChecked());
        run.Click(run.View->BtnFinish);
        QVERIFY(!run.Keep->CreateENT_01());
    }

    void AFailedTestDisablesNextUntilATestPasses() {
        QTemporaryDir folder;
        TFirebirdRun run;
        StartEmbedded(run, folder.path());
        run.Click(run.View->BtnConnectionTest);
        QVERIFY(run.View->BtnNext->isEnabled());

        run.Type(run.View->EditDataFolder, QDir(folder.path()).filePath(QStringLiteral("missing")));
        run.Click(run.View->BtnConnectionTest);
        QCOMPARE(run.State(), QStringLiteral("Failed Connection"));
        QCOMPARE(run.StateColour(), QColor(Qt::red));
        QVERIFY(!run.View->BtnNext->isEnabled());
        QVERIFY(!run.Controller->OKConnect());
        QVERIFY(run.View->LabelStatus->text().contains(QStringLiteral("No such file or directory")));
        QCOMPARE(run.View->LabelStatus->text(), run.Controller->ConnectErrorMessage());

        run.Type(run.View->EditDataFolder, folder.path());
        run.Click(run.View->BtnConnectionTest);
        QVERIFY(run.View->BtnNext->isEnabled());
        run.Click(run.View->BtnNext);
        QCOMPARE(run.Page(), 1);
        run.Click(run.View->BtnBack);
        QCOMPARE(run.Page(), 0);
        QVERIFY(run.View->BtnNext->isEnabled());
    }

    // On a server the program works under an account of its own, never the server's
    // administrator: the dialog suggests it, with no password.
    void TheServerDialogSuggestsTheProgramsOwnAccount() {
        TFirebirdRun run;
        run.Controller->SetDBSubtype(TDBSubtype::dbstFBServer);
        run.Controller->Run();
        QVERIFY(QTest::qWaitForWindowExposed(run.View));
        QVERIFY(!run.View->EditHostName->isHidden());
        QCOMPARE(run.View->EditUserName->text(), QStringLiteral("CORVELAN"));
        QVERIFY(run.View->EditPassword->text().isEmpty());
    }

    // The server page speaks the wizard's language: its title and every field's prompt.
    void TheServerPageSpeaksTheWizardsLanguage_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << TLanguageLocation::en_GB
                                 << QStringList{
                                        QStringLiteral("Write the data to connect with the database:"),
                                        QStringLiteral("IP or Server Name and Instance name if needed"),
                                        QStringLiteral("Folder of Database on the Server"),
                                        QStringLiteral("User name. Typically \"sysdba\""),
                                        QStringLiteral("Password of this user")};
        QTest::newRow("Castellano")
            << TLanguageLocation::es_ES
            << QStringList{QStringLiteral("Escriba los datos de conexión con la base de datos:"),
                           QStringLiteral("IP o nombre del servidor, y nombre de la instancia si hace falta"),
                           QStringLiteral("Carpeta de la base de datos en el servidor"),
                           QStringLiteral("Nombre de usuario. Normalmente «sysdba»"),
                           QStringLiteral("Contraseña de este usuario")};
    }

    void TheServerPageSpeaksTheWizardsLanguage() {
        QFETCH(TLanguageLocation, language);
        QFETCH(QStringList, texts);
        TFirebirdRun run;
        run.Controller->SetLanguage(language);
        run.Controller->SetDBSubtype(TDBSubtype::dbstFBServer);
        run.Controller->Run();
        QVERIFY(QTest::qWaitForWindowExposed(run.View));
        const auto* title = run.View->findChild<QLabel*>(QStringLiteral("LabelWriteTheData"));
        QVERIFY(title);
        QCOMPARE((QStringList{title->text(), run.View->EditHostName->placeholderText(),
                              run.View->EditDataFolder->placeholderText(),
                              run.View->EditUserName->placeholderText(),
                              run.View->EditPassword->placeholderText()}),
                 texts);
    }

    void EmptyParametersAreRefusedBeforeAnyProbe_data() {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("refused");
        const int embedded = static_cast<int>(TDBSubtype::dbstFBEmbedded);
        const int server = static_cast<int>(TDBSubtype::dbstFBServer);
        QTest::newRow("embedded, no folder") << embedded << QString() << QString() << "sysdba" << true;
        QTest::newRow("embedded, blank user") << embedded << QString() << "@"
                                              << "   " << true;
        QTest::newRow("embedded, no host") << embedded << QString() << "@"
                                           << "sysdba" << false;
        QTest::newRow("server, no host") << server << QString() << "@"
                                         << "sysdba" << true;
    }

    void EmptyParametersAreRefusedBeforeAnyProbe() {
        QFETCH(int, subtype);
        QFETCH(QString, host);
        QFETCH(QString, folder);
        QFETCH(QString, user);
        QFETCH(bool, refused);
        QTemporaryDir data;
        TFirebirdRun run;
        run.Controller->SetDBSubtype(static_cast<TDBSubtype>(subtype));
        run.Controller->Run();
        // A former success does not survive a refused test.
        StartEmbeddedTest(run, data.path());
        run.Type(run.View->EditHostName, host);
        run.Type(run.View->EditDataFolder, folder == QLatin1String("@") ? data.path() : folder);
        run.Type(run.View->EditUserName, user);
        run.Click(run.View->BtnConnectionTest);
        if (refused) {
            QCOMPARE(run.View->LabelStatus->text(), QStringLiteral("Emtpy connection parameter not allowed"));
            QCOMPARE(run.State(), QStringLiteral("Still not tested"));
            QVERIFY(!run.Controller->OKConnect());
        } else {
            QCOMPARE(run.State(), QStringLiteral("Connection OK"));
        }
        QVERIFY(FolderEntries(data.path()).isEmpty());
    }

    void TheSilentProbeShowsNothing() {
        QTemporaryDir folder;
        TWizardFirebirdController controller;
        int results = 0;
        controller.SetOnResult([&](QObject*, int) { ++results; });
        controller.SetDBSubtype(TDBSubtype::dbstFBEmbedded);
        controller.SetDataFolder(folder.path());
        controller.Execute();
        QVERIFY(controller.OKConnect());
        QVERIFY(controller.CreateCORVELAN());
        QVERIFY(controller.CreateENT_01());
        QCOMPARE(controller.Username(), QStringLiteral("sysdba"));
        QCOMPARE(controller.Password(), FirebirdAdminPassword());
        QCOMPARE(controller.Database().size(), 32);
        QVERIFY(FolderEntries(folder.path()).isEmpty());
        QVERIFY(!controller.View()->isVisible());

        controller.SetDataFolder(QDir(folder.path()).filePath(QStringLiteral("missing")));
        controller.Execute();
        QVERIFY(!controller.OKConnect());
        QVERIFY(!controller.ConnectErrorMessage().isEmpty());
        QVERIFY(controller.CreateENT_01());
        QCOMPARE(results, 0);
    }

    void CancelAsksBeforeEnding() {
        QTemporaryDir folder;
        TFirebirdRun run;
        StartEmbedded(run, folder.path());
        run.Messages->Answer(TModalResult::mrNo);
        run.Messages->Answer(TModalResult::mrYes);
        run.Click(run.View->BtnCancel);
        QVERIFY(run.Results.isEmpty());
        QVERIFY(run.View->isVisible());
        run.Click(run.View->BtnCancel);
        QCOMPARE(run.AskedTexts(), QStringList(2, QStringLiteral("Do you want to cancel the wizard?")));
        QCOMPARE(run.Results, QList<int>{2});
    }

    void TheSqlServerDialogRefusesAnEmptyHostAndTriesTheRest() {
        TMSSQLRun run;
        run.Controller->SetLanguage(TLanguageLocation::es_AR);
        run.Controller->Run();
        QVERIFY(QTest::qWaitForWindowExposed(run.View));
        QCOMPARE(run.View->windowTitle(),
                 QStringLiteral("Asistente para la conexión con Microsoft SQL Server"));
        QVERIFY(!run.View->findChild<QLineEdit*>(QStringLiteral("EditDataFolder")));
        QVERIFY(run.View->EditHostName->text().isEmpty() && run.View->EditUserName->text().isEmpty());
        QCOMPARE(run.View->EditUserName->placeholderText(),
                 QStringLiteral("Nombre de usuario. Normalmente «sa»"));

        run.Type(run.View->EditUserName, QStringLiteral("sa"));
        run.Click(run.View->BtnConnectionTest);
        QCOMPARE(run.View->LabelStatus->text(),
                 QStringLiteral("Parámetro de conexión en blanco no permitido"));
        QCOMPARE(run.State(), QStringLiteral("Aún no probada"));

        // With host and user and no password the connection is attempted; there is no server here.
        run.Type(run.View->EditHostName, QStringLiteral("127.0.0.1,1"));
        run.Click(run.View->BtnConnectionTest);
        QCOMPARE(run.Controller->Database(), QStringLiteral("master"));
        QCOMPARE(run.State(), QStringLiteral("Conexión Fallida"));
        QVERIFY(!run.View->LabelStatus->text().isEmpty());
        QVERIFY(!run.View->BtnNext->isEnabled());
        QVERIFY(!run.Controller->OKConnect());
    }

private:
    static void StartEmbeddedTest(TFirebirdRun& run, const QString& folder) {
        if (run.Controller->DBSubtype() != TDBSubtype::dbstFBEmbedded) return;
        run.Type(run.View->EditDataFolder, folder);
        run.Click(run.View->BtnConnectionTest);
        QVERIFY(run.Controller->OKConnect());
    }
};

QTEST_MAIN(WizardConnectionTest)
#include "WizardConnectionTest.moc"
