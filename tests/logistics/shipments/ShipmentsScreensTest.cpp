// The shipments screen, the orders picker of the shipments and the shipment workflow screen
// on an embedded enterprise, driven by keys and buttons; a second connection stands for
// another user.
#include "ControllerListOrdersForShipments.h"
#include "ControllerShipments.h"
#include "ControllerWorkflowShipments.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.MemTable.h"
#include "FactoryReportsDatabase.h"
#include "LogisticsControllers.h"
#include "LogisticsListQueries.h"
#include "ManufacturingListQueries.h"
#include "MastersScreens.h"
#include "ModelShipments.h"
#include "ModelToolsSearchs.h"
#include "ORMHeader.h"
#include "ORMTransport.h"
#include "RecordDrops.h"
#include "StateDrops.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewListOrdersForBatches.h"
#include "ViewShipments.h"
#include "ViewWorkflows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QString Ready = QStringLiteral("ACCEPTED");

// Counts the broadcasts of one sender and message.
class TListener : public TCustomController {
public:
    explicit TListener(TSetup& ASetup) : TCustomController(ASetup) {}
    void Run() override {}
    void MessageListener(int ASenderID, int AMessageID) override {
        if (ASenderID == int(TAppModule::amListOrdersForShipments) && AMessageID == 1) ++Heard;
    }
    int Heard = 0;
};

} // namespace

class ShipmentsScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterLogisticsControllers();
        TControllerClass::Register<TListener>(QStringLiteral("TListener"));
        RegisterManufacturingListQueries();
        RegisterLogisticsListQueries();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        FactoryReportsDatabase::AddCustomer(*FDB);
        FDB->Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('ADMIN')"));
        if (FDB->Count(QStringLiteral("SELECT COUNT(*) FROM SEARCH_FIELDS WHERE CD_SEARCH = 'ORDERS_MNF'")) ==
            0)
            TToolsSearchsModel(FDB->DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        for (int i = FManager->Count() - 1; i >= 0; --i)
            if (auto* screen = dynamic_cast<TViewController*>(&FManager->Controllers(i)))
                if (auto* view = screen->View(); view && view->Mode() == TMode::fmEdit)
                    QTest::keyClick(view, Qt::Key_Escape);
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // Ready and in a batch, in no shipment: listed; ready in a shipment, or in another
    // state: never. Added: the shipment holds it, dated today, and the screens are told.
    void thePickerOffersReadyOrdersInNoShipmentAndAddsThemToTheShipment() {
        AddOrder(QStringLiteral("O-A"), 1, Ready);
        AddOrder(QStringLiteral("O-B"), 2, Ready);
        AddOrder(QStringLiteral("O-C"), 3, Ready);
        AddOrder(QStringLiteral("O-D"), 4, QStringLiteral("IN_COURSE"));
        FDB->Exec(QStringLiteral("INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, COLOR_CODE, UID_BATCH, "
                                 "CD_DOC_STATE) VALUES ('B1', 1, CURRENT_DATE, 1, '2511', 'IN_COURSE')"));
        FDB->Exec(QStringLiteral("UPDATE ORDERS_MNF SET ID_BATCH = 'B1' WHERE ID_ORD_MNF = 'O-A'"));
        TShipmentsModel shipments(FDB->DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        const QString other = NewShipment(shipments);
        const QString target = NewShipment(shipments);
        QVERIFY(shipments.IncludeIntoShipment(QStringLiteral("O-C"), other, QDate::currentDate()));

        auto& listener = static_cast<TListener&>(FManager->Controllers(
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TListener")), *FSetup, false)));
        auto& picker = static_cast<TListOrdersForShipmentsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TListOrdersForShipmentsController")));
        QCOMPARE(picker.PickerView()->windowTitle(),
                 QStringLiteral("List of Orders to include into a Shipment"));
        QCOMPARE(Listed(picker), (QStringList{QStringLiteral("O-A"), QStringLiteral("O-B")}));

        picker.FID_SHIPMENT = target;
        picker.PickerView()->MenuItemCheckAll->trigger();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(picker.PickerView(), Qt::Key_F5);
        QVERIFY(!messages->Asked().empty());
        QCOMPARE(messages->Asked()[0].Text,
                 QStringLiteral("All marked orders will be included into the shipment"));
        QVERIFY(Listed(picker).isEmpty());
        QCOMPARE(listener.Heard, 1);
        auto shipment = shipments.LoadShipment(target);
        shipments.LoadLines(*shipment);
        QCOMPARE(shipment->Lines.size(), size_t(2));
        for (const auto& line : shipment->Lines)
            QCOMPARE(line->Field(QStringLiteral("DTE_SHIPMENT_INCL")).AsDateTime(),
                     QDate::currentDate().startOfDay());
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM LIN_ORD_MNF WHERE ID_SHIPMENT = :prmS"),
                            {{QStringLiteral("prmS"), target}}),
                 2);
        // The batch of the order is not touched.
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_BATCH = 'B1'")), 1);
        // A shipment that was deleted meanwhile takes nothing.
        shipments.DeleteShipment(target);
        picker.Search();
        QCOMPARE(Listed(picker), (QStringList{QStringLiteral("O-A"), QStringLiteral("O-B")}));
        picker.PickerView()->MenuItemCheckAll->trigger();
        picker.OnClick_AddSelectedOrders();
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("The shipment no longer exists; no order was added."));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_SHIPMENT IS NOT NULL")),
                 1);
    }

    // The state it left, as the history shows it.
    void aStateChangeWritesOneHistoryRowWithTheStateLeft() {
        TShipmentsModel shipments(FDB->DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        const QString id = NewShipment(shipments);
        TWorkflowsController workflow(*FSetup);
        workflow.SetDocumentType(QStringLiteral("SHIPMEN"));
        QVERIFY(workflow.ChangeStateTo(QStringLiteral("IN_COURSE"), id, QStringLiteral("SENT")));
        QCOMPARE(shipments.LoadShipment(id)->Field(QStringLiteral("CD_DOC_STATE")).AsString(),
                 QStringLiteral("SENT"));
        const auto states = shipments.States(id);
        QCOMPARE(states.size(), size_t(1));
        QCOMPARE(states[0]->Field(QStringLiteral("CD_DOC_STATE")).AsString(), QStringLiteral("IN_COURSE"));
        QCOMPARE(states[0]->Field(QStringLiteral("CD_USER")).AsString(), QStringLiteral("ADMIN"));
    }

    void theWorkflowScreenEditsTheShipmentsRowOnly() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TWorkflowShipmentsController")), *FSetup, false);
        auto& editor = static_cast<TWorkflowShipmentsController&>(FManager->Controllers(index));
        TWorkflowsView* view = editor.WorkflowsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Shipments"));
        QCOMPARE(view->EditCD_DOC_TYPE->text(), QStringLiteral("SHIPMEN"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Viajes"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        const QString batches = Workflow(QStringLiteral("BATCHES"));
        const qint64 steps =
            FDB->Count(QStringLiteral("SELECT COUNT(*) FROM WORKFLOWS WHERE CD_DOC_TYPE = 'SHIPMEN'"));
        QTest::keyClick(view, Qt::Key_F3);
        DropState(view->ListBoxWorkflow, QStringLiteral("ACCEPTED"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM WORKFLOWS WHERE CD_DOC_TYPE = 'SHIPMEN'")),
                 steps + 1);
        QCOMPARE(Workflow(QStringLiteral("BATCHES")), batches);
    }

    // The shipments screen

    // Counter 7 with 8 stored: 9 is proposed; another user saves 9 first, so this one is
    // stored as 10 with the message; a typed number gives way to the first free one. While
    // editing the list and the navigation wait, F2, F3 and F4 do nothing, and Cancel goes
    // back to the shipment shown before New.
    void aNewShipmentIsNumberedWhenSavedAndCancelGoesBackToTheShownOne() {
        FDB->Exec(QStringLiteral("UPDATE COUNTERS SET COUNTER_SHIPMENTS = 7"));
        FDB->Exec(QStringLiteral("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE, DESTINY) "
                                 "VALUES ('S8', 8, 'IN_COURSE', 'Soria')"));
        auto& screen = OpenShipments();
        TShipmentsView* view = screen.ShipmentsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Shipments"));
        view->ShowEditPage();
        QCOMPARE(view->EditDESTINY->text(), QStringLiteral("Soria"));
        QTest::keyClick(view, Qt::Key_F4);
        QCOMPARE(screen.DocState(), TEditState::esAppend);
        QCOMPARE(view->EditNM_SHIPMENT->text(), QStringLiteral("9"));
        QVERIFY(!view->GridMain->isEnabled());
        QVERIFY(!view->BtnNext->isEnabled());
        QVERIFY(!view->BtnNextState->isEnabled());
        const TTestMessages messages;
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
            QTest::keyClick(view, key);
        QVERIFY(messages->Asked().empty());
        QCOMPARE(screen.DocState(), TEditState::esAppend);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(screen.Shown()->Field(QStringLiteral("ID_SHIPMENT")).AsString(), QStringLiteral("S8"));
        QCOMPARE(screen.ListModel().rowCount(), 1);

        QTest::keyClick(view, Qt::Key_F4);
        QCOMPARE(view->EditNM_SHIPMENT->text(), QStringLiteral("9"));
        auto other = FDB->OpenController();
        TShipmentsModel theirs(*other, TDisplayFormats(), TLanguageLocation::en_GB, true);
        auto first = theirs.NewShipment(QDate::currentDate());
        theirs.InsertShipment(*first);
        view->EditDS_SHIPMENT->setText(QStringLiteral("Norte"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(), QString::fromLatin1(TShipmentsModel::TextNumberChanged));
        QCOMPARE(screen.Shown()->Field(QStringLiteral("NM_SHIPMENT")).AsInteger(), 10);
        QCOMPARE(screen.Shown()->Field(QStringLiteral("DS_SHIPMENT")).AsString(), QStringLiteral("Norte"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNTER_SHIPMENTS FROM COUNTERS")), 10);
        QCOMPARE(screen.ListModel().rowCount(), 3);

        view->ShowMessage(QString());
        QTest::keyClick(view, Qt::Key_F4);
        view->EditNM_SHIPMENT->setText(QStringLiteral("3"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QString::fromLatin1(TShipmentsModel::TextNumberChanged));
        QCOMPARE(screen.Shown()->Field(QStringLiteral("NM_SHIPMENT")).AsInteger(), 11);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM SHIPMENTS WHERE NM_SHIPMENT = 3")), 0);

        // A change of language reaches the open screen.
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Viajes"));
        QCOMPARE(view->Label(QStringLiteral("NM_SHIPMENT"))->text(), QStringLiteral("Nro de Envío"));
        QCOMPARE(screen.ListModel().headerData(7, Qt::Horizontal).toString(), QStringLiteral("Destino"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
    }

    // A carrier dropped from the carriers screen is taken only while editing, and only a
    // carrier; the carriers button waits for editing too.
    void aDroppedCarrierIsTakenOnlyWhileEditing() {
        FDB->Exec(
            QStringLiteral("INSERT INTO TRANSPORTS (CD_TRANSPORT, DS_TRANSPORT) VALUES ('T1', 'Norte')"));
        TShipmentsModel shipments(FDB->DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        const QString id = NewShipment(shipments);
        auto& screen = OpenShipments();
        TShipmentsView* view = screen.ShipmentsView();
        view->ShowEditPage();
        QVERIFY(!view->BtnListTransports->isEnabled());
        // Counts read as whole numbers; a shipment without orders has no amount.
        QCOMPARE(view->EditQTY_PACKAGES->text(), QStringLiteral("0"));
        QCOMPARE(view->EditQTY_PIECES->text(), QStringLiteral("0"));
        QVERIFY(view->EditIMP_RAW->text().isEmpty());
        QVERIFY(!DropRecord(view->EditCD_TRANSPORT, QStringLiteral("TTransportOrm"), QStringLiteral("T1")));
        QTest::keyClick(view, Qt::Key_F3);
        QVERIFY(view->BtnListTransports->isEnabled());
        QVERIFY(!DropRecord(view->PanelHeader, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QVERIFY(DropRecord(view->PanelHeader, QStringLiteral("TTransportOrm"), QStringLiteral("T1")));
        QCOMPARE(view->EditCD_TRANSPORT->text(), QStringLiteral("T1"));
        QCOMPARE(view->EditDS_TRANSPORT->text(), QStringLiteral("Norte"));
        // The carriers screen opened as a picker hands its carrier back while editing only.
        view->BtnListTransports->click();
        TCustomController& carriers = FManager->Controllers(FManager->Count() - 1);
        QCOMPARE(carriers.metaObject()->className(), "TTransportsController");
        TTransportOrm chosen{TDisplayFormats()};
        WriteInEdit(chosen, [&] {
            chosen.Field(QStringLiteral("CD_TRANSPORT")).SetAsString(QStringLiteral("T2"));
            chosen.Field(QStringLiteral("DS_TRANSPORT")).SetAsString(QStringLiteral("Sur"));
        });
        QVERIFY(carriers.HookMethod().Call(carriers, &chosen));
        QCOMPARE(view->EditCD_TRANSPORT->text(), QStringLiteral("T2"));
        QCOMPARE(view->EditDS_TRANSPORT->text(), QStringLiteral("Sur"));
        FDB->Exec(QStringLiteral("INSERT INTO TRANSPORTS (CD_TRANSPORT, DS_TRANSPORT) VALUES ('T2', 'Sur')"));
        DropRecord(view->EditCD_TRANSPORT, QStringLiteral("TTransportOrm"), QStringLiteral("T1"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM SHIPMENTS WHERE ID_SHIPMENT = :prmS AND "
                                           "CD_TRANSPORT = 'T1'"),
                            {{QStringLiteral("prmS"), id}}),
                 1);
        QCOMPARE(screen.ListModel().index(0, 6).data().toString(), QStringLiteral("Norte"));
    }

    // Attach orders opens the picker for the shown shipment; what it adds is listed with
    // today's inclusion date; Remove takes an order out without asking and keeps the
    // shipment shown.
    void ordersAddedThroughThePickerAreListedAndRemovedWithoutAQuestion() {
        AddOrder(QStringLiteral("O-A"), 1, Ready);
        AddOrder(QStringLiteral("O-B"), 2, Ready);
        TShipmentsModel shipments(FDB->DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        NewShipment(shipments);
        const QString target = NewShipment(shipments);
        auto& screen = OpenShipments();
        screen.Locate(QStringLiteral("ID_SHIPMENT"), target, {});
        TShipmentsView* view = screen.ShipmentsView();
        QCOMPARE(screen.LinesModel().rowCount(), 0);
        view->BtnAttachOrders->click();
        auto* picker =
            dynamic_cast<TListOrdersForShipmentsController*>(&FManager->Controllers(FManager->Count() - 1));
        QVERIFY(picker);
        QCOMPARE(picker->FID_SHIPMENT, target);
        picker->PickerView()->MenuItemCheckAll->trigger();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(picker->PickerView(), Qt::Key_F5);
        QCOMPARE(screen.LinesModel().rowCount(), 2);
        const QString today =
            screen.Shown()->Lines.front()->Field(QStringLiteral("DTE_SHIPMENT_INCL")).DisplayText();
        QVERIFY(!today.isEmpty());
        QCOMPARE(screen.LinesModel().index(0, 9).data().toString(), today);
        QCOMPARE(screen.Shown()->Lines.front()->Field(QStringLiteral("DTE_SHIPMENT_INCL")).AsDateTime(),
                 QDate::currentDate().startOfDay());
        const size_t asked = messages->Asked().size();
        view->LinesGrid->setCurrentIndex(screen.LinesModel().index(1, 0));
        view->BtnRemoveOrder->click();
        QCOMPARE(messages->Asked().size(), asked);
        QCOMPARE(screen.Shown()->Field(QStringLiteral("ID_SHIPMENT")).AsString(), target);
        QCOMPARE(screen.LinesModel().rowCount(), 1);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF WHERE ID_SHIPMENT IS NULL")), 1);
    }

    // On an empty list the next-state button opens nothing and says why; a state change adds
    // one row to the history tree, holding the state left.
    void theNextStateSaysTheListIsEmptyAndAChangeAddsAHistoryRow() {
        auto& screen = OpenShipments();
        TShipmentsView* view = screen.ShipmentsView();
        view->ShowEditPage();
        view->show();
        const TTestMessages messages;
        view->BtnNextState->click();
        QVERIFY(!view->PopupMenuNextState->isVisible());
        QVERIFY(messages->Asked().empty());
        QCOMPARE(view->StatusText(), TIntlCommon(TLanguageLocation::en_GB).TextTheTableIsEmpty);
        view->BtnAttachOrders->click();
        view->BtnRemoveOrder->click();
        QCOMPARE(FManager->Count(), 1);

        TShipmentsModel shipments(FDB->DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        const QString id = NewShipment(shipments);
        screen.OnClick_Refresh();
        view->BtnNextState->click();
        const QList<QAction*> offered = view->PopupMenuNextState->actions();
        QVERIFY(!offered.isEmpty());
        QVERIFY(offered.front()->text().startsWith(QStringLiteral("Set state ")));
        const QString next = offered.front()->data().toString();
        view->PopupMenuNextState->hide();
        offered.front()->trigger();
        QCOMPARE(screen.Shown()->Field(QStringLiteral("CD_DOC_STATE")).AsString(), next);
        QCOMPARE(view->EditDS_DOC_STATE->text(), next);
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 1);
        QCOMPARE(shipments.States(id).front()->Field(QStringLiteral("CD_DOC_STATE")).AsString(),
                 QStringLiteral("IN_COURSE"));
    }

    // Keys typed into the list go to the search text; the search runs once, 400 ms after
    // the last key.
    void typingIntoTheListSearchesOnce400MsAfterTheLastKey() {
        FDB->Exec(QStringLiteral("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE, DESTINY) "
                                 "VALUES ('S1', 1, 'IN_COURSE', 'Cabanillas')"));
        FDB->Exec(QStringLiteral("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE, DESTINY) "
                                 "VALUES ('S2', 2, 'IN_COURSE', 'Soria')"));
        TTestClock clock;
        auto& screen = OpenShipments();
        TShipmentsView* view = screen.ShipmentsView();
        QCOMPARE(screen.ListModel().rowCount(), 2);
        QTest::keyClick(view->GridMain, Qt::Key_A);
        clock->Advance(300);
        QTest::keyClick(view->GridMain, Qt::Key_B);
        clock->Advance(399);
        QVERIFY(view->EditSearch->text().endsWith(QStringLiteral("ab"), Qt::CaseInsensitive));
        QCOMPARE(screen.ListModel().rowCount(), 2);
        clock->Advance(1);
        QCOMPARE(screen.ListModel().rowCount(), 1);
        QCOMPARE(screen.Shown()->Field(QStringLiteral("ID_SHIPMENT")).AsString(), QStringLiteral("S1"));
    }

private:
    // The document type's row and steps, as one text.
    QString Workflow(const QString& AType) {
        QStringList rows =
            FDB->Column(QStringLiteral("SELECT DS_DOC_TYPE || '/' || COALESCE(INITIAL_STATE, '') "
                                       "FROM DOC_TYPES WHERE CD_DOC_TYPE = :prmT"),
                        {{QStringLiteral("prmT"), AType}});
        rows += FDB->Column(QStringLiteral("SELECT CD_DOC_STATE || '/' || NM_STEP FROM WORKFLOWS WHERE "
                                           "CD_DOC_TYPE = :prmT ORDER BY CD_DOC_STATE"),
                            {{QStringLiteral("prmT"), AType}});
        return rows.join(u';');
    }

    void AddOrder(const QString& AId, int ANumber, const QString& AState) {
        FDB->Exec(
            QStringLiteral(
                "INSERT INTO ORDERS_MNF (ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, DTE_ORD_MNF, CD_DOC_STATE, "
                "CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, IS_CLAIM, IS_EXPORT, IS_URGENT, PRICE_TYPE, "
                "SURCHARGE, WITHHOLDING_PAYED, IMP_RAW) VALUES (:prmID, 'OM1', :prmN, CURRENT_TIMESTAMP, "
                ":prmST, 'C1', 'Cliente', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 100.5)"),
            {{QStringLiteral("prmID"), AId},
             {QStringLiteral("prmN"), ANumber},
             {QStringLiteral("prmST"), AState}});
        FDB->Exec(
            QStringLiteral("INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, ANNULLED, APPLY_SURCHARGE, OK, "
                           "WHICH_DRAW, QTY_QUANTITY) VALUES (:prmID, 1, 'N', 'N', 'N', 1, 1)"),
            {{QStringLiteral("prmID"), AId}});
    }

    static QString NewShipment(TShipmentsModel& AModel) {
        auto shipment = AModel.NewShipment(QDate::currentDate());
        AModel.InsertShipment(*shipment);
        return shipment->Field(QStringLiteral("ID_SHIPMENT")).AsString();
    }

    TShipmentsController& OpenShipments() {
        return static_cast<TShipmentsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TShipmentsController")));
    }

    static QStringList Listed(TListOrdersForShipmentsController& APicker) {
        const TMemTable& table = APicker.Model().Table();
        const int id = table.ColumnOf(QStringLiteral("ID_ORD_MNF"));
        QStringList rows;
        for (int row = 0; row < table.RowCount(); ++row)
            rows << table.Text(row, id);
        return rows;
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ShipmentsScreensTest)
#include "ShipmentsScreensTest.moc"
