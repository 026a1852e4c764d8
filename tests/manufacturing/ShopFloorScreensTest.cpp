// Every shop-floor window, opened as the menu and the screens open it on a workstation's
// screen of 1,280 × 800, over an order whose line and piece measure 2,000 × 2,000 × 2,000:
// each window lies inside the screen, and each column shows its heading and its values whole
// at the window's own sizes (the texts that name things, cut with …, aside).
#include "ControllerBatches.h"
#include "ControllerComponentOrdMnf.h"
#include "ControllerFactoryData.h"
#include "ControllerFactoryReports.h"
#include "ControllerLineOrdMnf.h"
#include "ControllerListOrdersForBatches.h"
#include "ControllerOrdersMnf.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "EnterpriseFormats.h"
#include "FactoryReportsDatabase.h"
#include "ManufacturingControllers.h"
#include "ManufacturingListQueries.h"
#include "MastersScreens.h"
#include "ModelBatches.h"
#include "ModelToolsSearchs.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewBatches.h"
#include "ViewComponentOrdMnf.h"
#include "ViewCustomDocuments.h"
#include "ViewFactoryReports.h"
#include "ViewLineOrdMnf.h"
#include "ViewListOrdersForBatches.h"
#include "ViewOrderGroups.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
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

// The texts of the row that are cut; the description may be.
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
        FSystem = CreateSystemDatabase();
        QWidget probe;
        probe.show();
        QVERIFY(Framed(&probe));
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
        FDB->Exec(S("UPDATE ORDERS_MNF SET CD_DOC_STATE = 'ACCEPTED', DS_CUSTOMER = 'Cliente', "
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
        QVERIFY(
            Whole(CutColumns(pieces, *pieces.header(), {TLineOrdMnfView::ccText, TLineOrdMnfView::ccError})));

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

    void theFactoryScreensAndTheCatalogues() {
        auto& factory = static_cast<TFactoryReportsController&>(Open(S("TFactoryReportsController")));
        TOrderMnfOrm order{TDisplayFormats()};
        order.New();
        order.Field(S("ID_ORD_MNF")).SetAsString(S("ORD-1"));
        factory.SetOrder(order);
        TFactoryReportsView* view = factory.FactoryView();
        QVERIFY(Inside(*view));
        auto* tile =
            view->GridLayoutMnfStations->findChild<QPushButton*>(S("TileCOR"), Qt::FindDirectChildrenOnly);
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(Whole(CutColumns(*view->GridItemTypes, *view->GridItemTypes->horizontalHeader(), {0})));
        QTest::mouseClick(view->BtnContinueItemTypes, Qt::LeftButton);
        auto& data = dynamic_cast<TFactoryDataController&>(
            FManager->Controllers(FManager->Search(S("TFactoryDataController"))));
        QVERIFY(Inside(*data.FactoryDataView()));
        QVERIFY(Whole(
            CutColumns(*data.FactoryDataView()->Grid, *data.FactoryDataView()->Grid->horizontalHeader())));
        for (const char* screen : {"TColorsController", "TDrawableTypesController"})
            QVERIFY2(Inside(*FormOf(Open(QLatin1String(screen)))), screen);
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
        if (area.contains(AWindow.frameGeometry())) return true;
        qWarning("%s at %s, outside %s", qPrintable(AWindow.objectName()),
                 qPrintable(Bounds(AWindow.frameGeometry())), qPrintable(Bounds(area)));
        return false;
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QLocale FLocale;
};

QTEST_MAIN(ShopFloorScreensTest)
#include "ShopFloorScreensTest.moc"
