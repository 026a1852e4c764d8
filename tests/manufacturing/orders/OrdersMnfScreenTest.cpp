// The manufacturing-order screen on an embedded database: the edit cycle with its
// colours and lines (through a test line form), the clone with its trees, numbering by
// two connections at once, the filter, the customer's discounts, the refusals of a
// delete, the drawing without a line and the dimension captions.
#include "ControllerBudgetsSls.h"
#include "ControllerOrdersMnf.h"
#include "ControllerShowTargetDocument.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "DB_ShippedReports.h"
#include "DocumentStore.h"
#include "MastersScreens.h"
#include "ModelDocumentReports.h"
#include "ModelReporting.h"
#include "ModelToolsSearchs.h"
#include "ORMColor.h"
#include "OrderScreens.h"
#include "OrdersMnfDatabase.h"
#include "PrintedQuote.h"
#include "ReportTestSupport.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewCustomDocuments.h"
#include "ViewFilterDocsSls.h"
#include "ViewShowTargetDocument.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

const TDisplayFormats Formats;

QString Value(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

QSet<QString> Listed(TOrdersMnfController& AScreen) {
    AScreen.ListRows()->FetchAll();
    QSet<QString> ids;
    for (int row = 0; row < AScreen.ListRows()->rowCount(); ++row)
        ids << AScreen.ListRows()->IdAt(row);
    return ids;
}

// The tables that hold an order and what hangs from it.
const char* const OrderTables[] = {"ORDERS_MNF",     "LIN_ORD_MNF",    "CMP_ORD_MNF",  "LIN_ORD_MNF_PROPS",
                                   "ORD_MNF_COLORS", "ORD_MNF_STATES", "FILES_ORD_MNF"};

} // namespace

class OrdersMnfScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterOrderScreens();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<OrdersMnfDatabase>();
        TToolsSearchsModel(FDB->DB(), Formats, true).CheckEmptySearchInformation();
        FDB->Add("DOC_STATES", {{"CD_DOC_STATE", "READY"}, {"DS_DOC_STATE", "Ready"}});
        FDB->Add("WORKFLOWS", {{"CD_DOC_TYPE", "ORD_MNF"}, {"CD_DOC_STATE", "IN_COURSE"}, {"NM_STEP", 1}});
        FDB->Add("WORKFLOWS", {{"CD_DOC_TYPE", "ORD_MNF"}, {"CD_DOC_STATE", "READY"}, {"NM_STEP", 2}});
        for (const auto& [code, name, percent] :
             {std::tuple{"D1", "Fixed", 10}, std::tuple{"D2", "Prompt", 5}, std::tuple{"D3", "Third", 2}})
            FDB->Add("DISCOUNTS", {{"CD_DISCOUNT", code},
                                   {"DS_DISCOUNT", name},
                                   {"PRC_DISCOUNT", percent},
                                   {"OVER_PREVIOUS", "N"}});
        FDB->Add("CUSTOMERS", {{"CD_CUSTOMER", "C01"},
                               {"DS_CUSTOMER", "Joinery Two"},
                               {"CD_SCHEMA", "DEF"},
                               {"CD_DISCOUNT_FIX", "D1"},
                               {"CD_DISCOUNT_PP", "D2"}});
        FDB->Exec("UPDATE CUSTOMERS SET CD_SCHEMA = 'DEF' WHERE CD_CUSTOMER = 'C1'");
        FDB->Exec("UPDATE PRICE_SCHEMA SET PRICE_TYPE = 'N' WHERE PRICE_TYPE IS NULL");
        FDB->Exec("UPDATE COLORS SET ALPHA_COLOR = '#FFFFFFFF' WHERE CD_COLOR = 'WHT'");
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void anOrderIsMadeChangedAndDeletedWhole() {
        TTestMessages messages;
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        PlugLineForm(orders);
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        TypeCustomer(orders, QStringLiteral("C01"));
        QCOMPARE(Value(*orders.EditDocument(), "DS_CUSTOMER"), QStringLiteral("Joinery Two"));
        PickColor(orders, QStringLiteral("WHT"));
        PickColor(orders, QStringLiteral("BLK"));
        PickColor(orders, QStringLiteral("WHT"));
        QCOMPARE(view->StatusText(), QStringLiteral("Colors must not be repeated"));
        QCOMPARE(orders.TreeViewColors->topLevelItemCount(), 2);
        QVERIFY(view->BtnNewLine->isEnabled());
        FLineQuantity = QStringLiteral("2");
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        FLineQuantity = QStringLiteral("3");
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        QCOMPARE(view->TreeViewLines->Count(), 2);
        // A text of the row under each caption of the lines' header: the three measures apart.
        auto* header = view->TabLines->findChild<QWidget*>(QStringLiteral("HeaderLines"));
        QVERIFY(header);
        QCOMPARE(header->findChildren<QLabel*>().size(), 11);
        const TDocumentLineRow& row = view->TreeViewLines->Row(1);
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("textQTY_CANTIDAD"))->text().toDouble(), 3.0);
        for (const char* name : {"textCD_ARTICULO", "textDESCRIPCION", "textPRI_UNIDAD", "textPRC_DTO",
                                 "textDIM_X", "textDIM_Y", "textDIM_Z", "textCD_COLOR", "textIMP_NETO"})
            QVERIFY2(row.findChild<QLabel*>(QLatin1String(name)), name);
        QVERIFY(!row.findChild<QLabel*>(QStringLiteral("textDIM_X"))->text().contains(u'x'));
        // That header is the only one, each caption whole over its text, the code whole.
        QVERIFY(!row.findChild<TElidedLabel*>(QStringLiteral("textCD_ARTICULO"))->IsElided());
        for (auto* caption : header->findChildren<TElidedLabel*>())
            QVERIFY2(!caption->IsElided(), qPrintable(caption->objectName()));
        QVERIFY(!view->TreeViewLines->HeadingRow());
        const std::pair<const char*, const char*> columns[] = {{"HeaderItemCode", "textCD_ARTICULO"},
                                                               {"HeaderItemDescription", "textDESCRIPCION"},
                                                               {"HeaderItemQuantity", "textQTY_CANTIDAD"},
                                                               {"HeaderItemIMP_RAW", "textIMP_NETO"}};
        for (const auto& [caption, text] : columns) {
            const QLabel* over = header->findChild<QLabel*>(QLatin1String(caption));
            const QLabel* under = row.findChild<QLabel*>(QLatin1String(text));
            const int left = over->mapToGlobal(QPoint(0, 0)).x();
            const int below = under->mapToGlobal(QPoint(0, 0)).x();
            QVERIFY2(qAbs(left - below) <= 2 && under->width() > 0 &&
                         qAbs(over->width() - under->width()) <= 2,
                     qPrintable(QStringLiteral("%1 at %2 wide %3, %4 at %5 wide %6")
                                    .arg(caption)
                                    .arg(left)
                                    .arg(over->width())
                                    .arg(text)
                                    .arg(below)
                                    .arg(under->width())));
        }
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);

        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_MNF"), 1);
        const QString id = FDB->Value("SELECT ID_ORD_MNF FROM ORDERS_MNF");
        QCOMPARE(FDB->Rows("LIN_ORD_MNF", id), 2);
        QCOMPARE(FDB->Column("SELECT CD_COLOR || '/' || NM_COLOR FROM ORD_MNF_COLORS ORDER BY NM_COLOR"),
                 QStringList({"WHT/1", "BLK/2"}));
        QVERIFY(FDB->Rows("CMP_ORD_MNF", id) > 0);
        QCOMPARE(FDB->Value("SELECT NM_ORD_MNF FROM ORDERS_MNF"), QStringLiteral("1"));

        // A quantity changed: the stored totals are the order's as the engine computes them.
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        FLineQuantity = QStringLiteral("5");
        view->TreeViewLines->SetCurrentIndex(0);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnModifyLine, Qt::LeftButton);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        TOrdersMnfModel model(*FSetup->DBController(), Formats, true);
        auto stored = model.LoadDocument(id);
        QCOMPARE(Value(stored->LineAt(0), "QTY_QUANTITY").toDouble(), 5.0);
        const QString total = Value(*stored, "IMP_TOTAL");
        Calculate(*stored);
        QCOMPARE(Value(*stored, "IMP_TOTAL"), total);
        QVERIFY(total.toDouble() > 0);
        QCOMPARE(FDB->Rows("ORD_MNF_COLORS", id), 2);

        // Deleted after its confirmation, with everything hanging from it.
        FDB->Exec("INSERT INTO ORD_MNF_STATES (ID_ORD_MNF, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES (:id, "
                  "CURRENT_TIMESTAMP, 'IN_COURSE', 'U1')",
                  {{"id", id}});
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view, Qt::Key_F2);
        for (const char* table : OrderTables)
            QVERIFY2(FDB->Rows(QLatin1String(table), id) == 0, table);
        view->close();
    }

    void aCloneCopiesTheTreesAndPropertiesUnderANewNumber() {
        TTestMessages messages;
        const QString source =
            StoreOrder(QStringLiteral("O1"), QStringLiteral("C1"), QStringLiteral("READY"), 2);
        FDB->Exec("UPDATE SERIES SET COUNTER = 7 WHERE CD_SERIES = 'OM'");
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);

        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_MNF"), 2);
        const QString clone = FDB->Value("SELECT ID_ORD_MNF FROM ORDERS_MNF WHERE ID_ORD_MNF <> 'O1'");
        QCOMPARE(FDB->Value("SELECT CD_DOC_STATE FROM ORDERS_MNF WHERE ID_ORD_MNF = :id", {{"id", clone}}),
                 QStringLiteral("IN_COURSE"));
        QCOMPARE(FDB->Value("SELECT NM_ORD_MNF FROM ORDERS_MNF WHERE ID_ORD_MNF = :id", {{"id", clone}}),
                 QStringLiteral("8"));
        QCOMPARE(FDB->Value("SELECT CAST(DTE_ORD_MNF AS DATE) FROM ORDERS_MNF WHERE ID_ORD_MNF = :id",
                            {{"id", clone}}),
                 QDate::currentDate().toString(Qt::ISODate));
        for (const char* table : {"LIN_ORD_MNF", "LIN_ORD_MNF_PROPS", "CMP_ORD_MNF", "ORD_MNF_COLORS"}) {
            QVERIFY2(FDB->Rows(QLatin1String(table), source) > 0, table);
            QVERIFY2(FDB->Rows(QLatin1String(table), clone) == FDB->Rows(QLatin1String(table), source),
                     table);
        }
        view->close();
    }

    // Two users accepting new orders in the same series never store one number twice.
    void twoConnectionsNeverShareANumber() {
        constexpr int Each = 200;
        FSetup = FDB->NewSetup();
        auto other = FDB->NewSetup();
        std::atomic<int> failures{0};
        // Each connection with its own model and series service, made here.
        TOrdersMnfScreenModel mine(*FSetup->DBController(), Formats, true);
        TOrdersMnfScreenModel theirs(*other->DBController(), Formats, true);
        TSeriesController mySeries(*FSetup);
        TSeriesController theirSeries(*other);
        const auto accept = [&failures](TOrdersMnfScreenModel* AModel, TSeriesController* ASeries,
                                        const QString& APrefix) {
            for (int i = 0; i < Each; ++i) {
                auto order = NewOrder(APrefix + QString::number(i));
                AddLine(*order, QStringLiteral("Shelf"));
                order->Colors.push_back(std::make_unique<TOrdMnfColorOrm>(Formats));
                TOrdMnfColorOrm& color = *order->Colors.back();
                color.New();
                color.Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("WHT"));
                color.Post();
                order->SaveColors = true;
                Calculate(*order);
                try {
                    AModel->FixDocumentNumber(*ASeries, *order, true, false);
                } catch (const std::exception&) {
                    ++failures;
                }
            }
        };
        std::thread second(accept, &theirs, &theirSeries, QStringLiteral("B"));
        accept(&mine, &mySeries, QStringLiteral("A"));
        second.join();
        QCOMPARE(failures.load(), 0);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_MNF"), 2 * Each);
        QCOMPARE(FDB->Count("SELECT COUNT(DISTINCT NM_ORD_MNF) FROM ORDERS_MNF"), 2 * Each);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORD_MNF_COLORS"), 2 * Each);
    }

    void theFilterNarrowsToTheCriteriaTogether() {
        StoreOrder(QStringLiteral("O1"), QStringLiteral("C1"), QStringLiteral("READY"));
        StoreOrder(QStringLiteral("O2"), QStringLiteral("C1"), QStringLiteral("IN_COURSE"));
        StoreOrder(QStringLiteral("O3"), QStringLiteral("C01"), QStringLiteral("READY"));
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        TFilterDocsSlsPanel* filter = orders.FilterPanel();
        QVERIFY(filter);
        QCOMPARE(Listed(orders), QSet<QString>({"O1", "O2", "O3"}));
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        QComboBox* customers = filter->CodeCombo(QStringLiteral("CUSTOMER"));
        customers->setCurrentIndex(customers->findText(QStringLiteral("C1")));
        QComboBox* states = filter->ComboBoxFilterDS_DOC_STATE;
        const int ready = states->findData(QStringLiteral("READY"));
        QVERIFY(ready >= 0);
        states->setCurrentIndex(ready);
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(Listed(orders), QSet<QString>({"O1"}));
        QVERIFY(filter->TextFilter->text().contains(QStringLiteral(" | Cliente = C1")));

        // A number that is no whole number is refused and the list stays as it is.
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        {
            const TTestDialogs dialogs;
            dialogs->AnswerText(QStringLiteral("12a"));
            QTest::mouseClick(filter->EditFilterNM_DOC_SINCE, Qt::LeftButton);
        }
        QVERIFY(!view->StatusText().isEmpty());
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(Listed(orders), QSet<QString>({"O1"}));
        QVERIFY(!filter->TextFilter->text().contains(QStringLiteral("Número")));
        view->close();
    }

    void theCustomersDiscountsTakeOnlyTheFreeSlot() {
        TTestMessages messages;
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F4);
        orders.SetDiscount(QStringLiteral("D3"));
        orders.SetDiscount(QStringLiteral("D2"));
        TypeCustomer(orders, QStringLiteral("C01"));
        const THeaderOrm& order = *orders.EditDocument();
        QCOMPARE(Value(order, "CD_DISC_1"), QStringLiteral("D3"));
        QCOMPARE(Value(order, "CD_DISC_2"), QStringLiteral("D2"));
        QCOMPARE(Value(order, "CD_DISC_3"), QStringLiteral("D1"));
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked().front().Text,
                 QStringLiteral("Can be applied a maximum of three discounts"));
        // A code of no discount changes nothing and says so.
        orders.RemoveAllDiscounts();
        orders.SetDiscount(QStringLiteral("NOPE"));
        QVERIFY(order.Field(QStringLiteral("CD_DISC_1")).IsNull());
        QCOMPARE(view->StatusText(), QStringLiteral("The discount indicated not is in the database"));
        QTest::keyClick(view, Qt::Key_Escape);
        view->close();
    }

    void anOrderWithoutSeriesIsNotStored() {
        FDB->Exec("DELETE FROM SERIES");
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F4);
        TypeCustomer(orders, QStringLiteral("C01"));
        QVERIFY(orders.EditDocument()->Field(QStringLiteral("CD_SERIES")).AsString().isEmpty());
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_MNF"), 0);
        QTest::keyClick(view, Qt::Key_Escape);
        view->close();
    }

    void aDeleteIsRefusedByTheRightsAndByProduction() {
        TTestMessages messages;
        StoreOrder(QStringLiteral("O1"), QStringLiteral("C1"), QStringLiteral("READY"));
        FDB->Exec("INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, ALLOW_CLONE, "
                  "ALLOW_DELETE) VALUES ('ORD_MNF', 'READY', 'U1', 'Y', 'Y', 'N')");
        {
            TOrdersMnfController& orders = Open(QStringLiteral("U1"));
            TDocumentView* view = orders.DocumentView();
            view->ShowEditPage();
            messages->Answer(TModalResult::mrYes);
            QTest::keyClick(view, Qt::Key_F2);
            QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_MNF"), 1);
            view->close();
            FManager.reset();
            FlushDeletes();
        }
        FDB->Exec("INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, COLOR_CODE, UID_BATCH, CD_DOC_STATE) "
                  "VALUES ('B1', 1, CURRENT_TIMESTAMP, 0, 'B1', 'IN_COURSE')");
        FDB->Exec("UPDATE ORDERS_MNF SET ID_BATCH = 'B1'");
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(view->BtnDelete, Qt::LeftButton);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The order is in a batch, a shipment or a load sheet. It can't be "
                                "deleted"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ORDERS_MNF"), 1);
        view->close();
    }

    // A conversion's new order opens here from the target-document window, standing on it.
    void theTargetWindowOpensTheNewOrderHere() {
        StoreOrder(QStringLiteral("O1"), QStringLiteral("C1"), QStringLiteral("READY"));
        StoreOrder(QStringLiteral("O2"), QStringLiteral("C01"), QStringLiteral("READY"));
        Open().DocumentView()->close();
        FlushDeletes();
        auto made = std::make_unique<TIdDocument>();
        made->DS_DOCUMENT = TIdDocument::PartyText(QStringLiteral("C01"), QStringLiteral("Joinery Two"));
        made->MODULE_ORIGIN = TAppModule::amBudgetsSls;
        made->MODULE_TARGET = TAppModule::amOrdersMnf;
        made->ID_DOC_TARGET = QStringLiteral("O2");
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TShowTargetDocumentController")), *FSetup, false);
        auto* window = static_cast<TShowTargetDocumentController*>(&FManager->Controllers(index));
        window->SetDocument(std::move(made));
        QTreeWidget* tree = window->TargetView()->TreeViewShow;
        auto* show = tree->itemWidget(tree->topLevelItem(0), 0)->findChild<QPushButton*>("BtnShowDocument");
        QTest::mouseClick(show, Qt::LeftButton);
        const int screen = FManager->Search(QStringLiteral("TOrdersMnfController"));
        QVERIFY(screen >= 0);
        auto& orders = static_cast<TOrdersMnfController&>(FManager->Controllers(screen));
        QCOMPARE(orders.ShownId(), QStringLiteral("O2"));
        orders.DocumentView()->close();
    }

    void drawingWithoutALineSaysSoAndStartsNothing() {
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QTest::mouseClick(orders.BtnDrawOpenSCAD, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Composition must be deployed before draw it"));
        QVERIFY(FManager->Search(QStringLiteral("TEmbedOpenSCADController")) < 0);
        view->close();
    }

    void theSelectedLinesTreeIsShown() {
        StoreOrder(QStringLiteral("O1"), QStringLiteral("C1"), QStringLiteral("READY"), 1);
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        view->TreeViewLines->SetCurrentIndex(0);
        QTreeWidget* tree = orders.TreeViewComposition;
        QCOMPARE(tree->topLevelItemCount(), 2);
        QVERIFY(tree->topLevelItem(0)->text(0).contains(QStringLiteral(" - P - ")));
        QCOMPARE(tree->topLevelItem(0)->child(0)->child(0)->text(0).section(" - ", 1, 1),
                 QStringLiteral("P11"));
        view->close();
    }

    // An order with a piece measured zero or less is not printed: a box names the piece
    // with its line and no report window opens.
    void anOrderWithAPieceMeasuredZeroIsNotPrinted() {
        StoreOrder(QStringLiteral("O1"), QStringLiteral("C1"), QStringLiteral("READY"), 1);
        FDB->Exec("UPDATE CMP_ORD_MNF SET DIM_Y = 0, DS_PIECE = 'Back' WHERE CD_COMPONENT = 'Q'");
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        TTestMessages messages;
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QVERIFY2(messages->Asked().front().Text.startsWith(
                     QStringLiteral("Order OM-1, line 1: the piece \"Back\" (Q) ")),
                 qPrintable(messages->Asked().front().Text));
        QVERIFY(messages->Asked().front().Text.endsWith(
            QStringLiteral("Nothing was printed: mend those lines and expand them again.")));
        QVERIFY(!orders.DocumsList());
        view->close();
    }

    void theDimensionCaptionsTakeOneSynonym_data() {
        QTest::addColumn<QString>("synonym");
        QTest::addColumn<QString>("caption");
        QTest::newRow("capitals") << "WIDTH"
                                  << "X (Width)";
        QTest::newRow("lower") << "width"
                               << "X (Width)";
        QTest::newRow("accented first") << "ñandú"
                                        << "X (ñandú)";
        QTest::newRow("none") << ""
                              << "X";
    }

    void theDimensionCaptionsTakeOneSynonym() {
        QFETCH(QString, synonym);
        QFETCH(QString, caption);
        QCOMPARE(TOrdersMnfController::DimensionCaption(QStringLiteral("X"), synonym), caption);
    }

    void aLanguageChangeKeepsOneSuffix() {
        FDB->Add("SYNONYMS", {{"FIELD_NAME", "DIM_X"}, {"SYNONYM_NAME", "WIDTH"}});
        TOrdersMnfController& orders = Open();
        QCOMPARE(orders.HeaderItemX->text(), QStringLiteral("X (Width)"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(orders.HeaderItemX->text(), QStringLiteral("X (Width)"));
        QCOMPARE(orders.HeaderItemY->text(), QStringLiteral("Y"));
        orders.DocumentView()->close();
    }

    // The shipped template prints the order alone: its customer, lines, the pieces to cut with
    // their sizes and the total in the enterprise's formats, in Spanish and in English.
    void thePrintedOrderHoldsItsLinesAndCutList() {
        EnterpriseCopy db;
        const TDisplayFormats formats = PrintedQuote::EnterpriseFormats();
        PrintedQuote::AddCustomer(db.DB());
        db.Exec("UPDATE OR INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, COUNTER, ACTIVE, IS_MANUAL) "
                "VALUES ('OM', 'ORD_MNF', 'Orders', 0, 'Y', 'N') MATCHING (CD_SERIES)");
        db.Exec(
            "UPDATE OR INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES ('IN_COURSE', 'In course') "
            "MATCHING (CD_DOC_STATE)");
        for (const char* id : {"P1", "P2"}) {
            auto order = NewOrder(QLatin1String(id));
            WriteInEdit(*order, [&] {
                order->Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C7"));
                order->Field(QStringLiteral("DS_CUSTOMER"))
                    .SetAsString(QStringLiteral("Carpintería Ébano S.L."));
                order->Field(QStringLiteral("NM_ORD_MNF")).SetAsInteger(id == QLatin1String("P1") ? 12 : 13);
                order->Field(QStringLiteral("CD_SCHEMA")).Clear();
            });
            TLinOrdMnfOrm& line = AddLine(*order, id == QLatin1String("P1") ? "Oak wardrobe" : "Other order");
            // The new enterprise has no items nor stations.
            WriteInEdit(line, [&] {
                line.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("1234.5"));
                line.Field(QStringLiteral("CD_ITEM")).Clear();
                line.Field(QStringLiteral("CD_MNF_STATION")).Clear();
            });
            GiveOnePieceToCut(line);
            Calculate(*order);
            TDocumentStore(db.DB(), OrdMnfKind()).Save(*order, true);
        }
        const QString total = FormatFixed(
            formats.ImportFormat,
            TFixed::FromDouble(
                db.Column("SELECT IMP_TOTAL FROM ORDERS_MNF WHERE ID_ORD_MNF = 'P1'").value(0).toDouble()));
        QTemporaryDir out;
        for (const auto& [language, title, cutList] :
             {std::tuple{TLanguageLocation::es_ES, "ORDEN DE FABRICACIÓN", "Despiece"},
              std::tuple{TLanguageLocation::en_GB, "MANUFACTURING ORDER", "Cut list"}}) {
            db.Exec(QStringLiteral("DELETE FROM REPORTS_USERS"));
            db.Exec(QStringLiteral("DELETE FROM REPORTS"));
            for (const TBoundStatement& statement : ShippedReportRows(language, QStringLiteral("USER")))
                db.Exec(statement.SQL.join(u' '), statement.Values);
            TOrdersMnfScreenModel orders(db.DB(), formats, true);
            TDocumentReportsModel data(db.DB(), formats, OrdMnfKind(), orders.ReportLookups());
            data.SetDocument(QStringLiteral("P1"));
            data.InitializeReports();
            TReportingModel reports(db.DB(), formats, false);
            reports.Language = language;
            reports.SetReportGroup(QStringLiteral("ORD_MNF_DOCUMS"));
            reports.SetReportUser(QStringLiteral("USER"));
            reports.DoInitialize();
            QCOMPARE(reports.RowCount(), 1);
            reports.LoadReport(*reports.GetCurrent());
            reports.AssignDataToReport(nullptr, &data);
            reports.Output().SetOutputFolder(out.path());
            reports.Output().SetFileOpener([](const QString&) {});
            const QString pdf = reports.ShowReport(TPrintMethod::pmPDF, false, false, 1);
            const QString text = ReportTest::PdfText(pdf);
            qsizetype from = 0;
            for (const QString& part :
                 {QString::fromUtf8(title), QStringLiteral("12"), QStringLiteral("Carpintería Ébano S.L."),
                  QStringLiteral("Oak wardrobe"), QString::fromUtf8(cutList), QStringLiteral("Side panel"),
                  QStringLiteral("720"), QStringLiteral("560"), QStringLiteral("19"), total}) {
                const qsizetype at = text.indexOf(part, from);
                QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" missing in\n") + text));
                from = at + part.size();
            }
            QVERIFY(!text.contains(QStringLiteral("Other order")));
        }
    }

private:
    TOrdersMnfController& Open(const QString& AUser = QStringLiteral("ADMIN")) {
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        auto user = std::make_unique<TUserOrm>(Formats);
        user->New();
        user->FCD_USER->SetAsString(AUser);
        user->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
        user->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
        user->Post();
        FSetup->SetUserLogged(std::move(user));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
        return static_cast<TOrdersMnfController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TOrdersMnfController")));
    }

    // A test line form: each new line is the item TOP in FLineQuantity with its tree,
    // a modified line takes FLineQuantity.
    void PlugLineForm(TOrdersMnfController& AScreen) {
        TLineFormSeam seam;
        seam.Open = [this, &AScreen](TLineFormAction AAction, int ALine) {
            TDocumentLinesEditing& editing = *AScreen.LinesEditing();
            if (AAction == TLineFormAction::lfNew) {
                auto& line = static_cast<TLinOrdMnfOrm&>(editing.NewLine());
                for (const auto& [name, value] :
                     {std::pair{"CD_ITEM", QStringLiteral("TOP")},
                      std::pair{"DESCRIPTION", QStringLiteral("Shelf")},
                      std::pair{"QTY_QUANTITY", FLineQuantity}, std::pair{"PRI_UNIT", QStringLiteral("10")},
                      std::pair{"DIM_X", QStringLiteral("100")}})
                    line.Field(QLatin1String(name)).SetAsString(value);
                AScreen.OrdersModel().DeployComposition(line);
                line.SetSaveDeploy(true);
            } else if (AAction == TLineFormAction::lfModify) {
                editing.ModifyLine(ALine).Field(QStringLiteral("QTY_QUANTITY")).SetAsString(FLineQuantity);
            }
            QVERIFY(editing.Accept());
            AScreen.LinesChanged();
        };
        seam.IsOpen = [] { return false; };
        seam.Close = [] {};
        AScreen.SetLineForm(std::move(seam));
    }

    static void TypeCustomer(TOrdersMnfController& AScreen, const QString& ACode) {
        AScreen.EditCD_CUSTOMER_H->setFocus();
        AScreen.EditCD_CUSTOMER_H->clear();
        QTest::keyClicks(AScreen.EditCD_CUSTOMER_H, ACode);
        QTest::keyClick(AScreen.EditCD_CUSTOMER_H, Qt::Key_Return);
    }

    // The colours screen's choice of that colour.
    void PickColor(TOrdersMnfController& AScreen, const QString& ACode) {
        TColorOrm color(Formats);
        color.New();
        color.Field(QStringLiteral("CD_COLOR")).SetAsString(ACode);
        color.Field(QStringLiteral("DS_COLOR"))
            .SetAsString(FDB->Value("SELECT DS_COLOR FROM COLORS WHERE CD_COLOR = :c", {{"c", ACode}}));
        color.Field(QStringLiteral("HAS_ORIENTATION")).SetAsString(QStringLiteral("N"));
        color.Post();
        AScreen.OnClick_OK_Colors(&color);
    }

    // A stored order of the customer in series OM with ALines lines of TOP, each with its
    // property values and tree, and one colour.
    QString StoreOrder(const QString& AId, const QString& ACustomer, const QString& AState, int ALines = 1) {
        auto setup = FDB->NewSetup();
        TOrdersMnfModel model(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        auto order = NewOrder(AId);
        WriteInEdit(*order, [&] {
            order->Field(QStringLiteral("CD_CUSTOMER")).SetAsString(ACustomer);
            order->Field(QStringLiteral("CD_DOC_STATE")).SetAsString(AState);
        });
        for (int i = 0; i < ALines; ++i) {
            TLinOrdMnfOrm& line = AddLine(*order, QStringLiteral("Shelf %1").arg(i + 1));
            model.DeployComposition(line);
            line.SetSaveDeploy(true);
        }
        auto color = std::make_unique<TOrdMnfColorOrm>(Formats);
        color->New();
        color->Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("WHT"));
        color->Post();
        order->Colors.push_back(std::move(color));
        order->SaveColors = true;
        Calculate(*order);
        model.SaveDocument(series, *order, TNumbering::nmFix, true);
        return AId;
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<OrdersMnfDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QString FLineQuantity = QStringLiteral("1");
};

QTEST_MAIN(OrdersMnfScreenTest)
#include "OrdersMnfScreenTest.moc"
