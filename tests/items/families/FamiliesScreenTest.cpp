#include "ControllerFamilies.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "FamiliesDatabase.h"
#include "ItemsControllers.h"
#include "MastersScreens.h"
#include "MenuItems.h"
#include "ORMPropertyGroup.h"
#include "TestServices.h"
#include "ViewFamilies.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class FamiliesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<FamiliesDatabase>();
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // The main menu's entries name registered screens.
    void theMenuEntriesNameRegisteredScreens() {
        QStringList named;
        for (const TMenuItemDef& item : WorkingMenuItems()) {
            const QString name = QString::fromLatin1(item.Name);
            if (name != u"MenuItemFamilies" && name != u"MenuItemParamsMnf") continue;
            QVERIFY(TControllerClass::IsRegistered(QString::fromLatin1(item.Controller)));
            named << name;
        }
        QCOMPARE(named.size(), 2);
    }

    void theLanguageSwitchRelabelsTheScreenAndKeepsTheShownFamily() {
        Chain({"R", "M"});
        TFamiliesController& families = Open();
        TFamiliesView* view = families.FamiliesView();
        QVERIFY(families.LocateCode(QStringLiteral("M")));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Familias"));
        QCOMPARE(view->LabelPropertyGroup->text(), QStringLiteral("Grupo de Propiedades"));
        QCOMPARE(view->BtnNew->text(), QStringLiteral("Nuevo"));
        QCOMPARE(families.ShowItem()->FCD_FAMILY->AsString(), QStringLiteral("M"));
        view->close();
    }

    void withoutFamiliesModifyAndDeleteSayTheTableIsEmpty() {
        TFamiliesController& families = Open();
        TFamiliesView* view = families.FamiliesView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Families"));
        QCOMPARE(view->TreeView->topLevelItemCount(), 0);
        view->ShowEditPage();
        for (QPushButton* button : {view->BtnModify, view->BtnDelete}) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(view->StatusText(), QStringLiteral("The table is emtpy."));
            QCOMPARE(view->Mode(), TMode::fmView);
        }
        view->close();
    }

    // R > M > D > E, with the groups of R and D.
    void aSavedFamilyDeepDownStaysSelectedAndShowsWhatItInherits() {
        FDB->AddType(QStringLiteral("T1"));
        FDB->AddType(QStringLiteral("T2"));
        FDB->AddGroup(QStringLiteral("G1"), QStringLiteral("First"));
        FDB->AddGroup(QStringLiteral("G2"), QStringLiteral("Second"));
        FDB->AddMember(QStringLiteral("G1"), 1, QStringLiteral("T1"));
        FDB->AddMember(QStringLiteral("G2"), 1, QStringLiteral("T2"));
        Chain({"R", "M", "D", "E"});
        FDB->Exec(QStringLiteral("UPDATE FAMILIES SET CD_PROPERTY_GROUP = 'G1' WHERE CD_FAMILY = 'R'"));
        TFamiliesController& families = Open();
        TFamiliesView* view = families.FamiliesView();
        QVERIFY(families.LocateCode(QStringLiteral("D")));
        QCOMPARE(families.PropertyTypeCount(), 1);
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(view->EditCD_FAMILY->isReadOnly()); // E hangs under it
        view->ComboBoxDS_PROPERTY_GROUP->setFocus();
        QTest::keyClick(view->ComboBoxDS_PROPERTY_GROUP, Qt::Key_End);
        QCOMPARE(view->ComboBoxCD_PROPERTY_GROUP->currentText(), QStringLiteral("G2"));
        QTest::keyClick(view->EditDS_FAMILY, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(families.ShowItem()->FCD_FAMILY->AsString(), QStringLiteral("D"));
        QCOMPARE(view->TreeView->currentItem(), families.TreeItemOf(QStringLiteral("D")));
        QCOMPARE(families.PropertyTypeCount(), 2);

        // A new family is a root; its code is checked against every family.
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_FAMILY, QStringLiteral("E"));
        QTest::keyClicks(view->EditDS_FAMILY, QStringLiteral("Another"));
        QTest::keyClick(view->EditDS_FAMILY, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        view->EditCD_FAMILY->clear();
        QTest::keyClicks(view->EditCD_FAMILY, QStringLiteral("NEW"));
        QTest::keyClick(view->EditDS_FAMILY, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->ParentOf(QStringLiteral("NEW")), QString());
        QCOMPARE(families.ShowItem()->FCD_FAMILY->AsString(), QStringLiteral("NEW"));
        view->close();
    }

    void onlyMarkedRootsThatAreNoAncestorsMoveUnderTheSelectedFamily() {
        Chain({"A", "B"});
        Chain({"C"});
        Chain({"X", "Y"});
        TFamiliesController& families = Open();
        TFamiliesView* view = families.FamiliesView();
        for (const char* code : {"A", "C", "Y"})
            families.TreeItemOf(QString::fromLatin1(code))->setCheckState(0, Qt::Checked);
        view->TreeView->setCurrentItem(families.TreeItemOf(QStringLiteral("B")));
        view->MenuItemInsertAsChilds->trigger();
        QCOMPARE(FDB->ParentOf(QStringLiteral("C")), QStringLiteral("B"));
        QCOMPARE(FDB->ParentOf(QStringLiteral("A")), QString());
        QCOMPARE(FDB->ParentOf(QStringLiteral("Y")), QStringLiteral("X"));
        QCOMPARE(families.TreeItemOf(QStringLiteral("C"))->parent(),
                 families.TreeItemOf(QStringLiteral("B")));
        QCOMPARE(families.TreeItemOf(QStringLiteral("A"))->checkState(0), Qt::Unchecked);
        view->close();
    }

    void aFamilyDeepDownSetInTheRootTakesItsSubtree() {
        Chain({"R", "M", "D", "E"});
        TFamiliesController& families = Open();
        TFamiliesView* view = families.FamiliesView();
        view->TreeView->setCurrentItem(families.TreeItemOf(QStringLiteral("D")));
        view->MenuItemSetItemToRoot->trigger();
        QCOMPARE(view->TreeView->topLevelItemCount(), 2);
        QCOMPARE(families.TreeItemOf(QStringLiteral("D"))->parent(), nullptr);
        QCOMPARE(families.TreeItemOf(QStringLiteral("E"))->parent(),
                 families.TreeItemOf(QStringLiteral("D")));
        view->close();
    }

    // Parent links A -> B -> C -> A stored by hand: the screen shows them to be mended.
    void aStoredCycleOpensAndNoMoveClosesOne() {
        Chain({"A", "B", "C"});
        FDB->SetParent(QStringLiteral("A"), QStringLiteral("C"));
        TFamiliesController& families = Open();
        TFamiliesView* view = families.FamiliesView();
        QCOMPARE(view->TreeView->topLevelItemCount(), 1);
        QCOMPARE(families.ListItems().size(), size_t(3));
        QTreeWidgetItem* top = view->TreeView->topLevelItem(0);
        const QString topCode = families.ListItems().front()->FCD_FAMILY->AsString();
        top->setCheckState(0, Qt::Checked);
        view->TreeView->setCurrentItem(top->child(0));
        const QString before = FDB->ParentOf(topCode);
        view->MenuItemInsertAsChilds->trigger();
        QCOMPARE(FDB->ParentOf(topCode), before);

        view->TreeView->setCurrentItem(families.TreeItemOf(QStringLiteral("A")));
        view->MenuItemSetItemToRoot->trigger();
        QCOMPARE(families.TreeItemOf(QStringLiteral("A"))->parent(), nullptr);
        QCOMPARE(families.TreeItemOf(QStringLiteral("C"))->parent(),
                 families.TreeItemOf(QStringLiteral("B")));
        view->close();
    }

    void deletingNamesWhatUsesTheFamilyAndTheLastOneShowsTheSearchPage() {
        Chain({"P", "K"});
        FDB->AddItem(QStringLiteral("I1"), QStringLiteral("K"));
        TFamiliesController& families = Open();
        TFamiliesView* view = families.FamiliesView();
        view->ShowEditPage();
        QVERIFY(families.LocateCode(QStringLiteral("P")));
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code P exists in the table FAMILIES. Not deletable."));
        QVERIFY(families.LocateCode(QStringLiteral("K")));
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(), QStringLiteral("The code K exists in the table ITEMS. Not deletable."));

        FDB->Exec(QStringLiteral("DELETE FROM ITEMS"));
        FDB->Exec(QStringLiteral("DELETE FROM FAMILIES WHERE CD_FAMILY = 'K'"));
        view->ImageRefreshRow->click();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM FAMILIES")), 0);
        QCOMPARE(view->Pages->currentWidget(), view->SearchPage);
        view->close();
    }

    void thePickerChoosesAFamilyAtAnyDepthAndTheGroupPickerOnlyWhileEditing() {
        Chain({"R", "M", "D"});
        FDB->AddGroup(QStringLiteral("G1"), QStringLiteral("First"));
        TCustomOrm* chosen = nullptr;
        QString chosenCode;
        const TConfirmSearchEvent pick(this, [&](TCustomController&, TCustomOrm* ARecord) {
            chosen = ARecord;
            chosenCode = ARecord ? ARecord->Field(QStringLiteral("CD_FAMILY")).AsString() : QString();
        });
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TFamiliesController")), pick, QStringLiteral("CD_FAMILY"),
            QStringLiteral("D"), TLocateOptions(), *FSetup, false);
        auto& families = static_cast<TFamiliesController&>(FManager->Controllers(index));
        TFamiliesView* view = families.FamiliesView();
        QVERIFY(view->BtnConfirm->isVisible());
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QVERIFY(chosen);
        QCOMPARE(chosenCode, QStringLiteral("D"));

        TPropertyGroupOrm group{TDisplayFormats()};
        group.New();
        group.FCD_PROPERTY_GROUP->SetAsString(QStringLiteral("G1"));
        group.FDS_PROPERTY_GROUP->SetAsString(QStringLiteral("First"));
        group.Post();
        families.PropertyGroupChosen(&group);
        QCOMPARE(view->ComboBoxCD_PROPERTY_GROUP->currentIndex(), -1);
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        families.PropertyGroupChosen(&group);
        QCOMPARE(view->ComboBoxDS_PROPERTY_GROUP->currentText(), QStringLiteral("First"));
        QTest::keyClick(view->ComboBoxCD_PROPERTY_GROUP, Qt::Key_Delete);
        QCOMPARE(view->ComboBoxCD_PROPERTY_GROUP->currentIndex(), -1);

        // A group dragged from the groups screen onto a box is taken as the picker's answer.
        std::unique_ptr<QMimeData> dragged(
            RecordMime::Create(QStringLiteral("TPropertyGroupOrm"), QStringLiteral("G1")));
        const QPoint at = view->ComboBoxDS_PROPERTY_GROUP->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->ComboBoxDS_PROPERTY_GROUP, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->ComboBoxDS_PROPERTY_GROUP, &drop);
        QCOMPARE(view->ComboBoxCD_PROPERTY_GROUP->currentText(), QStringLiteral("G1"));
        QCOMPARE(families.EditItem()->FCD_PROPERTY_GROUP->AsString(), QStringLiteral("G1"));
        QTest::keyClick(view->EditDS_FAMILY, Qt::Key_Escape);
        view->close();
    }

private:
    // Each family under the one before it.
    void Chain(std::initializer_list<const char*> ACodes) {
        QString parent;
        for (const char* code : ACodes) {
            FDB->AddFamilyUnder(QString::fromLatin1(code), parent);
            parent = QString::fromLatin1(code);
        }
    }
    TFamiliesController& Open() {
        return static_cast<TFamiliesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TFamiliesController")));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<FamiliesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(FamiliesScreenTest)
#include "FamiliesScreenTest.moc"
