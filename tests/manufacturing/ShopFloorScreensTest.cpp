// Every shop-floor window, opened as the menu and the screens open it on a workstation's
// screen of 1,280 × 800 beside the program's main window, over an order whose line and piece
// measure 2,000 × 2,000 × 2,000 and whose line changed since its deployment: each window
// lies inside the screen with its title whole, and each column shows its heading and its
// values whole at the window's own sizes (the texts that name things, cut with …, aside);
// the names of the pieces and properties, the mark of the changed line and the customer's
// name are whole too.
#include "ControllerBatches.h"
#include "ControllerComponentOrdMnf.h"
#include "ControllerFactoryData.h"
#include "ControllerFactoryReports.h"
#include "ControllerLineOrdMnf.h"
#include "ControllerListOrdersForBatches.h"
#include "ControllerListOrdersForShipments.h"
#include "ControllerMnfReporting.h"
#include "ControllerOrdersMnf.h"
#include "ControllerShipments.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "EnterpriseFormats.h"
#include "FactoryReportsDatabase.h"
#include "LogisticsControllers.h"
#include "ManufacturingControllers.h"
#include "ManufacturingListQueries.h"
#include "MastersScreens.h"
#include "ModelBatches.h"
#include "ModelMnfReporting.h"
#include "ModelOrdersMnf.h"
#include "ModelToolsSearchs.h"
#include "OrderLineDeployment.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewBatches.h"
#include "ViewComponentOrdMnf.h"
#include "ViewCustomDocuments.h"
#include "ViewFactoryReports.h"
#include "ViewItemProperties.h"
#include "ViewLineOrdMnf.h"
#include "ViewListOrdersForBatches.h"
#include "ViewOrderGroups.h"
#include "ViewReportSelect.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

// Once a window manager framed it (at once offscreen).
bool Framed(const QWidget* AWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
    return QTest::qWaitFor([AWindow] { return AWindow->frameGeometry() != AWindow->geometry(); }, 20000);
}

QString Bounds(const QRect& ARect) {
    return S("%1,%2 %3x%4").arg(ARect.x()).arg(ARect.y()).arg(ARect.width()).arg(ARect.height());
}

// The columns of the view not as wide as their heading, or, but for those of the texts
// that name things, as their values.
QStringList CutColumns(const QAbstractItemView& AView, const QHeaderView& AHeader,
                       const QSet<int>& ANames = {}) {
    QStringList cut;
    for (int column = 0; column < AHeader.count(); ++column) {
        if (AHeader.isSectionHidden(column)) continue;
        const QString heading = AView.model()->headerData(column, Qt::Horizontal).toString();
        const int size = AHeader.sectionSize(column);
        if (size < AHeader.sectionSizeHint(column))
            cut << S("heading %1 (%2 < %3)").arg(heading).arg(size).arg(AHeader.sectionSizeHint(column));
        else if (!ANames.contains(column) && size < AView.sizeHintForColumn(column))
            cut << S("values of %1 (%2 < %3)").arg(heading).arg(size).arg(AView.sizeHintForColumn(column));
    }
    return cut;
}

// The texts of the row that are cut; the description may be, after the change of a line
// changed since its deployment.
QStringList CutTexts(const QWidget& ARow) {
    QStringList cut;
    for (const TElidedLabel* text : ARow.findChildren<TElidedLabel*>())
        if (text->objectName() != QLatin1String("textDESCRIPCION") &&
            text->objectName() != QLatin1String("HeaderItemDescription") && text->IsElided())
            cut << text->objectName() + S(": ") + text->text();
    return cut;
}

// None cut; those cut are named.
bool Whole(const QStringList& ACut) {
    if (!ACut.isEmpty()) qWarning("cut: %s", qPrintable(ACut.join(S("; "))));
    return ACut.isEmpty();
}

} // namespace

class ShopFloorScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterManufacturingControllers();
        RegisterManufacturingListQueries();
        RegisterLogisticsControllers();
        // The program's name, which title bars show after each window's title.
        QApplication::setApplicationDisplayName(S("Corvelan Brenolit Ver 0.91"));
        FSystem = CreateSystemDatabase();
        QWidget probe;
        probe.show();
        QVERIFY(Framed(&probe));
        // The program's main window, a bar in the middle of the screen: screens centre on it.
        FMain = std::make_unique<QWidget>();
        FMain->setObjectName(S("MainForm"));
        FMain->resize(603, 64);
        FMain->move(FMain->screen()->availableGeometry().center() - QPoint(301, 32));
        FMain->show();
        QVERIFY(Framed(FMain.get()));
        TFormCustomView::SetMainForm(FMain.get());
    }

    void cleanupTestCase() {
        TFormCustomView::SetMainForm(nullptr);
        FMain.reset();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        FactoryReportsDatabase::AddCustomer(*FDB);
        FDB->Exec(S("UPDATE OR INSERT INTO USERS (CD_USER) VALUES ('ADMIN') MATCHING (CD_USER)"));
        if (FDB->Count(S("SELECT COUNT(*) FROM SEARCH_FIELDS WHERE CD_SEARCH = 'ORDERS_MNF'")) == 0)
            TToolsSearchsModel(FDB->DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
        FactoryReportsDatabase::AddStation(*FDB, S("COR"), S("Corte"));
        // An order whose line and piece measure 2,000 on every side, ready for a batch, and
        // a batch with another one.
        for (const char* id : {"ORD-1", "ORD-2"}) {
            FactoryReportsDatabase::AddOrder(*FDB, QLatin1String(id),
                                             QLatin1String(id) == S("ORD-1") ? 1 : 2);
            FactoryReportsDatabase::AddComponent(*FDB, QLatin1String(id), 2, S("COR"), 2000);
        }
        FDB->Exec(
            S("UPDATE ORDERS_MNF SET CD_DOC_STATE = 'ACCEPTED', DS_CUSTOMER = 'CARPINTERÍA VALSECO MANZANO', "
              "IMP_RAW = 9999999.99, IMP_NET = 9999999.99, IMP_TOTAL = 9999999.99"));
        FDB->Exec(S("UPDATE LIN_ORD_MNF SET CD_ITEM = NULL, DESCRIPTION = 'Armario', DIM_X = 2000, "
                    "DIM_Y = 2000, DIM_Z = 2000, QTY_QUANTITY = 2000, PRI_UNIT = 9999999.99, "
                    "IMP_NET = 9999999.99, PRC_VARIATION = -100"));
        FDB->Exec(S("UPDATE CMP_ORD_MNF SET DS_PIECE = 'Costado', DIM_X = 2000, DIM_Y = 2000, DIM_Z = 2000, "
                    "POS_X_1 = -2000, POS_Y_1 = -2000, POS_Z_1 = -2000, LAYOUT = 'B', ORIENTATION = 'V', "
                    "PACKAGE = 9999"));
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(S("ADMIN"));
        user->FTHE_PASSWORD->SetAsString(S("-"));
        user->FCONFIGURATOR->SetAsString(S("N"));
        user->Post();
        FSetup->SetUserLogged(std::move(user));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TDisplayFormats formats = EnterpriseFormats();
        formats.DimensionsFormat = formats.PositionsFormat = formats.QuantityFormat;
        FSetup->SetDisplayFormats(formats);
        FLocale = DisplayLocale();
        SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        TBatchesModel batches(FDB->DB(), TDisplayFormats(), TLanguageLocation::es_ES, true);
        const auto batch = FactoryReportsDatabase::AddBatch(*FDB, 7, 2);
        batches.IncludeIntoBatch(S("ORD-2"), batch->Field(S("ID_BATCH")).AsString(), QDate(2026, 12, 1));
        // The first order's line changed since its deployment: its quantity was 1,000.
        {
            TOrdersMnfModel orders(FDB->DB(), TDisplayFormats(), true);
            const QString inputs = LineDeployment::InputsOf(*orders.LoadDocument(S("ORD-1"))->Lines.front());
            FDB->Exec(
                S("UPDATE LIN_ORD_MNF SET DEPLOYED_FROM = :prmFROM WHERE ID_ORD_MNF = 'ORD-1'"),
                {{S("prmFROM"), QString(inputs).replace(S("QTY_QUANTITY=2000"), S("QTY_QUANTITY=1000"))}});
        }
        FDB->Exec(S("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE, DESTINY, DS_SHIPMENT) "
                    "VALUES ('S1', 1, 'IN_COURSE', 'Soria', 'Viaje de la semana')"));
        TMnfReportingModel::GiveStationsTheShippedForms(FDB->DB());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        SetDisplayLocale(FLocale);
        FSetup.reset();
        FDB.reset();
    }

    void theOrderScreenItsLineAndComponentWindows() {
        auto& orders = static_cast<TOrdersMnfController&>(Open(S("TOrdersMnfController")));
        TDocumentView* view = orders.DocumentView();
        // The order's own flags in the list, under their whole headings.
        QHeaderView& list = *view->GridMain->horizontalHeader();
        QStringList flags;
        for (int column = 0; column < list.count(); ++column) {
            const QString heading = view->GridMain->model()->headerData(column, Qt::Horizontal).toString();
            if (QStringList{S("Urgente"), S("Reclamación"), S("Exportación")}.contains(heading)) {
                flags << heading;
                if (list.sectionSize(column) < list.sectionSizeHint(column)) flags << S("cut");
            }
        }
        QCOMPARE(flags, (QStringList{S("Urgente"), S("Reclamación"), S("Exportación")}));
        view->ShowEditPage();
        QVERIFY(Inside(*view));
        QCOMPARE(view->TreeViewLines->Count(), 1);
        const auto* header = view->TabLines->findChild<QWidget*>(S("HeaderLines"));
        QVERIFY(header);
        QVERIFY(Whole(CutTexts(*header)));
        QVERIFY(Whole(CutTexts(view->TreeViewLines->Row(0))));
        // The change shows in the list itself; the whole text is in the tooltip.
        const auto* mark = view->TreeViewLines->Row(0).findChild<TElidedLabel*>(S("textDESCRIPCION"));
        QVERIFY(mark);
        QCOMPARE(mark->text(), S("⚠ Sin desplegar (Cantidad 1.000 → 2.000): Armario"));
        QVERIFY2(mark->ShownText().startsWith(S("⚠ Sin desplegar (Cantidad 1.000 → 2.000)")),
                 qPrintable(mark->ShownText()));
        QVERIFY2(mark->toolTip().contains(S("Armario")) &&
                     mark->toolTip().contains(S("Cantidad 1.000 → 2.000")),
                 qPrintable(mark->toolTip()));
        QVERIFY(Whole(CutTexts(*view->DragTreeView)));
        QTreeWidget& tree = *orders.TreeViewComposition;
        QCOMPARE(tree.topLevelItemCount(), 1);
        QCOMPARE(tree.topLevelItem(0)->text(1), S("2.000,00"));
        QVERIFY(Whole(CutColumns(tree, *tree.header(), {0})));

        view->TreeViewLines->SetCurrentIndex(0);
        emit view->TreeViewLines->RowDoubleClicked(0);
        TLineOrdMnfView* line = orders.LineWindow() ? orders.LineWindow()->LineView() : nullptr;
        QVERIFY(line);
        QVERIFY(Inside(*line));
        QTreeWidget& pieces = *line->TreeViewComposition;
        QCOMPARE(pieces.topLevelItem(0)->text(TLineOrdMnfView::ccPosX), S("-2.000,00"));
        QVERIFY(Whole(CutColumns(pieces, *pieces.header(), {TLineOrdMnfView::ccError})));
        QTreeWidget& properties = *line->TreeViewProperties;
        QVERIFY(Whole(CutColumns(properties, *properties.header(), {2})));

        pieces.setCurrentItem(pieces.topLevelItem(0));
        QTest::mouseClick(line->BtnModifyLine, Qt::LeftButton);
        TComponentOrdMnfController* component = orders.LineWindow()->ComponentController();
        QVERIFY(component && component->View());
        QVERIFY(Inside(*component->View()));
        component->View()->close();
        line->close();
        view->close();
    }

    void theBatchesScreenItsPickerAndWorkflow() {
        auto& batches = static_cast<TBatchesController&>(Open(S("TBatchesController")));
        TBatchesView* view = batches.BatchesView();
        QVERIFY(Inside(*view));
        QCOMPARE(view->GridMain->model()->rowCount(), 1);
        QVERIFY(Whole(
            CutColumns(*view->GridMain, *view->GridMain->horizontalHeader(), NameColumns(*view->GridMain))));
        view->ShowEditPage();
        QCOMPARE(view->LinesGrid->model()->rowCount(), 1);
        QVERIFY(Whole(CutColumns(*view->LinesGrid, *view->LinesGrid->horizontalHeader(),
                                 NameColumns(*view->LinesGrid))));
        auto& picker =
            static_cast<TListOrdersForBatchesController&>(Open(S("TListOrdersForBatchesController")));
        QVERIFY(Inside(*picker.PickerView()));
        QTableView& grid = *picker.PickerView()->Grid;
        QCOMPARE(grid.model()->rowCount(), 1);
        QVERIFY(Whole(CutColumns(grid, *grid.horizontalHeader(), NameColumns(grid))));
        QVERIFY(Inside(*FormOf(Open(S("TWorkflowBatchesController")))));
    }

    void theShipmentsScreenItsPickerAndWorkflow() {
        auto& shipments = dynamic_cast<TShipmentsController&>(Open(S("TShipmentsController")));
        TOrderGroupsView* view = shipments.GroupsView();
        QVERIFY(Inside(*view));
        QCOMPARE(view->GridMain->model()->rowCount(), 1);
        QVERIFY(Whole(
            CutColumns(*view->GridMain, *view->GridMain->horizontalHeader(), NameColumns(*view->GridMain))));
        view->ShowEditPage();
        QVERIFY(Inside(*view));
        auto& picker =
            static_cast<TListOrdersForBatchesController&>(Open(S("TListOrdersForShipmentsController")));
        QVERIFY(Inside(*picker.PickerView()));
        QVERIFY(Inside(*FormOf(Open(S("TWorkflowShipmentsController")))));
    }

    void theFactoryScreensAndTheCatalogues() {
        auto& factory = static_cast<TFactoryReportsController&>(Open(S("TFactoryReportsController")));
        // The order whose pieces are its line's own.
        TOrderMnfOrm order{TDisplayFormats()};
        order.New();
        order.Field(S("ID_ORD_MNF")).SetAsString(S("ORD-2"));
        factory.SetOrder(order);
        const TTestMessages messages;
        TFactoryReportsView* view = factory.FactoryView();
        QVERIFY(Inside(*view));
        auto* tile =
            view->GridLayoutMnfStations->findChild<QPushButton*>(S("TileCOR"), Qt::FindDirectChildrenOnly);
        QVERIFY(tile);
        // The station's papers: their report window.
        QPushButton* print = tile->findChild<QPushButton*>(S("BtnPrint"));
        QVERIFY(print);
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(messages->Asked().empty());
        QVERIFY(factory.StationReports());
        QVERIFY(Inside(*factory.StationReports()->ViewSelectReport()));
        factory.StationReports()->ViewSelectReport()->close();
        QTRY_VERIFY(!factory.StationReports());
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(Whole(CutColumns(*view->GridItemTypes, *view->GridItemTypes->horizontalHeader(), {0})));
        QTest::mouseClick(view->BtnContinueItemTypes, Qt::LeftButton);
        auto& data = dynamic_cast<TFactoryDataController&>(
            FManager->Controllers(FManager->Search(S("TFactoryDataController"))));
        QVERIFY(Inside(*data.FactoryDataView()));
        QVERIFY(Whole(
            CutColumns(*data.FactoryDataView()->Grid, *data.FactoryDataView()->Grid->horizontalHeader())));
        for (const char* screen : {"TColorsController", "TDrawableTypesController"}) {
            QWidget* form = FormOf(Open(QLatin1String(screen)));
            QVERIFY2(form && Inside(*form), screen);
        }
        // The drawing's options window, where the drawing is not left to a program of its own.
        FDB->Exec(S("UPDATE PARAMS_MNF SET STANDALONE_OPENSCAD = 'N'"));
        QWidget* options = FormOf(Open(S("TEmbedOpenSCADController")));
        QVERIFY(options);
        QVERIFY(Inside(*options));
    }

    // In Castellano the shop floor's tabs and its set-state menu are in the program's words
    // around the states' own names; a batch's order shows its state by its shown name, and
    // an order's line its batch by the batch's number.
    void theShopFloorSpeaksTheUsersWordsAndShowsWhatItNames() {
        auto& orders = static_cast<TOrdersMnfController&>(Open(S("TOrdersMnfController")));
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        for (int i = 0; i < 2 && orders.ShownId() != S("ORD-2"); ++i)
            QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(orders.ShownId(), S("ORD-2"));
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QStringList items;
        for (const QAction* item : view->PopupMenuNextState->actions())
            items << item->text();
        view->PopupMenuNextState->hide();
        QVERIFY(!items.isEmpty());
        for (const QString& item : items)
            QVERIFY2(item.startsWith(S("Pon estado ")) && !item.contains(S("Set state")), qPrintable(item));
        view->TreeViewLines->SetCurrentIndex(0);
        emit view->TreeViewLines->RowDoubleClicked(0);
        TLineOrdMnfView* line = orders.LineWindow() ? orders.LineWindow()->LineView() : nullptr;
        QVERIFY(line);
        QCOMPARE(line->EditID_BATCH->text(), S("7"));
        line->close();
        view->close();

        auto& batches = static_cast<TBatchesController&>(Open(S("TBatchesController")));
        TBatchesView* batch = batches.BatchesView();
        batch->ShowEditPage();
        QCOMPARE(batch->TabDetails->tabText(batch->TabDetails->indexOf(batch->TabLines)), S("Líneas"));
        const QAbstractItemModel& rows = *batch->LinesGrid->model();
        QCOMPARE(rows.rowCount(), 1);
        QStringList states;
        for (int column = 0; column < rows.columnCount(); ++column)
            if (rows.headerData(column, Qt::Horizontal).toString() == S("Estado"))
                states << rows.index(0, column).data().toString();
        QCOMPARE(states, QStringList{S("ACEPTADO")});

        auto& shipments = dynamic_cast<TShipmentsController&>(Open(S("TShipmentsController")));
        TOrderGroupsView* shipment = shipments.GroupsView();
        QCOMPARE(shipment->TabDetails->tabText(shipment->TabDetails->indexOf(shipment->TabLines)),
                 S("Líneas"));
    }

private:
    TCustomController& Open(const QString& AClass) { return OpenScreen(*FManager, *FSetup, AClass); }

    static QWidget* FormOf(TCustomController& AController) {
        auto* screen = dynamic_cast<TViewController*>(&AController);
        return screen ? screen->View() : nullptr;
    }

    // The columns of a grid whose values name things (customers, places, states).
    static QSet<int> NameColumns(const QTableView& AGrid) {
        static const QStringList names{S("Nombre"),       S("Cliente"),  S("Descripción"), S("Población"),
                                       S("Provincia"),    S("País"),     S("Estado"),      S("Comentario"),
                                       S("Su Documento"), S("Su Código")};
        QSet<int> columns;
        for (int column = 0; column < AGrid.model()->columnCount(); ++column)
            if (names.contains(AGrid.model()->headerData(column, Qt::Horizontal).toString()))
                columns << column;
        return columns;
    }

    // The window, framed, lies inside the screen; the failure names where it lies.
    static bool Inside(QWidget& AWindow) {
        if (!QTest::qWaitForWindowExposed(&AWindow) || !Framed(&AWindow)) return false;
        const QRect area = AWindow.screen()->availableGeometry();
        // The title bar shows the window's title and the program's name whole, in bold, beside
        // its buttons.
        QFont bold = AWindow.font();
        bold.setBold(true);
        const int title = QFontMetrics(bold).horizontalAdvance(AWindow.windowTitle() + S(" — ") +
                                                               QApplication::applicationDisplayName()) +
                          TitleBarButtons;
        // A window widened once shown is as wide once the window manager has done so.
        if (!QTest::qWaitFor([&] { return title <= AWindow.frameGeometry().width(); }, 5000)) {
            qWarning("%s: its title \"%s\" needs %d pixels, it is %d wide", qPrintable(AWindow.objectName()),
                     qPrintable(AWindow.windowTitle()), title, AWindow.frameGeometry().width());
            return false;
        }
        if (area.contains(AWindow.frameGeometry())) return true;
        qWarning("%s at %s, outside %s", qPrintable(AWindow.objectName()),
                 qPrintable(Bounds(AWindow.frameGeometry())), qPrintable(Bounds(area)));
        return false;
    }

    // The room of a title bar's icon and buttons.
    static constexpr int TitleBarButtons = 90;

    std::unique_ptr<QWidget> FMain;
    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QLocale FLocale;
};

QTEST_MAIN(ShopFloorScreensTest)
#include "ShopFloorScreensTest.moc"
