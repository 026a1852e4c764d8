// The behaviour parameters screen on a copy of an enterprise database: the four
// switches, saved as a new PARAMETERS row onto the newest one, and taken at once
// by the running configuration.
#include "ControllerParamsBehavior.h"
#include "ControllerProfilesScreen.h"
#include "ParamsScreenFixture.h"
#include "TestDatabase.h"
#include "ViewParamsBehavior.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// A click on the box itself, left of its caption.
void Tick(QCheckBox* ABox) {
    QTest::mouseClick(ABox, Qt::LeftButton, {}, QPoint(6, ABox->height() / 2));
}

} // namespace

class ParamsBehaviorScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterAdminControllers();
    }

    void init() { F.Init(); }
    void cleanup() { F.Cleanup(); }

    void opensOnTheNewestRowInViewMode() {
        F.AddRow({{QStringLiteral("SHOW_CUSTOMER_LIST_AUTO"), QStringLiteral("N")}});
        F.AddRow({{QStringLiteral("SHOW_CUSTOMER_LIST_AUTO"), QStringLiteral("Y")},
                  {QStringLiteral("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N")}});
        TParamsBehaviorView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Application Behavior"));
        QCOMPARE(view->Tabs->tabText(0), QStringLiteral("Comportamiento"));
        QCOMPARE(view->CheckBoxSHOW_ITEM_LIST_AUTO->text(), QStringLiteral("Show item list automatically"));
        QVERIFY(view->CheckBoxSHOW_CUSTOMER_LIST_AUTO->isChecked());
        QVERIFY(!view->CheckBoxSHOW_ITEM_LIST_AUTO->isChecked());
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(view->BtnModify->isEnabled());
        QVERIFY(!view->BtnAccept->isEnabled());
        QVERIFY(!view->CheckBoxSHOW_ITEM_LIST_AUTO->isEnabled());
    }

    // F3, a click on the box, F9: a new row with "Y" that the running
    // configuration reads without a new login; the other columns carried over.
    void acceptSavesANewRowAndTheRunningConfigurationTakesIt() {
        F.AddRow({{QStringLiteral("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N")},
                  {QStringLiteral("CITY"), QStringLiteral("Soria")}});
        AppConfig = std::make_unique<TConfiguration>(*F.Setup);
        AppConfig->ReloadParameters();
        TParamsBehaviorView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->CheckBoxSHOW_ITEM_LIST_AUTO->isEnabled());
        Tick(view->CheckBoxSHOW_ITEM_LIST_AUTO);
        QTest::keyClick(view, Qt::Key_F9);

        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(F.Count("SELECT COUNT(*) FROM PARAMETERS"), 2);
        QCOMPARE(F.Newest("SHOW_ITEM_LIST_AUTO"), QStringLiteral("Y"));
        QCOMPARE(F.Newest("CITY"), QStringLiteral("Soria"));
        QCOMPARE(F.Newest("CD_USER"), QStringLiteral("ANA"));
        QCOMPARE(AppConfig->Parameters()->Field(QStringLiteral("SHOW_ITEM_LIST_AUTO")).AsString(),
                 QStringLiteral("Y"));
        QVERIFY(view->CheckBoxSHOW_ITEM_LIST_AUTO->isChecked());

        // Unchecking stores "N"; an Accept without a change still adds a row.
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        Tick(view->CheckBoxSHOW_ITEM_LIST_AUTO);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(F.Newest("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N"));
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(F.Count("SELECT COUNT(*) FROM PARAMETERS"), 4);
        QCOMPARE(F.Newest("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N"));
    }

    // Another screen saved after this one started editing: its change stays.
    void acceptKeepsWhatWasSavedMeanwhile() {
        F.AddRow({{QStringLiteral("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N")},
                  {QStringLiteral("CITY"), QStringLiteral("Soria")}});
        TParamsBehaviorView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        Tick(view->CheckBoxSHOW_ITEM_LIST_AUTO);
        F.AddRow({{QStringLiteral("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N")},
                  {QStringLiteral("CITY"), QStringLiteral("Ágreda")}});
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(F.Newest("SHOW_ITEM_LIST_AUTO"), QStringLiteral("Y"));
        QCOMPARE(F.Newest("CITY"), QStringLiteral("Ágreda"));
    }

    void cancelDropsTheCopyAndTheFormStaysOpenWhileEditing() {
        F.AddRow({{QStringLiteral("SHOW_SUPPLIER_LIST_AUTO"), QStringLiteral("N")}});
        TParamsBehaviorView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        Tick(view->CheckBoxSHOW_SUPPLIER_LIST_AUTO);
        QVERIFY(!view->close());
        QVERIFY(view->isVisible());
        QCOMPARE(view->StatusText(), QStringLiteral("Window can't be closed while is in edition mode."));

        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(!view->CheckBoxSHOW_SUPPLIER_LIST_AUTO->isChecked());
        QCOMPARE(F.Count("SELECT COUNT(*) FROM PARAMETERS"), 1);
        QVERIFY(view->close());
    }

    // The program ends (the manager goes) while the screen edits: the copy is
    // dropped without a question, nothing is stored and the form goes.
    void freedWhileEditingDropsTheCopySilently() {
        F.AddRow({{QStringLiteral("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N")}});
        QPointer<TParamsBehaviorView> view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        Tick(view->CheckBoxSHOW_ITEM_LIST_AUTO);
        QCOMPARE(view->Mode(), TMode::fmEdit);

        F.Manager.reset();
        QVERIFY(view);
        {
            QVERIFY(!view->isVisible());
            QCOMPARE(view->Mode(), TMode::fmView);
            QVERIFY(view->StatusText().isEmpty());
        }
        QVERIFY(!QApplication::activeModalWidget());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!view);
        QCOMPARE(F.Count("SELECT COUNT(*) FROM PARAMETERS"), 1);
        QCOMPARE(F.Newest("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N"));
    }

    // The desktop's SIGTERM while another program shows the screen in edit mode:
    // it ends at once through its orderly end, its connection is gone and the edit
    // left nothing in the table.
    void sigtermWhileEditingEndsAtOnceAndStoresNothing() {
        F.AddRow({{QStringLiteral("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N")}});
        const qint64 ours = OtherAttachments();
        QProcess host;
        const auto stopHost = qScopeGuard([&host] {
            host.kill();
            host.waitForFinished();
        });
        host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host.start(QStringLiteral(EDITING_SCREEN_HOST), {F.Enterprise->Folder(), F.Enterprise->Name()});
        QVERIFY(host.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += host.readAllStandardOutput()).contains("editing"), 60000);
        QCOMPARE(OtherAttachments(), ours + 1);

        QElapsedTimer ending;
        ending.start();
        host.terminate();
        QVERIFY(host.waitForFinished(10000));
        QVERIFY2(ending.elapsed() < 2000, qPrintable(QString::number(ending.elapsed())));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 128 + SIGTERM);
        QCOMPARE(OtherAttachments(), ours);
        QCOMPARE(F.Count("SELECT COUNT(*) FROM PARAMETERS"), 1);
        QCOMPARE(F.Newest("SHOW_ITEM_LIST_AUTO"), QStringLiteral("N"));
    }

    void anEmptyTableShowsNothingAndModifyTellsSo() {
        TParamsBehaviorView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(), QStringLiteral("The table is emtpy."));
    }

    void aLanguageChangeSetsTheTextsAgain() {
        F.AddRow();
        TParamsBehaviorView* view = Open();
        F.Setup->SetLanguage(TLanguageLocation::es_ES);
        Controller().BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Comportamientos"));
        QCOMPARE(view->CheckBoxSHOW_ITEM_LIST_AUTO->text(),
                 QStringLiteral("Mostrar lista de artículos automáticamente"));
        QCOMPARE(view->CheckBoxDEPLOY_CONFIG_ON_ITEM_INSERT->text(),
                 QStringLiteral("Generar despiece al insertar un artículo"));
        QCOMPARE(view->BtnModify->text(), QStringLiteral("Modificar"));
    }

private:
    // The connections to the database but the one asking.
    qint64 OtherAttachments() {
        return F.Count("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                       "AND MON$SYSTEM_FLAG = 0");
    }
    TParamsBehaviorView* Open() {
        return F.Open<TParamsBehaviorController>("TParamsBehaviorController").BehaviorView();
    }
    TParamsBehaviorController& Controller() {
        return static_cast<TParamsBehaviorController&>(F.Manager->Controllers(0));
    }

    TParamsScreenFixture F;
};

QTEST_MAIN(ParamsBehaviorScreenTest)
#include "ParamsBehaviorScreenTest.moc"
