// A line of a bookcase of the shipped catalogue, in Castellano, whose width is changed in
// the line window and accepted without deploying: the order's lines say so, its drawing,
// its print and the cut list of its station are refused naming the order, the line and
// the width, also after the screen was closed and opened again; deployed again, the cut
// list prints the pieces of the new width. A width changed so by another program keeps the
// order from being accepted, batched and shipped; one it accepted and batched anyway is
// deployed from the order as it stands, and goes on to the shop.
#include "CatalogueTemplate.h"
#include "ControllerFactoryReports.h"
#include "ControllerLineOrdMnf.h"
#include "ControllerListOrdersForShipments.h"
#include "ControllerMnfReporting.h"
#include "ControllerOrdersMnf.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "EnterpriseFormats.h"
#include "FactoryReportsDatabase.h"
#include "LogisticsControllers.h"
#include "MastersScreens.h"
#include "ModelBatches.h"
#include "ModelMnfReporting.h"
#include "ModelOrdersMnf.h"
#include "ModelToolsSearchs.h"
#include "OrderScreens.h"
#include "RecordingOpenSCADViewer.h"
#include "ReportTestSupport.h"
#include "ShippedOrders.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewCustomDocuments.h"
#include "ViewFactoryReports.h"
#include "ViewItemProperties.h"
#include "ViewLineOrdMnf.h"
#include "ViewListOrdersForBatches.h"
#include "ViewReportSelect.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

const QString Width = QStringLiteral("WIDTH");

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

} // namespace

class ChangedLinePapersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterOrderScreens();
        RegisterLogisticsControllers();
        TRecordingOpenSCADViewer::Register();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<CatalogueCopy>(true);
        FactoryReportsDatabase::AddCustomer(*FDB);
        FDB->Exec(S("UPDATE OR INSERT INTO USERS (CD_USER) VALUES ('ADMIN') MATCHING (CD_USER)"));
        TMnfReportingModel::GiveStationsTheShippedForms(FDB->DB());
        FSetup = Workstation();
        FId = ShippedOrders::Store(*FSetup, {S("LIBRERIA")})->Field(S("ID_ORD_MNF")).AsString();
        // Lines are edited under a price schema.
        FDB->Exec(S("UPDATE ORDERS_MNF SET CD_SCHEMA = (SELECT MIN(CD_SCHEMA) FROM PRICE_SCHEMA)"));
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void aWidthChangedWithoutDeployingPrintsNothingUntilDeployedAgain() {
        TTestMessages messages;
        TTestXPlatform desktop;
        const QStringList before = CutPieces();
        TOrdersMnfController* orders = &Open();
        QCOMPARE(orders->DocumentView()->TreeViewLines->Count(), 1);
        QVERIFY(!Marked(*orders));

        // The width typed in the line window and accepted, Deploy not pressed.
        QVERIFY(ModifyFirstLine(*orders));
        TLineOrdMnfController& window = *orders->LineWindow();
        // The properties' codes and names whole as the window opens.
        QTreeWidget& properties = *window.LineView()->TreeViewProperties;
        QVERIFY(properties.topLevelItemCount() > 0);
        for (int row = 0; row < properties.topLevelItemCount(); ++row)
            for (int column = 0; column < 2; ++column) {
                const QString text = properties.topLevelItem(row)->text(column);
                QVERIFY2(properties.header()->sectionSize(column) >
                             properties.fontMetrics().horizontalAdvance(text),
                         qPrintable(text));
            }
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(window.LineView()->BtnAllowChanges, Qt::LeftButton);
        QVERIFY(!window.LineLocked());
        TypeOver(PropertyEditor(window, Width), S("900"));
        QTest::keyClick(window.LineView(), Qt::Key_F9);
        QVERIFY(!orders->LineWindow()->LineView());
        QTest::keyClick(orders->DocumentView(), Qt::Key_F9);
        QCOMPARE(orders->DocumentView()->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Column(S("SELECT PROPERTY_VALUE FROM LIN_ORD_MNF_PROPS WHERE CD_PROPERTY_TYPE = 'WIDTH'")),
            QStringList{S("900")});
        QCOMPARE(CutPieces(), before);

        const QString refusal =
            S("Pedido OM1-1, línea 1 (LIBRERIA): Ancho (mm) 800 → 900 desde su despiece, cuyas piezas son "
              "aún las de antes. No se ha impreso nada: despliegue la línea de nuevo con «Desplegar "
              "cambios»");
        const QString onTheOrder = refusal + S(".");
        const QString elsewhere = refusal + S(" en «Pedidos Manufacturing».");
        for (int opening = 0; opening < 2; ++opening) {
            // Shown as such, also when the screen is opened again.
            QVERIFY(Marked(*orders));
            for (const QWidget* over :
                 {static_cast<QWidget*>(&Row(*orders)),
                  static_cast<QWidget*>(Row(*orders).findChild<QLabel*>(S("textDESCRIPCION")))})
                QVERIFY2(over->toolTip().contains(S("Ancho (mm) 800 → 900")), qPrintable(over->toolTip()));
            // The order is not printed.
            const size_t asked = messages->Asked().size();
            QTest::mouseClick(orders->DocumentView()->BtnPrint, Qt::LeftButton);
            QCOMPARE(messages->Asked().size(), asked + 1);
            QCOMPARE(messages->Asked().back().Text, onTheOrder);
            QVERIFY(!orders->DocumsList());
            // Nor drawn.
            QTest::mouseClick(orders->BtnDrawOpenSCAD, Qt::LeftButton);
            QVERIFY2(orders->DocumentView()->StatusText().contains(S("No se dibuja")),
                     qPrintable(orders->DocumentView()->StatusText()));
            QVERIFY(!Viewer().Drawn());
            // Nor its station's cut list.
            TFactoryReportsController& factory = FactoryReports(*orders);
            QTest::mouseClick(PrintButton(factory, S("COR")), Qt::LeftButton);
            QCOMPARE(messages->Asked().back().Text, elsewhere);
            QVERIFY(!factory.StationReports());
            QVERIFY(desktop->Opened.isEmpty());
            factory.FactoryView()->close();
            orders->DocumentView()->close();
            FlushDeletes();
            FManager.reset();
            orders = &Open();
        }

        // Deployed again: the mark is gone and the cut list prints the pieces of 900.
        QVERIFY(ModifyFirstLine(*orders));
        TLineOrdMnfController& again = *orders->LineWindow();
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(again.LineView()->BtnAllowChanges, Qt::LeftButton);
        QTest::mouseClick(again.LineView()->BtnDeploy, Qt::LeftButton);
        QTest::keyClick(again.LineView(), Qt::Key_F9);
        QTest::keyClick(orders->DocumentView(), Qt::Key_F9);
        QVERIFY(!Marked(*orders));
        const QStringList after = CutPieces();
        QVERIFY(after != before);
        TFactoryReportsController& factory = FactoryReports(*orders);
        const size_t asked = messages->Asked().size();
        QTest::mouseClick(PrintButton(factory, S("COR")), Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), asked);
        QVERIFY(factory.StationReports());
        QTest::mouseClick(factory.StationReports()->ViewSelectReport()->BtnPrint, Qt::LeftButton);
        QTRY_COMPARE(desktop->Opened.size(), 1);
        const QString text = ReportTest::PdfText(desktop->Opened.back());
        const auto printed = [&text](const QString& APiece) {
            QStringList parts;
            for (const QString& measure : APiece.split(u' '))
                parts << QRegularExpression::escape(measure);
            return text.contains(QRegularExpression(parts.join(S("\\s+"))));
        };
        for (const QString& piece : after)
            QVERIFY2(printed(piece), qPrintable(piece + S(" missing in\n") + text));
        for (const QString& piece : before)
            if (!after.contains(piece)) QVERIFY2(!printed(piece), qPrintable(piece));
        factory.StationReports()->ViewSelectReport()->close();
        orders->DocumentView()->close();
    }

    void aLineChangedByAnotherProgramKeepsItsOrderOffTheShopUntilDeployedFromTheOrder() {
        // The pickers search the orders by their search definition.
        TToolsSearchsModel(FDB->DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
        TTestMessages messages;
        TTestXPlatform desktop;
        const QStringList before = CutPieces();
        const QString lines = S("Pedido OM1-1, línea 1 (LIBRERIA): Ancho (mm) 800 → 900 desde su despiece, "
                                "cuyas piezas son aún las de antes. ");
        const QString first = S("despliegue primero la línea con «Desplegar cambios»");

        // The order screen reads the line; then another program changes its stored width
        // without deploying: the screen does not lock the order.
        TOrdersMnfController& orders = Open();
        QVERIFY(!Marked(orders));
        const auto other = FDB->OpenController();
        ExecOn(*other,
               S("UPDATE LIN_ORD_MNF_PROPS SET PROPERTY_VALUE = '900' WHERE CD_PROPERTY_TYPE = 'WIDTH'"));
        for (const char* state : {"ACCEPTED", "ANNULLED"}) {
            QVERIFY(ChooseNextState(orders, QLatin1String(state)));
            QCOMPARE(messages->Asked().back().Text, lines + S("El estado no ha cambiado: ") + first + S("."));
            QCOMPARE(StoredState(), S("IN_COURSE"));
            // Shown as stored now.
            QVERIFY(Marked(orders));
        }

        // Locked by the other program all the same: no batch and no shipment take it.
        ExecOn(*other, S("UPDATE ORDERS_MNF SET CD_DOC_STATE = 'ACCEPTED'"));
        const QString batch = FactoryReportsDatabase::AddBatch(*FDB, 7, 2)->Field(S("ID_BATCH")).AsString();
        FDB->Exec(S("INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, CD_DOC_STATE, DESTINY) "
                    "VALUES ('S1', 1, 'IN_COURSE', 'Soria')"));
        const QString notAdded = S("Se han añadido 0 de los 1 pedidos marcados.\n") + lines +
                                 S("No se ha añadido: ") + first + S(" en «Pedidos Manufacturing».");
        QCOMPARE(AddThroughPicker(S("TListOrdersForBatchesController"), batch, messages), notAdded);
        QCOMPARE(AddThroughPicker(S("TListOrdersForShipmentsController"), S("S1"), messages), notAdded);
        QCOMPARE(
            FDB->Column(S("SELECT COALESCE(ID_BATCH, '-') || COALESCE(ID_SHIPMENT, '-') FROM ORDERS_MNF")),
            QStringList{S("--")});

        // Put in the batch by the other program anyway: the batch's papers say where to deploy it.
        TBatchesModel(*other, TDisplayFormats(), TLanguageLocation::es_ES, true)
            .IncludeIntoBatch(FId, batch, QDate(2026, 12, 7));
        TFactoryReportsController& papers = BatchPapers(batch);
        QTest::mouseClick(PrintButton(papers, S("COR")), Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 lines + S("No se ha impreso nada: despliegue la línea de nuevo con «Desplegar cambios» "
                           "en «Pedidos Manufacturing»."));
        QVERIFY(!papers.StationReports());

        // The accepted order is not modified, and needs not be: deployed as it stands.
        QTest::mouseClick(orders.DocumentView()->ImageRefreshRow, Qt::LeftButton);
        QTest::keyClick(orders.DocumentView(), Qt::Key_F3);
        QCOMPARE(orders.DocumentView()->Mode(), TMode::fmView);
        QVERIFY(orders.BtnDeployChanged->isEnabled());
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(orders.BtnDeployChanged, Qt::LeftButton);
        QVERIFY2(messages->Asked().back().Text.contains(S("Línea 1 (LIBRERIA): Ancho (mm) 800 → 900")),
                 qPrintable(messages->Asked().back().Text));
        QVERIFY(!Marked(orders));
        QCOMPARE(StoredState(), S("ACCEPTED"));
        QVERIFY(CutPieces() != before);
        // Its new pieces stay in the batch, and its papers print.
        QCOMPARE(FDB->Column(S("SELECT DISTINCT COALESCE(ID_BATCH, '-') FROM CMP_ORD_MNF")),
                 QStringList{batch});
        const size_t asked = messages->Asked().size();
        QTest::mouseClick(PrintButton(papers, S("COR")), Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), asked);
        QVERIFY(papers.StationReports());
        papers.StationReports()->ViewSelectReport()->close();
        papers.FactoryView()->close();
        // And a shipment takes it.
        QCOMPARE(AddThroughPicker(S("TListOrdersForShipmentsController"), S("S1"), messages),
                 S("Se han añadido 1 de los 1 pedidos marcados."));
        // Nothing is left to deploy, and the command says so.
        QTest::mouseClick(orders.BtnDeployChanged, Qt::LeftButton);
        QVERIFY2(orders.DocumentView()->StatusText().contains(S("no hay nada que desplegar")),
                 qPrintable(orders.DocumentView()->StatusText()));
        orders.DocumentView()->close();
    }

    // A piece measured zero keeps its order from the state that locks it, while its lines can
    // still be mended; an order locked so by another program is not printed, and the box
    // names the way its workflow leaves: a copy to mend.
    void aPieceMeasuredZeroKeepsItsOrderEditableAndALockedOneNamesItsWayOut() {
        TTestMessages messages;
        FDB->Exec(S("UPDATE CMP_ORD_MNF SET DIM_Y = 0 WHERE LN_COMPOSITION = "
                    "(SELECT MIN(LN_COMPOSITION) FROM CMP_ORD_MNF)"));
        const QString piece = FDB->Column(S("SELECT COALESCE(NULLIF(TRIM(DS_PIECE), ''), DS_COMPONENT) FROM "
                                            "CMP_ORD_MNF WHERE DIM_Y = 0"))
                                  .value(0)
                                  .trimmed();
        TOrdersMnfController& orders = Open();
        QVERIFY(ChooseNextState(orders, S("ACCEPTED")));
        const QString refused = messages->Asked().back().Text;
        QVERIFY2(refused.startsWith(S("Pedido OM1-1, línea 1: la pieza «") + piece + S("»")),
                 qPrintable(refused));
        QVERIFY2(
            refused.endsWith(S("tiene una medida de cero o menos, que no se puede fabricar. El estado no ha "
                               "cambiado: corrija esas líneas y despliéguelas de nuevo.")),
            qPrintable(refused));
        QCOMPARE(StoredState(), S("IN_COURSE"));

        const auto other = FDB->OpenController();
        ExecOn(*other, S("UPDATE ORDERS_MNF SET CD_DOC_STATE = 'ACCEPTED'"));
        QTest::mouseClick(orders.DocumentView()->ImageRefreshRow, Qt::LeftButton);
        QTest::mouseClick(orders.DocumentView()->BtnPrint, Qt::LeftButton);
        const QString notPrinted = messages->Asked().back().Text;
        QVERIFY2(
            notPrinted.endsWith(S("No se ha impreso nada: en el estado «ACEPTADO» el pedido OM1-1 no se "
                                  "puede modificar; duplíquelo con «⧉», corrija esas líneas en la copia y "
                                  "despliéguelas de nuevo.")),
            qPrintable(notPrinted));
        QVERIFY(!orders.DocumsList());
        // The way it names is open: the copy is made, in a state where its lines are mended.
        QVERIFY(orders.Workflow().IsAllowed(TWFAction::waClone, S("ACCEPTED")));
        QVERIFY(orders.Workflow().IsAllowed(TWFAction::waEdit, orders.Workflow().GetInitialState()));
    }

private:
    std::unique_ptr<TSetup> Workstation() {
        auto setup = AdminSetup(*FSystem, FDB->OpenController());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(S("ADMIN"));
        user->FTHE_PASSWORD->SetAsString(S("-"));
        user->FCONFIGURATOR->SetAsString(S("N"));
        user->Post();
        setup->SetUserLogged(std::move(user));
        setup->SetLanguage(TLanguageLocation::es_ES);
        TDisplayFormats formats = EnterpriseFormats();
        formats.DimensionsFormat = formats.QuantityFormat;
        setup->SetDisplayFormats(formats);
        return setup;
    }

    TOrdersMnfController& Open() {
        FManager = std::make_unique<TControllersManager>();
        auto& orders =
            static_cast<TOrdersMnfController&>(OpenScreen(*FManager, *FSetup, S("TOrdersMnfController")));
        orders.DocumentView()->ShowEditPage();
        return orders;
    }

    // The sizes of the pieces cut at COR, as the cut list writes them.
    QStringList CutPieces() {
        QStringList pieces;
        const TDisplayFormats& formats = FSetup->DisplayFormats();
        for (const QString& size :
             FDB->Column(S("SELECT DIM_X || '/' || DIM_Y FROM CMP_ORD_MNF WHERE CD_MNF_STATION = 'COR' "
                           "ORDER BY LN_COMPOSITION"))) {
            QStringList parts;
            for (const QString& measure : size.split(u'/'))
                parts << FormatFixed(formats.DimensionsFormat, TFixed::Parse(measure.trimmed()));
            pieces << parts.join(u' ');
        }
        return pieces;
    }

    QString StoredState() { return FDB->Column(S("SELECT CD_DOC_STATE FROM ORDERS_MNF")).value(0); }

    // The next state chosen from the menu of the shown order's states.
    static bool ChooseNextState(TOrdersMnfController& AOrders, const QString& AState) {
        TDocumentView* view = AOrders.DocumentView();
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        auto* item = view->PopupMenuNextState->findChild<QAction*>(S("MenuItemSetState") + AState);
        view->PopupMenuNextState->hide();
        if (!item) return false;
        item->trigger();
        return true;
    }

    // Every order the picker lists marked and added to the batch or shipment; what it said.
    QString AddThroughPicker(const QString& APicker, const QString& ATarget, TTestMessages& AMessages) {
        auto& picker = static_cast<TListOrdersForBatchesController&>(OpenScreen(*FManager, *FSetup, APicker));
        if (auto* shipments = dynamic_cast<TListOrdersForShipmentsController*>(&picker))
            shipments->FID_SHIPMENT = ATarget;
        else
            picker.FID_BATCH = ATarget;
        picker.Search();
        picker.PickerView()->MenuItemCheckAll->trigger();
        AMessages->Answer(TModalResult::mrYes);
        QTest::keyClick(picker.PickerView(), Qt::Key_F5);
        const QString said = AMessages->Asked().back().Text;
        picker.PickerView()->close();
        FlushDeletes();
        return said;
    }

    TFactoryReportsController& BatchPapers(const QString& ABatch) {
        const auto batch =
            TBatchesModel(*FSetup->DBController(), FSetup->DisplayFormats(), TLanguageLocation::es_ES, true)
                .LoadBatch(ABatch);
        auto& factory = dynamic_cast<TFactoryReportsController&>(
            OpenScreen(*FManager, *FSetup, S("TFactoryReportsController")));
        factory.SetBatch(*batch);
        return factory;
    }

    static TDocumentLineRow& Row(TOrdersMnfController& AOrders) {
        return AOrders.DocumentView()->TreeViewLines->Row(0);
    }

    static bool Marked(TOrdersMnfController& AOrders) {
        return Row(AOrders)
            .Text(S("textDESCRIPCION"))
            .startsWith(S("⚠ Sin desplegar (Ancho (mm) 800 → 900): "));
    }

    // The order modified and its first line opened in the line window, in front.
    static bool ModifyFirstLine(TOrdersMnfController& AOrders) {
        TDocumentView* view = AOrders.DocumentView();
        QTest::keyClick(view, Qt::Key_F3);
        if (view->Mode() != TMode::fmEdit) return false;
        view->TreeViewLines->SetCurrentIndex(0);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnModifyLine, Qt::LeftButton);
        TLineOrdMnfView* line = AOrders.LineWindow() ? AOrders.LineWindow()->LineView() : nullptr;
        if (!line) return false;
        line->activateWindow();
        return QTest::qWaitFor([line] { return QApplication::activeWindow() == line; });
    }

    static QLineEdit* PropertyEditor(TLineOrdMnfController& AWindow, const QString& ACode) {
        const auto& properties = AWindow.OrderLine()->Properties();
        for (size_t i = 0; i < properties.size(); ++i)
            if (properties[i]->Field(S("CD_PROPERTY_TYPE")).AsString().trimmed() == ACode) {
                TItemPropertiesTree& tree = *AWindow.LineView()->TreeViewProperties;
                QWidget* style = tree.Style(tree.RowOfRecord(int(i)));
                return style ? style->findChild<QLineEdit*>(S("EditPROPERTY_VALUE")) : nullptr;
            }
        return nullptr;
    }

    static void TypeOver(QLineEdit* AEdit, const QString& AText) {
        QVERIFY(AEdit);
        AEdit->setFocus();
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
        QTest::keyClick(AEdit, Qt::Key_Tab);
    }

    TRecordingOpenSCADViewer& Viewer() {
        return dynamic_cast<TRecordingOpenSCADViewer&>(FManager->Controllers(
            FManager->Instantiate(TControllerClass::Named(TOpenSCADViewer::ClassName), *FSetup, false)));
    }

    TFactoryReportsController& FactoryReports(TOrdersMnfController& AOrders) {
        QTest::mouseClick(AOrders.BtnFactoryReports, Qt::LeftButton);
        return dynamic_cast<TFactoryReportsController&>(
            FManager->Controllers(FManager->Search(S("TFactoryReportsController"))));
    }

    static QPushButton* PrintButton(TFactoryReportsController& AFactory, const QString& AStation) {
        auto* tile = AFactory.FactoryView()->GridLayoutMnfStations->findChild<QPushButton*>(
            S("Tile") + AStation, Qt::FindDirectChildrenOnly);
        return tile ? tile->findChild<QPushButton*>(S("BtnPrint")) : nullptr;
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<CatalogueCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QString FId;
};

QTEST_MAIN(ChangedLinePapersTest)
#include "ChangedLinePapersTest.moc"
