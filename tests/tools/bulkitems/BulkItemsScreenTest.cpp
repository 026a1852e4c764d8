#include "BulkItemsDatabase.h"
#include "ControllerBulkItems.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "CutHeadings.h"
#include "DocumentsControllers.h"
#include "MastersScreens.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ToolsControllers.h"
#include "ViewBulkItems.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

const QString Discard =
    QStringLiteral("You are going to \"D I S C A R D\" all the made \"C H A N G E S\" Continue?");

} // namespace

// The bulk items screen, driven by keys, buttons and menus, dialogs answered by the test.
class BulkItemsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterToolsControllers();
        RegisterDocumentsControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<BulkItemsDatabase>();
        FDB->Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        if (FScreen && FScreen->View()) {
            FScreen->BulkItemsView()->SetFormMode(TMode::fmView);
            FScreen->CloseView();
        }
        FScreen = nullptr;
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
        QLocale::setDefault(QLocale::c());
    }

    void aSearchNeedsOneTypedCondition() {
        TBulkItemsView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Massive Items Management"));
        QTest::mouseClick(view->CheckBoxWITHOUT_CONFIGURATION, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(view->Criteria[0].Edit, Qt::Key_F5);
        QCOMPARE(view->StatusText(), QStringLiteral("Should indicate at last one search condition"));
        QCOMPARE(view->Mode(), TMode::fmView);
        // A decimal comparison is a condition and is kept.
        QTest::mouseClick(view->CheckBoxWITHOUT_CONFIGURATION, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(view->Criterion(QStringLiteral("DIM_X"))->Edit, QStringLiteral("<= 60.5"));
        QTest::keyClick(view->Criterion(QStringLiteral("DIM_X"))->Edit, Qt::Key_F5);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("24"));
        QCOMPARE(CutHeadings(*view->Grid), QStringList());
        QVERIFY(!view->Criterion(QStringLiteral("DIM_X"))->Edit->isEnabled());
        QVERIFY(view->Criterion(QStringLiteral("DIM_X"))->Menu->isEnabled());
        // The query behind the list.
        view->BtnViewQuery->click();
        QVERIFY(view->Memo->isVisible());
        QVERIFY(view->Memo->toPlainText().contains(QStringLiteral("ITM.DIM_X <=")));
        view->BtnViewQuery->click();
        QVERIFY(!view->Memo->isVisible());
    }

    void aNewValueIsCheckedAndShownInTheCriteria() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        TBulkItemsView* view = Search(QStringLiteral("I0*"));
        const TTestDialogs dialogs;
        const TTestMessages messages;
        dialogs->AnswerText(QStringLiteral("7,25"));
        Choose(QStringLiteral("DIM_Y"), view->MenuItemAskForNewValue);
        QCOMPARE(dialogs->Asked, QStringList{QStringLiteral("Change DIM Y")});
        for (int row = 0; row < FScreen->Model().RowCount(); ++row) {
            QCOMPARE(FScreen->Model().Text(row, biDimY), QStringLiteral("7.25"));
            QCOMPARE(FScreen->Model().Text(row, biWasModified), QStringLiteral("Y"));
        }
        QCOMPARE(view->Criterion(QStringLiteral("DIM_Y"))->Edit->text(), QStringLiteral("7,25"));
        // An unknown family changes nothing.
        dialogs->AnswerText(QStringLiteral("ZZ9"));
        Choose(QStringLiteral("CD_FAMILY"), view->MenuItemAskForNewValue);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("The code entered does not exist"));
        QCOMPARE(FScreen->Model().Text(0, biFamily), QStringLiteral("F01"));
        QVERIFY(view->Criterion(QStringLiteral("CD_FAMILY"))->Edit->text().isEmpty());
        // The warning is the item type's.
        Choose(QStringLiteral("CD_WARNING"), view->MenuItemAskForNewValue);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("This value belongs to the item type; change it on the item types screen."));
    }

    void aCopyIsSavedAfterSayingWhatWillBeWritten() {
        TBulkItemsView* view = Search(QStringLiteral("T?0*"));
        const TTestDialogs dialogs;
        const TTestMessages messages;
        dialogs->AnswerText(QStringLiteral("??X"));
        Choose(QStringLiteral("CD_ITEM"), view->MenuItemCopyItems);
        QCOMPARE(FScreen->Model().Text(0, biCdItem), QStringLiteral("TAX1"));
        QCOMPARE(FScreen->Model().Text(1, biExistsPreviously), QStringLiteral("Y"));
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(messages->Asked().front().Text,
                 QStringLiteral("The changes you are going to do can't be reverted. Continue?"));
        QCOMPARE(FDB->ComponentNumbers(QStringLiteral("TAX1")).size(), 3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        // A template longer than a code is refused.
        dialogs->AnswerText(QString(19, QLatin1Char('X')));
        Choose(QStringLiteral("CD_ITEM"), view->MenuItemCopyItems);
        QCOMPARE(view->StatusText(), QStringLiteral("Template not valid"));
    }

    void anEscapeAfterMarkingAsksAndClosingIsRefused() {
        TBulkItemsView* view = Search(QStringLiteral("I0*"));
        const TTestMessages messages;
        view->BtnMenuCheckMark->click();
        view->MenuItemCheckAll->trigger();
        QCOMPARE(FScreen->Model().Text(0, biCheckMark), QStringLiteral("Y"));
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked().front().Text, Discard);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FScreen->Model().RowCount(), 9);
        QVERIFY(!view->close());
        QVERIFY(view->isVisible());
        // Marked rows leave the list only.
        view->BtnCleanupMarked->click();
        QCOMPARE(FScreen->Model().RowCount(), 0);
        messages->Answer(TModalResult::mrYes);
        view->BtnCancel->click();
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS")), QStringLiteral("43"));
    }

    void aRefusedDeleteIsReportedAndTheOthersGo() {
        FDB->RefuseWritesOf(QStringLiteral("I02"));
        TBulkItemsView* view = Open();
        QTest::keyClicks(view->Criterion(QStringLiteral("DIM_X"))->Edit, QStringLiteral("<= 10"));
        QTest::keyClick(view->Criterion(QStringLiteral("DIM_X"))->Edit, Qt::Key_F5);
        QCOMPARE(FScreen->Model().RowCount(), 4);
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        Choose(QStringLiteral("CD_ITEM"), view->MenuItemDeleteItems);
        QVERIFY2(view->StatusText().contains(QStringLiteral("Item I02 was not deleted")),
                 qPrintable(view->StatusText()));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FScreen->Model().RowCount(), 1);
        QCOMPARE(FScreen->Model().Text(0, biCdItem), QStringLiteral("I02"));
    }

    void theTextsFollowTheLanguage() {
        TBulkItemsView* view = Open();
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FScreen->MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Gestión Masiva de Artículos"));
        QCOMPARE(view->BtnExecuteSelect->text(), QStringLiteral("Ejecuta consulta"));
        QCOMPARE(view->Grid->model()->headerData(biItemType, Qt::Horizontal).toString(),
                 QStringLiteral("T.Artículo"));
        QCOMPARE(view->MenuItemCopyItems->text(), QStringLiteral("Copiar Artículos en... (+configuración)"));
    }

private:
    TBulkItemsView* Open() {
        FScreen = dynamic_cast<TBulkItemsController*>(
            &OpenScreen(*FManager, *FSetup, QStringLiteral("TBulkItemsController")));
        Q_ASSERT(FScreen);
        return FScreen->BulkItemsView();
    }

    TBulkItemsView* Search(const QString& ACode) {
        TBulkItemsView* view = Open();
        QTest::keyClicks(view->Criterion(QStringLiteral("CD_ITEM"))->Edit, ACode);
        QTest::keyClick(view->Criterion(QStringLiteral("CD_ITEM"))->Edit, Qt::Key_F5);
        return view;
    }

    // The column's menu button, then the entry.
    void Choose(const QString& AColumn, QAction* AEntry) {
        FScreen->BulkItemsView()->Criterion(AColumn)->Menu->click();
        for (QMenu* menu : FScreen->BulkItemsView()->findChildren<QMenu*>())
            menu->hide();
        AEntry->trigger();
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<BulkItemsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    TBulkItemsController* FScreen = nullptr;
};

QTEST_MAIN(BulkItemsScreenTest)
#include "BulkItemsScreenTest.moc"
