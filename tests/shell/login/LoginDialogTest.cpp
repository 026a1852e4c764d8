#include "ControllerLogin.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "Corvelan.UserPassword.h"
#include "IntlLogin.h"
#include "ModelLogin.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewLogin.h"
#include "ViewMngPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A login dialog on a copy of the system database, opened as the main window opens it.
struct TLogin {
    SystemCopy Database;
    TSetup Setup;
    TLoginController* Controller = nullptr;
    QPointer<TFormLoginView> View;
    QList<int> Results;
    QStringList SavedLanguages;

    TLogin() {
        Setup.SetLanguage(TLanguageLocation::en_GB);
        Setup.SetMainDBController(Database.NewController());
        Setup.MainDBController()->OpenConnection();
    }
    ~TLogin() { Close(); }

    void Open() {
        Close();
        Controller = new TLoginController(Setup);
        Controller->SetOnResult([this](QObject*, int result) { Results << result; });
        Controller->SetSaveLanguage([this](const QString& language) { SavedLanguages << language; });
        Controller->Run();
        View = Controller->LoginView();
    }
    void Close() {
        delete Controller;
        Controller = nullptr;
    }
    void Type(const QString& AUser, const QString& APassword) {
        View->EditUser->clear();
        View->EditPassword->clear();
        QTest::keyClicks(View->EditUser, AUser);
        QTest::keyClicks(View->EditPassword, APassword);
    }
    // Opens a dialog, types and presses Enter.
    void LogIn(const QString& AUser, const QString& APassword) {
        Open();
        Type(AUser, APassword);
        QTest::keyClick(View->EditPassword, Qt::Key_Return);
    }
    qint64 Counter(const QString& AUser) {
        return Database.Count(
            QStringLiteral("SELECT ACCESS_COUNTER FROM USERS WHERE CD_USER = '%1'").arg(AUser));
    }
    qint64 InstallationCounter() {
        return Database.Count(QStringLiteral("SELECT COALESCE(SUM(ACCESS_COUNTER), 0) FROM INSTALLATION"));
    }
};

const QString Initial = QStringLiteral("plumvate");

} // namespace

class LoginDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
    }

    void MasterWithTheInitialPasswordTakesTheAdministrationRoadAndCounts() {
        TLogin login;
        login.Database.Exec(
            QStringLiteral("INSERT INTO INSTALLATION (DTT_MODIFY, CD_USER, VERSION_DB, "
                           "ACCESS_COUNTER) VALUES (CURRENT_TIMESTAMP, 'MASTER', '01.00', 3)"));
        login.LogIn(QStringLiteral("master"), QStringLiteral(" plumvate "));
        QCOMPARE(login.Results, QList<int>{1});
        QCOMPARE(login.Controller->Option(), TMenuShowed::msAdmin);
        QCOMPARE(login.Counter(QStringLiteral("MASTER")), 1);
        QCOMPARE(login.InstallationCounter(), 4);
        QVERIFY(login.Setup.UserLogged());
        QCOMPARE(login.Setup.UserLogged()->FCD_USER->AsString(), QStringLiteral("MASTER"));
        QTRY_VERIFY(login.View.isNull());

        login.LogIn(QStringLiteral("USER"), Initial);
        QCOMPARE(login.Controller->Option(), TMenuShowed::msMain);
        QCOMPARE(login.Setup.UserLogged()->FCD_USER->AsString(), QStringLiteral("USER"));
    }

    // The rows of an earlier version hold SHA-1 digests: a login with the right password
    // stores the salted form at once; a wrong one changes nothing.
    void ALoginReplacesAnEarlierVersionsDigest() {
        TLogin login;
        const QString read = QStringLiteral("SELECT THE_PASSWORD FROM USERS WHERE CD_USER = 'USER'");
        const QString old = UserPasswordDigest(Initial);
        login.Database.Exec(
            QStringLiteral("UPDATE USERS SET THE_PASSWORD = '%1' WHERE CD_USER = 'USER'").arg(old));
        login.LogIn(QStringLiteral("USER"), QStringLiteral("wrong"));
        QCOMPARE(login.Database.Column(read).value(0), old);
        login.LogIn(QStringLiteral("USER"), Initial);
        QCOMPARE(login.Results.last(), 1);
        const QString stored = login.Database.Column(read).value(0);
        QVERIFY2(IsSaltedPasswordDigest(stored) && UserPasswordMatches(Initial, stored), qPrintable(stored));
        // Still the initial password, still warned of.
        QVERIFY(login.Controller->Model().GetUserPasswordInitial());
        login.LogIn(QStringLiteral("USER"), Initial);
        QCOMPARE(login.Database.Column(read).value(0), stored);
    }

    void EmptyOrWrongEntriesAreRefusedAndChangeNoCounter() {
        TLogin login;
        login.Open();
        QVERIFY(login.Setup.UserLogged() == nullptr);
        struct TCase {
            const char* User;
            const char* Password;
            QString Message;
        };
        const TIntlLogin texts(TLanguageLocation::en_GB);
        const TCase cases[] = {{"", "plumvate", texts.TextEmptyUserOrPassword},
                               {"MASTER", "   ", texts.TextEmptyUserOrPassword},
                               {"MASTER", "wrong", texts.TextUserOrPasswordAreWrong},
                               {"NOBODY", "plumvate", texts.TextUserOrPasswordAreWrong}};
        for (const TCase& c : cases) {
            login.Type(QLatin1String(c.User), QLatin1String(c.Password));
            QTest::mouseClick(login.View->BtnAccept, Qt::LeftButton);
            QCOMPARE(login.View->StatusText(), c.Message);
        }
        QCOMPARE(texts.TextUserOrPasswordAreWrong,
                 QStringLiteral("The user or the password is wrong. Try it again."));
        QVERIFY(login.Results.isEmpty());
        QCOMPARE(login.Controller->Option(), TMenuShowed::msNone);
        QCOMPARE(login.Counter(QStringLiteral("MASTER")), 0);
        QCOMPARE(login.InstallationCounter(), 0);
        QVERIFY(login.Setup.UserLogged() == nullptr);
    }

    // A code longer than the column is a wrong user, never an engine failure (which
    // would open the issue report); the field itself takes no more than the column.
    void LongUserNamesAreWrongUsers() {
        TLogin login;
        QStringList failures;
        TExceptionGuard::SetHandler([&](const TFailureReport& AReport) { failures << AReport.Message; });
        const auto noHandler = qScopeGuard([] { TExceptionGuard::SetHandler({}); });
        const TIntlLogin texts(TLanguageLocation::en_GB);
        login.Open();
        for (const int length : {12, 13, 300})
            for (const bool withPassword : {true, false}) {
                const QString user(length, u'm');
                login.Type(user, withPassword ? Initial : QString());
                QCOMPARE(login.View->EditUser->text().size(), 12);
                QTest::keyClick(login.View->EditPassword, Qt::Key_Return);
                QCOMPARE(login.View->StatusText(),
                         withPassword ? texts.TextUserOrPasswordAreWrong : texts.TextEmptyUserOrPassword);
                QVERIFY(login.Results.isEmpty());
            }
        QCOMPARE(failures, QStringList());

        // The same codes reach the model unshortened from elsewhere.
        TLoginModel& model = login.Controller->Model();
        for (const int length : {13, 300}) {
            const QString user = QStringLiteral("MASTER") + QString(length - 6, u'x');
            QVERIFY(!model.UserCorrect(user, Initial));
            QVERIFY(!model.UserIsConfigurator(user));
            QVERIFY(!model.GetUserLoggedData(user));
            QVERIFY(!model.PasswordShallBeChanged(user));
            model.UpdatePassword(user, UserPasswordDigest(QStringLiteral("pine")));
        }
        QVERIFY(model.GetMasterPasswordInitial());
    }

    void TabWalksTheLoginAsItIsSeen() {
        TLogin login;
        login.Open();
        QVERIFY(QTest::qWaitForWindowActive(login.View));
        login.View->EditUser->setFocus();
        const QList<QWidget*> expected{login.View->EditUser,     login.View->EditPassword,
                                       login.View->ImageHelp,    login.View->BtnToEnglish,
                                       login.View->BtnToSpanish, login.View->BtnAccept,
                                       login.View->BtnCancel,    login.View->EditUser};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QCOMPARE(focused, expected[i]);
            QVERIFY(focused->isVisible());
            QVERIFY(login.View->rect().contains(
                QRect(focused->mapTo(login.View, QPoint(0, 0)), focused->size())));
        }
    }

    void TheSixthLoginWithTheInitialPasswordForcesTheChange() {
        TLogin login;
        TTestMessages messages;
        for (int counter = 0; counter < 5; ++counter)
            login.LogIn(QStringLiteral("MASTER"), Initial);
        QCOMPARE(login.Results, QList<int>(5, 1));
        QCOMPARE(login.Counter(QStringLiteral("MASTER")), 5);

        login.LogIn(QStringLiteral("MASTER"), Initial);
        QCOMPARE(login.Results.size(), 5);
        QCOMPARE(login.Counter(QStringLiteral("MASTER")), 5);
        QVERIFY(login.Controller->PasswordChange());
        QVERIFY(!login.View->LayoutRoot->isEnabled());

        TMngPasswordView* change = login.Controller->PasswordChange()->PasswordView();
        QTest::keyClicks(change->EditPASSWORD_1, Initial);
        QTest::keyClicks(change->EditPASSWORD_2, Initial);
        QTest::mouseClick(change->BtnAccept, Qt::LeftButton);
        QCOMPARE(change->StatusText(), QStringLiteral("El password debe ser diferente al actual."));
        change->EditPASSWORD_1->clear();
        change->EditPASSWORD_2->clear();
        QTest::keyClicks(change->EditPASSWORD_1, QStringLiteral("oak table"));
        QTest::keyClicks(change->EditPASSWORD_2, QStringLiteral("oak table"));
        QTest::mouseClick(change->BtnAccept, Qt::LeftButton);

        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QCOMPARE(messages->Asked().front().Text, TIntlLogin(TLanguageLocation::en_GB).TextPasswordChanged);
        QVERIFY(login.View->LayoutRoot->isEnabled());
        QVERIFY(login.View->EditPassword->text().isEmpty());
        const QString stored =
            login.Database.Column(QStringLiteral("SELECT THE_PASSWORD FROM USERS WHERE CD_USER = 'MASTER'"))
                .value(0);
        QVERIFY2(IsSaltedPasswordDigest(stored) && UserPasswordMatches(QStringLiteral("oak table"), stored),
                 qPrintable(stored));

        QTest::keyClicks(login.View->EditPassword, QStringLiteral("oak table"));
        QTest::mouseClick(login.View->BtnAccept, Qt::LeftButton);
        QCOMPARE(login.Results, QList<int>(6, 1));
        QCOMPARE(login.Counter(QStringLiteral("MASTER")), 6);
        QVERIFY(!login.Controller->Model().GetMasterPasswordInitial());
    }

    // The warnings follow the stored digests: while the dialog that changed the
    // password is still open, and in the next one.
    void AChangedInitialPasswordIsNoLongerWarnedOf() {
        TLogin login;
        TTestMessages messages;
        login.Database.Exec(QStringLiteral("UPDATE USERS SET RESET_PWD_NT = 'Y' WHERE CD_USER = 'MASTER'"));
        login.LogIn(QStringLiteral("master"), Initial);
        QVERIFY(login.View->LabelMasterPasswordWarn->isVisible());
        TMngPasswordView* change = login.Controller->PasswordChange()->PasswordView();
        QTest::keyClicks(change->EditPASSWORD_1, QStringLiteral("oak table"));
        QTest::keyClicks(change->EditPASSWORD_2, QStringLiteral("oak table"));
        QTest::mouseClick(change->BtnAccept, Qt::LeftButton);
        QVERIFY(!login.View->LabelMasterPasswordWarn->isVisible());
        QVERIFY(login.View->LabelUserPasswordWarn->isVisible());
        login.Open();
        QVERIFY(!login.View->LabelMasterPasswordWarn->isVisible());
        QVERIFY(login.View->LabelUserPasswordWarn->isVisible());
    }

    void CancellingTheForcedChangeCancelsTheLogin() {
        TLogin login;
        login.Database.Exec(QStringLiteral("UPDATE USERS SET RESET_PWD_NT = 'Y' WHERE CD_USER = 'USER'"));
        login.LogIn(QStringLiteral("USER"), Initial);
        QVERIFY(login.Controller->PasswordChange());
        QTest::mouseClick(login.Controller->PasswordChange()->PasswordView()->BtnCancel, Qt::LeftButton);
        QCOMPARE(login.Results, QList<int>{2});
        QCOMPARE(login.Controller->Option(), TMenuShowed::msNone);
        QVERIFY(login.Setup.UserLogged() == nullptr);
    }

    void EscCancels() {
        TLogin login;
        login.Open();
        QTest::keyClick(login.View->EditUser, Qt::Key_Escape);
        QCOMPARE(login.Results, QList<int>{2});
        QCOMPARE(login.Controller->Option(), TMenuShowed::msNone);
    }

    void WarnsOfInitialPasswordsWithoutShowingThem() {
        TLogin login;
        login.Open();
        QVERIFY(login.View->LabelMasterPasswordWarn->isVisible());
        QVERIFY(login.View->LabelUserPasswordWarn->isVisible());
        for (QLabel* label : login.View->findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(Initial), qPrintable(label->objectName()));

        TLoginModel(*login.Setup.MainDBController())
            .UpdatePassword(QStringLiteral("USER"), UserPasswordDigest(QStringLiteral("pine")));
        login.Open();
        QVERIFY(login.View->LabelMasterPasswordWarn->isVisible());
        QVERIFY(!login.View->LabelUserPasswordWarn->isVisible());
    }

    void TheFlagsSwitchTheLanguageAtOnceAndStoreIt() {
        TLogin login;
        login.Open();
        QTest::mouseClick(login.View->BtnToSpanish, Qt::LeftButton);
        QCOMPARE(login.Setup.Language(), TLanguageLocation::es_ES);
        QCOMPARE(login.View->BtnAccept->text(), QStringLiteral("Aceptar"));
        QCOMPARE(login.View->LabelMissionTitle->text(), QStringLiteral("Fabricando el Futuro"));
        QTest::mouseClick(login.View->BtnAccept, Qt::LeftButton);
        QCOMPARE(login.View->StatusText(), QStringLiteral("Ni Usuario ni Password pueden quedar en blanco."));
        QTest::mouseClick(login.View->BtnToEnglish, Qt::LeftButton);
        QCOMPARE(login.View->LabelUser->text(), QStringLiteral("User"));
        QTest::keyClick(login.View->EditUser, Qt::Key_Escape);
        QCOMPARE(login.SavedLanguages, (QStringList{QStringLiteral("es_ES"), QStringLiteral("en_GB")}));
    }

    void HelpOpensTheLoginPage() {
        TTestXPlatform desktop;
        TLogin login;
        login.Open();
        QTest::keyClick(login.View->EditUser, Qt::Key_F1);
        QCOMPARE(desktop->Opened.size(), 1);
        QVERIFY(desktop->Opened.first().endsWith(QStringLiteral("help_en/login.html")));
    }
};

QTEST_MAIN(LoginDialogTest)
#include "LoginDialogTest.moc"
