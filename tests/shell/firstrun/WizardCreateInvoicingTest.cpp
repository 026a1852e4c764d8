#include "AdminScreenSupport.h"
#include "ControllerAskForDBNameAndType.h"
#include "ControllerEnterprises.h"
#include "ControllerProfilesScreen.h"
#include "ControllerWizardCreateInvoicing.h"
#include "Corvelan.BuildMark.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Encode.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Setup.h"
#include "ProgramEnd.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewEnterprises.h"
#include "ViewWizardCreateInvoicing.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class TRecordingProgramEnd : public TProgramEnd {
public:
    QList<int> Codes;
    void End(int AExitCode) override { Codes << AExitCode; }
};
using TTestProgramEnd = TScopedService<TProgramEnd, TRecordingProgramEnd>;

using TStep = TWizardCreateInvoicingController::TWizardStep;
const QString CodeMessage = QStringLiteral("You must indicate a valid Enterprise name");
const QString NameMessage = QStringLiteral("You must indicate a valid Enterprise description");
const QString Closing = QStringLiteral("Application will close. Run it again manually, please!");

} // namespace

class WizardCreateInvoicingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterAdminControllers();
        TControllerClass::Register<TWizardCreateInvoicingController>(
            TEnterprisesController::WizardClassName());
        TExceptionGuard::SetHandler([this](const TFailureReport& AFailure) { Failures << AFailure.Message; });
    }

    void init() {
        Failures.clear();
        F = std::make_unique<TAdminScreenFixture>();
        // The profile the database program builds for the user USER.
        F->System().Exec(QStringLiteral("INSERT INTO PROFILES VALUES ('ADMINISTRADOR', 'Administrador', "
                                        "'INVOICING', 'ADMIN', 'Y')"));
        Programs = std::make_unique<QTemporaryDir>();
        F->Setup().SetDBConfiguration(QStringLiteral("en_GB"), QStringLiteral("dbtFirebird"),
                                      QStringLiteral("dbstFBEmbedded"), QString(), QStringLiteral("CORVELAN"),
                                      QStringLiteral("SYSDBA"), EncodePassword(QString()),
                                      F->System().Folder());
        F->Setup().SetProgramFile(QDir(Programs->path()).filePath(QStringLiteral("Corvelan")));
        F->Setup().SetDataDefLibrary(QStringLiteral("libCorvelanDBDD.so"));
        F->Setup().SetDataDBShuttle(QStringLiteral(SHUTTLE_PROGRAM));
        ShutdownLog = QDir(Programs->path()).filePath(QStringLiteral("shutdown.log"));
        qputenv("CORVELAN_TEST_SHUTDOWN_LOG", QFile::encodeName(ShutdownLog));
    }

    void cleanup() {
        F.reset();
        Programs.reset();
    }

    void theIdentificationIsChecked_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("status"); // the message line; empty: none
        QTest::addColumn<QString>("box");    // the message box; empty: none
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("blanks only") << "   "
                                     << "Name" << CodeMessage << "" << false;
        QTest::newRow("a path") << "../x"
                                << "Name" << CodeMessage << "" << false;
        QTest::newRow("a slash") << "A/B"
                                 << "Name" << CodeMessage << "" << false;
        QTest::newRow("13 characters") << "ABCDEFGHIJKLM"
                                       << "Name" << CodeMessage << "" << false;
        QTest::newRow("existing, with blanks")
            << " ENT_01 "
            << "Name"
            << ""
            << "The Enterprise  ENT_01  already exists. Try another name" << false;
        QTest::newRow("no name") << "ENT_09"
                                 << "  " << NameMessage << "" << false;
        QTest::newRow("81 characters") << "ENT_09" << QString(81, u'n') << NameMessage << "" << false;
        QTest::newRow("12 characters and 80") << "ABCDEFGHIJ_9" << QString(80, u'n') << ""
                                              << "" << true;
    }

    void theIdentificationIsChecked() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, status);
        QFETCH(QString, box);
        QFETCH(bool, goesOn);
        TTestMessages messages;
        TFormWizardCreateInvoicing* view = Open();
        QVERIFY(!view->BtnBack->isEnabled());
        QVERIFY(!view->BtnFinish->isEnabled());
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(Controller->CurWizardStep(), TStep::wsEnterpriseName);
        view->EditCD_ENTERPRISE->setText(code);
        view->EditDS_ENTERPRISE->setText(name);
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(view->StatusText(), status);
        QCOMPARE(messages->Asked().empty() ? QString() : messages->Asked().front().Text, box);
        QCOMPARE(Controller->CurWizardStep(), goesOn ? TStep::wsFinalization : TStep::wsEnterpriseName);
        if (!goesOn) return;
        QCOMPARE(view->LabelCD_EMPRESA->text(), code.trimmed());
        QVERIFY(view->BtnFinish->isEnabled());
        QVERIFY(!view->BtnNext->isEnabled());
    }

    void backKeepsBothEditsAndNextChecksAgain() {
        TTestMessages messages;
        TFormWizardCreateInvoicing* view = ToConfirmation(QStringLiteral("ENT_09"), QStringLiteral("Ninth"));
        QTest::mouseClick(view->BtnBack, Qt::LeftButton);
        QCOMPARE(Controller->CurWizardStep(), TStep::wsEnterpriseName);
        QCOMPARE(view->EditCD_ENTERPRISE->text(), QStringLiteral("ENT_09"));
        QCOMPARE(view->EditDS_ENTERPRISE->text(), QStringLiteral("Ninth"));
        view->EditCD_ENTERPRISE->setText(QStringLiteral("ENT_02"));
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(Controller->CurWizardStep(), TStep::wsEnterpriseName);
        QCOMPARE(messages->Asked().size(), std::size_t(1));
    }

    void cancelAsksFirstAndReportsTwo() {
        TTestMessages messages;
        TFormWizardCreateInvoicing* view = Open();
        int result = -1;
        Controller->SetOnResult([&result](QObject*, int AResult) { result = AResult; });
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("Do you want to cancel the wizard?"));
        QVERIFY(view->isVisible());
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(result, 2);
        QCOMPARE(F->Manager().Count(), 0);
    }

    void helpOpensTheModulesPage() {
        TTestXPlatform platform;
        TFormWizardCreateInvoicing* view = Open();
        QTest::mouseClick(view->BtnHelp, Qt::LeftButton);
        QCOMPARE(platform->Opened.size(), 1);
        QVERIFY2(platform->Opened[0].contains(QStringLiteral("enterprises")),
                 qPrintable(platform->Opened[0]));
    }

    void finishBuildsRegistersAndEndsTheProgram() {
        InstallLibrary(QStringLiteral(STUB_LIBRARY_WITH_ENTRY_POINTS));
        TTestMessages messages;
        TTestProgramEnd end;
        TFormWizardCreateInvoicing* view =
            ToConfirmation(QStringLiteral("ENT_03"), QStringLiteral("  Third  "));
        QTest::mouseClick(view->BtnFinish, Qt::LeftButton);
        QVERIFY2(Failures.isEmpty(), qPrintable(Failures.join(u'\n')));
        QCOMPARE(end->Codes, QList<int>{99});
        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QCOMPARE(messages->Asked().back().Text, Closing);
        QCOMPARE(ShutdownCalls(), 1);
        QCOMPARE(F->System().Count(QStringLiteral("SELECT COUNT(*) FROM ENTERPRISES WHERE CD_ENTERPRISE = "
                                                  "'ENT_03' AND DS_ENTERPRISE = 'Third' AND APPLICATION = "
                                                  "'INVOICING' AND CLOSED = 'N' AND BLOCKED = 'N'")),
                 1);
        QCOMPARE(
            F->System().Count(QStringLiteral("SELECT COUNT(*) FROM USER_ENTERPRISES_PROFILES WHERE CD_USER = "
                                             "'USER' AND CD_ENTERPRISE = 'ENT_03' AND CD_PROFILE = "
                                             "'ADMINISTRADOR'")),
            1);
        // The build is a whole enterprise database that the login accepts.
        TDBController db(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
        db.SetDataFolder(F->System().Folder());
        db.SetDatabase(QStringLiteral("ENT_03"));
        db.SetUserName(QStringLiteral("SYSDBA"));
        db.OpenConnection();
        QVERIFY(IsBuildComplete(db));
        auto query = db.GetQuery({QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS")});
        query->Open();
        QCOMPARE(query->Value(0).toInt(), 0);
    }

    void withoutTheEntryPointsTheEnterpriseIsStillMade() {
        InstallLibrary(QStringLiteral(STUB_LIBRARY_WITHOUT_ENTRY_POINTS));
        TTestMessages messages;
        TTestProgramEnd end;
        QTest::mouseClick(ToConfirmation(QStringLiteral("ENT_04"), QStringLiteral("Fourth"))->BtnFinish,
                          Qt::LeftButton);
        QVERIFY2(Failures.isEmpty(), qPrintable(Failures.join(u'\n')));
        QCOMPARE(messages->Asked().size(), std::size_t(2));
        QCOMPARE(messages->Asked().front().Text,
                 QStringLiteral("\"CreateENTERPRISE\" function not found inside '") +
                     F->Setup().GetDataDefLibrary() + u'\'');
        QCOMPARE(end->Codes, QList<int>{99});
        QCOMPARE(Enterprises(QStringLiteral("ENT_04")), 1);
    }

    void aFileThatIsNoLibraryCreatesNothing() {
        QFile file(F->Setup().GetDataDefLibrary());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
        file.close();
        TTestMessages messages;
        TTestProgramEnd end;
        QTest::mouseClick(ToConfirmation(QStringLiteral("ENT_05"), QStringLiteral("Fifth"))->BtnFinish,
                          Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), std::size_t(2));
        QCOMPARE(messages->Asked().front().Text,
                 F->Setup().GetDataDefLibrary() + QStringLiteral(" not found / not loaded"));
        QCOMPARE(messages->Asked().back().Text, Closing);
        QCOMPARE(end->Codes, QList<int>{99});
        QCOMPARE(Enterprises(QStringLiteral("ENT_05")), 0);
        QVERIFY(!QFile::exists(QDir(F->System().Folder()).filePath(QStringLiteral("ENT_05.FDB"))));
    }

    void aFailedBuildRemovesTheFileAndKeepsTheWizardOpen() {
        InstallLibrary(QStringLiteral(STUB_LIBRARY_WITH_ENTRY_POINTS));
        const QString failing = QDir(Programs->path()).filePath(QStringLiteral("failing.sh"));
        QFile script(failing);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho 'the build broke' >&2\nexit 4\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        F->Setup().SetDataDBShuttle(failing);
        TTestMessages messages;
        TTestProgramEnd end;
        TFormWizardCreateInvoicing* view = ToConfirmation(QStringLiteral("ENT_06"), QStringLiteral("Sixth"));
        QTest::mouseClick(view->BtnFinish, Qt::LeftButton);
        QCOMPARE(Failures.size(), 1);
        QVERIFY2(Failures[0].contains(QStringLiteral("the build broke")) &&
                     Failures[0].contains(QStringLiteral("LogCreateEnterprise.txt")),
                 qPrintable(Failures[0]));
        QVERIFY(end->Codes.isEmpty());
        QCOMPARE(ShutdownCalls(), 1);
        QCOMPARE(Enterprises(QStringLiteral("ENT_06")), 0);
        QVERIFY(!QFile::exists(QDir(F->System().Folder()).filePath(QStringLiteral("ENT_06.FDB"))));
        QVERIFY(view->isVisible());
        QVERIFY(view->isEnabled());
    }

    void theEnterprisesScreenOpensTheWizardAndLearnsOfItsClose() {
        QFile library(F->Setup().GetDataDefLibrary());
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.close();
        auto& screen =
            static_cast<TEnterprisesController&>(F->Open(QStringLiteral("TEnterprisesController")));
        TEnterprisesView* view = screen.EnterprisesView();
        view->ShowEditPage();
        QVERIFY(view->BtnWizardNew->isEnabled());
        QTest::mouseClick(view->BtnWizardNew, Qt::LeftButton);
        QCOMPARE(F->Manager().Count(), 2);
        auto* wizard = dynamic_cast<TWizardCreateInvoicingController*>(&F->Manager().Controllers(1));
        QVERIFY(wizard);
        QVERIFY(wizard->WizardView()->isVisible());
        QVERIFY(!view->Body()->isEnabled());
        TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(wizard->WizardView()->BtnCancel, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(F->Manager().Count(), 1);
        QVERIFY(view->Body()->isEnabled());
    }

    void theAttachDialogAnswersByItsKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
        QTest::newRow("F9") << int(Qt::Key_F9) << true;
    }

    void theAttachDialogAnswersByItsKeys() {
        QFETCH(int, key);
        QFETCH(bool, accepted);
        TAskForDBNameAndTypeController dialog;
        QTimer::singleShot(0, [&dialog, key] {
            TAskForDBNameAndTypeView* view = dialog.View();
            QTest::keyClicks(view->EditDBName, QStringLiteral(" FACT_2026 "));
            QTest::keyClick(view->EditDBName, Qt::Key(key));
        });
        QCOMPARE(dialog.Run(), accepted);
        QCOMPARE(dialog.View()->windowTitle(),
                 QStringLiteral("Nombre y Tipo de la Base de datos a Adjuntar"));
        if (!accepted) return;
        QCOMPARE(dialog.DBName(), QStringLiteral(" FACT_2026 "));
        QCOMPARE(dialog.DBType(), QStringLiteral("INVOICING"));
    }

private:
    TFormWizardCreateInvoicing* Open() {
        Controller = &static_cast<TWizardCreateInvoicingController&>(
            F->Open(TEnterprisesController::WizardClassName()));
        return Controller->WizardView();
    }
    TFormWizardCreateInvoicing* ToConfirmation(const QString& ACode, const QString& AName) {
        TFormWizardCreateInvoicing* view = Open();
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        view->EditCD_ENTERPRISE->setText(ACode);
        view->EditDS_ENTERPRISE->setText(AName);
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        return view;
    }
    void InstallLibrary(const QString& AStub) { QVERIFY(QFile::copy(AStub, F->Setup().GetDataDefLibrary())); }
    int ShutdownCalls() const {
        QFile log(ShutdownLog);
        if (!log.open(QIODevice::ReadOnly)) return 0;
        return static_cast<int>(log.readAll().count('\n'));
    }
    qint64 Enterprises(const QString& ACode) {
        return F->System().Count(
            QStringLiteral("SELECT COUNT(*) FROM ENTERPRISES WHERE CD_ENTERPRISE = :prmCODE"),
            {{QStringLiteral("prmCODE"), ACode}});
    }

    std::unique_ptr<TAdminScreenFixture> F;
    std::unique_ptr<QTemporaryDir> Programs;
    TWizardCreateInvoicingController* Controller = nullptr;
    QString ShutdownLog;
    QStringList Failures;
};

QTEST_MAIN(WizardCreateInvoicingTest)
#include "WizardCreateInvoicingTest.moc"
