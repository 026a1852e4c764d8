#include "ControllerWorkers.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewWorkers.h"
#include "WorkersDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AEdit, AText);
}

void Choose(QComboBox* ACombo, const QString& AText) {
    const int index = ACombo->findText(AText);
    QVERIFY(index >= 0);
    ACombo->setCurrentIndex(index);
    emit ACombo->activated(index);
}

QString RowText(TMasterDataController& AScreen, int ARow, const QString& AName) {
    return AScreen.RowWidget(ARow).findChild<QLabel*>(AName)->text();
}

void ClickCaption(TMasterDataController& AController, int ARow, const QString& AButton) {
    QTableView* grid = AController.MasterView()->GridMain;
    auto* button = AController.RowWidget(ARow).findChild<QPushButton*>(AButton);
    QVERIFY(button);
    const QRect rowRect = grid->visualRect(grid->model()->index(ARow, 0));
    const QPoint center = button->mapTo(&AController.RowWidget(ARow), button->rect().center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowRect.topLeft() + center);
}

} // namespace

// The workers screen, driven by keys and buttons.
class WorkersScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<WorkersDatabase>();
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FDB->AddCategory(QStringLiteral("CARP"), QStringLiteral("Carpenter"));
        FDB->AddCategory(QStringLiteral("APP"), QStringLiteral("Apprentice"));
        FDB->AddContractType(QStringLiteral("FT"), QStringLiteral("Full time"));
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void aNewWorkerIsStoredWithEveryFieldAndShownAgain() {
        auto& screen = Open();
        TWorkersView* view = screen.WorkersView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Workers"));
        QCOMPARE(view->Label(QStringLiteral("LabelPriceExtraHourMT"))->text(),
                 QStringLiteral("Price Extra H. (Mon-Thu)"));
        view->ShowEditPage();
        QTest::keyClick(view->EditCD_WORKER, Qt::Key_F4);
        QVERIFY(view->CheckBoxActive->isChecked());
        QVERIFY(!view->CheckBoxActive->isEnabled());
        QVERIFY(!view->Edit(QStringLiteral("DTE_ENTRY"))->isEnabled() ||
                view->Edit(QStringLiteral("DTE_ENTRY"))->isReadOnly());
        QTest::keyClicks(view->EditCD_WORKER, QStringLiteral("W1"));
        QTest::keyClicks(view->EditDS_WORKER, QStringLiteral("Ana Lopez"));
        Choose(view->Category.Pair->Codes, QStringLiteral("CARP"));
        Choose(view->ContractType.Pair->Descriptions, QStringLiteral("Full time"));
        Retype(view->Edit(QStringLiteral("PRI_NORMAL_HOUR")), QStringLiteral("12.3456"));
        Retype(view->Edit(QStringLiteral("DTE_CLOTHING_DELIVERY")), QStringLiteral("14/03/2025"));
        view->MemoOBSERVACIONES->setPlainText(QStringLiteral("Left-handed; size 44 boots"));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Stored(QStringLiteral(
                "SELECT CD_CATEGORY || '|' || CD_CONTRACT_TYPE || '|' || PRI_NORMAL_HOUR || '|' || ACTIVE "
                "|| '|' || WHATSAPP || '|' || CAST(DTE_CLOTHING_DELIVERY AS VARCHAR(10)) FROM WORKERS")),
            QStringLiteral("CARP|FT|12.346|Y|N|2025-03-14"));
        QCOMPARE(RowText(screen, 0, QStringLiteral("textCATEGORIA")), QStringLiteral("CARP - Carpenter"));
        view->close();
        FlushDeletes();

        auto& again = Open();
        TWorkersView* reopened = again.WorkersView();
        QCOMPARE(reopened->MemoOBSERVACIONES->toPlainText(), QStringLiteral("Left-handed; size 44 boots"));
        QCOMPARE(reopened->Edit(QStringLiteral("DTE_CLOTHING_DELIVERY"))->text(),
                 QStringLiteral("14/03/2025"));
        QCOMPARE(reopened->Category.Pair->Code(), QStringLiteral("CARP"));
        QCOMPARE(reopened->Edit(QStringLiteral("PRI_NORMAL_HOUR"))->text(), QStringLiteral("12.346"));
        reopened->close();
    }

    void aChangedCodeIsStoredOnTheRowItCameFrom() {
        FDB->AddWorker(QStringLiteral("W1"));
        FDB->AddWorker(QStringLiteral("W2"));
        auto& screen = Open();
        TWorkersView* view = screen.WorkersView();
        // No category: no " - " standing alone.
        QCOMPARE(RowText(screen, 0, QStringLiteral("textCATEGORIA")), QString());
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F3);
        QVERIFY(view->EditCD_WORKER->isEnabled());
        Retype(view->EditCD_WORKER, QStringLiteral("W9"));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F9);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_WORKER || '|' || DS_WORKER FROM WORKERS ORDER BY 1")),
                 (QStringList{"W2|W2 name", "W9|W1 name"}));

        // Modify another worker to the code in use: refused.
        QVERIFY(screen.LocateCode(QStringLiteral("W2")));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F3);
        Retype(view->EditCD_WORKER, QStringLiteral("W9"));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_Escape);
        view->close();
    }

    // Message 2 while editing leaves the edit alone; Accept changes only that worker.
    void languageMessageDuringModifyChangesOnlyTheEditedWorker() {
        for (const char* code : {"W1", "W2", "W3", "W4", "W5"})
            FDB->AddWorker(QLatin1String(code));
        auto& screen = Open();
        TWorkersView* view = screen.WorkersView();
        QVERIFY(screen.LocateCode(QStringLiteral("W3")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F3);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        Retype(view->EditDS_WORKER, QStringLiteral("Changed"));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F9);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_WORKER FROM WORKERS ORDER BY CD_WORKER")),
                 (QStringList{"W1 name", "W2 name", "Changed", "W4 name", "W5 name"}));
        view->close();
    }

    void orderingByCategoryLightsItsMarkerAndDeletesReselect() {
        const QList<std::pair<const char*, const char*>> workers{
            {"W1", "CARP"}, {"W2", "APP"}, {"W3", "CARP"}, {"W4", "APP"}, {"W5", "CARP"}};
        for (const auto& [code, category] : workers)
            FDB->AddWorker(QLatin1String(code), {{QStringLiteral("CD_CATEGORY"), QLatin1String(category)}});
        auto& screen = Open();
        TWorkersView* view = screen.WorkersView();
        ClickCaption(screen, 0, QStringLiteral("BtnOrderByCategoria"));
        QTRY_COMPARE(view->StatusText(), QStringLiteral("Order by Category"));
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_CATEGORY")).AsString(), QStringLiteral("APP"));
        for (int row = 0; row < screen.ListCount(); ++row)
            for (const char* effect :
                 {"EffectCodigo", "EffectNombre", "EffectCategoria", "EffectTipoContrato"})
                QCOMPARE(
                    screen.RowWidget(row).findChild<QGraphicsEffect*>(QLatin1String(effect))->isEnabled(),
                    QByteArray(effect) == "EffectCategoria");

        ClickCaption(screen, 0, QStringLiteral("BtnOrderByCodigo"));
        QTRY_COMPARE(view->StatusText(), QStringLiteral("Order by Code"));
        QVERIFY(screen.LocateCode(QStringLiteral("W3")));
        FDB->AddFile(QStringLiteral("W3"), QStringLiteral("contract.pdf"));
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F2);
        QCOMPARE(screen.ListCount(), 4);
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_WORKER")).AsString(), QStringLiteral("W2"));
        QCOMPARE(FDB->Files(QStringLiteral("W3")), 0);

        FDB->Exec(QStringLiteral("DELETE FROM WORKERS WHERE CD_WORKER <> 'W1'"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListCount(), 1);
        view->ShowEditPage();
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F2);
        QCOMPARE(view->Pages->currentIndex(), 0);
        view->close();
    }

    void catalogueListsFollowTheirScreensAndDeleteClearsOnlyWhileEditing() {
        FDB->AddWorker(QStringLiteral("W1"), {{QStringLiteral("CD_CONTRACT_TYPE"), QStringLiteral("FT")}});
        auto& screen = Open();
        TWorkersView* view = screen.WorkersView();
        FDB->AddCategory(QStringLiteral("BOSS"), QStringLiteral("Foreman"));
        FManager->BroadcastMessage(int(TAppModule::amCategories), TControllersManager::MsgRowChanged);
        QVERIFY(view->Category.Pair->Codes->findText(QStringLiteral("BOSS")) >= 0);

        view->ShowEditPage();
        QTest::keyClick(view->ContractType.Pair->Codes, Qt::Key_Delete);
        QCOMPARE(view->ContractType.Pair->Code(), QStringLiteral("FT"));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F3);
        QVERIFY(view->Category.BtnList->isEnabled());
        QTest::keyClick(view->ContractType.Pair->Codes, Qt::Key_Delete);
        QCOMPARE(view->ContractType.Pair->Code(), QString());
        screen.SetCatalogueCode(QStringLiteral("CD_CATEGORY"), QStringLiteral("BOSS"));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F9);
        QCOMPARE(
            FDB->Stored(QStringLiteral("SELECT COALESCE(CD_CONTRACT_TYPE, '-') || CD_CATEGORY FROM WORKERS")),
            QStringLiteral("-BOSS"));
        view->close();
    }

    void documentsAreAttachedToTheShownWorker() {
        FDB->AddWorker(QStringLiteral("W1"));
        FDB->AddWorker(QStringLiteral("W2"));
        QTemporaryDir folder;
        QFile contract(QDir(folder.path()).filePath(QStringLiteral("CONTRACT.PDF")));
        QVERIFY(contract.open(QIODevice::WriteOnly));
        contract.write("%PDF");
        contract.close();
        const TTestMessages messages;
        TScopedService<TInputDialogs, TAnsweringDialogs> dialogs;
        auto& screen = Open();
        TWorkersView* view = screen.WorkersView();
        QVERIFY(screen.LocateCode(QStringLiteral("W2")));
        TAttachmentsPanel* panel = view->PanelDocuments;
        dialogs->AnswerFile(contract.fileName());
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(panel->Count(), 1);
        QCOMPARE(FDB->Files(QStringLiteral("W2")), 1);

        // Unreadable: nothing stored.
        dialogs->AnswerFile(QDir(folder.path()).filePath(QStringLiteral("gone.pdf")));
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(FDB->Files(QStringLiteral("W2")), 1);

        QVERIFY(screen.LocateCode(QStringLiteral("W1")));
        QCOMPARE(panel->Count(), 0);
        QVERIFY(screen.LocateCode(QStringLiteral("W2")));
        QCOMPARE(panel->Count(), 1);
        view->close();
    }

    void onlyTheFreeFieldsInUseShowPackedFromTheTop() {
        FDB->Insert(QStringLiteral("FREE_FIELDS"),
                    {{QStringLiteral("CD_FREE_FIELDS"), 1},
                     {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")},
                     {QStringLiteral("WORKER_FIELD_01"), QStringLiteral("   ")},
                     {QStringLiteral("WORKER_FIELD_03"), QStringLiteral("Locker")},
                     {QStringLiteral("WORKER_FIELD_07"), QStringLiteral("Boots")}});
        FDB->AddWorker(QStringLiteral("W1"), {{QStringLiteral("FREE_FIELD_01"), QStringLiteral("kept")}});
        auto& screen = Open();
        TWorkersView* view = screen.WorkersView();
        view->ShowEditPage();
        view->TabControlData->setCurrentWidget(view->TabFreeFields);
        QList<QLabel*> shown;
        for (QLabel* label : view->FreeFieldLabels)
            if (!label->isHidden()) shown << label;
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0]->text(), QStringLiteral("Locker"));
        QCOMPARE(shown[1]->text(), QStringLiteral("Boots"));
        QCOMPARE(shown[1]->y() - shown[0]->y(), 36);
        QCOMPARE(view->FreeFieldEdits[6]->y(), shown[1]->y() + 15);
        QVERIFY(!view->FreeFieldEdits[2]->isEnabled());
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F3);
        QVERIFY(view->FreeFieldEdits[2]->isEnabled());
        Retype(view->FreeFieldEdits[6], QStringLiteral("44"));
        QTest::keyClick(view->FreeFieldEdits[6], Qt::Key_F9);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT FREE_FIELD_01 || '|' || FREE_FIELD_07 FROM WORKERS")),
                 QStringLiteral("kept|44"));
        view->close();
    }

    // A long list is read as the grid scrolls; a row asked for, the last row and any
    // other use of the list read the rest.
    void aLongListIsReadAsItIsNeeded() {
        FDB->DB().ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 600) DO BEGIN "
            "INSERT INTO WORKERS (CD_WORKER, DS_WORKER, ACTIVE) VALUES ('W' || LPAD(:I, 3, '0'), "
            "'Worker ' || :I, 'Y'); I = I + 1; END END"));
        auto& screen = Open();
        TWorkersView* view = screen.WorkersView();
        QAbstractItemModel* rows = view->GridMain->model();
        const int first = rows->rowCount();
        QVERIFY(first > 0 && first < 600);
        view->GridMain->scrollToBottom();
        QTRY_VERIFY(rows->rowCount() > first);

        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(rows->rowCount(), first);
        view->ShowEditPage();
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_WORKER")).AsString(), QStringLiteral("W599"));
        QCOMPARE(rows->rowCount(), 600);

        // Modify a row the grid had not read: Accept finds it again in the new list.
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QVERIFY(screen.LocateCode(QStringLiteral("W500")));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F3);
        Retype(view->EditDS_WORKER, QStringLiteral("Renamed"));
        QTest::keyClick(view->EditDS_WORKER, Qt::Key_F9);
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("DS_WORKER")).AsString(), QStringLiteral("Renamed"));
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT DS_WORKER FROM WORKERS WHERE CD_WORKER = 'W500'")),
                 QStringLiteral("Renamed"));
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_WORKER")).AsString(), QStringLiteral("W501"));

        // The model's list used otherwise (a report walks it) is read whole first.
        QTest::mouseClick(view->BtnFirst, Qt::LeftButton);
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(rows->rowCount(), first);
        screen.Model().MainQuery();
        QCOMPARE(rows->rowCount(), 600);
        QVERIFY(screen.Model().Eof());
        view->close();
    }

    void aPickerGetsTheChosenWorker() {
        FDB->AddWorker(QStringLiteral("W1"));
        FDB->AddWorker(QStringLiteral("W2"));
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            chosen << ARecord->Field(QStringLiteral("CD_WORKER")).AsString();
        });
        const int index =
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TWorkersController")), hook,
                                  QStringLiteral("CD_WORKER"), QStringLiteral("W2"), {}, *FSetup, false);
        auto& screen = static_cast<TWorkersController&>(FManager->Controllers(index));
        QTest::keyClick(screen.WorkersView()->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringList{"W2"});
        screen.WorkersView()->close();
    }

private:
    TWorkersController& Open() {
        return static_cast<TWorkersController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TWorkersController")));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<WorkersDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(WorkersScreenTest)
#include "WorkersScreenTest.moc"
