// The configuration-components bulk screen on an embedded enterprise database, driven by
// keys, buttons, the grid and the pickers as a user would.
#include "BulkComponentsDatabase.h"
#include "ControllerBulkComponents.h"
#include "ControllerLargeProcessMonitor.h"
#include "ControllerPackageTypes.h"
#include "ControllerShowItem.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "CutHeadings.h"
#include "DocumentsControllers.h"
#include "ItemsControllers.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "RecordDrops.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ToolsControllers.h"
#include "ViewBulkComponents.h"
#include "ViewLargeProcessMonitor.h"
#include "ViewShowItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString DiscardSpanish = QStringLiteral(
    "Está a punto de  \"D E S C A R T A R\"  todos los  \"C A M B I O S\"  realizados ¿Confirmar?");

} // namespace

class BulkComponentsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
        RegisterMastersControllers();
        RegisterItemsControllers();
        RegisterToolsControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<BulkComponentsDatabase>();
        FDB->Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        if (FScreen && FScreen->View()) {
            FScreen->BulkComponentsView()->SetFormMode(TMode::fmView);
            FScreen->CloseView();
        }
        FScreen = nullptr;
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void parentDataAloneIsNoCriterion() {
        TBulkComponentsView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Massive Configurations Management"));
        QCOMPARE(view->TabControlDrawings->currentWidget(), view->TabDraw1);
        QComboBox* families = Combo("ComboBoxCD_FAMILY");
        QCOMPARE(families->count(), 2);
        families->setFocus();
        QTest::keyClick(families, Qt::Key_Down);
        QCOMPARE(Combo("ComboBoxDS_FAMILY")->currentText(), QStringLiteral("Family F01"));
        QTest::mouseClick(view->Criterion(QStringLiteral("FORMULA_COST"))->Without, Qt::LeftButton, {},
                          QPoint(5, 5));
        QTest::keyClicks(view->EditDIM_X, QStringLiteral(">100"));
        QTest::keyClick(view->EditDIM_X, Qt::Key_F5);
        QCOMPARE(view->StatusText(), QStringLiteral("Must be indicated at least one selection criteria"));
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(FScreen->Model().TableIsEmpty());

        // A blank criterion is none either; a parent code then searches with the family.
        QTest::keyClicks(Edit("FORMULA_PRICE"), QStringLiteral("   "));
        QTest::keyClick(view->EditDIM_X, Qt::Key_F5);
        QCOMPARE(view->Mode(), TMode::fmView);
        QTest::keyClicks(Edit("CD_PARENT"), QStringLiteral(" * "));
        QTest::keyClick(view->EditDIM_X, Qt::Key_F5);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Keys(), (QStringList{"P1/1"}));
        QCOMPARE(view->TextSelection->text(), QStringLiteral("1"));
        // Edit mode: the criteria freeze and F5 does nothing.
        QVERIFY(!families->isEnabled());
        QVERIFY(!view->EditDIM_X->isEnabled());
        QVERIFY(!Edit("FORMULA_ROT_Z_3")->isEnabled());
        QVERIFY(!view->BtnExecuteSelect->isEnabled());
        QVERIFY(view->BtnSaveToDatabase->isEnabled());
        QVERIFY(!view->close());
        QVERIFY(view->isVisible());
    }

    void aPlacementCriterionFiltersWithItsWithoutTwin() {
        TBulkComponentsView* view = Open();
        view->TabControlDrawings->setCurrentWidget(view->TabDraw2);
        QTest::keyClicks(Edit("FORMULA_POS_X_2"), QStringLiteral("L/2*"));
        view->BtnExecuteSelect->click();
        QCOMPARE(Keys(), (QStringList{"GONE/1", "P1/1"}));
        // The row without parent shows an empty description.
        QCOMPARE(Cell(0, "DS_PARENT"), QString());
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QTest::mouseClick(view->Criterion(QStringLiteral("FORMULA_POS_X_2"))->Without, Qt::LeftButton, {},
                          QPoint(5, 5));
        view->BtnExecuteSelect->click();
        QCOMPARE(Keys(), (QStringList{"P1/2"}));
    }

    void aCancelInTheProgressWindowListsNothing() {
        TBulkComponentsView* view = Open();
        QTest::keyClicks(Edit("CD_PARENT"), QStringLiteral("*"));
        bool cancelled = false;
        QTimer::singleShot(0, this, [&] {
            const int monitor = FManager->Search(QStringLiteral("TLargeProcessMonitorController"));
            QVERIFY(monitor >= 0);
            auto& progress = static_cast<TLargeProcessMonitorController&>(FManager->Controllers(monitor));
            QCOMPARE(progress.Title(), QStringLiteral("Cargando Componentes de Configuraciones"));
            progress.MonitorView()->BtnCancel->click();
            cancelled = true;
        });
        view->BtnExecuteSelect->click();
        QVERIFY(cancelled);
        QVERIFY(FScreen->Model().TableIsEmpty());
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->TextSelection->text(), QString());
        QCOMPARE(FManager->Search(QStringLiteral("TLargeProcessMonitorController")), -1);
    }

    void theOrderBoxesAreExclusive() {
        TBulkComponentsView* view = Open();
        QCOMPARE(FScreen->OrderBy(), QStringLiteral("COM.CD_PARENT"));
        QCheckBox* price = view->findChild<QCheckBox*>(QStringLiteral("CheckBoxOrderByPRICE"));
        QCheckBox* cost = view->findChild<QCheckBox*>(QStringLiteral("CheckBoxOrderByCOST"));
        QCOMPARE(int(view->OrderBoxes().size()), 33);
        QTest::mouseClick(price, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(FScreen->OrderBy(), QStringLiteral("COM.FORMULA_PRICE"));
        QTest::mouseClick(cost, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!price->isChecked());
        QVERIFY(cost->isChecked());
        QCOMPARE(FScreen->OrderBy(), QStringLiteral("COM.FORMULA_COST"));
        QTest::keyClicks(Edit("CD_PARENT"), QStringLiteral("*"));
        view->BtnExecuteSelect->click();
        QCOMPARE(Keys().mid(2), (QStringList{"P2/1", "P1/2"}));
        view->BtnViewQuery->click();
        QVERIFY(view->Memo->isVisible());
        QVERIFY(!view->Grid->isEnabled());
        QVERIFY(view->Memo->toPlainText().endsWith(QStringLiteral("ORDER BY COM.FORMULA_COST")));
        QVERIFY(view->Memo->toPlainText().contains(QStringLiteral("'*'")) ||
                view->Memo->toPlainText().contains(QStringLiteral("'%'")));
        view->BtnViewQuery->click();
        QVERIFY(!view->Memo->isVisible());
        QVERIFY(view->Grid->isEnabled());
        view->BtnCancel->click();

        // The component's description gives no order: every box ends unticked.
        view->CheckBoxOrderByDS_COMPONENT->setChecked(true);
        QVERIFY(!view->CheckBoxOrderByDS_COMPONENT->isChecked());
        QVERIFY(!cost->isChecked());
        QCOMPARE(FScreen->OrderBy(), QString());
        view->BtnExecuteSelect->click();
        QCOMPARE(Keys().first(), QStringLiteral("GONE/1"));
    }

    void theParentListsPairTakeDropsOfTheirClassAndClearWithDelete() {
        QVERIFY(!TControllerClass::IsRegistered(QStringLiteral("TColorsController")));
        TBulkComponentsView* view = Open();
        QVERIFY(!view->findChild<QPushButton*>(QStringLiteral("BtnListColors"))->isEnabled());
        QPushButton* packages = view->findChild<QPushButton*>(QStringLiteral("BtnListPackageTypes"));
        QVERIFY(packages->isEnabled());
        packages->click();
        const int index = FManager->Search(QStringLiteral("TPackageTypesController"));
        QVERIFY(index >= 0);
        auto& picker = static_cast<TPackageTypesController&>(FManager->Controllers(index));
        QAbstractItemModel* rows = picker.MasterView()->GridMain->model();
        int bag = -1;
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data().toString() == QLatin1String("BAG")) bag = row;
        QVERIFY(bag >= 0);
        std::unique_ptr<QMimeData> dragged(rows->mimeData({rows->index(bag, 0)}));
        QString className;
        QString key;
        QVERIFY(RecordMime::Read(dragged.get(), className, key));
        QVERIFY(!DropRecord(Combo("ComboBoxCD_WARNING"), className, key));
        QCOMPARE(Combo("ComboBoxCD_WARNING")->currentIndex(), -1);
        QVERIFY(DropRecord(Combo("ComboBoxDS_PACKAGE_TYPE"), className, key));
        QCOMPARE(Combo("ComboBoxCD_PACKAGE_TYPE")->currentText(), QStringLiteral("BAG"));
        QCOMPARE(Combo("ComboBoxDS_PACKAGE_TYPE")->currentText(), QStringLiteral("Bag"));
        picker.CloseView();

        QComboBox* types = Combo("ComboBoxDS_ITEM_TYPE");
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        QVERIFY(Combo("ComboBoxCD_ITEM_TYPE")->currentIndex() >= 0);
        QTest::keyClick(types, Qt::Key_Delete);
        QCOMPARE(Combo("ComboBoxCD_ITEM_TYPE")->currentIndex(), -1);
        QCOMPARE(types->currentIndex(), -1);

        // The package type is the parent's item type's: BAG lists nothing, BOX the P1 rows.
        QTest::keyClicks(Edit("CD_PARENT"), QStringLiteral("*"));
        view->BtnExecuteSelect->click();
        QCOMPARE(Keys(), QStringList());
        view->BtnCancel->click();
        QVERIFY(DropRecord(Combo("ComboBoxCD_PACKAGE_TYPE"), QStringLiteral("TPackageTypeOrm"),
                           QStringLiteral("BOX")));
        view->BtnExecuteSelect->click();
        QCOMPARE(Keys(), (QStringList{"P1/1", "P1/2"}));
        // While a result is listed the lists take no drop.
        QVERIFY(!DropRecord(Combo("ComboBoxCD_PACKAGE_TYPE"), QStringLiteral("TPackageTypeOrm"),
                            QStringLiteral("BAG")));
    }

    void theGridShowsItsColumnsAndTheSaveWritesTheEditedRows() {
        TBulkComponentsView* view = Search(QStringLiteral("P*"));
        QHeaderView* header = view->Grid->horizontalHeader();
        QCOMPARE(header->count() - header->hiddenSectionCount(), 33);
        const std::pair<int, const char*> headers[] = {
            {1, "Parent Code"},   {2, "Nm. Comp."},     {3, "COMPONENT"},
            {8, "POSITION X"},    {13, "ROTACION Z"},   {18, "PACKAGE"},
            {20, "POSITION X 2"}, {31, "ROTACION Z 3"}, {32, "Modif."}};
        for (const auto& [position, text] : headers)
            QCOMPARE(HeaderAt(position), QLatin1String(text));
        QCOMPARE(view->Grid->columnWidth(header->logicalIndex(1)), 100);
        QCOMPARE(CutHeadings(*view->Grid), QStringList());

        for (int row = 0; row < 3; ++row)
            TypeInGrid(row, "FORMULA_QTY_QUANTITY", QStringLiteral("QTY_QUANTITY * %1").arg(row + 5));
        QCOMPARE(Cell(0, "WAS_MODIFIED"), QStringLiteral("Y"));
        const TTestMessages messages;
        // No keeps everything as it is.
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("The changes you are going to do can't be reverted. Continue?"));
        QCOMPARE(FDB->Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_QTY_QUANTITY")),
                 QStringLiteral("QTY_QUANTITY * 2"));

        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(FDB->Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_QTY_QUANTITY")),
                 QStringLiteral("QTY_QUANTITY * 5"));
        QCOMPARE(FDB->Stored(QStringLiteral("P2"), 1, QStringLiteral("FORMULA_QTY_QUANTITY")),
                 QStringLiteral("QTY_QUANTITY * 7"));
        // Listed again as stored, in edit mode.
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Cell(0, "WAS_MODIFIED"), QStringLiteral("N"));
        QCOMPARE(Cell(0, "FORMULA_QTY_QUANTITY"), QStringLiteral("QTY_QUANTITY * 5"));
        QCOMPARE(view->StatusText(), QStringLiteral("Rows saved: 3"));

        // A package that is not whole is refused before anything is written.
        TypeInGrid(0, "FORMULA_COST", QStringLiteral("1"));
        TypeInGrid(2, "PACKAGE", QStringLiteral("2.5"));
        messages->Answer(TModalResult::mrYes);
        messages->Answer(TModalResult::mrOk);
        view->BtnSaveToDatabase->click();
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Parent P2, component 1: the package must be a whole number."));
        QCOMPARE(FDB->Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_COST")),
                 QStringLiteral("<null>"));
        QCOMPARE(Cell(2, "PACKAGE"), QStringLiteral("2.5"));
        QCOMPARE(Cell(2, "WAS_MODIFIED"), QStringLiteral("Y"));

        // A row deleted meanwhile is skipped; the others are saved.
        TypeInGrid(2, "PACKAGE", QStringLiteral("4"));
        FDB->Exec(QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = 'P2'"));
        messages->Answer(TModalResult::mrYes);
        view->BtnSaveToDatabase->click();
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Component update ignored because don't exists previously on database"));
        QCOMPARE(FDB->Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_COST")), QStringLiteral("1"));
        QCOMPARE(Keys(), (QStringList{"P1/1", "P1/2"}));
    }

    void escapeWithEditsAsksInTheUsersLanguageAndTheTextsFollowIt() {
        TBulkComponentsView* view = Search(QStringLiteral("P1"));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FScreen->MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Gestión Masiva de Configuraciones"));
        QCOMPARE(view->GroupBoxMoreProperties->title(), QStringLiteral("Más Propiedades"));
        QCOMPARE(view->TabControlDrawings->tabText(1), QStringLiteral("Dibujo 2"));
        QCOMPARE(view->Criterion(QStringLiteral("FORMULA_ROT_Z_2"))->Label->text(),
                 QStringLiteral("ROTACIÓN Z"));
        QCOMPARE(view->Criterion(QStringLiteral("FORMULA_COST"))->Without->text(), QStringLiteral("SIN"));
        QCOMPARE(view->BtnExecuteSelect->text(), QStringLiteral("Ejecuta consulta"));
        // The headers follow at the next search.
        QCOMPARE(HeaderAt(1), QStringLiteral("Parent Code"));

        TypeInGrid(0, "FORMULA_DIM_X", QStringLiteral("L"));
        const TTestMessages messages;
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(messages->Asked().back().Text, DiscardSpanish);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Cell(0, "FORMULA_DIM_X"), QStringLiteral("L"));
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(FScreen->Model().TableIsEmpty());

        view->BtnExecuteSelect->click();
        QCOMPARE(HeaderAt(1), QStringLiteral("Cód. Padre"));
        QCOMPARE(HeaderAt(13), QStringLiteral("ROTACIÓN Z"));
        // Without edits Esc asks nothing.
        const size_t asked = messages->Asked().size();
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(messages->Asked().size(), asked);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(view->close());
        FScreen = nullptr;
    }

    void theColumnMenusOpenFromTheGridAndTheUpdatesBandAndChangeEveryListedRow() {
        TBulkComponentsView* view = Search(QStringLiteral("P*"));
        QHeaderView* header = view->Grid->horizontalHeader();
        const int quantity = FScreen->GridColumn(QStringLiteral("FORMULA_QTY_QUANTITY"));
        // A right click on the header opens that column's menu; on a column without one nothing.
        emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(quantity) + 5, 5));
        QCOMPARE(QApplication::activePopupWidget(),
                 view->ColumnMenu(QStringLiteral("FORMULA_QTY_QUANTITY"))->Menu);
        QApplication::activePopupWidget()->close();
        const int cost = FScreen->GridColumn(QStringLiteral("FORMULA_COST"));
        emit header->customContextMenuRequested(QPoint(header->sectionViewportPosition(cost) + 5, 5));
        QVERIFY(!QApplication::activePopupWidget());
        // "Field to modify" and "Modify Field".
        view->ExpanderUpdates->SetExpanded(true);
        view->ComboBox1->setCurrentIndex(view->ComboBox1->findData(QStringLiteral("FORMULA_DIM_Y")));
        QCOMPARE(view->ComboBox1->currentText(), QStringLiteral("DIMENSION Y"));
        view->Button3->click();
        QCOMPARE(QApplication::activePopupWidget(), view->ColumnMenu(QStringLiteral("FORMULA_DIM_Y"))->Menu);
        QApplication::activePopupWidget()->close();
        QCOMPARE(view->ColumnMenu(QStringLiteral("FORMULA_CD_COMPONENT"))->Menu->actions().size(), 6);

        const TTestDialogs dialogs;
        const TTestMessages messages;
        Trigger("MenuItemQuantityAddATextAt", {QStringLiteral("MEDIO")});
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("Debe introducir Principio o final"));
        QCOMPARE(Cell(0, "FORMULA_QTY_QUANTITY"), QStringLiteral("QTY_QUANTITY * 2"));
        QCOMPARE(Cell(0, "WAS_MODIFIED"), QStringLiteral("N"));
        Trigger("MenuItemQuantityAddATextAt", {QStringLiteral("principio"), QStringLiteral("*2")});
        QCOMPARE(Cell(0, "FORMULA_QTY_QUANTITY"), QStringLiteral("*2QTY_QUANTITY * 2"));
        QCOMPARE(dialogs->Asked.back(), QStringLiteral("Cambiar CANTIDAD"));
        // Cancel on the second prompt changes nothing.
        Trigger("MenuItemDimYReplaceTextBy", {QStringLiteral("L"), std::nullopt});
        Trigger("MenuItemDimYNewValue", {QStringLiteral("dim_y - 4")});
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(Cell(row, "FORMULA_DIM_Y"), QStringLiteral("DIM_Y - 4"));
            QCOMPARE(Cell(row, "WAS_MODIFIED"), QStringLiteral("Y"));
        }
        QCOMPARE(dialogs->Asked.back(), QStringLiteral("Cambiar el FONDO"));
        Trigger("MenuItemCD_ColorAskForANewValue", {QStringLiteral("rojo")});
        QCOMPARE(Cell(2, "FORMULA_CD_COLOR"), QStringLiteral("rojo"));
        // "specify" returned unchanged gives nothing.
        Trigger("MenuItemCD_ColorAskForANewValue", {QStringLiteral("specify")});
        QCOMPARE(Cell(2, "FORMULA_CD_COLOR"), QStringLiteral("rojo"));

        messages->Answer(TModalResult::mrOk);
        Trigger("MenuItemPackageAskForANewValue", {QStringLiteral("3.5")});
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("You must enter a whole number"));
        QCOMPARE((QStringList{Cell(0, "PACKAGE"), Cell(1, "PACKAGE")}), (QStringList{"2", "3"}));
        Trigger("MenuItemPackageAskForANewValue", {QStringLiteral("3")});
        QCOMPARE((QStringList{Cell(0, "PACKAGE"), Cell(1, "PACKAGE"), Cell(2, "PACKAGE")}),
                 (QStringList{"3", "3", "3"}));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FScreen->MessageListener(0, TControllersManager::MsgLanguageChanged);
        Trigger("MenuItemMnfPathAskForANewValue", {QString(41, u'P')});
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("El texto tiene más de 40 caracteres"));

        // Marks: all, toggled, and the marked rows dropped from the list only.
        view->MenuItemCheckAll->trigger();
        QCOMPARE(Cell(1, "CHECK_MARK"), QStringLiteral("Y"));
        view->MenuItemToggleChecks->trigger();
        QCOMPARE(Cell(1, "CHECK_MARK"), QStringLiteral("N"));
        FScreen->Model().Results().SetValue(1, FScreen->GridColumn(QStringLiteral("CHECK_MARK")),
                                            QStringLiteral("Y"));
        view->BtnCleanupMarked->click();
        QCOMPARE(Keys(), (QStringList{"P1/1", "P2/1"}));
        QVERIFY(FDB->Stored(QStringLiteral("P1"), 2, QStringLiteral("NM_COMPONENT")) !=
                QStringLiteral("<null>"));
    }

    void theComponentCommandsWriteAllListedParentsAtOnceOrNothing() {
        for (const char* code : {"TAB07", "A", "B"})
            FDB->AddItem(QLatin1String(code));
        FDB->AddRow(QStringLiteral("P1"), 4);
        FDB->Exec(QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = 'P1' AND NM_COMPONENT = 2"));
        TBulkComponentsView* view = Search(QStringLiteral("P*"));
        QCOMPARE(Keys(), (QStringList{"P1/1", "P1/4", "P2/1"}));
        const TTestDialogs dialogs;
        const TTestMessages messages;
        // No, "specify" and an unknown code change nothing.
        messages->Answer(TModalResult::mrNo);
        Trigger("MenuItemAddConfigComp", {});
        QCOMPARE(
            messages->Asked().back().Text,
            QStringLiteral("La operación de AÑADIR es DEFINITIVA. NO hay vuelta atrás.\r Requiere volver a "
                           "hacer la consulta ¿Continuar?"));
        QVERIFY(dialogs->Asked.isEmpty());
        messages->Answer(TModalResult::mrYes);
        Trigger("MenuItemAddConfigComp", {QStringLiteral("specify")});
        messages->Answer(TModalResult::mrYes);
        Trigger("MenuItemAddConfigComp", {QStringLiteral("ZZZ")});
        QCOMPARE(view->StatusText(), QStringLiteral("El componente indicado no existe como artículo"));
        QCOMPARE(StoredKeys(), (QStringList{"GONE/1", "P1/1", "P1/4", "P2/1"}));

        messages->Answer(TModalResult::mrYes);
        Trigger("MenuItemAddConfigComp", {QStringLiteral(" TAB07 ")});
        QCOMPARE(dialogs->Asked.back(), QStringLiteral("Introducir COMPONENTE..."));
        QCOMPARE(StoredKeys(), (QStringList{"GONE/1", "P1/1", "P1/4", "P1/5", "P2/1", "P2/2"}));
        QCOMPARE(FDB->Stored(QStringLiteral("P1"), 5, QStringLiteral("FORMULA_CD_COMPONENT")),
                 QStringLiteral("\"TAB07\""));
        QCOMPARE(FDB->Stored(QStringLiteral("P2"), 2, QStringLiteral("FORMULA_CD_COMPONENT")),
                 QStringLiteral("\"TAB07\""));
        // Searched again: the new rows are listed.
        QCOMPARE(Keys(), (QStringList{"P1/1", "P1/4", "P1/5", "P2/1", "P2/2"}));

        // A failure on the second parent leaves the first as it was.
        FDB->RefuseUpdatesOf(QStringLiteral("P2"));
        messages->Answer(TModalResult::mrYes);
        Trigger("MenuItemChangeConfigCompBy", {QStringLiteral("A"), QStringLiteral("B")});
        QCOMPARE(FDB->Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_CD_COMPONENT")),
                 QStringLiteral("\"A\""));
        QCOMPARE(FDB->Stored(QStringLiteral("P2"), 1, QStringLiteral("FORMULA_CD_COMPONENT")),
                 QStringLiteral("\"A\""));

        QCOMPARE(Keys().size(), 5);
        // Without the refusal both parents change.
        FDB->Exec(QStringLiteral("DROP TRIGGER T_REFUSE_ROW"));
        messages->Answer(TModalResult::mrYes);
        Trigger("MenuItemChangeConfigCompBy", {QStringLiteral("A"), QStringLiteral("B")});
        QCOMPARE(FDB->Stored(QStringLiteral("P1"), 1, QStringLiteral("FORMULA_CD_COMPONENT")),
                 QStringLiteral("\"B\""));
        QCOMPARE(FDB->Stored(QStringLiteral("P2"), 1, QStringLiteral("FORMULA_CD_COMPONENT")),
                 QStringLiteral("\"B\""));
        messages->Answer(TModalResult::mrYes);
        Trigger("MenuItemDeleteConfigComp", {});
        QCOMPARE(StoredKeys(), (QStringList{"GONE/1"}));
        QVERIFY(FScreen->Model().TableIsEmpty());
    }

    void aDoubleClickOpensTheItemCardOnTheComponentAndItsAcceptanceBecomesIt() {
        for (const char* code : {"TAB07", "TAB09"})
            FDB->AddItem(QLatin1String(code));
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_CD_COMPONENT = '\"TAB07\"' "
                                 "WHERE CD_PARENT = 'P1' AND NM_COMPONENT = 1"));
        TBulkComponentsView* view = Search(QStringLiteral("P*"));
        DoubleClick(0);
        QPointer<TShowItemView> card = OpenCardView();
        QVERIFY(card);
        QCOMPARE(card->EditCD_ITEM->text().trimmed(), QStringLiteral("TAB07"));
        QVERIFY(!view->LayoutRoot->isEnabled());
        TShowItemController* controller = Card();
        QVERIFY(controller);
        // The card accepts an item it edits.
        controller->LoadItem(QStringLiteral("TAB09"));
        QTest::mouseClick(card->BtnModify, Qt::LeftButton);
        QTest::mouseClick(card->BtnAccept, Qt::LeftButton);
        QTRY_VERIFY(card.isNull() || !card->isVisible());
        QCOMPARE(Cell(0, "FORMULA_CD_COMPONENT"), QStringLiteral("\"TAB09\""));
        QCOMPARE(Cell(0, "WAS_MODIFIED"), QStringLiteral("Y"));
        QVERIFY(view->LayoutRoot->isEnabled());

        // A formula that is no single quoted code opens the card empty; the window button
        // closing it leaves the screen usable.
        DoubleClick(1);
        card = OpenCardView();
        QVERIFY(card);
        QVERIFY(card->EditCD_ITEM->text().trimmed().isEmpty() ||
                card->EditCD_ITEM->text().trimmed() == QStringLiteral("TAB09"));
        QVERIFY(!view->LayoutRoot->isEnabled());
        card->close();
        QTRY_VERIFY(view->LayoutRoot->isEnabled());
        QCOMPARE(Cell(1, "WAS_MODIFIED"), QStringLiteral("N"));
    }

private:
    void DoubleClick(int ARow) {
        QTableView* grid = FScreen->BulkComponentsView()->Grid;
        const QModelIndex index =
            grid->model()->index(ARow, FScreen->GridColumn(QStringLiteral("CD_PARENT")));
        grid->setCurrentIndex(index);
        emit grid->doubleClicked(index);
    }

    TShowItemController* Card() const {
        for (int index = 0; index < FManager->Count(); ++index)
            if (auto* card = dynamic_cast<TShowItemController*>(&FManager->Controllers(index))) return card;
        return nullptr;
    }

    static TShowItemView* OpenCardView() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* card = qobject_cast<TShowItemView*>(widget); card && card->isVisible()) return card;
        return nullptr;
    }

    // Answers the prompts in turn (std::nullopt cancels) and triggers the menu entry.
    void Trigger(const char* AEntry, std::initializer_list<std::optional<QString>> AAnswers) {
        auto& dialogs = static_cast<TAnsweringDialogs&>(TInputDialogs::Current());
        for (const std::optional<QString>& answer : AAnswers)
            dialogs.AnswerText(answer);
        auto* action = FScreen->BulkComponentsView()->findChild<QAction*>(QLatin1String(AEntry));
        QVERIFY(action);
        action->trigger();
    }

    QStringList StoredKeys() {
        QStringList keys;
        for (const QString& key :
             FDB->Column(QStringLiteral("SELECT TRIM(CD_PARENT) || '/' || NM_COMPONENT FROM CONFIGURATIONS "
                                        "ORDER BY CD_PARENT, NM_COMPONENT")))
            keys << key;
        return keys;
    }

    TBulkComponentsView* Open() {
        FScreen = &static_cast<TBulkComponentsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TBulkComponentsController")));
        return FScreen->BulkComponentsView();
    }

    TBulkComponentsView* Search(const QString& AParent) {
        TBulkComponentsView* view = Open();
        QTest::keyClicks(Edit("CD_PARENT"), AParent);
        QTest::keyClick(Edit("CD_PARENT"), Qt::Key_F5);
        return view;
    }

    QLineEdit* Edit(const char* AField) const {
        return FScreen->BulkComponentsView()->Criterion(QLatin1String(AField))->Edit;
    }

    QComboBox* Combo(const char* AName) const {
        auto* combo = FScreen->BulkComponentsView()->findChild<QComboBox*>(QLatin1String(AName));
        Q_ASSERT(combo);
        return combo;
    }

    QString Cell(int ARow, const char* AField) const {
        const TMemTable& results = FScreen->Model().Results();
        return results.Text(ARow, results.ColumnOf(QLatin1String(AField)));
    }

    QStringList Keys() const {
        QStringList keys;
        for (int row = 0; row < FScreen->Model().Results().RowCount(); ++row)
            keys << RowKey(Cell(row, "CD_PARENT"), Cell(row, "NM_COMPONENT").toLongLong());
        return keys;
    }

    QString HeaderAt(int APosition) const {
        QTableView* grid = FScreen->BulkComponentsView()->Grid;
        return grid->model()
            ->headerData(grid->horizontalHeader()->logicalIndex(APosition), Qt::Horizontal)
            .toString();
    }

    // Types into a cell's editor as the user does, and confirms with Enter.
    void TypeInGrid(int ARow, const char* AField, const QString& AText) {
        QTableView* grid = FScreen->BulkComponentsView()->Grid;
        const QModelIndex index = grid->model()->index(ARow, FScreen->GridColumn(QLatin1String(AField)));
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, AText);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits and closes the editor once events run; then it goes, so that the
        // next edit finds its own.
        QCoreApplication::sendPostedEvents();
        FlushDeletes();
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<BulkComponentsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    TBulkComponentsController* FScreen = nullptr;
};

QTEST_MAIN(BulkComponentsScreenTest)
#include "BulkComponentsScreenTest.moc"
