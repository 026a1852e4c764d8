// The batches screen, the orders picker and the batch workflow screen on an embedded
// enterprise, driven by keys and buttons; a second connection stands for another user.
#include "ControllerBatches.h"
#include "ControllerListOrdersForBatches.h"
#include "ControllerReporting.h"
#include "ControllerWorkflowBatches.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.MemTable.h"
#include "DB_ShippedReports.h"
#include "FactoryReportsDatabase.h"
#include "ManufacturingControllers.h"
#include "ManufacturingListQueries.h"
#include "MastersScreens.h"
#include "ModelBatches.h"
#include "ModelToolsSearchs.h"
#include "ORMHeader.h"
#include "ReportTestSupport.h"
#include "StateDrops.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewBatches.h"
#include "ViewListOrdersForBatches.h"
#include "ViewReportSelect.h"
#include "ViewWorkflows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QString Ready = QStringLiteral("ACCEPTED");

} // namespace

class BatchesScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterManufacturingControllers();
        RegisterManufacturingListQueries();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        FactoryReportsDatabase::AddCustomer(*FDB);
        FDB->Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('ADMIN')"));
        FDB->Exec(QStringLiteral("INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, ACTIVE, "
                                 "VERIFIED_DATA, NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, "
                                 "BILLING_PERIOD, GROUPING_RULE, BILL_TO_HEADER, APPLY_SURCHARGE, "
                                 "APPLY_RETENTION, RETENTION_TYPE, NCOPIES_BDG_SLS, NCOPIES_ORD_SLS, "
                                 "NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, NCOPIES_REC_SLS, "
                                 "SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED, PWD_VERIFIED) SELECT "
                                 "'C2', 'Otro', ACCOUNT_BLOCKED, ACTIVE, VERIFIED_DATA, NEWS_LETTERS, "
                                 "OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, GROUPING_RULE, "
                                 "BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, "
                                 "NCOPIES_BDG_SLS, NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, "
                                 "NCOPIES_INV_SLS, NCOPIES_REC_SLS, SHOW_REMARK, SHOW_DS_TECHNICAL, "
                                 "SHOW_DS_EXPLAINED, PWD_VERIFIED FROM CUSTOMERS WHERE CD_CUSTOMER = 'C1'"));
        if (FDB->Count(QStringLiteral("SELECT COUNT(*) FROM SEARCH_FIELDS WHERE CD_SEARCH = 'ORDERS_MNF'")) ==
            0)
            TToolsSearchsModel(FDB->DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        for (int i = FManager->Count() - 1; i >= 0; --i)
            if (auto* view = qobject_cast<TFormCustomView*>(FormOf(FManager->Controllers(i))))
                if (view->Mode() == TMode::fmEdit) QTest::keyClick(view, Qt::Key_Escape);
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // The picker

    void thePickerListsTheReadyFreeUnblockedOrdersBySeriesAndNarrowsBySeries() {
        SeedFiveOrders();
        TTestClock clock;
        auto& picker = OpenPicker();
        QCOMPARE(Listed(picker), (QStringList{QStringLiteral("B-1"), QStringLiteral("OM1-1")}));
        QCOMPARE(picker.PickerView()->TextSelection->text(), QStringLiteral("2"));
        QComboBox* series = picker.PickerView()->ComboBoxCD_SERIAL;
        series->setCurrentIndex(series->findText(QStringLiteral("B")));
        clock->Advance(400);
        QCOMPARE(Listed(picker), QStringList{QStringLiteral("B-1")});
        series->setFocus();
        QTest::keyClick(series, Qt::Key_Delete);
        QCOMPARE(series->currentIndex(), -1);
        clock->Advance(400);
        QCOMPARE(Listed(picker).size(), 2);
    }

    void wordsFindAnOrderInEitherOrderAndSixWordsSetNoCondition() {
        SeedFiveOrders();
        auto& picker = OpenPicker();
        const struct {
            const char* Text;
            QStringList Expected;
        } cases[] = {{"roble mesa", {QStringLiteral("OM1-1")}},
                     {"MESA roble", {QStringLiteral("OM1-1")}},
                     {"me*ble", {}}, // a typed "*" is no wildcard
                     {"pino", {}},
                     {"uno dos tres cuatro cinco seis", {QStringLiteral("B-1"), QStringLiteral("OM1-1")}}};
        for (const auto& c : cases) {
            picker.PickerView()->EditSearchText->setText(QLatin1String(c.Text));
            picker.Search();
            QCOMPARE(Listed(picker), c.Expected);
        }
    }

    void theFlagsAndAReadyStateNotSetNarrowTheList() {
        SeedFiveOrders();
        FDB->Exec(QStringLiteral("UPDATE ORDERS_MNF SET IS_URGENT = 'Y' WHERE ID_ORD_MNF = 'O-E'"));
        auto& picker = OpenPicker();
        TListOrdersForBatchesView* view = picker.PickerView();
        view->Urgent.Yes->click();
        picker.Search();
        QCOMPARE(Listed(picker), QStringList{QStringLiteral("B-1")});
        view->Urgent.No->click();
        picker.Search();
        QCOMPARE(Listed(picker), QStringList{QStringLiteral("OM1-1")});
        view->Urgent.Indifferent->click();
        // Without a ready state no order is listed: nothing binds the text "NULL".
        FDB->Exec(QStringLiteral(
            "UPDATE DOC_TYPES SET CD_STATE_READY_FOR_01 = NULL WHERE CD_DOC_TYPE = 'ORD_MNF'"));
        picker.Search();
        QCOMPARE(Listed(picker), QStringList());
        QVERIFY(
            !picker.Model().ListStatement().contains(QLatin1String("PRMREADY_STATE"), Qt::CaseInsensitive));
    }

    // The free orders the search finds in another state than the batch takes are counted
    // by state beside the state listed, in the user's language; the count follows the
    // search's criteria, and nothing is said when none is left out. Orders in a batch or
    // of a blocked account are not the state's doing and are not counted.
    void thePickerSaysWhatItsStateLeavesOut() {
        SeedFiveOrders();
        AddOrder(QStringLiteral("O-F"), QStringLiteral("B"), 2, QStringLiteral("IN_COURSE"));
        AddOrder(QStringLiteral("O-G"), QStringLiteral("OM1"), 6, QStringLiteral("IN_COURSE"),
                 QStringLiteral("C2"));
        FDB->Exec(QStringLiteral("UPDATE ORDERS_MNF SET ACCOUNT_BLOCKED = 'Y' WHERE ID_ORD_MNF = 'O-G'"));
        const auto state = [this](const QString& ACode) {
            return FDB
                ->Column(QStringLiteral("SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = :c"),
                         {{QStringLiteral("c"), ACode}})
                .value(0)
                .trimmed();
        };
        const QString inCourse = state(QStringLiteral("IN_COURSE"));
        const QString accepted = state(Ready);
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        auto& picker = OpenPicker();
        TListOrdersForBatchesView* view = picker.PickerView();
        QCOMPARE(Listed(picker).size(), 2);
        QVERIFY(view->TextLeftOut->isVisibleTo(view));
        QCOMPARE(view->TextLeftOut->text(),
                 QStringLiteral("La búsqueda deja fuera 2 pedidos por su estado (2 %1): solo se listan los "
                                "pedidos en estado «%2».")
                     .arg(inCourse, accepted));
        QComboBox* series = view->ComboBoxCD_SERIAL;
        series->setCurrentIndex(series->findText(QStringLiteral("B")));
        picker.Search();
        QCOMPARE(view->TextLeftOut->text(),
                 QStringLiteral("La búsqueda deja fuera 1 pedido por su estado (1 %1): solo se listan los "
                                "pedidos en estado «%2».")
                     .arg(inCourse, accepted));
        view->EditSearchText->setText(QStringLiteral("Armario"));
        picker.Search();
        QCOMPARE(Listed(picker), QStringList{QStringLiteral("B-1")});
        QVERIFY(!view->TextLeftOut->isVisibleTo(view));
        // Once the last one is ready too, nothing is left out.
        series->setCurrentIndex(-1);
        view->EditSearchText->clear();
        FDB->Exec(QStringLiteral("UPDATE ORDERS_MNF SET CD_DOC_STATE = :s WHERE CD_DOC_STATE = 'IN_COURSE'"),
                  {{QStringLiteral("s"), Ready}});
        picker.Search();
        QCOMPARE(Listed(picker).size(), 4);
        QVERIFY(!view->TextLeftOut->isVisibleTo(view));
    }

    void marksToggleAndCleanOnlyTheMarkedRows() {
        SeedFiveOrders();
        AddOrder(QStringLiteral("O-C"), QStringLiteral("OM1"), 3, Ready);
        auto& picker = OpenPicker();
        TMemTable& table = picker.Model().Table();
        const int mark = picker.Model().CheckMarkColumn();
        table.SetValue(0, mark, QStringLiteral("Y"));
        table.SetValue(2, mark, QStringLiteral("Y"));
        picker.PickerView()->MenuItemToggleChecks->trigger();
        QCOMPARE(Marks(picker), QStringLiteral("NYN"));
        QTableView* grid = picker.PickerView()->Grid;
        emit grid->doubleClicked(grid->model()->index(2, table.ColumnOf(QStringLiteral("CD_SERIES"))));
        QCOMPARE(Marks(picker), QStringLiteral("NYY"));
        // One click on a tick box ticks it, and one more clears it; the order's own flags
        // only show.
        picker.PickerView()->show();
        const auto click = [grid](int ARow, int AColumn) {
            const QRect cell = grid->visualRect(grid->model()->index(ARow, AColumn));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        };
        click(0, mark);
        QCOMPARE(Marks(picker), QStringLiteral("YYY"));
        click(0, mark);
        QCOMPARE(Marks(picker), QStringLiteral("NYY"));
        const int urgent = table.ColumnOf(QStringLiteral("IS_URGENT"));
        const QString flag = table.Text(0, urgent);
        click(0, urgent);
        QCOMPARE(table.Text(0, urgent), flag);
        QCOMPARE(Marks(picker), QStringLiteral("NYY"));
        picker.PickerView()->BtnCleanupMarked->click();
        QCOMPARE(Listed(picker), QStringList{QStringLiteral("B-1")});
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_BATCH IS NULL")), 5);
    }

    void addTakesTheMarkedFreeOrdersAndKeepsOnesTakenMeanwhile() {
        SeedFiveOrders();
        const QString batch = AddBatch(7, 2);
        const QString other = AddBatch(8, 3);
        auto& picker = OpenPicker();
        picker.FID_BATCH = batch;
        picker.PickerView()->MenuItemCheckAll->trigger();
        // Another user puts the first order into his batch meanwhile.
        auto second = FDB->OpenController();
        ExecOn(*second, QStringLiteral("UPDATE ORDERS_MNF SET ID_BATCH = :prmB WHERE ID_ORD_MNF = 'O-E'"),
               {{QStringLiteral("prmB"), other}});
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(picker.PickerView(), Qt::Key_F5);
        QCOMPARE(messages->Asked().size(), size_t(2));
        QCOMPARE(messages->Asked()[0].Text,
                 QStringLiteral("All selected Orders are going to be included into the batch"));
        QVERIFY(messages->Asked()[1].Text.startsWith(QStringLiteral("1 of the 2 marked orders were added.")));
        QCOMPARE(Listed(picker), QStringList{QStringLiteral("B-1")});
        // The count is of the orders still listed.
        QCOMPARE(picker.PickerView()->TextSelection->text(), QStringLiteral("1"));
        QCOMPARE(Marks(picker), QStringLiteral("Y"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_BATCH = :prmB"),
                            {{QStringLiteral("prmB"), batch}}),
                 1);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM LIN_ORD_MNF WHERE ID_ORD_MNF = 'O-A' AND "
                                           "ID_BATCH = :prmB"),
                            {{QStringLiteral("prmB"), batch}}),
                 1);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_ORD_MNF = 'O-E' AND "
                                           "ID_BATCH = :prmB"),
                            {{QStringLiteral("prmB"), other}}),
                 1);
    }

    void addIsRefusedWithoutABatchOrWhenItWasDeleted() {
        SeedFiveOrders();
        const QString batch = AddBatch(7, 2);
        auto& picker = OpenPicker();
        picker.PickerView()->MenuItemCheckAll->trigger();
        const TTestMessages messages;
        picker.OnClick_AddSelectedOrders();
        picker.FID_BATCH = batch;
        TBatchesModel(FDB->DB(), TDisplayFormats(), TLanguageLocation::en_GB, true).DeleteBatch(batch);
        messages->Answer(TModalResult::mrYes);
        picker.OnClick_AddSelectedOrders();
        QCOMPARE(messages->Asked().size(), size_t(3));
        QCOMPARE(messages->Asked()[0].Text, TIntlListOrdersForBatches(TLanguageLocation::en_GB).TextNoBatch);
        QCOMPARE(messages->Asked()[2].Text,
                 TIntlListOrdersForBatches(TLanguageLocation::en_GB).TextBatchGone);
        QCOMPARE(Listed(picker).size(), 2);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_BATCH IS NOT NULL")), 1);
    }

    // The batches screen

    void aTakenIdentifierKeepsTheBatchInEditWithTheFocusOnTheColour() {
        const QDate start = TBatchesModel::NextMonday(QDate::currentDate());
        AddBatch(4, 1, start);
        auto& screen = OpenBatches();
        TBatchesView* view = screen.BatchesView();
        view->show();
        view->activateWindow();
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F4);
        QCOMPARE(screen.DocState(), TEditState::esAppend);
        // Without a colour the model's refusal is told, in English in both languages.
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Color Code must have a value"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        TTestClock clock;
        QTest::keyClick(view, Qt::Key_F9);
        clock->Advance(60000);
        QCoreApplication::processEvents();
        QCOMPARE(view->StatusText(), QStringLiteral("Color Code must have a value"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->ComboBoxCOLOR_CODE->setCurrentIndex(view->ComboBoxCOLOR_CODE->findData(QStringLiteral("1")));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The UId BATCH shall be unique"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->focusWidget(), view->ComboBoxCOLOR_CODE);
        view->ComboBoxCOLOR_CODE->setCurrentIndex(view->ComboBoxCOLOR_CODE->findData(QStringLiteral("2")));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(screen.Shown()->Field(QStringLiteral("NM_BATCH")).AsInteger(), 5);
        QCOMPARE(screen.Shown()->Field(QStringLiteral("UID_BATCH")).AsString(),
                 TBatchesModel::UidFor(start, 2));
        QCOMPARE(screen.ListModel().rowCount(), 2);
    }

    void modifyKeepsTheIdentifierWhenTheDateOrColourChange() {
        const QString id = AddBatch(4, 1, QDate(2025, 3, 10));
        auto& screen = OpenBatches();
        TBatchesView* view = screen.BatchesView();
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->EditDTE_START->text(), QStringLiteral("10/03/2025"));
        view->EditDTE_START->setText(QStringLiteral("14/04/2025"));
        view->ComboBoxCOLOR_CODE->setCurrentIndex(view->ComboBoxCOLOR_CODE->findData(QStringLiteral("3")));
        view->EditDS_BATCH->setText(QStringLiteral("Semana de abril"));
        QVERIFY(!view->GridMain->isEnabled());
        QVERIFY(!view->BtnNext->isEnabled());
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Count(
                QStringLiteral(
                    "SELECT COUNT(*) FROM BATCHES WHERE ID_BATCH = :prmB AND UID_BATCH = "
                    ":prmU AND COLOR_CODE = 3 AND DS_BATCH = 'Semana de abril' AND DTE_START = '2025-04-14'"),
                {{QStringLiteral("prmB"), id},
                 {QStringLiteral("prmU"), TBatchesModel::UidFor(QDate(2025, 3, 10), 1)}}),
            1);
    }

    void removingAnOrderRereadsTheBatchAndAnOpenPickerListsItAgain() {
        SeedFiveOrders();
        const QString first = AddBatch(4, 1, QDate(2025, 3, 10));
        const QString batch = AddBatch(5, 2, QDate(2025, 3, 10));
        TBatchesModel model(FDB->DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        for (const char* order : {"O-A", "O-E"})
            model.IncludeIntoBatch(QLatin1String(order), batch, QDate(2025, 3, 1));
        auto& screen = OpenBatches();
        auto& picker = OpenPicker();
        QCOMPARE(Listed(picker).size(), 0);
        screen.Locate(QStringLiteral("ID_BATCH"), batch, {});
        TBatchesView* view = screen.BatchesView();
        QCOMPARE(screen.LinesModel().rowCount(), 2);
        QCOMPARE(view->EditIMP_RAW->text().isEmpty(), false);
        view->LinesGrid->setCurrentIndex(screen.LinesModel().index(1, 0));
        view->BtnRemoveOrder->click();
        QCOMPARE(screen.Shown()->Field(QStringLiteral("ID_BATCH")).AsString(), batch);
        QCOMPARE(screen.LinesModel().rowCount(), 1);
        QCOMPARE(Listed(picker).size(), 1);
        // Deleting the batch frees the other order too.
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view, Qt::Key_F2);
        QCOMPARE(messages->Asked().front().Text,
                 QStringLiteral("Do really want delete current selected element?"));
        QCOMPARE(Listed(picker).size(), 2);
        QCOMPARE(screen.Shown()->Field(QStringLiteral("ID_BATCH")).AsString(), first);
    }

    void viewingKeysAndCommandsWithoutABatchDoNothing() {
        auto& screen = OpenBatches();
        TBatchesView* view = screen.BatchesView();
        view->ShowEditPage();
        const int open = FManager->Count();
        QTest::keyClick(view, Qt::Key_Escape);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->BtnAttachOrders->click();
        view->BtnFactoryReports->click();
        view->BtnNextState->click();
        QCOMPARE(FManager->Count(), open);
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->StatusText(), QStringLiteral("The table is emtpy."));
    }

    // A batch stored after the list was read (as by another screen) is located all the same;
    // an unknown one is not found and leaves the shown batch where it is.
    void locateFindsABatchStoredAfterTheListWasRead() {
        const QString first = AddBatch(4, 1);
        auto& screen = OpenBatches();
        TBatchesView* view = screen.BatchesView();
        QCOMPARE(screen.Shown()->Field(QStringLiteral("ID_BATCH")).AsString(), first);
        const QString later = AddBatch(5, 2);
        screen.Locate(QStringLiteral("ID_BATCH"), later, {});
        QCOMPARE(screen.Shown()->Field(QStringLiteral("ID_BATCH")).AsString(), later);
        QVERIFY(!view->IsSearchPageShown());
        screen.Locate(QStringLiteral("ID_BATCH"), QStringLiteral("NONE"), {});
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        QCOMPARE(screen.Shown()->Field(QStringLiteral("ID_BATCH")).AsString(), later);
    }

    // The report list prints the shown batch from the batches model's datasets, its orders
    // only; closing the list withdraws the datasets and gives the screen back.
    void theReportListPrintsTheShownBatchFromTheModelsDatasets() {
        TTestXPlatform desktop;
        SeedFiveOrders();
        const QString other = AddBatch(4, 1, QDate(2025, 3, 10));
        const QString shown = AddBatch(5, 2, QDate(2025, 3, 10));
        TBatchesModel model(FDB->DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        model.IncludeIntoBatch(QStringLiteral("O-A"), shown, QDate(2025, 3, 1));
        model.IncludeIntoBatch(QStringLiteral("O-E"), other, QDate(2025, 3, 1));
        FDB->Exec(QStringLiteral("DELETE FROM REPORTS_USERS"));
        FDB->Exec(QStringLiteral("DELETE FROM REPORTS"));
        for (const TBoundStatement& statement :
             ShippedReportRows(FSetup->Language(), FSetup->UserLogged()->FCD_USER->AsString()))
            FDB->Exec(statement.SQL.join(u' '), statement.Values);
        auto& screen = OpenBatches();
        screen.Locate(QStringLiteral("ID_BATCH"), shown, {});
        TBatchesView* view = screen.BatchesView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnReport, Qt::LeftButton);
        QVERIFY(screen.ReportList());
        QVERIFY(!view->Pages->isEnabled());
        QStringList offered;
        for (const auto& link : screen.Model().ReportDataSets())
            offered << link->TableName;
        QCOMPARE(offered, (QStringList{QStringLiteral("BATCHES"), QStringLiteral("BATCHES_STATES"),
                                       QStringLiteral("LIN_BATCHES"), QStringLiteral("DOC_STATES")}));
        TReportSelectView* list = screen.ReportList()->ViewSelectReport();
        QCOMPARE(list->TreeView->topLevelItemCount(), 1);
        list->TreeView->setCurrentItem(list->TreeView->topLevelItem(0));
        QTest::mouseClick(list->BtnPrint, Qt::LeftButton);
        QTRY_COMPARE(desktop->Opened.size(), 1);
        const QString text = ReportTest::PdfPageText(desktop->Opened.back(), 1);
        QVERIFY2(text.contains(QStringLiteral("Mesa maciza de roble")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Armario")), qPrintable(text));
        QTest::mouseClick(list->BtnCancel, Qt::LeftButton);
        QTRY_VERIFY(view->Pages->isEnabled());
        FlushDeletes();
        QVERIFY(!screen.ReportList());
        QVERIFY(screen.Model().ReportDataSets().empty());
    }

    void theNextStateMovesTheBatchAndItsMenuOpensAboveALowButton() {
        const QString id = AddBatch(4, 1, QDate(2025, 3, 10));
        auto& screen = OpenBatches();
        TBatchesView* view = screen.BatchesView();
        view->ShowEditPage();
        view->show();
        view->BtnNextState->click();
        QStringList offered;
        for (QAction* action : view->PopupMenuNextState->actions()) {
            offered << action->data().toString();
            QVERIFY(action->text().startsWith(QStringLiteral("Set state ")));
        }
        QCOMPARE(offered, (QStringList{QStringLiteral("READY"), QStringLiteral("IN_PRODUCTION"),
                                       QStringLiteral("ANNULLED")}));
        QVERIFY(view->PopupMenuNextState->isVisible());
        view->PopupMenuNextState->hide();
        // A button low in the window: the menu opens wholly above it.
        QPushButton* button = view->BtnNextState;
        button->setParent(view);
        button->move(10, view->height() - button->height() - 2);
        button->show();
        button->click();
        QVERIFY(view->PopupMenuNextState->geometry().bottom() <= button->mapToGlobal(QPoint(0, 0)).y());
        view->PopupMenuNextState->hide();
        view->PopupMenuNextState->actions().front()->trigger();
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM BATCHES WHERE ID_BATCH = :prmB AND "
                                           "CD_DOC_STATE = 'READY'"),
                            {{QStringLiteral("prmB"), id}}),
                 1);
        QCOMPARE(screen.Shown()->Field(QStringLiteral("CD_DOC_STATE")).AsString(), QStringLiteral("READY"));
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 1);
    }

    // The workflow screen

    void theWorkflowScreenKeepsItsCaptionAndAStateAddedBeforeCancel() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TWorkflowBatchesController")), *FSetup, false);
        auto& editor = static_cast<TWorkflowBatchesController&>(FManager->Controllers(index));
        TWorkflowsView* view = editor.WorkflowsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Batches"));
        QCOMPARE(view->EditCD_DOC_TYPE->text(), QStringLiteral("BATCHES"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Lotes"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Batches"));
        const qint64 steps =
            FDB->Count(QStringLiteral("SELECT COUNT(*) FROM WORKFLOWS WHERE CD_DOC_TYPE = 'BATCHES'"));
        QTest::keyClick(view, Qt::Key_F3);
        DropState(view->ListBoxWorkflow, QStringLiteral("ACCEPTED"));
        // The batch workflow keeps an initial state: emptied, Accept is refused.
        QTest::keyClick(view->ComboBoxCD_INITIAL_STATE, Qt::Key_Delete);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM WORKFLOWS WHERE CD_DOC_TYPE = 'BATCHES'")),
                 steps + 1);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM WORKFLOWS WHERE CD_DOC_TYPE = 'BATCHES' AND "
                                           "CD_DOC_STATE = 'ACCEPTED'")),
                 1);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM DOC_TYPES WHERE CD_DOC_TYPE = 'BATCHES' AND "
                                           "INITIAL_STATE = 'IN_COURSE'")),
                 1);
    }

private:
    static QWidget* FormOf(TCustomController& AController) {
        auto* screen = dynamic_cast<TViewController*>(&AController);
        return screen ? screen->View() : nullptr;
    }

    TSetup& Setup() const { return *FSetup; }

    void AddOrder(const QString& AId, const QString& ASeries, int ANumber, const QString& AState,
                  const QString& ACustomer = QStringLiteral("C1")) {
        FDB->Exec(
            QStringLiteral(
                "INSERT INTO ORDERS_MNF (ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, DTE_ORD_MNF, CD_DOC_STATE, "
                "CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, IS_CLAIM, IS_EXPORT, IS_URGENT, PRICE_TYPE, "
                "SURCHARGE, WITHHOLDING_PAYED, IMP_RAW) VALUES (:prmID, :prmS, :prmN, CURRENT_TIMESTAMP, "
                ":prmST, :prmC, :prmDS, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 100.5)"),
            {{QStringLiteral("prmID"), AId},
             {QStringLiteral("prmS"), ASeries},
             {QStringLiteral("prmN"), ANumber},
             {QStringLiteral("prmST"), AState},
             {QStringLiteral("prmC"), ACustomer},
             {QStringLiteral("prmDS"), QStringLiteral("Mesa de roble para %1").arg(AId)}});
        FDB->Exec(
            QStringLiteral("INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, ANNULLED, APPLY_SURCHARGE, OK, "
                           "WHICH_DRAW, QTY_QUANTITY) VALUES (:prmID, 1, 'N', 'N', 'N', 1, 1)"),
            {{QStringLiteral("prmID"), AId}});
    }

    // Ready and free (OM1 1); ready in a batch; blocked; in another state; ready of series B.
    void SeedFiveOrders() {
        if (FDB->Count(QStringLiteral(
                "SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = 'B' AND DOCUMENT = 'ORD_MNF'")) == 0)
            FDB->Exec(QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, "
                                     "IS_MANUAL, ACTIVE) SELECT 'B', DOCUMENT, 'Serie B', PRIORITY + 1, 0, "
                                     "IS_MANUAL, 'Y' FROM SERIES WHERE DOCUMENT = 'ORD_MNF' ROWS 1"));
        AddOrder(QStringLiteral("O-A"), QStringLiteral("OM1"), 1, Ready);
        AddOrder(QStringLiteral("O-B"), QStringLiteral("OM1"), 2, Ready);
        AddOrder(QStringLiteral("O-C0"), QStringLiteral("OM1"), 4, Ready, QStringLiteral("C2"));
        AddOrder(QStringLiteral("O-D"), QStringLiteral("OM1"), 5, QStringLiteral("IN_COURSE"));
        AddOrder(QStringLiteral("O-E"), QStringLiteral("B"), 1, Ready);
        const QString batch = AddBatch(90, 4, QDate(2024, 1, 1));
        FDB->Exec(QStringLiteral("UPDATE ORDERS_MNF SET ID_BATCH = :prmB WHERE ID_ORD_MNF = 'O-B'"),
                  {{QStringLiteral("prmB"), batch}});
        FDB->Exec(QStringLiteral("UPDATE ORDERS_MNF SET ACCOUNT_BLOCKED = 'Y' WHERE ID_ORD_MNF = 'O-C0'"));
        FDB->Exec(QStringLiteral(
            "UPDATE ORDERS_MNF SET DS_CUSTOMER = 'Mesa maciza de roble' WHERE ID_ORD_MNF = 'O-A'"));
        FDB->Exec(QStringLiteral("UPDATE ORDERS_MNF SET DS_CUSTOMER = 'Armario' WHERE ID_ORD_MNF = 'O-E'"));
    }

    QString AddBatch(int ANumber, int AColor, const QDate& AStart = QDate(2025, 1, 6)) {
        TBatchesModel batches(FDB->DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        auto batch = batches.NewBatch(QDate(2025, 1, 1));
        WriteInEdit(*batch, [&] {
            batch->Field("COLOR_CODE").SetAsInteger(AColor);
            batch->Field("DTE_START").SetAsDateTime(AStart.startOfDay());
        });
        FDB->Exec(QStringLiteral("UPDATE COUNTERS SET COUNTER_BATCHES = :prmN - 1"),
                  {{QStringLiteral("prmN"), ANumber}});
        batches.InsertBatch(*batch);
        return batch->Field("ID_BATCH").AsString();
    }

    TListOrdersForBatchesController& OpenPicker() {
        return static_cast<TListOrdersForBatchesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TListOrdersForBatchesController")));
    }

    TBatchesController& OpenBatches() {
        return static_cast<TBatchesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TBatchesController")));
    }

    // "Series-number" of each listed order.
    static QStringList Listed(TListOrdersForBatchesController& APicker) {
        const TMemTable& table = APicker.Model().Table();
        const int series = table.ColumnOf(QStringLiteral("CD_SERIES"));
        const int number = table.ColumnOf(QStringLiteral("NM_ORD_MNF"));
        QStringList rows;
        for (int row = 0; row < table.RowCount(); ++row)
            rows << table.Text(row, series) + u'-' + table.Text(row, number);
        return rows;
    }

    static QString Marks(TListOrdersForBatchesController& APicker) {
        const TMemTable& table = APicker.Model().Table();
        QString marks;
        for (int row = 0; row < table.RowCount(); ++row)
            marks += table.Text(row, APicker.Model().CheckMarkColumn());
        return marks;
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(BatchesScreensTest)
#include "BatchesScreensTest.moc"
