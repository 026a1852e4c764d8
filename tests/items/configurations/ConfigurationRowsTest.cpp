#include "ConfigurationsTreeModel.h"
#include "ControllerConfigurations.h"
#include "ControllerListItems.h"
#include "ControllerShowItem.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.RecordMime.h"
#include "ItemsControllers.h"
#include "ItemsDatabase.h"
#include "MastersScreens.h"
#include "ModelItems.h"
#include "TestServices.h"
#include "ViewConfigurations.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// The editor with its row hooks reachable, and Modify / Cancel as plain edits.
class TRowsEditor : public TConfigurationsController {
public:
    using TConfigurationsController::CollapseAndExpandItems;
    using TConfigurationsController::OnClick_CopyComponent;
    using TConfigurationsController::OnClick_ItemList;
    using TConfigurationsController::OnClick_PasteComponent;
    using TConfigurationsController::OpenConfigurationInANewInstance;
    using TConfigurationsController::ShowItem;
    using TConfigurationsController::TConfigurationsController;

protected:
    void OnClick_Modify() override { BeginEdit(); }
    void OnClick_Cancel() override { DropEdit(); }
};

const QString EditorClass = QStringLiteral("TRowsEditor");
const QString FailingPiece = QStringLiteral("FAILS TO STORE");

} // namespace

class ConfigurationRowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        TControllerClass::Register<TRowsEditor>(EditorClass);
        FSystem = CreateSystemDatabase();
    }

    // TOP: BOARD, SUB (whose own rows are BOARD and LEG); ONE: BOARD. The types are
    // boards (02), marks (53) and profiles (06).
    void init() {
        FDB = std::make_unique<ItemsDatabase>();
        Type(QStringLiteral("BRD"), QStringLiteral("02"));
        Type(QStringLiteral("MRK"), QStringLiteral("53"));
        Type(QStringLiteral("PRF"), QStringLiteral("06"));
        for (const char* code : {"TOP", "SUB", "LEG", "ONE"})
            FDB->AddItem(QLatin1String(code), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("STD")}});
        FDB->AddItem(QStringLiteral("BOARD"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("BRD")}});
        FDB->AddItem(QStringLiteral("A1"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("MRK")},
                                            {QStringLiteral("DIM_X"), 35},
                                            {QStringLiteral("DIM_Y"), 12},
                                            {QStringLiteral("DIM_Z"), 2}});
        FDB->AddItem(QStringLiteral("RAIL"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("PRF")},
                                              {QStringLiteral("DIM_X"), 900},
                                              {QStringLiteral("DIM_Y"), 30},
                                              {QStringLiteral("DIM_Z"), 20}});
        Row(QStringLiteral("TOP"), 0, QStringLiteral("BOARD"));
        Row(QStringLiteral("TOP"), 1, QStringLiteral("SUB"));
        Row(QStringLiteral("SUB"), 0, QStringLiteral("BOARD"));
        Row(QStringLiteral("SUB"), 1, QStringLiteral("LEG"));
        Row(QStringLiteral("ONE"), 0, QStringLiteral("BOARD"));
        // A row with this piece text cannot be stored: the database refuses it.
        FDB->Exec(QStringLiteral("ALTER TABLE CONFIGURATIONS ADD CONSTRAINT CHK_ROWS_TEST CHECK "
                                 "(DS_PIECE IS DISTINCT FROM '%1')")
                      .arg(FailingPiece));
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
        FEditor = &Open(*FSetup);
        FView = FEditor->ConfigurationsView();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FOtherSetup.reset();
        FDB.reset();
    }

    void anInsertedComponentTakesItsFormulasByKind_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("synonym");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("dimensions");
        QTest::newRow("mark") << "A1" << false << "QTY_QUANTITY * 1"
                              << "" << QStringList{"35", "12", "2"};
        QTest::newRow("board") << "BOARD" << false << "QTY_QUANTITY * 1"
                               << "D" << QStringList{"DIM_X", "DIM_Y", "DIM_Z"};
        QTest::newRow("board with synonyms") << "BOARD" << true << "UNITS * 1"
                                             << "D" << QStringList{"WIDTH", "DIM_Y", "DIM_Z"};
        QTest::newRow("profile") << "RAIL" << false << "QTY_QUANTITY * 1"
                                 << "" << QStringList{"", "", "20"};
    }
    void anInsertedComponentTakesItsFormulasByKind() {
        QFETCH(QString, item);
        QFETCH(bool, synonym);
        QFETCH(QString, quantity);
        QFETCH(QString, layout);
        QFETCH(QStringList, dimensions);
        // A synonym counts only with a second name.
        Synonym(QStringLiteral("DIM_Y"), QStringLiteral("depth"), QString());
        if (synonym) {
            Synonym(QStringLiteral("QTY_QUANTITY"), QStringLiteral("units"), QStringLiteral("u"));
            Synonym(QStringLiteral("DIM_X"), QStringLiteral(" width "), QStringLiteral("w"));
        }
        Show(QStringLiteral("TOP"));
        FEditor->OnClick_OK_NewComponent(nullptr, *Item(item));

        QCOMPARE(Stored(QStringLiteral("CD_PARENT = 'TOP'")), 3);
        const QString third = QStringLiteral("WHERE CD_PARENT = 'TOP' AND NM_COMPONENT = 2");
        QCOMPARE(Column(QStringLiteral("FORMULA_CD_COMPONENT"), third), u'"' + item + u'"');
        QCOMPARE(Column(QStringLiteral("FORMULA_QTY_QUANTITY"), third), quantity);
        QCOMPARE(Column(QStringLiteral("ORIENTATION"), third), QStringLiteral("H"));
        QCOMPARE(Column(QStringLiteral("LAYOUT"), third), layout);
        QCOMPARE(Column(QStringLiteral("FORMULA_DIM_X"), third), dimensions[0]);
        QCOMPARE(Column(QStringLiteral("FORMULA_DIM_Y"), third), dimensions[1]);
        QCOMPARE(Column(QStringLiteral("FORMULA_DIM_Z"), third), dimensions[2]);
        // The new row is the last one, shown and selected, its values evaluated.
        QCOMPARE(FEditor->TreeModel().rowCount(), 3);
        QCOMPARE(FView->TreeViewDeploy->currentIndex().row(), 2);
        QCOMPARE(FEditor->ShowComponent()->Field(QStringLiteral("CD_COMPONENT")).AsString(), item);
        QCOMPARE(FEditor->ShowComponent()->TagString, QString());
        QCOMPARE(FView->StatusText(), QStringLiteral("All changes have been saved."));
    }

    void aComponentWithRowsOfItsOwnComesWithItsBranch() {
        Show(QStringLiteral("ONE"));
        FEditor->OnClick_OK_NewComponent(nullptr, *Item(QStringLiteral("SUB")));
        const QModelIndex added = FEditor->TreeModel().index(1, 0);
        QCOMPARE(FEditor->TreeModel().rowCount(added), 2);
        QCOMPARE(FView->StatusText(), QStringLiteral("Rebuilt branch. Lower changes discarded."));
        // Only the first level is stored.
        QCOMPARE(Stored(QStringLiteral("CD_PARENT = 'ONE'")), 2);
        QCOMPARE(Stored(QStringLiteral("CD_PARENT = 'SUB'")), 2);
    }

    // An item inside its own configuration would expand without end.
    void anItemContainingTheConfiguredOneIsNotInserted_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("the item itself") << "TOP"
                                         << "TOP";
        QTest::newRow("an item whose rows contain it") << "SUB"
                                                       << "TOP";
    }
    void anItemContainingTheConfiguredOneIsNotInserted() {
        QFETCH(QString, shown);
        QFETCH(QString, inserted);
        Show(shown);
        const QStringList before = StoredOrder(shown);
        const TTestMessages messages;
        FEditor->OnClick_OK_NewComponent(nullptr, *Item(inserted));
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked()[0].Text, QStringLiteral("Recursive Composition Not Allowed"));
        QCOMPARE(StoredOrder(shown), before);
        QCOMPARE(TreeOrder(*FEditor), before);
    }

    void aThirdComponentMovedUpIsStoredAsOne() {
        Show(QStringLiteral("TOP"));
        FEditor->OnClick_OK_NewComponent(nullptr, *Item(QStringLiteral("LEG")));
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "SUB", "LEG"}));
        QCOMPARE(FDB->Column(QStringLiteral("SELECT NM_COMPONENT FROM CONFIGURATIONS WHERE CD_PARENT = 'TOP' "
                                            "ORDER BY NM_COMPONENT")),
                 QStringList({"0", "1", "2"}));

        QTest::mouseClick(FView->BtnMoveUpDeploy, Qt::LeftButton);
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "LEG", "SUB"}));
        QCOMPARE(TreeOrder(*FEditor), QStringList({"BOARD", "LEG", "SUB"}));
        QCOMPARE(FView->TreeViewDeploy->currentIndex().row(), 1);
        QCOMPARE(FEditor->ShowComponent()->Field(QStringLiteral("CD_COMPONENT")).AsString(),
                 QStringLiteral("LEG"));
        // The moved row carries its own buttons and SUB keeps its branch.
        QCOMPARE(FEditor->TreeModel().rowCount(FEditor->TreeModel().index(2, 0)), 2);

        QTest::mouseClick(FView->BtnMoveDownDeploy, Qt::LeftButton);
        QTest::mouseClick(FView->BtnMoveDownDeploy, Qt::LeftButton);
        QCOMPARE(FView->StatusText(), QStringLiteral("The Item is at the bottom."));
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "SUB", "LEG"}));
    }

    void movingTheOnlyRowUpStoresNothing() {
        Show(QStringLiteral("ONE"));
        Select(0);
        // Another window's change of the stored row shows whether the editor wrote it.
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET DS_PIECE = 'ELSEWHERE' WHERE CD_PARENT = 'ONE'"));
        const TTestMessages messages;
        QTest::mouseClick(FView->BtnMoveUpDeploy, Qt::LeftButton);
        QCOMPARE(FView->StatusText(), QStringLiteral("The Item is at the top."));
        QVERIFY(messages->Asked().empty());
        QCOMPARE(Column(QStringLiteral("DS_PIECE"), QStringLiteral("WHERE CD_PARENT = 'ONE'")),
                 QStringLiteral("ELSEWHERE"));
        // A sub-row does not move either.
        Show(QStringLiteral("TOP"));
        FView->TreeViewDeploy->setCurrentIndex(
            FEditor->TreeModel().index(0, 0, FEditor->TreeModel().index(1, 0)));
        QTest::mouseClick(FView->BtnMoveDownDeploy, Qt::LeftButton);
        QCOMPARE(FView->StatusText(), QStringLiteral("The Item is at the bottom."));
    }

    // Rows numbered with gaps are stored again as 0, 1, 2 ...; a blank script as null.
    void aSaveNumbersTheRowsFromZeroWithoutGaps() {
        FDB->Exec(QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = 'TOP'"));
        Row(QStringLiteral("TOP"), 4, QStringLiteral("BOARD"));
        Row(QStringLiteral("TOP"), 9, QStringLiteral("SUB"));
        Row(QStringLiteral("TOP"), 12, QStringLiteral("LEG"));
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET SCRIPT_FINAL = '   ' WHERE CD_PARENT = 'TOP' AND "
                                 "NM_COMPONENT = 9"));
        Show(QStringLiteral("TOP"));
        Select(2);
        QTest::mouseClick(FView->BtnMoveUpDeploy, Qt::LeftButton);
        QCOMPARE(FDB->Column(
                     QStringLiteral("SELECT NM_COMPONENT || ' ' || FORMULA_CD_COMPONENT FROM CONFIGURATIONS "
                                    "WHERE CD_PARENT = 'TOP' ORDER BY NM_COMPONENT")),
                 QStringList({"0 \"BOARD\"", "1 \"LEG\"", "2 \"SUB\""}));
        QCOMPARE(Stored(QStringLiteral("CD_PARENT = 'TOP' AND SCRIPT_FINAL IS NULL")), 3);
        QCOMPARE(FEditor->Item()->Configuration()[2]->Field(QStringLiteral("NM_COMPONENT")).AsInteger(), 2);
        // A save with nothing changed finds the rows as it left them.
        QVERIFY(FEditor->SaveChanges());
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "LEG", "SUB"}));
    }

    void pastingTwiceGivesTwoIndependentMembers() {
        Show(QStringLiteral("TOP"));
        Select(0);
        FEditor->OnClick_CopyComponent();
        TConfigMemberOrm* kept = FEditor->SavedComponent();
        QVERIFY(kept);
        QVERIFY(!PasteEnabledOn(FEditor->TreeModel().index(0, 0, FEditor->TreeModel().index(1, 0))));
        QVERIFY(PasteEnabledOn(FEditor->TreeModel().index(1, 0)));
        TriggerPaste();
        TriggerPaste();

        QCOMPARE(TreeOrder(*FEditor), QStringList({"BOARD", "SUB", "BOARD", "BOARD"}));
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "SUB", "BOARD", "BOARD"}));
        TConfigMemberOrm* first = FEditor->TreeModel().Member(FEditor->TreeModel().index(2, 0));
        TConfigMemberOrm* second = FEditor->TreeModel().Member(FEditor->TreeModel().index(3, 0));
        QVERIFY(first != second && first != kept && second != kept);
        QCOMPARE(FEditor->SavedComponent(), kept);
        first->Edit();
        first->Field(QStringLiteral("DS_PIECE")).SetAsString(QStringLiteral("CHANGED"));
        first->Post();
        QCOMPARE(second->Field(QStringLiteral("DS_PIECE")).AsString(), QStringLiteral("BOARD"));
        QCOMPARE(kept->Field(QStringLiteral("DS_PIECE")).AsString(), QStringLiteral("BOARD"));
        QCOMPARE(kept->Field(QStringLiteral("NM_COMPONENT")).AsInteger(), 0);
    }

    // The second insert of the save fails: the stored rows stay, the tree keeps the move.
    void aFailedSaveLeavesTheStoredRowsAsTheyWere() {
        Row(QStringLiteral("TOP"), 2, QStringLiteral("LEG"));
        Show(QStringLiteral("TOP"));
        TConfigMemberOrm* leg = FEditor->TreeModel().Member(FEditor->TreeModel().index(2, 0));
        leg->Edit();
        leg->Field(QStringLiteral("DS_PIECE")).SetAsString(FailingPiece);
        leg->Post();
        Select(2);
        const TTestMessages messages;
        QTest::mouseClick(FView->BtnMoveUpDeploy, Qt::LeftButton);

        QCOMPARE(messages->Asked().size(), size_t(1));
        QVERIFY(messages->Asked().front().Text.contains(QStringLiteral("CHK_ROWS_TEST")));
        QCOMPARE(FView->StatusText(), QStringLiteral("Is not possible save the configuration!"));
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "SUB", "LEG"}));
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_PIECE FROM CONFIGURATIONS WHERE CD_PARENT = 'TOP' "
                                            "ORDER BY NM_COMPONENT")),
                 QStringList({"BOARD", "SUB", "LEG"}));
        QCOMPARE(TreeOrder(*FEditor), QStringList({"BOARD", "LEG", "SUB"}));

        // Once the row can be stored, the next save writes what the tree shows.
        leg->Edit();
        leg->Field(QStringLiteral("DS_PIECE")).SetAsString(QStringLiteral("LEG"));
        leg->Post();
        QVERIFY(FEditor->SaveChanges());
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "LEG", "SUB"}));
    }

    void aSaveInAnotherEditorMeanwhileMakesThisOneAsk_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("shown");
        // The other editor stored BOARD, SUB, LEG; this one moves SUB up.
        QTest::newRow("overwrite") << int(TModalResult::mrYes) << QStringList{"SUB", "BOARD"}
                                   << QStringList{"SUB", "BOARD"};
        QTest::newRow("reload") << int(TModalResult::mrNo) << QStringList{"BOARD", "SUB", "LEG"}
                                << QStringList{"BOARD", "SUB", "LEG"};
        QTest::newRow("cancel") << int(TModalResult::mrCancel) << QStringList{"BOARD", "SUB", "LEG"}
                                << QStringList{"SUB", "BOARD"};
    }
    void aSaveInAnotherEditorMeanwhileMakesThisOneAsk() {
        QFETCH(int, answer);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        Show(QStringLiteral("TOP"));
        // Another user, with a connection of their own.
        FOtherSetup = AdminSetup(*FSystem, FDB->OpenController());
        TRowsEditor& other = Open(*FOtherSetup);
        QVERIFY(other.ShowConfiguration(*Item(QStringLiteral("TOP"))));
        other.OnClick_OK_NewComponent(nullptr, *Item(QStringLiteral("LEG")));
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "SUB", "LEG"}));

        const TTestMessages messages;
        messages->Answer(answer);
        Select(1);
        QTest::mouseClick(FView->BtnMoveUpDeploy, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QVERIFY(messages->Asked().front().Text.contains(QStringLiteral("changed in another window")));
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), stored);
        QCOMPARE(TreeOrder(*FEditor), shown);

        // Whatever the answer, the editor now knows the stored rows: no second question.
        if (answer != TModalResult::mrCancel) {
            QVERIFY(FEditor->SaveChanges());
            QCOMPARE(messages->Asked().size(), size_t(1));
        }
    }

    void insertingFromTheOpenPickerIsRefusedWhileEditing() {
        Show(QStringLiteral("TOP"));
        FEditor->OnClick_ItemList();
        const int index = FManager->Search(QStringLiteral("TListItemsController"));
        QVERIFY(index >= 0);
        auto& picker = dynamic_cast<TListItemsController&>(FManager->Controllers(index));
        QVERIFY(picker.HookMethod().IsAssigned());
        // Without Shift the open list is brought back rather than a second one opened.
        const int open = FManager->Count();
        FEditor->OnClick_ItemList();
        QCOMPARE(FManager->Count(), open);

        Select(0);
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        picker.HookMethod().Call(picker, Item(QStringLiteral("LEG")).get());
        QCOMPARE(FView->StatusText(), QStringLiteral("You must first accept or cancel the current changes."));
        QCOMPARE(FEditor->TreeModel().rowCount(), 2);
        QCOMPARE(Stored(QStringLiteral("CD_PARENT = 'TOP'")), 2);

        QTest::mouseClick(FView->BtnCancel, Qt::LeftButton);
        picker.HookMethod().Call(picker, Item(QStringLiteral("LEG")).get());
        QCOMPARE(TreeOrder(*FEditor), QStringList({"BOARD", "SUB", "LEG"}));
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "SUB", "LEG"}));
    }

    void droppingAnItemInsertsItAndAnotherRecordIsRefused() {
        Show(QStringLiteral("TOP"));
        QWidget* target = FView->DropTargetInsertComponent;
        const std::unique_ptr<QMimeData> item(
            RecordMime::Create(QStringLiteral("TItemOrm"), QStringLiteral("LEG")));
        const std::unique_ptr<QMimeData> family(
            RecordMime::Create(QStringLiteral("TFamilyOrm"), QStringLiteral("F01")));
        QVERIFY(FEditor->DragOver(target, item.get()));
        QVERIFY(!FEditor->DragOver(FView->TreeViewDeploy, item.get()));
        QVERIFY(!FEditor->DragOver(target, family.get()));

        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, family.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(FView->StatusText(), QStringLiteral("The user has dropped a forbiden item"));

        QDropEvent refused(QPointF(2, 2), Qt::CopyAction, family.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &refused);
        QCOMPARE(FEditor->TreeModel().rowCount(), 2);

        QDragEnterEvent accepted(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, item.get(), Qt::LeftButton,
                                 Qt::NoModifier);
        QApplication::sendEvent(target, &accepted);
        QVERIFY(accepted.isAccepted());
        QCOMPARE(accepted.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, item.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QCOMPARE(TreeOrder(*FEditor), QStringList({"BOARD", "SUB", "LEG"}));
        QCOMPARE(StoredOrder(QStringLiteral("TOP")), QStringList({"BOARD", "SUB", "LEG"}));
    }

    void theComponentOpensInANewEditorAndOnItsItemCard() {
        Show(QStringLiteral("TOP"));
        Select(1);
        const int before = FManager->Count();
        FEditor->OpenConfigurationInANewInstance();
        FEditor->OpenConfigurationInANewInstance();
        QCOMPARE(FManager->Count(), before + 2);
        auto& opened = dynamic_cast<TRowsEditor&>(FManager->Controllers(FManager->Count() - 1));
        QVERIFY(&opened != FEditor);
        QCOMPARE(opened.Item()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("SUB"));
        QCOMPARE(TreeOrder(opened), QStringList({"BOARD", "LEG"}));

        FEditor->ShowItem();
        const int card = FManager->Search(QStringLiteral("TShowItemController"));
        QVERIFY(card >= 0);
        const auto& shown = dynamic_cast<TShowItemController&>(FManager->Controllers(card));
        QCOMPARE(shown.ShownItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("SUB"));
        Select(0);
        FEditor->ShowItem();
        QCOMPARE(FManager->Count(), before + 3);
        QCOMPARE(shown.ShownItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("BOARD"));
    }

    void theComponentsPictureTogglesOnlyInViewMode() {
        Show(QStringLiteral("TOP"));
        const QModelIndex sub = FEditor->TreeModel().index(1, 0);
        QVERIFY(!FView->TreeViewDeploy->isExpanded(sub));
        QTest::mouseClick(FView->ImageComponents, Qt::LeftButton);
        QVERIFY(FView->TreeViewDeploy->isExpanded(sub));
        QVERIFY(FEditor->Expanded());
        QTest::mouseClick(FView->ImageComponents, Qt::LeftButton);
        QVERIFY(!FView->TreeViewDeploy->isExpanded(sub));
        QVERIFY(!FEditor->Expanded());

        Select(0);
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        FEditor->CollapseAndExpandItems();
        QVERIFY(!FView->TreeViewDeploy->isExpanded(sub));
        QTest::mouseClick(FView->ImageExpandAll, Qt::LeftButton);
        QVERIFY(FView->TreeViewDeploy->isExpanded(sub));
        QTest::mouseClick(FView->ImageColapseAll, Qt::LeftButton);
        QVERIFY(!FView->TreeViewDeploy->isExpanded(sub));
        QTest::mouseClick(FView->BtnCancel, Qt::LeftButton);
    }

    void saveChangesIsRefusedInEditMode() {
        Show(QStringLiteral("TOP"));
        Select(0);
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        QVERIFY(!FEditor->SaveChanges());
        QCOMPARE(FView->StatusText(),
                 QStringLiteral("To localize a data in the table, the form must not be in edition mode"));
        QTest::mouseClick(FView->BtnCancel, Qt::LeftButton);
    }

private:
    TRowsEditor& Open(TSetup& ASetup) {
        return dynamic_cast<TRowsEditor&>(OpenScreen(*FManager, ASetup, EditorClass));
    }
    void Type(const QString& ACode, const QString& AKind) {
        FDB->Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), ACode},
                                                {QStringLiteral("DS_ITEM_TYPE"), ACode},
                                                {QStringLiteral("CSG_OBJECT"), AKind}});
    }
    void Synonym(const QString& AField, const QString& AName, const QString& ATwo) {
        FDB->Add(QStringLiteral("SYNONYMS"), {{QStringLiteral("FIELD_NAME"), AField},
                                              {QStringLiteral("SYNONYM_NAME"), AName},
                                              {QStringLiteral("SYNONYM_TWO"), ATwo}});
    }
    void Row(const QString& AParent, int ANumber, const QString& AComponent) {
        FDB->Add(QStringLiteral("CONFIGURATIONS"),
                 {{QStringLiteral("CD_PARENT"), AParent},
                  {QStringLiteral("NM_COMPONENT"), ANumber},
                  {QStringLiteral("FORMULA_CD_COMPONENT"), u'"' + AComponent + u'"'},
                  {QStringLiteral("FORMULA_QTY_QUANTITY"), QStringLiteral("1")},
                  {QStringLiteral("DS_PIECE"), AComponent}});
    }
    std::unique_ptr<TItemOrm> Item(const QString& ACode) {
        return TItemsModel(FDB->DB(), TDisplayFormats(), false).GetCurrent(ACode);
    }
    void Show(const QString& ACode) { QVERIFY(FEditor->ShowConfiguration(*Item(ACode))); }
    void Select(int ARow) { FView->TreeViewDeploy->setCurrentIndex(FEditor->TreeModel().index(ARow, 0)); }
    qint64 Stored(const QString& AWhere) {
        return FDB->Count(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE ") + AWhere);
    }
    QString Column(const QString& AColumn, const QString& AWhere) {
        return FDB->Value(QStringLiteral("SELECT %1 FROM CONFIGURATIONS %2").arg(AColumn, AWhere));
    }
    // The components of the stored rows, by number.
    QStringList StoredOrder(const QString& AParent) {
        QStringList components;
        for (const QString& formula :
             FDB->Column(QStringLiteral("SELECT FORMULA_CD_COMPONENT FROM CONFIGURATIONS WHERE CD_PARENT = "
                                        ":prmPARENT ORDER BY NM_COMPONENT"),
                         {{QStringLiteral("prmPARENT"), AParent}}))
            components << QString(formula).remove(u'"');
        return components;
    }
    static QStringList TreeOrder(const TConfigurationsController& AEditor) {
        QStringList components;
        const TConfigurationsTreeModel& tree = AEditor.TreeModel();
        for (int row = 0; row < tree.rowCount(); ++row)
            components << tree.Member(tree.index(row, 0))->Field(QStringLiteral("CD_COMPONENT")).AsString();
        return components;
    }
    QAction* PasteAction() const {
        for (QAction* action : FView->PopupMenuTreeViewItem->actions())
            if (action->objectName() == QLatin1String("MenuItemPasteComponent")) return action;
        return nullptr;
    }
    bool PasteEnabledOn(const QModelIndex& ARow) {
        FView->TreeViewDeploy->setCurrentIndex(ARow);
        emit FView->PopupMenuTreeViewItem->aboutToShow();
        return PasteAction()->isEnabled();
    }
    void TriggerPaste() {
        Select(0);
        emit FView->PopupMenuTreeViewItem->aboutToShow();
        PasteAction()->trigger();
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TSetup> FOtherSetup;
    std::unique_ptr<TControllersManager> FManager;
    TRowsEditor* FEditor = nullptr;
    TConfigurationsView* FView = nullptr;
};

QTEST_MAIN(ConfigurationRowsTest)
#include "ConfigurationRowsTest.moc"
