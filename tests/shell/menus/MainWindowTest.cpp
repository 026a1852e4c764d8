#include "ConfigFileModule.h"
#include "ControllerIssueReporting.h"
#include "ControllerLogin.h"
#include "ControllerMain.h"
#include "ControllerMenuGraphicAdmin.h"
#include "ControllerWizardBrenolit.h"
#include "ControllerWizardFirebird.h"
#include "Corvelan.BuildMark.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.DBLiteController.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ToolTipsModel.h"
#include "Corvelan.ViewShowProgress.h"
#include "DestroyedWindow.h"
#include "FirebirdServer.h"
#include "InstanceLock.h"
#include "IntlWizardFirebird.h"
#include "MainMenus.h"
#include "MenuItems.h"
#include "ModelEnterprises.h"
#include "ORMIssueReporting.h"
#include "ProgramEnd.h"
#include "ShellTestSupport.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewIssueReporting.h"
#include "ViewLogin.h"
#include "ViewMainMenu.h"
#include "ViewWizardBrenolit.h"
#include "ViewWizardConnection.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <optional>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {

const QString BuiltProgram = QStringLiteral(PROGRAM_FOLDER "/Corvelan");

// The process a lock file names as its owner.
qint64 LockOwner(const QString& ALockFile) {
    QFile file(ALockFile);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.readLine().trimmed().toLongLong();
}

// The request files of the database program in a folder (each run names its own).
QStringList RequestFiles(const QString& AFolder) {
    return QDir(AFolder).entryList({QStringLiteral("Shuttle*.INI")}, QDir::Files);
}

// Keeps the exit codes the program would end with.
class TRecordingProgramEnd : public TProgramEnd {
public:
    QList<int> Codes;
    void End(int AExitCode) override { Codes << AExitCode; }
};
using TTestProgramEnd = TScopedService<TProgramEnd, TRecordingProgramEnd>;

// A user's own home for one test: the configuration file and the databases go below it.
// Its configuration folder too: a program started in it finds its key there, whatever
// XDG_CONFIG_HOME the tests run with.
struct THome {
    QTemporaryDir Folder;
    QByteArray Saved = qgetenv("HOME");
    QByteArray SavedConfig = qgetenv("XDG_CONFIG_HOME");

    THome() {
        qputenv("HOME", QFile::encodeName(Folder.path()));
        qputenv("XDG_CONFIG_HOME",
                QFile::encodeName(QDir(Folder.path()).filePath(QStringLiteral(".config"))));
    }
    ~THome() {
        qputenv("HOME", Saved);
        if (SavedConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", SavedConfig);
    }
    QString Installation() const {
        return QDir(Folder.path()).filePath(QStringLiteral(".local/share/Corvelan/INVOICING"));
    }
    QString DataFolder() const { return QDir(Installation()).filePath(QStringLiteral("database")); }
    QString ConfigFile() const { return QDir(Installation()).filePath(QStringLiteral("Corvelan.CFG")); }
    QString DataFile(const QString& AName) const { return QDir(DataFolder()).filePath(AName); }
    // The programs started in this home read the configuration file with this process's key.
    void TakeInstallationKey() const {
        const QString key = QDir(Folder.path()).filePath(QStringLiteral(".config/Corvelan/ConfigFile.key"));
        QDir().mkpath(QFileInfo(key).absolutePath());
        TDBLiteController::DefaultKey();
        QFile::copy(TDBLiteController::InstallationKeyFile(), key);
    }

    std::unique_ptr<TDBController> Connect(const QString& ADatabase) const {
        auto db = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
        db->SetDataFolder(DataFolder());
        db->SetDatabase(ADatabase);
        db->SetUserName(QStringLiteral("SYSDBA"));
        db->OpenConnection();
        return db;
    }
    QVariant Value(const QString& ADatabase, const QString& ASQL) const {
        const auto db = Connect(ADatabase);
        auto query = db->GetQuery({ASQL});
        query->Open();
        return query->Eof() ? QVariant() : query->Value(0);
    }

    QString ProfileOfUserInEnt01() const {
        return Value(QStringLiteral("CORVELAN"),
                     QStringLiteral("SELECT CD_PROFILE FROM USER_ENTERPRISES_PROFILES WHERE CD_USER = 'USER' "
                                    "AND CD_ENTERPRISE = 'ENT_01'"))
            .toString();
    }

    // USER's own row in ENT_01 and his configuration there.
    void ConfigureUser(const QString& ASmtpChecked, const QVariant& ALanguage = {}) const {
        const auto enterprise = Connect(QStringLiteral("ENT_01"));
        enterprise->GetQuery({QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('USER')")})->ExecSQL();
        auto row = enterprise->GetQuery(
            {QStringLiteral("INSERT INTO CONFIG_USER (DTT_MODIFY, CD_USER, SMTP_CHECKED, ID_LANGUAGE)"),
             QStringLiteral("VALUES (CURRENT_TIMESTAMP, 'USER', :prmSMTP_CHECKED, :prmID_LANGUAGE)")});
        row->SetParam(QStringLiteral("prmSMTP_CHECKED"), ASmtpChecked);
        row->SetParam(QStringLiteral("prmID_LANGUAGE"), ALanguage);
        row->ExecSQL();
    }

    // An installed program: configuration file, system database, an empty ENT_01 and
    // USER's profile there.
    void Install() const {
        QDir().mkpath(DataFolder());
        TConfigFileModule(ConfigFile())
            .CreateNewEmptyCFGFile(QStringLiteral("en_GB"), QStringLiteral("dbtFirebird"),
                                   QStringLiteral("dbstFBEmbedded"), QStringLiteral("SYSDBA"), QString(),
                                   DataFolder());
        TakeInstallationKey();
        QFile::copy(SystemTemplateFile(), DataFile(QStringLiteral("CORVELAN.FDB")));
        QFile::setPermissions(DataFile(QStringLiteral("CORVELAN.FDB")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::copy(EnterpriseTemplate().File, DataFile(QStringLiteral("ENT_01.FDB")));
        const auto db = Connect(QStringLiteral("CORVELAN"));
        TEnterprisesModel enterprises(*db, TDisplayFormats(), false);
        enterprises.InsertIntoEnterprises(QStringLiteral("INVOICING"), QStringLiteral("ENT_01"),
                                          QStringLiteral("(Change this name!)"));
        enterprises.AssignProfileAndEnterpriseTo(QStringLiteral("INVOICING"), QStringLiteral("USER"),
                                                 QStringLiteral("ENT_01"), QStringLiteral("ADMINISTRADOR"));
        // Its first data is in: no login here runs that step.
        db->GetQuery({QStringLiteral("UPDATE CONTROL SET INIT_STUB = 'N'")})->ExecSQL();
    }
};

QByteArray FileBytes(const QString& AName) {
    QFile file(AName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& AName, const QByteArray& ABytes) {
    QFile file(AName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ABytes);
}

QByteArray RandomBytes(int ASize) {
    QRandomGenerator random(67);
    QByteArray bytes(ASize, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

const QString ConnectionScript = QStringLiteral("CREATE TABLE CONNECTION (ID_LINE INTEGER, LANGLOCATION "
                                                "TEXT); INSERT INTO CONNECTION VALUES (0, 'en_GB');");

// An SQLite file without encryption holding the script's tables.
void WritePlainDatabase(const QString& AName, const QString& AScript) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(AName).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, AScript.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    QVERIFY(FileBytes(AName).startsWith("SQLite format 3"));
}

// An SQLite file under a key (without one: the program's own key) holding the script's tables.
void WriteDatabase(const QString& AName, const std::optional<QString>& AKey, const QString& AScript) {
    TDBLiteController lite;
    lite.SetDatabase(AName);
    if (AKey) lite.SetPassword(*AKey);
    lite.CreateEmptyDBFile();
    lite.OpenConnection();
    lite.ExecuteScript(AScript);
}

// A program started in a home of its own: its boxes answered, its end recorded.
struct TRun {
    enum TState { Fresh, Installed };

    THome Home;
    TTestMessages Messages;
    TTestProgramEnd End;
    std::unique_ptr<TFormMainMenu> Window;

    explicit TRun(TState AState = Installed) {
        if (AState == Installed) Home.Install();
    }
    TFormMainMenu& Start(const QString& AProgram = BuiltProgram) {
        Window = std::make_unique<TFormMainMenu>(AProgram);
        Window->show();
        return *Window;
    }
};

// A program folder whose database program is a script: it answers the version check
// with a mark (the first check with AFirstMark when one is given) and fails every
// other request.
struct TStandInProgram {
    QTemporaryDir Folder;

    explicit TStandInProgram(const QString& AMark = QStringLiteral("BRENOLIT"),
                             const QString& AFirstMark = QString()) {
        QFile script(QDir(Folder.path()).filePath(QStringLiteral("CorvelanDBShuttle")));
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral(
                         "#!/bin/sh\n"
                         "mark=%1\n"
                         "if [ -n '%2' ] && [ ! -e \"$0.checked\" ]; then mark=%2; touch \"$0.checked\"; fi\n"
                         "if grep -q '^Operation=CHECK_VERSION' \"$1\"; then\n"
                         "  printf '[CHECK]\\nVERSION=%s\\n' \"$mark\" > "
                         "\"$(dirname \"$1\")/CHECK_FILE$(basename \"$1\" .INI | cut -c8-).INI\"\n"
                         "  rm -f \"$1\"; exit 0\n"
                         "fi\n"
                         "echo 'Error: the tables could not be created' >&2\n"
                         "rm -f \"$1\"; exit 1\n")
                         .arg(AMark, AFirstMark)
                         .toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString Program() const { return QDir(Folder.path()).filePath(QStringLiteral("Corvelan")); }
};

TIssueReportingController* IssueReportOf(TFormMainMenu& AWindow) {
    for (int i = 0; i < AWindow.Controllers().Count(); ++i)
        if (auto* report = qobject_cast<TIssueReportingController*>(&AWindow.Controllers().Controllers(i)))
            return report;
    return nullptr;
}

void Click(QAbstractButton* AButton) {
    QTest::mouseClick(AButton, Qt::LeftButton);
}

// Drives the first-run wizard to its end, in English unless told, with the databases
// on this computer unless told to use a Firebird server.
void FinishFirstRunWizard(TFormMainMenu& AWindow, bool AServer = false, bool ASpanish = false) {
    QTRY_VERIFY(AWindow.WizardFirstTime());
    TFormWizardBrenolit* wizard = AWindow.WizardFirstTime()->View();
    Click(ASpanish ? wizard->BtnSpanish : wizard->BtnEnglish);
    Click(wizard->BtnNext);
    Click(wizard->BtnNext);
    if (AServer) Click(wizard->RBtnEngineServer);
    Click(wizard->BtnFinish);
}

// The Firebird wizard of a first run on a server, its fields typed and tested.
void TestServerConnection(TFormMainMenu& AWindow, const QString& AHost, const QString& AFolder,
                          const QString& APassword) {
    QTRY_VERIFY(AWindow.WizardFirebird() && AWindow.WizardFirebird()->View()->isVisible());
    TFormWizardConnection* view = AWindow.WizardFirebird()->View();
    QVERIFY(view->EditHostName->isVisible());
    const QPair<QLineEdit*, QString> fields[] = {{view->EditHostName, AHost},
                                                 {view->EditDataFolder, AFolder},
                                                 {view->EditUserName, TFirebirdServer::UserName()},
                                                 {view->EditPassword, APassword}};
    for (const auto& [edit, text] : fields) {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    Click(view->BtnConnectionTest);
}

// A folder of the test server's for one first run's databases.
struct TServerFolder {
    QTemporaryDir Folder{QDir(TFirebirdServer::Shared().DataFolder()).filePath(QStringLiteral("XXXXXX"))};
    QString Path() const { return Folder.path(); }
    std::unique_ptr<TDBController> Connect(const QString& ADatabase) const {
        const TFirebirdServer& server = TFirebirdServer::Shared();
        auto db = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBServer);
        db->SetHostName(server.HostName());
        db->SetDataFolder(Path());
        db->SetDatabase(ADatabase);
        db->SetUserName(server.UserName());
        db->SetPlainPassword(server.Password());
        db->OpenConnection();
        return db;
    }
};

void LogIn(TFormMainMenu& AWindow, const QString& AUser, const QString& APassword) {
    QTRY_VERIFY(AWindow.LoginController());
    TFormLoginView* login = AWindow.LoginController()->LoginView();
    QTest::keyClicks(login->EditUser, AUser);
    QTest::keyClicks(login->EditPassword, APassword);
    QTest::keyClick(login->EditPassword, Qt::Key_Return);
}

// What the first progress window showed when it appeared, and what existed then.
struct TFirstProgress : QObject {
    QString Caption;
    QString Step;
    bool DatabaseExisted = false;
    bool RequestExisted = false;
    int Shown = 0;
    const THome& Home;

    explicit TFirstProgress(const THome& AHome) : Home(AHome) { qApp->installEventFilter(this); }
    ~TFirstProgress() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        auto* view = qobject_cast<TShowProgressView*>(AWatched);
        if (view && AEvent->type() == QEvent::Show && Shown++ == 0) {
            Caption = view->windowTitle();
            Step = view->TextCurrentSubtask->text();
            DatabaseExisted = QFile::exists(Home.DataFile(QStringLiteral("CORVELAN.FDB")));
            RequestExisted = !RequestFiles(Home.Installation()).isEmpty();
        }
        return false;
    }
};

// The menu bar shows each of its menus whole, and each opens with Alt and its letter.
void CheckMenuBarByKeyboard(TFormMainMenu& AWindow) {
    QMenuBar* bar = AWindow.menuBar();
    QVERIFY(AWindow.width() >= bar->sizeHint().width());
    const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!overflow || !overflow->isVisible());
    AWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&AWindow));
    QList<QAction*> menus;
    for (QAction* action : bar->actions())
        if (action->isVisible() && action->menu()) menus << action;
    QVERIFY(menus.size() > 2);
    // Alt alone puts the keyboard on the first menu, Esc takes it off again.
    QTest::keyClick(&AWindow, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(bar->activeAction(), menus.first());
    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(!bar->activeAction());
    for (QAction* menu : menus) {
        QVERIFY2(bar->rect().contains(bar->actionGeometry(menu)), qPrintable(menu->text()));
        const QChar letter = MnemonicOf(menu->text());
        QVERIFY2(!letter.isNull(), qPrintable(menu->text()));
        QTest::keyClick(&AWindow, letter.toLower().toLatin1(), Qt::AltModifier);
        QTRY_VERIFY2(menu->menu()->isVisible(), qPrintable(menu->text()));
        menu->menu()->hide();
    }
    QTest::keyClick(&AWindow, Qt::Key_F10);
    QTRY_VERIFY(menus.first()->menu()->isVisible());
    QTest::keyClick(menus.first()->menu(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!bar->activeAction());
}

TIssueReportingController* IssueReport(TFormMainMenu& AWindow) {
    for (int i = 0; i < AWindow.Controllers().Count(); ++i)
        if (auto* report = qobject_cast<TIssueReportingController*>(&AWindow.Controllers().Controllers(i)))
            return report;
    return nullptr;
}

// The message of the issue report when one is open.
QString ReportedIssue(TFormMainMenu& AWindow) {
    const TIssueReportingController* report = IssueReport(AWindow);
    return report ? report->IssueData()->FMESSAGE->AsString() : QString();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterShellControllers();
        SystemTemplateFile();
        EnterpriseTemplate();
    }

    void TheFirstRunBuildsBothDatabasesAndEndsAtTheLogin() {
        TRun run(TRun::Fresh);
        TFormMainMenu& window = run.Start();
        FinishFirstRunWizard(window);
        QTRY_VERIFY_WITH_TIMEOUT(window.LoginController(), 120000);
        QVERIFY2(run.Messages->Asked().empty(),
                 qPrintable(run.Messages->Asked().empty() ? QString() : run.Messages->Asked().front().Text));
        for (const char* file :
             {"CORVELAN.FDB", "ENT_01.FDB", "LogCreateCorvelan.txt", "LogCreateEnterprise.txt"})
            QVERIFY2(QFile::exists(run.Home.DataFile(QLatin1String(file))), file);
        QVERIFY(QFile::exists(run.Home.ConfigFile()));
        QVERIFY(RequestFiles(run.Home.Installation()).isEmpty());
        QCOMPARE(
            run.Home
                .Value(QStringLiteral("CORVELAN"),
                       QStringLiteral("SELECT APPLICATION || '|' || CD_ENTERPRISE || '|' || DS_ENTERPRISE || "
                                      "'|' || CLOSED || '|' || BLOCKED FROM ENTERPRISES"))
                .toString(),
            QStringLiteral("INVOICING|ENT_01|(Change this name!)|N|N"));
        QCOMPARE(run.Home.ProfileOfUserInEnt01(), QStringLiteral("ADMINISTRADOR"));

        LogIn(window, QStringLiteral("USER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!window.LoginController());
        QVERIFY2(window.windowTitle().endsWith(QStringLiteral("       (ENT_01)")),
                 qPrintable(ReportedIssue(window)));
        QVERIFY(run.End->Codes.isEmpty());
    }

    // No moment passes without a sign: the progress window, with its caption and first
    // step, is there before any database is asked for.
    void TheFirstRunShowsItsProgressAtOnceAfterFinish() {
        TRun run(TRun::Fresh);
        TStandInProgram program;
        TFirstProgress progress(run.Home);
        TFormMainMenu& window = run.Start(program.Program());
        FinishFirstRunWizard(window);
        QTRY_COMPARE(run.End->Codes, QList<int>{1});
        QVERIFY(progress.Shown > 0);
        QCOMPARE(progress.Caption, QStringLiteral("Large Process Monitoring (First execution)"));
        QCOMPARE(progress.Step, QStringLiteral("Checking the database engine"));
        QVERIFY(!progress.DatabaseExisted);
        QVERIFY(!progress.RequestExisted);
        for (auto* view : qApp->topLevelWidgets())
            if (qobject_cast<TShowProgressView*>(view)) QVERIFY(!view->isVisible());
    }

    void CancellingTheFirstRunWizardEndsWithoutAQuestionOfTheWindow() {
        TRun run(TRun::Fresh);
        TFormMainMenu& window = run.Start();
        QTRY_VERIFY(window.WizardFirstTime());
        run.Messages->Answer(TModalResult::mrYes);
        Click(window.WizardFirstTime()->View()->BtnCancel);
        QCOMPARE(run.End->Codes, QList<int>{0});
        QCOMPARE(run.Messages->Asked().size(), std::size_t(1));
        QCOMPARE(run.Messages->Asked().front().Text, QStringLiteral("Do you want to cancel the wizard?"));
        QVERIFY(!QFile::exists(run.Home.ConfigFile()));
    }

    // An initial password of nothing would give accounts nobody can enter: the first start
    // names the setting and its file, and ends before the wizard writes anything.
    void AnEmptyInitialPasswordEndsTheFirstStart() {
        const QString settings = InstallationSettings::SettingsFileName();
        QSettings(settings, QSettings::IniFormat)
            .setValue(QStringLiteral("Users/InitialPassword"), QString());
        const auto restore = qScopeGuard(
            [&settings] { QSettings(settings, QSettings::IniFormat).remove(QStringLiteral("Users")); });
        TRun run(TRun::Fresh);
        TFormMainMenu& window = run.Start();
        QTRY_COMPARE(run.End->Codes, QList<int>{1});
        QVERIFY(!window.WizardFirstTime());
        QCOMPARE(run.Messages->Asked().size(), std::size_t(1));
        const QString shown = run.Messages->Asked().front().Text;
        QVERIFY2(shown.contains(QStringLiteral("InitialPassword")) &&
                     shown.contains(QDir::toNativeSeparators(settings)),
                 qPrintable(shown));
        QVERIFY(!QFile::exists(run.Home.ConfigFile()));
    }

    void AFailedBuildStopsTheFirstRunWithItsLogAndKeepsNothing() {
        TRun run(TRun::Fresh);
        TStandInProgram program;
        TFormMainMenu& window = run.Start(program.Program());
        FinishFirstRunWizard(window);
        QTRY_COMPARE(run.End->Codes, QList<int>{1});
        QCOMPARE(run.Messages->Asked().size(), std::size_t(1));
        const QString message = run.Messages->Asked().front().Text;
        QVERIFY2(message.contains(QStringLiteral("\"CORVELAN\"")), qPrintable(message));
        QVERIFY(message.contains(
            QDir::toNativeSeparators(run.Home.DataFile(QStringLiteral("LogCreateCorvelan.txt")))));
        QVERIFY(message.contains(QStringLiteral("the tables could not be created")));
        QVERIFY(!QFile::exists(run.Home.ConfigFile()));
        QVERIFY(!QFile::exists(run.Home.DataFile(QStringLiteral("CORVELAN.FDB"))));
        QVERIFY(!QFile::exists(run.Home.DataFile(QStringLiteral("ENT_01.FDB"))));
        QVERIFY(!window.LoginController());
    }

    // The first data that fails is said whole in a box, the login follows, and the step
    // is still due at the next start.
    void AFailedFirstDataIsSaidWholeAndDueAgain() {
        TRun run;
        run.Home.Connect(QStringLiteral("CORVELAN"))
            ->GetQuery({QStringLiteral("UPDATE CONTROL SET INIT_STUB = 'Y'")})
            ->ExecSQL();
        TStandInProgram program;
        TFormMainMenu& window = run.Start(program.Program());
        QTRY_VERIFY_WITH_TIMEOUT(window.LoginController(), 60000);
        QCOMPARE(run.Messages->Asked().size(), std::size_t(1));
        const QString message = run.Messages->Asked().front().Text;
        QVERIFY2(
            message.startsWith(QStringLiteral(
                "The first data of the enterprise ENT_01 is not complete: the step \"auxiliary data "
                "(currencies, payment forms, price schemas and the other catalogues)\" (INSERT_AUX_DATA) "
                "failed.\nThe database program could not do it (exit code 1).")),
            qPrintable(message));
        QVERIFY2(message.contains(
                     QStringLiteral("(The database program said: Error: the tables could not be created)")),
                 qPrintable(message));
        QVERIFY(message.endsWith(QStringLiteral("Corvelan goes on with this step the next time it starts.")));
        QVERIFY(!IssueReport(window));
        QCOMPARE(run.Home.Value(QStringLiteral("CORVELAN"), QStringLiteral("SELECT INIT_STUB FROM CONTROL"))
                     .toString(),
                 QStringLiteral("Y"));
    }

    void AnExistingSystemDatabaseIsKeptAndAnUnbuiltEnterpriseIsNotRegistered() {
        TRun run(TRun::Fresh);
        TStandInProgram program;
        QDir().mkpath(run.Home.DataFolder());
        const QString system = run.Home.DataFile(QStringLiteral("CORVELAN.FDB"));
        QVERIFY(QFile::copy(SystemTemplateFile(), system));
        QFile::setPermissions(system, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        FinishFirstRunWizard(run.Start(program.Program()));
        QTRY_COMPARE(run.End->Codes, QList<int>{1});
        QCOMPARE(run.Messages->Asked().size(), std::size_t(2));
        QCOMPARE(run.Messages->Asked().front().Text,
                 QStringLiteral(
                     "\"Creating CORVELAN\": Corvelan main database file already exists. Not created."));
        const QString failure = run.Messages->Asked().back().Text;
        QVERIFY2(failure.contains(QStringLiteral("\"ENT_01\"")), qPrintable(failure));
        QVERIFY(failure.contains(QStringLiteral("LogCreateEnterprise.txt")));
        QVERIFY(QFile::exists(system));
        QVERIFY(!QFile::exists(run.Home.DataFile(QStringLiteral("ENT_01.FDB"))));
        QVERIFY(!QFile::exists(run.Home.ConfigFile()));
        QCOMPARE(
            run.Home.Value(QStringLiteral("CORVELAN"), QStringLiteral("SELECT COUNT(*) FROM ENTERPRISES"))
                .toInt(),
            0);
    }

    // No CREATE_CORVELAN for a system database already there; ENT_01 is still built and
    // only the missing rows are added.
    void AnExistingSystemDatabaseIsKeptAndTheEnterpriseIsStillBuilt() {
        TRun run(TRun::Fresh);
        QDir().mkpath(run.Home.DataFolder());
        const QString system = run.Home.DataFile(QStringLiteral("CORVELAN.FDB"));
        QVERIFY(QFile::copy(SystemTemplateFile(), system));
        QFile::setPermissions(system, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            const auto db = run.Home.Connect(QStringLiteral("CORVELAN"));
            TEnterprisesModel(*db, TDisplayFormats(), false)
                .InsertIntoEnterprises(QStringLiteral("INVOICING"), QStringLiteral("ENT_01"),
                                       QStringLiteral("(Change this name!)"));
        }
        TFormMainMenu& window = run.Start();
        FinishFirstRunWizard(window);
        QTRY_VERIFY_WITH_TIMEOUT(window.LoginController(), 120000);
        QCOMPARE(run.Messages->Asked().size(), std::size_t(1));
        QCOMPARE(run.Messages->Asked().front().Text,
                 QStringLiteral(
                     "\"Creating CORVELAN\": Corvelan main database file already exists. Not created."));
        QVERIFY(!QFile::exists(run.Home.DataFile(QStringLiteral("LogCreateCorvelan.txt"))));
        QVERIFY(QFile::exists(run.Home.DataFile(QStringLiteral("LogCreateEnterprise.txt"))));
        QVERIFY(QFile::exists(run.Home.DataFile(QStringLiteral("ENT_01.FDB"))));
        QVERIFY(QFile::exists(run.Home.ConfigFile()));
        QCOMPARE(
            run.Home.Value(QStringLiteral("CORVELAN"), QStringLiteral("SELECT COUNT(*) FROM ENTERPRISES"))
                .toInt(),
            1);
        QCOMPARE(run.Home.ProfileOfUserInEnt01(), QStringLiteral("ADMINISTRADOR"));
    }

    void MasterTakesTheAdministrationRoadAndIsCounted() {
        TRun run;
        run.Home.Connect(QStringLiteral("CORVELAN"))
            ->GetQuery({QStringLiteral("INSERT INTO TOOLTIPS (MODULE, NAME, TIP) "
                                       "VALUES ('Profiles', 'BtnNew', 'A new profile')")})
            ->ExecSQL();
        TToolTipsModel::Clear();
        TFormMainMenu& window = run.Start();
        LogIn(window, QStringLiteral("MASTER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!window.LoginController());
        QCOMPARE(window.Setup().GetApplicationText(), QStringLiteral("ADMINISTRATION"));
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("       ()")));
        QCOMPARE(window.height(), 64);
        QCOMPARE(window.width(), window.menuBar()->sizeHint().width() + 10);
        QVERIFY(window.menuBar()->actions().size() > 1);
        QVERIFY(window.Setup().DBController() == nullptr);
        // The administration screens show their tooltips too.
        TToolTipTexts tips;
        TToolTipsModel::LoadToolTips(tips, QStringLiteral("Profiles"));
        QCOMPARE(tips.value(QStringLiteral("BtnNew")), QStringLiteral("A new profile"));
        // A form placed at the centre of the main form centres on this window.
        TFormCustomView centred;
        centred.resize(100, 50);
        centred.SetPosition(TFormPosition::poMainFormCenter);
        centred.UpdateFormPosition();
        QVERIFY(qAbs(centred.x() - (window.x() + (window.width() - 100) / 2)) <= 1);
        QVERIFY(qAbs(centred.y() - (window.y() + (window.height() - 50) / 2)) <= 1);
        QCOMPARE(run.Home
                     .Value(QStringLiteral("CORVELAN"),
                            QStringLiteral("SELECT ACCESS_COUNTER FROM USERS WHERE CD_USER = 'MASTER'"))
                     .toInt(),
                 1);
        QVERIFY(run.Messages->Asked().empty());
    }

    // Both roads, both languages: every menu shows in the strip and opens from the keyboard.
    void TheMenusAreWholeAndReachableByKeyboard() {
        for (const char* user : {"MASTER", "USER"}) {
            TRun run;
            TFormMainMenu& window = run.Start();
            LogIn(window, QString::fromLatin1(user), QStringLiteral("plumvate"));
            QTRY_VERIFY(!window.LoginController());
            const bool administration =
                window.Setup().GetApplicationText() == QLatin1String("ADMINISTRATION");
            for (const char* item : {"Spanish", "English"}) {
                const QString name = QStringLiteral("MenuItem") + QLatin1String(item) +
                                     (administration ? QStringLiteral("Admin") : QString());
                auto* language = window.findChild<QAction*>(name);
                QVERIFY2(language, qPrintable(name));
                language->trigger();
                CheckMenuBarByKeyboard(window);
                if (QTest::currentTestFailed()) return;
            }
            QVERIFY2(run.Messages->Asked().empty(), qPrintable(ReportedIssue(window)));
        }
    }

    // The box says so in the program's language, its caption and button too.
    void HelpWithoutABrowserSaysSo_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::newRow("English") << "MenuItemEnglishAdmin"
                                 << "No web browser could be started to show:\n"
                                 << "E R R O R !"
                                 << "&OK";
        QTest::newRow("Castellano") << "MenuItemSpanishAdmin"
                                    << "No se pudo iniciar ningún navegador web para mostrar:\n"
                                    << "¡ E R R O R !"
                                    << "&Aceptar";
    }

    void HelpWithoutABrowserSaysSo() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        TRun run;
        TTestXPlatform desktop;
        desktop->BrowserMissing = true;
        TFormMainMenu& window = run.Start();
        LogIn(window, QStringLiteral("MASTER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!window.LoginController());
        window.findChild<QAction*>(language)->trigger();
        window.findChild<QAction*>(QStringLiteral("MenuItemNews"))->trigger();
        QCOMPARE(run.Messages->Asked().size(), std::size_t(1));
        const TAnsweringMessages::TAsked& asked = run.Messages->Asked().front();
        QCOMPARE(asked.Text, text + desktop->Opened.value(0));
        QCOMPARE(asked.Caption, caption);
        QCOMPARE(asked.Captions, QStringList{button});
    }

    void AReportDesignCommandWithoutAScreenToTakeItSaysSoInABox() {
        TRun run;
        TFormMainMenu& window = run.Start();
        window.Setup().DoOnInvReportDesign();
        window.Setup().SetOnInvDocumentDesign(
            [](TSetup&) { throw Exception(QStringLiteral("no designer")); });
        window.Setup().DoOnInvDocumentDesign();
        QCOMPARE(run.Messages->Asked().size(), std::size_t(2));
        QCOMPARE(run.Messages->Asked().front().Text,
                 QStringLiteral("You should open the window for what design the reports."));
        QCOMPARE(run.Messages->Asked().back().Text,
                 QStringLiteral("You should select the window for what design the documents."));
    }

    void UserWorksInEnt01UnderTheProfileHeHasThere() {
        TRun run;
        TFormMainMenu& window = run.Start();
        LogIn(window, QStringLiteral("user"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!window.LoginController());
        QVERIFY2(window.windowTitle().endsWith(QStringLiteral("       (ENT_01)")),
                 qPrintable(ReportedIssue(window)));
        QCOMPARE(window.Setup().GetApplicationText(), QStringLiteral("INVOICING"));
        QCOMPARE(window.Setup().CD_PROFILE(), QStringLiteral("ADMINISTRADOR"));
        QVERIFY(window.Setup().DBController() && window.Setup().DBController()->IsConnected());
        QCOMPARE(window.Setup().DBController()->DataBase(), QStringLiteral("ENT_01"));
        QCOMPARE(run.Home
                     .Value(QStringLiteral("ENT_01"),
                            QStringLiteral("SELECT COUNT(*) FROM CONFIG_USER WHERE CD_USER = 'USER'"))
                     .toInt(),
                 1);

        // The shipped profile reaches the accounting connection screen from the main menu.
        auto* connection = window.findChild<QAction*>(QStringLiteral("MenuItemOldAccConnection"));
        QVERIFY(connection);
        QVERIFY(connection->isVisible() && connection->isEnabled());
        auto* header = window.findChild<QAction*>(QStringLiteral("MenuItemMenuConfigAdministrative"));
        QVERIFY(header && header->isVisible() && header->isEnabled());
        const int before = window.Controllers().Count();
        connection->trigger();
        QTRY_COMPARE(window.Controllers().Count(), before + 1);
        const QString opened =
            QString::fromLatin1(window.Controllers().Controllers(before).metaObject()->className());
        QCOMPARE(opened, QStringLiteral("TOldAccConnectionScreenController"));
        QVERIFY2(run.Messages->Asked().empty(), qPrintable(ReportedIssue(window)));
    }

    void TheIssueReportMailsThroughTheWorkingUsersOwnAccount() {
        TRun run;
        run.Home.ConfigureUser(QStringLiteral("Y"));
        TFormMainMenu& window = run.Start();
        LogIn(window, QStringLiteral("USER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!window.LoginController());
        window.GeneralExceptionManagement(
            {QStringLiteral("Exception"), QStringLiteral("Broken"), QStringLiteral("QPushButton BtnSave")});
        TIssueReportingController* report = IssueReport(window);
        QVERIFY(report);
        QVERIFY(report->IssueView()->BtnConfigEmail->isEnabled());
        QVERIFY(report->IssueView()->BtnNotify->isEnabled());
    }

    void AUserWithoutAProfileGetsTheIssueReport() {
        TRun run;
        run.Home.Connect(QStringLiteral("CORVELAN"))
            ->GetQuery({QStringLiteral("DELETE FROM USER_ENTERPRISES_PROFILES")})
            ->ExecSQL();
        TFormMainMenu& window = run.Start();
        LogIn(window, QStringLiteral("USER"), QStringLiteral("plumvate"));
        QTRY_COMPARE(window.Controllers().Count(), 1);
        auto* report = qobject_cast<TIssueReportingController*>(&window.Controllers().Controllers(0));
        QVERIFY(report);
        QCOMPARE(report->IssueData()->FMESSAGE->AsString(),
                 QStringLiteral("The user must have a profile assigned"));
        QVERIFY(window.Setup().DBController() == nullptr);
    }

    // A handler connected through the guard that throws ends in the issue report, not
    // in the event loop.
    void AThrowingButtonHandlerReachesTheIssueReport() {
        TRun run;
        TFormMainMenu& window = run.Start();
        QTRY_VERIFY(window.LoginController());
        QPushButton button(QStringLiteral("Fail"));
        TExceptionGuard::Connect(&button, &QPushButton::clicked, &button, QStringLiteral("Test button"),
                                 [] { throw std::runtime_error("the handler failed"); });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        TIssueReportingController* report = nullptr;
        QTRY_VERIFY((report = IssueReportOf(window)) != nullptr);
        QCOMPARE(report->IssueData()->FMESSAGE->AsString(), QStringLiteral("the handler failed"));
    }

    void TheLanguageOfTheUsersConfigurationWinsOnTheWorkingRoad() {
        TRun run;
        run.Home.ConfigureUser(QStringLiteral("N"), QStringLiteral("es_ES"));
        TFormMainMenu& window = run.Start();
        LogIn(window, QStringLiteral("USER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!window.LoginController());
        QVERIFY2(window.windowTitle().endsWith(QStringLiteral("       (ENT_01)")),
                 qPrintable(ReportedIssue(window)));
        QCOMPARE(LanguageLocationToText(window.Setup().Language()), QStringLiteral("es_ES"));
    }

    // The manager's last-form callback is the main window's: a closed module brings
    // the graphic menu back, a closed graphic menu does not.
    void ClosingTheLastModuleWindowBringsTheGraphicMenuBack() {
        TRun run;
        TFormMainMenu& window = run.Start();
        LogIn(window, QStringLiteral("MASTER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!window.LoginController());
        QCOMPARE(window.Controllers().Count(), 1);
        QVERIFY(qobject_cast<TMenuGraphicAdminController*>(&window.Controllers().Controllers(0)));

        window.Controllers().Controllers(0).CloseView();
        QTRY_COMPARE(window.Controllers().Count(), 0);
        QTest::qWait(50);
        QCOMPARE(window.Controllers().Count(), 0);
        QVERIFY(window.isVisible());

        window.GeneralExceptionManagement(
            {QStringLiteral("Exception"), QStringLiteral("Broken"), QStringLiteral("QPushButton BtnSave")});
        TIssueReportingController* report = IssueReport(window);
        QVERIFY(report);
        QTest::keyClick(report->IssueView()->EditEMAIL, Qt::Key_Escape);
        QTRY_VERIFY(!IssueReport(window));
        QTRY_COMPARE(window.Controllers().Count(), 1);
        QVERIFY(qobject_cast<TMenuGraphicAdminController*>(&window.Controllers().Controllers(0)));
        QVERIFY(run.Messages->Asked().empty());
    }

    // A screen whose window went without a close request (a tool destroyed it), on an
    // enterprise without its first data, opens again from the menu and the graphic menu.
    void AScreenWhoseWindowWasDestroyedOpensAgain_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("controller");
        QTest::newRow("customers") << "MenuItemCustomers"
                                   << "BtnCustomers"
                                   << "TCustomersController";
        QTest::newRow("price schemas") << "MenuItemPriceSchema"
                                       << "BtnPriceSchemas"
                                       << "TPriceSchemaController";
        QTest::newRow("quotes") << "MenuItemBudgetsSls"
                                << "BtnBudgetsSls"
                                << "TBudgetsSlsController";
    }
    void AScreenWhoseWindowWasDestroyedOpensAgain() {
        QFETCH(QString, item);
        QFETCH(QString, button);
        QFETCH(QString, controller);
        TRun run;
        TFormMainMenu& window = run.Start();
        LogIn(window, QStringLiteral("USER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!window.LoginController());
        auto* action = window.findChild<QAction*>(item);
        QVERIFY(action && action->isEnabled());
        const auto open = [&window, &controller]() -> TFormCustomView* {
            const int index = window.Controllers().Search(controller);
            auto* screen = index < 0
                               ? nullptr
                               : qobject_cast<TViewController*>(&window.Controllers().Controllers(index));
            return screen && screen->View() && screen->View()->isVisible() ? screen->View() : nullptr;
        };
        action->trigger();
        QTRY_VERIFY(open());
        QPointer<TFormCustomView> gone = open();
        DestroyNativeWindow(*gone);
        QTRY_VERIFY(!gone);
        action->trigger();
        QTRY_VERIFY(open());
        gone = open();
        DestroyNativeWindow(*gone);
        QTRY_VERIFY(!gone);
        QToolButton* graphic = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = top->findChild<QToolButton*>(button); found && found->isVisible())
                graphic = found;
        QVERIFY(graphic && graphic->isEnabled());
        Click(graphic);
        QTRY_VERIFY(open());
        QPointer<TFormCustomView> again = open();
        DestroyNativeWindow(*again);
        QTRY_VERIFY(!again);
        QTRY_VERIFY(window.Controllers().Search(controller) < 0);
        QVERIFY2(run.Messages->Asked().empty(), qPrintable(ReportedIssue(window)));
    }

    void AMissingSystemDatabaseEndsTheLoginUnasked() {
        TRun run;
        QVERIFY(QFile::remove(run.Home.DataFile(QStringLiteral("CORVELAN.FDB"))));
        TFormMainMenu& window = run.Start();
        QTRY_COMPARE(run.End->Codes, QList<int>{0});
        QCOMPARE(run.Messages->Asked().size(), std::size_t(1));
        QCOMPARE(run.Messages->Asked().front().Text,
                 QStringLiteral("Database \"Corvelan\" not found.\rContact with program administrator."));
        QVERIFY(!window.LoginController());
        QVERIFY(!window.isVisible());
    }

    // A configuration file the program cannot read ends the start with a message that
    // names the file; the file stays byte for byte as it was.
    void ADamagedConfigurationFileEndsTheStartAndStaysAsItWas() {
        TRun run;
        const QByteArray good = FileBytes(run.Home.ConfigFile());
        const QString file = run.Home.ConfigFile();
        const QList<QPair<QString, std::function<void()>>> cases{
            {"zero bytes", [&] { WriteBytes(file, {}); }},
            {"truncated", [&] { WriteBytes(file, good.left(good.size() / 3)); }},
            {"random bytes", [&] { WriteBytes(file, RandomBytes(8192)); }},
            {"plain SQLite", [&] { WritePlainDatabase(file, ConnectionScript); }},
            {"wrong key", [&] { WriteDatabase(file, QStringLiteral("notTheKey"), ConnectionScript); }},
            {"no CONNECTION table",
             [&] { WriteDatabase(file, {}, QStringLiteral("CREATE TABLE OTHER (A INTEGER);")); }},
        };
        qsizetype ended = 0;
        for (const auto& [name, damage] : cases) {
            run.Window.reset();
            QFile::remove(file);
            damage();
            const QByteArray before = QCryptographicHash::hash(FileBytes(file), QCryptographicHash::Sha256);
            run.Start();
            ++ended;
            QTRY_COMPARE(run.End->Codes.size(), ended);
            QCOMPARE(run.End->Codes.last(), 1);
            const QString shown = run.Messages->Asked().back().Text;
            QVERIFY2(shown.contains(QDir::toNativeSeparators(file)) && shown.contains("cannot be read") &&
                         shown.contains("Nothing has been changed"),
                     qPrintable(name + ": " + shown));
            QCOMPARE(QCryptographicHash::hash(FileBytes(file), QCryptographicHash::Sha256), before);
        }
    }

    // The desktop's SIGTERM at logout ends the program in order: a normal exit, the
    // data folder's lock released.
    void SigtermAtTheLoginEndsTheProgramInOrder() {
        THome home;
        home.Install();
        const QString lock = QDir(home.DataFolder()).filePath(QStringLiteral("Corvelan.lock"));
        QProcess program;
        program.start(BuiltProgram, {});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 60000);
        QTest::qWait(500);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 128 + SIGTERM);
        QVERIFY(!QFile::exists(lock));
    }

    void CancellingTheLoginEndsWithoutTheCloseQuestion() {
        TRun run;
        TFormMainMenu& window = run.Start();
        QTRY_VERIFY(window.LoginController());
        QTest::keyClick(window.LoginController()->LoginView()->EditUser, Qt::Key_Escape);
        QTRY_COMPARE(run.End->Codes, QList<int>{0});
        QVERIFY(run.Messages->Asked().empty());
        QVERIFY(!window.isVisible());
    }

    void ClosingTheStripAsksFirst() {
        TRun run;
        TFormMainMenu& window = run.Start();
        LogIn(window, QStringLiteral("MASTER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!window.LoginController());
        run.Messages->Answer(TModalResult::mrCancel);
        QVERIFY(!window.close());
        QVERIFY(run.End->Codes.isEmpty());
        run.Messages->Answer(TModalResult::mrOk);
        QVERIFY(window.close());
        QCOMPARE(run.End->Codes, QList<int>{0});
        QCOMPARE(run.Messages->Asked().size(), std::size_t(2));
        QCOMPARE(run.Messages->Asked().front().Text,
                 QStringLiteral("Do you really want close the application?"));
    }

    void ASecondProgramOnTheSameDataIsRefused() {
        THome home;
        home.Install();
        TFormMainMenu first(BuiltProgram);
        try {
            TFormMainMenu second(BuiltProgram);
            QFAIL("the second program started");
        } catch (const EProgramEnd& refusal) {
            QCOMPARE(refusal.ExitCode(), 1);
            QVERIFY(refusal.Message().contains(QStringLiteral("already running")));
        }
    }

    // Nothing reaches the disk before the server has accepted the account.
    void AFailedServerTestSaysWhyInTheUsersLanguageAndWritesNothing_data() {
        QTest::addColumn<bool>("spanish");
        QTest::newRow("English") << false;
        QTest::newRow("Castellano") << true;
    }
    void AFailedServerTestSaysWhyInTheUsersLanguageAndWritesNothing() {
        QFETCH(bool, spanish);
        const QString reason = TFirebirdServer::UnavailableReason();
        if (!reason.isEmpty()) QFAIL(qPrintable(reason));
        const TServerFolder folder;
        TRun run(TRun::Fresh);
        TFormMainMenu& window = run.Start();
        FinishFirstRunWizard(window, true, spanish);
        const TIntlWizardFirebird texts(spanish ? TLanguageLocation::es_ES : TLanguageLocation::en_GB);
        TestServerConnection(window, TFirebirdServer::Shared().HostName(), folder.Path(),
                             QStringLiteral("not-the-password"));
        TFormWizardConnection* view = window.WizardFirebird()->View();
        QCOMPARE(view->LabelStatus->text(), texts.TextLoginRefused);
        QCOMPARE(view->LabelTestState->text(), texts.LabelTestStateKo);
        QVERIFY(!view->BtnNext->isEnabled());
        TestServerConnection(window, QStringLiteral("127.0.0.1/1"), folder.Path(),
                             TFirebirdServer::Shared().Password());
        QCOMPARE(view->LabelStatus->text(), texts.TextServerUnreachable.arg(QStringLiteral("127.0.0.1/1")));
        QVERIFY(FolderEntries(folder.Path()).isEmpty());
        QVERIFY(!QFile::exists(run.Home.ConfigFile()));
        QVERIFY(!QFile::exists(run.Home.ConfigFile() + QStringLiteral(".firstrun")));
        QVERIFY(!QFile::exists(run.Home.DataFile(QStringLiteral("CORVELAN.FDB"))));
    }

    // The office builds the databases on the server; the shop's computer, another home,
    // then joins them while the office keeps working: both in ENT_01 at once.
    void TheFirstRunThroughAServerBuildsThereAndASecondWorkstationJoins() {
        const QString reason = TFirebirdServer::UnavailableReason();
        if (!reason.isEmpty()) QFAIL(qPrintable(reason));
        const TFirebirdServer& server = TFirebirdServer::Shared();
        const TServerFolder folder;
        TRun office(TRun::Fresh);
        TFormMainMenu& first = office.Start();
        FinishFirstRunWizard(first, true);
        // As users write it, host:port.
        TestServerConnection(first, QStringLiteral("127.0.0.1:%1").arg(server.Port()), folder.Path(),
                             server.Password());
        TFormWizardConnection* view = first.WizardFirebird()->View();
        QVERIFY2(first.WizardFirebird()->OKConnect(), qPrintable(view->LabelStatus->text()));
        QVERIFY(view->CheckBoxCreateENT_01->isChecked());
        Click(view->BtnNext);
        Click(view->BtnFinish);
        QTRY_VERIFY_WITH_TIMEOUT(first.LoginController(), 180000);
        QVERIFY2(
            office.Messages->Asked().empty(),
            qPrintable(office.Messages->Asked().empty() ? QString() : office.Messages->Asked().front().Text));

        for (const char* name : {"CORVELAN", "ENT_01"}) {
            QVERIFY2(IsBuildComplete(*folder.Connect(QLatin1String(name))), name);
            QVERIFY2(!QFile::exists(office.Home.DataFile(QLatin1String(name) + QStringLiteral(".FDB"))),
                     name);
        }
        for (const char* log : {"LogCreateCorvelan.txt", "LogCreateEnterprise.txt"})
            QVERIFY2(QFile::exists(QDir(office.Home.Installation()).filePath(QLatin1String(log))), log);
        const TConfigFileValues stored = TConfigFileModule(office.Home.ConfigFile()).ReadValues();
        QCOMPARE(stored.DBSubtype, QStringLiteral("dbstFBServer"));
        QCOMPARE(stored.Server, server.HostName());
        QCOMPARE(stored.DataFolder, folder.Path());
        QVERIFY(!FileBytes(office.Home.ConfigFile()).contains(server.Password().toUtf8()));
        QVERIFY(!(QFile::permissions(office.Home.ConfigFile()) &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                   QFileDevice::WriteOther)));
        LogIn(first, QStringLiteral("USER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!first.LoginController());
        QVERIFY2(first.windowTitle().endsWith(QStringLiteral("(ENT_01)")), qPrintable(ReportedIssue(first)));

        TRun shop(TRun::Fresh);
        TFormMainMenu& second = shop.Start();
        FinishFirstRunWizard(second, true);
        TestServerConnection(second, server.HostName(), folder.Path(), server.Password());
        view = second.WizardFirebird()->View();
        QVERIFY2(second.WizardFirebird()->OKConnect(), qPrintable(view->LabelStatus->text()));
        // The system database is there: nothing to create but the configuration.
        QVERIFY(!second.WizardFirebird()->CreateCORVELAN());
        QVERIFY(!view->CheckBoxCreateENT_01->isChecked());
        Click(view->BtnNext);
        Click(view->BtnFinish);
        QTRY_VERIFY_WITH_TIMEOUT(second.LoginController(), 60000);
        LogIn(second, QStringLiteral("USER"), QStringLiteral("plumvate"));
        QTRY_VERIFY(!second.LoginController());
        QVERIFY2(second.windowTitle().endsWith(QStringLiteral("(ENT_01)")),
                 qPrintable(ReportedIssue(second)));
        QVERIFY(first.windowTitle().endsWith(QStringLiteral("(ENT_01)")));
        QVERIFY(first.isVisible() && second.isVisible());
        // The shop joined the office's enterprise; it did not register one of its own.
        const auto system = folder.Connect(QStringLiteral("CORVELAN"));
        auto enterprises = system->GetQuery({QStringLiteral("SELECT LIST(CD_ENTERPRISE) FROM ENTERPRISES")});
        enterprises->Open();
        QCOMPARE(enterprises->Value(0).toString(), QStringLiteral("ENT_01"));
    }

    // The lock belongs to the data: another home with a copy of the configuration file
    // is refused while the first program runs, and takes over once it was killed.
    void ASecondHomeWithACopiedConfigurationIsRefused() {
        THome first;
        first.Install();
        THome second;
        QDir().mkpath(second.Installation());
        QVERIFY(QFile::copy(first.ConfigFile(), second.ConfigFile()));
        second.TakeInstallationKey();
        const auto start = [](QProcess& AProgram, const THome& AHome) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HOME"), AHome.Folder.path());
            AProgram.setProcessEnvironment(environment);
            AProgram.start(BuiltProgram, {});
        };
        const QString lock = QDir(first.DataFolder()).filePath(QStringLiteral("Corvelan.lock"));
        QProcess running;
        start(running, first);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 60000);

        QProcess refused;
        start(refused, second);
        QVERIFY(refused.waitForFinished(60000));
        QCOMPARE(refused.exitCode(), 1);
        const QString error = QString::fromUtf8(refused.readAllStandardError());
        QVERIFY2(error.contains(TInstanceLock(first.DataFolder()).RefusalMessage()), qPrintable(error));

        running.kill();
        QVERIFY(running.waitForFinished(10000));
        QProcess taking;
        start(taking, second);
        QTRY_VERIFY_WITH_TIMEOUT(LockOwner(lock) == taking.processId(), 60000);
        taking.terminate();
        QVERIFY(taking.waitForFinished(10000));
    }

    // While another program holds the system database, the login shows that it waits,
    // and goes on by itself once the database lets it in; Cancel ends the program.
    void AStartThatMustWaitForTheDatabaseShowsItWaits() {
        for (const bool cancel : {false, true}) {
            TRun run;
            QProcess holder;
            holder.start(QStringLiteral(ATTACH_HELPER),
                         {run.Home.DataFile(QStringLiteral("CORVELAN.FDB")), QStringLiteral("--hold")});
            QVERIFY(holder.waitForReadyRead(30000));
            QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));
            const auto releaseAtLast = qScopeGuard([&holder] {
                holder.kill();
                holder.waitForFinished();
            });
            // The window waits in a loop of its own: it is looked after from a timer.
            QString reason;
            QTimer look;
            connect(&look, &QTimer::timeout, [&] {
                QWidget* wait = qApp->activeModalWidget();
                if (!wait || wait->objectName() != QLatin1String("FormWaitForDatabase")) return;
                look.stop();
                reason = wait->findChild<QLabel*>(QStringLiteral("LabelReason"))->text();
                if (!cancel) {
                    holder.kill();
                    return;
                }
                // The program ends at once; the attachment it gave up ends when the holder goes.
                std::thread([process = pid_t(holder.processId())] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    ::kill(process, SIGKILL);
                }).detach();
                QTest::mouseClick(wait->findChild<QPushButton*>(QStringLiteral("BtnCancel")), Qt::LeftButton);
            });
            look.start(50);
            TFormMainMenu& window = run.Start();
            QTRY_VERIFY_WITH_TIMEOUT(!reason.isEmpty(), 30000);
            QVERIFY2(reason.contains(QStringLiteral("Cancel ends Corvelan")), qPrintable(reason));
            if (cancel) {
                QTRY_VERIFY_WITH_TIMEOUT(!run.End->Codes.isEmpty(), 30000);
                QCOMPARE(run.End->Codes.first(), 1);
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(window.LoginController(), 30000);
                QVERIFY(run.End->Codes.isEmpty());
            }
        }
    }

    // A server serves several programs: nothing is locked for it.
    void ProgramsOnAServerAreNotRefused() {
        THome home;
        QDir().mkpath(home.Installation());
        TConfigFileModule(home.ConfigFile())
            .CreateNewEmptyCFGFile(QStringLiteral("en_GB"), QStringLiteral("dbtFirebird"),
                                   QStringLiteral("dbstFBServer"), QStringLiteral("SYSDBA"), QString(),
                                   home.DataFolder());
        TFormMainMenu first(BuiltProgram);
        TFormMainMenu second(BuiltProgram);
        QVERIFY(!QFile::exists(QDir(home.DataFolder()).filePath(QStringLiteral("Corvelan.lock"))));
    }

    void AnotherVersionMarkEndsTheStartWithCode2() {
        THome home;
        TStandInProgram program(QStringLiteral("OTHER"));
        try {
            TFormMainMenu window(program.Program());
            QFAIL("the program started");
        } catch (const EProgramEnd& end) {
            QCOMPARE(end.ExitCode(), 2);
            QCOMPARE(end.Message(), QStringLiteral("DLLVersion = OTHERand must be BRENOLIT"));
        }
        QVERIFY(FolderEntries(home.Installation()).filter(QStringLiteral(".INI")).isEmpty());
    }

    // The profiles are read after the login through the version check again.
    void AnotherVersionMarkAtTheLoginEndsTheProgramWithCode2() {
        TRun run;
        TStandInProgram program(QStringLiteral("OTHER"), QStringLiteral("BRENOLIT"));
        TFormMainMenu& window = run.Start(program.Program());
        LogIn(window, QStringLiteral("USER"), QStringLiteral("plumvate"));
        QTRY_COMPARE(run.End->Codes, QList<int>{2});
        QVERIFY(!IssueReport(window));
        QVERIFY(!run.Messages->Asked().empty());
        QCOMPARE(run.Messages->Asked().back().Text, QStringLiteral("DLLVersion = OTHERand must be BRENOLIT"));
    }

    void AnExecutableNamedAbcDoesNotStart() {
        QTemporaryDir folder;
        const QString abc = QDir(folder.path()).filePath(QStringLiteral("abc"));
        if (::link(QFile::encodeName(BuiltProgram).constData(), QFile::encodeName(abc).constData()) != 0)
            QVERIFY(QFile::copy(BuiltProgram, abc));
        THome home;
        QProcess process;
        process.start(abc, {});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(QString::fromUtf8(process.readAllStandardError())
                    .contains(QStringLiteral(
                        "Application file name too short. Impossible determine the type of Application")));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
