// The factory reports screen on an embedded enterprise database, driven by buttons: the
// tiles of the menu, of an order and of a batch, the design of a station's forms with the
// station's rows, and the item-types panel opening the factory data browser.
#include "ControllerFactoryData.h"
#include "ControllerFactoryReports.h"
#include "ControllerMnfReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.ProfileRights.h"
#include "Corvelan.ReportData.h"
#include "EnterpriseFormats.h"
#include "FactoryReportsDatabase.h"
#include "ManufacturingControllers.h"
#include "MastersScreens.h"
#include "ModelMnfReporting.h"
#include "ORMBatch.h"
#include "ORMOrderMnf.h"
#include "ReportTestSupport.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewFactoryReports.h"
#include "ViewReportSelect.h"
#include "ViewReporting.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class FactoryReportsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterManufacturingControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        FactoryReportsDatabase::AddCustomer(*FDB);
        FDB->Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('ADMIN')"));
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
        FComponents = 1;
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // Opened from the menu the screen reads nothing until the user refreshes it.
    void theMenuListsTheStationsWithoutBadgesNorDesignOnceRefreshed() {
        AddStation(QStringLiteral("SAW"), QStringLiteral("Panel saw"));
        AddStation(QStringLiteral("CT2"), QStringLiteral("Edge bander"));
        AddOrder(QStringLiteral("ORD-1"), 1);
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 2);
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("CT2"), 2);
        // A profile without the right to design.
        FManager->SetOptionStatus([](const QString&, TMode) { return TMode::fmHidden; });
        auto& screen = Open();
        TFactoryReportsView* view = screen.FactoryView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Factory Reports"));
        QCOMPARE(view->TileCount(), 0);
        QTest::mouseClick(view->ImageRefreshOrder, Qt::LeftButton);
        QCOMPARE(TileCodes(*view), (QStringList{QStringLiteral("CT2"), QStringLiteral("SAW")}));
        QVERIFY(view->GridLayoutMnfStations->findChildren<QLabel*>(QStringLiteral("TextPieces")).isEmpty());
        // No profile right to design: the tiles carry no design button.
        QVERIFY(
            view->GridLayoutMnfStations->findChildren<QPushButton*>(QStringLiteral("BtnDesign")).isEmpty());
        QVERIFY(!view->TabControl->isTabVisible(view->TabControl->indexOf(view->TabBatch)));
    }

    void anOrderShowsItsStationsFiveToARowWithTheirPieces() {
        for (int s = 1; s <= 11; ++s)
            AddStation(QStringLiteral("S%1").arg(s, 2, 10, QLatin1Char('0')),
                       QStringLiteral("Station %1").arg(s));
        AddOrder(QStringLiteral("ORD-1"), 1);
        AddOrder(QStringLiteral("ORD-2"), 2);
        for (int s = 1; s <= 11; ++s)
            AddComponent(QStringLiteral("ORD-1"), QStringLiteral("S%1").arg(s, 2, 10, QLatin1Char('0')), 1);
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("S03"), 2);
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("S03"), 4);
        AddComponent(QStringLiteral("ORD-2"), QStringLiteral("S03"), 50);
        auto& screen = Open();
        screen.SetOrder(*Order(QStringLiteral("ORD-1")));
        TFactoryReportsView* view = screen.FactoryView();
        QCOMPARE(view->TileCount(), 11);
        QCOMPARE(Position(*view, QStringLiteral("S05")), QPoint(4, 0));
        QCOMPARE(Position(*view, QStringLiteral("S06")), QPoint(0, 1));
        QCOMPARE(Position(*view, QStringLiteral("S11")), QPoint(0, 2));
        QCOMPARE(Badge(*view, QStringLiteral("S03")), QStringLiteral("7"));
        QCOMPARE(Badge(*view, QStringLiteral("S11")), QStringLiteral("1"));
        QCOMPARE(Tile(*view, QStringLiteral("S11"))->findChild<QLabel*>(QStringLiteral("TextName"))->text(),
                 QStringLiteral("Station 11"));

        // An order with components outside any station: one tile without code, counting 0.
        AddOrder(QStringLiteral("ORD-3"), 3);
        AddComponent(QStringLiteral("ORD-3"), QString(), 4);
        screen.SetOrder(*Order(QStringLiteral("ORD-3")));
        QCOMPARE(TileCodes(*view), QStringList{QString()});
        QCOMPARE(Badge(*view, QString()), QStringLiteral("0"));
        screen.SetOrder(*Order(QStringLiteral("NONE")));
        QCOMPARE(view->TileCount(), 0);
    }

    void aBatchShowsItsHeaderAndAnOrderAfterItRebuildsTheTiles() {
        AddStation(QStringLiteral("SAW"), QStringLiteral("Panel saw"));
        AddStation(QStringLiteral("CT2"), QStringLiteral("Edge bander"));
        AddOrder(QStringLiteral("ORD-1"), 1);
        AddOrder(QStringLiteral("ORD-2"), 2);
        const auto batch = AddBatch(1368);
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 2, batch->Field("ID_BATCH").AsString());
        AddComponent(QStringLiteral("ORD-2"), QStringLiteral("CT2"), 3);
        WriteInEdit(*batch, [&batch] {
            batch->Field("IMP_RAW").SetAsString(QStringLiteral("1368"));
            batch->Field("QTY_ITEMS").SetAsString(QStringLiteral("6"));
            batch->Field("QTY_PIECES").SetAsInteger(1368);
        });
        // The figures in the enterprise's formats with the user's separators; the number plain.
        FSetup->SetDisplayFormats(EnterpriseFormats());
        const QLocale locale = DisplayLocale();
        SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        auto& screen = Open();
        TFactoryReportsView* view = screen.FactoryView();
        screen.SetBatch(*batch);
        SetDisplayLocale(locale);
        QVERIFY(view->TabControl->isTabVisible(view->TabControl->indexOf(view->TabBatch)));
        QCOMPARE(view->TabControl->currentWidget(), view->TabBatch);
        QCOMPARE(view->EditNM_BATCH->text(), QStringLiteral("1368"));
        QCOMPARE(view->EditIMP_RAW->text(), QStringLiteral("1.368,00"));
        QCOMPARE(view->EditQTY_ITEMS->text(), QStringLiteral("6,00"));
        QCOMPARE(view->EditQTY_PIECES->text(), QStringLiteral("1368"));
        QCOMPARE(view->EditCOLOR_CODE->text(), QStringLiteral("WHITE"));
        QCOMPARE(view->LabelBatchNumber->text(), QStringLiteral("Batch Number"));
        QCOMPARE(TileCodes(*view), QStringList{QStringLiteral("SAW")});

        screen.SetOrder(*Order(QStringLiteral("ORD-2")));
        QVERIFY(!view->TabControl->isTabVisible(view->TabControl->indexOf(view->TabBatch)));
        QCOMPARE(view->TabControl->currentWidget(), view->TabOrder);
        QVERIFY(view->EditNM_BATCH->text().isEmpty());
        QCOMPARE(TileCodes(*view), QStringList{QStringLiteral("CT2")});
        QCOMPARE(Badge(*view, QStringLiteral("CT2")), QStringLiteral("3"));
    }

    void designOpensTheStationsFormsOverItsRowsOfTheBatch() {
        const auto designOnly = [](const QString& AOption, TMode ADefault) {
            return AOption == QLatin1String("AllowReportDesign") ? ADefault : TMode::fmHidden;
        };
        FManager->SetOptionStatus(designOnly);
        // The report windows ask the logged user's profile, as after a login.
        TScopedService<TProfileRights, TProfileFunctionRights> rights(designOnly);
        AddStation(QStringLiteral("CT2"), QStringLiteral("Edge bander"));
        const auto batch = BatchOfTwoSawRows();
        const QString id = batch->Field("ID_BATCH").AsString();
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("CT2"), 1, id);
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 9);
        AddComponent(QStringLiteral("ORD-1"), QString(), 1, id);
        auto& screen = Open();
        TFactoryReportsView* view = screen.FactoryView();
        screen.SetBatch(*batch);
        // The tile of the rows without a station has nothing to design.
        QPushButton* blank = Tile(*view, QString());
        QVERIFY(blank);
        QVERIFY(!blank->findChild<QPushButton*>(QStringLiteral("BtnDesign")));
        auto* design =
            Tile(*view, QStringLiteral("SAW"))->findChild<QPushButton*>(QStringLiteral("BtnDesign"));
        QVERIFY(design);
        QCOMPARE(design->text(), QStringLiteral("Design"));
        QTest::mouseClick(design, Qt::LeftButton);

        TMnfReportingController* forms = screen.StationReports();
        QVERIFY(forms);
        QVERIFY(forms->View() && forms->View()->isVisible());
        QCOMPARE(forms->View()->windowTitle(), QStringLiteral("Report Design (Factory Reports (SAW))"));
        QVERIFY(!view->LayoutRoot->isEnabled());
        QCOMPARE(forms->Model().MnfStation(), QStringLiteral("SAW"));
        const TReportDataRegistry data = screen.Model().ReportData();
        QCOMPARE(data.Find(QStringLiteral("DEPLOYS"))->RowCount(), 2);

        // New through the input dialog; the name is stored under the station.
        {
            TScopedService<TInputDialogs, TAnsweringDialogs> dialogs;
            dialogs->AnswerText(QStringLiteral("Cutting panels"));
            QTest::mouseClick(forms->View()->BtnNew, Qt::LeftButton);
        }
        QCOMPARE(forms->View()->TreeView->topLevelItemCount(), 1);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM MNF_REPORTS WHERE CD_MNF_STATION = 'SAW' "
                                           "AND CD_REPORT = 'Cutting panels'")),
                 1);

        // The report manager's window over the station's store: the row shows the code, nothing
        // is shared, dropped or downloaded there.
        TReportItemView* row = ReportTree::RowOf(forms->View()->TreeView, 0);
        QVERIFY(row);
        QCOMPARE(row->textDESCRIPTION->text(), QStringLiteral("Cutting panels"));
        // The window widens, as far as the screen allows, for the row's name beside its buttons.
        const int screenWidth = forms->View()->screen()->availableGeometry().width();
        QTRY_VERIFY(row->textDESCRIPTION->width() >= row->textDESCRIPTION->sizeHint().width() ||
                    forms->View()->width() >= screenWidth);
        QVERIFY(!row->BtnShareReport->isVisible());
        QVERIFY(!row->BtnDownloadReport->isVisible());
        QVERIFY(!forms->View()->DropNewReport->isEnabled());
        QVERIFY(!forms->View()->TextBuyANewReport->isVisible());

        // A name holding a path separator, or one already there in other letter case, is refused.
        for (const QString& typed : {QStringLiteral("a/b"), QStringLiteral("CUTTING PANELS")}) {
            TScopedService<TInputDialogs, TAnsweringDialogs> dialogs;
            dialogs->AnswerText(typed);
            QTest::mouseClick(forms->View()->BtnNew, Qt::LeftButton);
        }
        QCOMPARE(forms->View()->TreeView->topLevelItemCount(), 1);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM MNF_REPORTS")), 1);

        // A second report window is refused while this one is open.
        screen.DesignStation(QStringLiteral("CT2"));
        QCOMPARE(screen.StationReports(), forms);

        forms->View()->close();
        QTRY_VERIFY(!screen.StationReports());
        QVERIFY(view->LayoutRoot->isEnabled());
    }

    void aStationsShippedFormsPrintFromItsTile_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("file");
        QTest::newRow("Spanish") << TLanguageLocation::es_ES << QStringLiteral("Imprimir")
                                 << QStringLiteral("LISTA DE CORTE")
                                 << QStringLiteral("Piezas en la lista: 2")
                                 << QStringLiteral("Lista de corte SAW lote 7.pdf");
        QTest::newRow("English") << TLanguageLocation::en_GB << QStringLiteral("Print")
                                 << QStringLiteral("CUT LIST") << QStringLiteral("Parts on the list: 2")
                                 << QStringLiteral("Cut list SAW batch 7.pdf");
    }

    // Printing needs no right to design: the tile's Print opens the station's forms of the
    // user's language (the station holds those of both), which print the station's rows of
    // the batch shown.
    void aStationsShippedFormsPrintFromItsTile() {
        QFETCH(TLanguageLocation, language);
        QFETCH(QString, print);
        QFETCH(QString, title);
        QFETCH(QString, count);
        QFETCH(QString, file);
        const auto batch = BatchOfTwoSawRows();
        TMnfReportingModel::GiveStationsTheShippedForms(FDB->DB());
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(1) FROM MNF_REPORTS WHERE CD_MNF_STATION = 'SAW'")),
                 4);
        FSetup->SetLanguage(language);
        FManager->SetOptionStatus([](const QString&, TMode) { return TMode::fmHidden; });
        auto& screen = Open();
        TFactoryReportsView* view = screen.FactoryView();
        // From the menu, without an order or a batch, there is nothing to print.
        QTest::mouseClick(view->ImageRefreshOrder, Qt::LeftButton);
        QVERIFY(!Tile(*view, QStringLiteral("SAW"))->findChild<QPushButton*>(QStringLiteral("BtnPrint")));
        screen.SetBatch(*batch);
        QPushButton* tile = Tile(*view, QStringLiteral("SAW"));
        QVERIFY(!tile->findChild<QPushButton*>(QStringLiteral("BtnDesign")));
        auto* printButton = tile->findChild<QPushButton*>(QStringLiteral("BtnPrint"));
        QVERIFY(printButton);
        QCOMPARE(printButton->text(), print);
        QTest::mouseClick(printButton, Qt::LeftButton);

        TMnfReportingController* forms = screen.StationReports();
        QVERIFY(forms && forms->ViewSelectReport() && forms->ViewSelectReport()->isVisible());
        QVERIFY(!view->LayoutRoot->isEnabled());
        QCOMPARE(forms->ViewSelectReport()->TreeView->topLevelItemCount(), 2);
        TTestXPlatform desktop;
        QTest::mouseClick(forms->ViewSelectReport()->BtnPrint, Qt::LeftButton);
        QTRY_COMPARE(desktop->Opened.size(), 1);
        // Named after the form, the station and the batch.
        QCOMPARE(QFileInfo(desktop->Opened.back()).fileName(), file);
        const QString text = ReportTest::PdfText(desktop->Opened.back());
        QVERIFY2(text.contains(title) && text.contains(count), qPrintable(text));
        QVERIFY2(!text.contains(language == TLanguageLocation::es_ES ? QStringLiteral("CUT LIST")
                                                                     : QStringLiteral("LISTA DE CORTE")),
                 qPrintable(text));

        forms->ViewSelectReport()->close();
        QTRY_VERIFY(!screen.StationReports());
        QVERIFY(view->LayoutRoot->isEnabled());
    }

    // A piece measured zero or less is not printed for the workshop: the box names it with
    // its order and line, and no form window opens. It names the way out: mending the lines
    // while the order may be modified, else the one its workflow and the user's rights leave,
    // never the mending the order screen refuses.
    void aStationWithAPieceMeasuredZeroPrintsNothing_data() {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("wayOut");
        QTest::newRow("the order may be modified")
            << QStringList() << QStringLiteral("corrija esas líneas y despliéguelas de nuevo.");
        const QString accepted = QStringLiteral("UPDATE ORDERS_MNF SET CD_DOC_STATE = 'ACCEPTED'");
        const QString locked =
            QStringLiteral("en el estado «ACEPTADO» el pedido OM1-1 no se puede modificar; "
                           "en «Pedidos Manufacturing», ");
        QTest::newRow("locked: a copy")
            << QStringList{accepted}
            << locked + QStringLiteral("duplíquelo con «⧉», corrija esas líneas en la copia y despliéguelas "
                                       "de nuevo.");
        QTest::newRow("locked: back to where it is modified")
            << QStringList{accepted, QStringLiteral("INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, "
                                                    "NEXT_STATE, NM_STATE) VALUES ('ORD_MNF', 'ACCEPTED', "
                                                    "'IN_COURSE', 2)")}
            << locked + QStringLiteral("llévelo a «EN CURSO» con «Siguiente estado», corrija esas líneas y "
                                       "despliéguelas de nuevo.");
        QTest::newRow("locked: neither")
            << QStringList{accepted, QStringLiteral("UPDATE WF_CONSTRAINTS SET ALLOW_CLONE = 'N' WHERE "
                                                    "CD_DOC_TYPE = 'ORD_MNF' AND CD_DOC_STATE = 'ACCEPTED'")}
            << locked + QStringLiteral("ni los estados siguientes ni su derecho a duplicarlo lo permiten: "
                                       "pida que se lo permitan en la configuración de workflows.");
    }

    void aStationWithAPieceMeasuredZeroPrintsNothing() {
        QFETCH(QStringList, statements);
        QFETCH(QString, wayOut);
        const auto batch = BatchOfTwoSawRows();
        TMnfReportingModel::GiveStationsTheShippedForms(FDB->DB());
        FDB->Exec(QStringLiteral("UPDATE CMP_ORD_MNF SET DS_PIECE = 'Costado', DIM_X = 0, DIM_Y = 400, "
                                 "DIM_Z = 19 WHERE LN_COMPOSITION = 3"));
        for (const QString& statement : statements)
            FDB->Exec(statement);
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FSetup->SetDisplayFormats(EnterpriseFormats());
        const QLocale locale = DisplayLocale();
        SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        const auto restore = qScopeGuard([&locale] { SetDisplayLocale(locale); });
        auto& screen = Open();
        screen.SetBatch(*batch);
        TTestMessages messages;
        TTestXPlatform desktop;
        QTest::mouseClick(Tile(*screen.FactoryView(), QStringLiteral("SAW"))
                              ->findChild<QPushButton*>(QStringLiteral("BtnPrint")),
                          Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(
            messages->Asked().front().Text,
            QStringLiteral("Pedido OM1-1, línea 1: la pieza «Costado» (PIEZA) 0,00 × 400,00 × 19,00 tiene "
                           "una medida de cero o menos, que no se puede fabricar. No se ha impreso nada: ") +
                wayOut);
        QVERIFY(!screen.StationReports());
        QVERIFY(desktop->Opened.isEmpty());
        QVERIFY(screen.FactoryView()->LayoutRoot->isEnabled());
    }

    void theItemTypesPanelOpensOneFactoryDataBrowser() {
        AddStation(QStringLiteral("SAW"), QStringLiteral("Panel saw"));
        AddOrder(QStringLiteral("ORD-1"), 1);
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 2);
        auto& screen = Open();
        TFactoryReportsView* view = screen.FactoryView();
        screen.SetOrder(*Order(QStringLiteral("ORD-1")));
        QTest::mouseClick(Tile(*view, QStringLiteral("SAW")), Qt::LeftButton);
        QVERIFY(view->PanelItemTypes->isVisible());
        QVERIFY(!view->LayoutRoot->isEnabled());
        QCOMPARE(view->GridItemTypes->rowCount(), 1);

        QTest::mouseClick(view->BtnContinueItemTypes, Qt::LeftButton);
        QTest::mouseClick(view->BtnContinueItemTypes, Qt::LeftButton);
        int browsers = 0;
        for (int i = 0; i < FManager->Count(); ++i)
            browsers += qobject_cast<TFactoryDataController*>(&FManager->Controllers(i)) != nullptr;
        QCOMPARE(browsers, 1);
        auto* browser = qobject_cast<TFactoryDataController*>(
            &FManager->Controllers(FManager->Search(QStringLiteral("TFactoryDataController"))));
        TFactoryDataView* results = browser->FactoryDataView();
        QCOMPARE(results->windowTitle(), QStringLiteral("Massive Items Management"));
        QCOMPARE(results->TextTitle->text(), QStringLiteral("Factory Reports"));
        QCOMPARE(results->Grid->model()->rowCount(), 0);
        QCOMPARE(results->Grid->model()->columnCount(), 14);
        // The bulk item tool's identity: its help, tooltips and saved layout.
        QCOMPARE(browser->ModuleMng()->AppModule(), TAppModule::amBulkItems);
        QCOMPARE(browser->ModuleMng()->ModuleName(), QStringLiteral("BulkItems"));
        results->resize(777, 444);
        results->close();
        FlushDeletes();
        QTest::mouseClick(view->BtnContinueItemTypes, Qt::LeftButton);
        auto* again = qobject_cast<TFactoryDataController*>(
            &FManager->Controllers(FManager->Search(QStringLiteral("TFactoryDataController"))));
        QCOMPARE(again->FactoryDataView()->size(), QSize(777, 444));

        QTest::mouseClick(view->BtnCancelItemTypes, Qt::LeftButton);
        QVERIFY(!view->PanelItemTypes->isVisible());
        QVERIFY(view->LayoutRoot->isEnabled());
    }

private:
    TFactoryReportsController& Open() {
        return static_cast<TFactoryReportsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TFactoryReportsController")));
    }

    void AddStation(const QString& ACode, const QString& AName) {
        FactoryReportsDatabase::AddStation(*FDB, ACode, AName);
    }
    void AddOrder(const QString& AId, int ANumber) { FactoryReportsDatabase::AddOrder(*FDB, AId, ANumber); }
    void AddComponent(const QString& AOrder, const QString& AStation, double AQuantity,
                      const QString& ABatch = QString()) {
        FactoryReportsDatabase::AddComponent(*FDB, AOrder, ++FComponents, AStation, AQuantity, ABatch);
    }
    std::unique_ptr<TBatchOrm> AddBatch(int ANumber) {
        return FactoryReportsDatabase::AddBatch(*FDB, ANumber, 1);
    }
    // Batch 7 holding the order ORD-1, whose station SAW makes two of its rows.
    std::unique_ptr<TBatchOrm> BatchOfTwoSawRows() {
        AddStation(QStringLiteral("SAW"), QStringLiteral("Panel saw"));
        AddOrder(QStringLiteral("ORD-1"), 1);
        auto batch = AddBatch(7);
        const QString id = batch->Field("ID_BATCH").AsString();
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 2, id);
        AddComponent(QStringLiteral("ORD-1"), QStringLiteral("SAW"), 3, id);
        return batch;
    }

    std::unique_ptr<TOrderMnfOrm> Order(const QString& AId) {
        auto order = std::make_unique<TOrderMnfOrm>(TDisplayFormats());
        order->New();
        order->Field(QStringLiteral("ID_ORD_MNF")).SetAsString(AId);
        return order;
    }

    static QPushButton* Tile(TFactoryReportsView& AView, const QString& ACode) {
        return AView.GridLayoutMnfStations->findChild<QPushButton*>(QStringLiteral("Tile") + ACode,
                                                                    Qt::FindDirectChildrenOnly);
    }

    static QStringList TileCodes(TFactoryReportsView& AView) {
        QStringList codes;
        for (int i = 0; i < AView.GridStations->count(); ++i)
            codes << AView.GridStations->itemAt(i)->widget()->property("CD_MNF_STATION").toString();
        return codes;
    }

    static QPoint Position(TFactoryReportsView& AView, const QString& ACode) {
        int row = -1, column = -1, rows = 0, columns = 0;
        AView.GridStations->getItemPosition(AView.GridStations->indexOf(Tile(AView, ACode)), &row, &column,
                                            &rows, &columns);
        return QPoint(column, row);
    }

    static QString Badge(TFactoryReportsView& AView, const QString& ACode) {
        QPushButton* tile = Tile(AView, ACode);
        auto* badge = tile ? tile->findChild<QLabel*>(QStringLiteral("TextPieces")) : nullptr;
        return badge ? badge->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    int FComponents = 1;
};

QTEST_MAIN(FactoryReportsScreenTest)
#include "FactoryReportsScreenTest.moc"
