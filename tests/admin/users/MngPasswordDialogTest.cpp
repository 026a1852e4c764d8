#include "ControllerMngPassword.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "Corvelan.UserPassword.h"
#include "IntlMngPassword.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewMngPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The dialog as its caller runs it: the result handler frees the controller later.
struct TDialog {
    TSetup Setup;
    TMngPasswordController* Controller = new TMngPasswordController(Setup);
    QPointer<TMngPasswordView> View;
    QList<int> Results;

    explicit TDialog(const QString& ACurrent = {}, TLanguageLocation ALanguage = TLanguageLocation::en_GB) {
        Setup.SetLanguage(ALanguage);
        Controller->SetCurPassword(ACurrent);
        Controller->SetOnResult([this](QObject* sender, int result) {
            QCOMPARE(sender, Controller);
            Results << result;
        });
        Controller->Run();
        View = Controller->PasswordView();
    }
    ~TDialog() { delete Controller; }

    void Type(const QString& AFirst, const QString& ASecond) {
        View->EditPASSWORD_1->clear();
        View->EditPASSWORD_2->clear();
        QTest::keyClicks(View->EditPASSWORD_1, AFirst);
        QTest::keyClicks(View->EditPASSWORD_2, ASecond);
    }
};

} // namespace

class MngPasswordDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
    }

    void RefusesEmptyDifferentAndCurrentPasswords_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("message");
        const QString empty = TIntlMngPassword::TextEmptyPassword();
        const QString differ = TIntlMngPassword::TextPasswordsDiffer();
        const QString same = TIntlMngPassword::TextSamePassword();
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "" << empty;
        QTest::newRow("blanks only") << "   "
                                     << "   "
                                     << "" << empty;
        QTest::newRow("empty first, second typed") << ""
                                                   << "abc"
                                                   << "" << empty;
        QTest::newRow("a trailing blank in one") << "abc"
                                                 << "abc "
                                                 << "" << differ;
        QTest::newRow("the current one") << "abc"
                                         << "abc" << UserPasswordDigest("abc") << same;
        QTest::newRow("the current one, lower case") << " abc"
                                                     << " abc" << UserPasswordDigest("abc").toLower() << same;
        QTest::newRow("the current one, salted") << "abc"
                                                 << "abc" << SaltedPasswordDigest("abc") << same;
    }
    void RefusesEmptyDifferentAndCurrentPasswords() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, current);
        QFETCH(QString, message);
        TDialog dialog(current);
        dialog.Type(first, second);
        QTest::mouseClick(dialog.View->BtnAccept, Qt::LeftButton);
        QCOMPARE(dialog.View->StatusText(), message);
        QVERIFY(dialog.Results.isEmpty());
        QVERIFY(dialog.View->isVisible());
        QCOMPARE(dialog.View->EditPASSWORD_1->text(), first);
        QCOMPARE(dialog.View->EditPASSWORD_2->text(), second);
    }

    void AcceptsTheSameTextTwiceAndHandsBackItsDigest() {
        TDialog dialog(UserPasswordDigest("old"));
        dialog.Type("abc ", "abc ");
        QTest::keyClick(dialog.View->EditPASSWORD_2, Qt::Key_Return);
        QCOMPARE(dialog.Results, QList<int>{1});
        QVERIFY(IsSaltedPasswordDigest(dialog.Controller->NewPassword()));
        QVERIFY(UserPasswordMatches("abc", dialog.Controller->NewPassword()));
        QCOMPARE(dialog.Controller->ModalResult(), 1);
        QTRY_VERIFY(dialog.View.isNull());
    }

    void WithoutACurrentPasswordAnyRepeatedOneIsAccepted() {
        TDialog dialog;
        dialog.Type("secret", "secret");
        QTest::mouseClick(dialog.View->BtnAccept, Qt::LeftButton);
        QCOMPARE(dialog.Results, QList<int>{1});
        QVERIFY(UserPasswordMatches("secret", dialog.Controller->NewPassword()));
    }

    void CancelAfterARefusalKeepsTheCallersPassword() {
        const QString current = UserPasswordDigest("abc").toLower();
        TDialog dialog(current);
        dialog.Type("abc", "abc");
        QTest::mouseClick(dialog.View->BtnAccept, Qt::LeftButton);
        QTest::keyClick(dialog.View->EditPASSWORD_1, Qt::Key_Escape);
        QCOMPARE(dialog.Results, QList<int>{2});
        QCOMPARE(dialog.Controller->NewPassword(), current.toUpper());
        QTRY_VERIFY(dialog.View.isNull());
    }

    void ClosingTheWindowOtherwiseReportsResultZero() {
        TDialog dialog;
        dialog.Type("secret", "secret");
        dialog.View->close();
        QCOMPARE(dialog.Results, QList<int>{0});
        QCOMPARE(dialog.Controller->ModalResult(), 0);
        QTRY_VERIFY(dialog.View.isNull());
    }

    void OpensWithTheSpanishCaptionAndTheTextsOfTheLanguage() {
        TDialog dialog({}, TLanguageLocation::en_US);
        QCOMPARE(dialog.View->windowTitle(), QStringLiteral("Gestión de Passwords"));
        QCOMPARE(dialog.View->LabelEditRepeat->text(), QStringLiteral("Repeat the password (Verification)"));
        QVERIFY(dialog.View->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(dialog.View->EditPASSWORD_1->echoMode() == QLineEdit::Password);

        dialog.Setup.SetLanguage(TLanguageLocation::es_MX);
        dialog.Controller->MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(dialog.View->windowTitle(), QStringLiteral("Nuevo Password"));
        QCOMPARE(dialog.View->LabelTitleText->text(), QStringLiteral("Creación de un nuevo password"));
        QCOMPARE(dialog.View->BtnCancel->text(), QStringLiteral("Cancelar"));
    }

    void HelpOpensThePageOfTheLanguage() {
        TTestXPlatform desktop;
        TDialog dialog({}, TLanguageLocation::es_ES);
        QTest::mouseClick(dialog.View->ImageHelp, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 1);
        QVERIFY(desktop->Opened.first().endsWith(QStringLiteral("help_es/new_password.html")));
    }
};

QTEST_MAIN(MngPasswordDialogTest)
#include "MngPasswordDialogTest.moc"
