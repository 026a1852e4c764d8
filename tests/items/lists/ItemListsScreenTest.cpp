// The item list picker, the item card, the missing-properties list and the new-items
// list, each driven through a small host form that stands in for its caller.

#include "ControllerListItems.h"
#include "ControllerListMissingProperties.h"
#include "ControllerListNewItems.h"
#include "ControllerShowItem.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.PopOverPanel.h"
#include "Corvelan.SettingsView.h"
#include "ItemsControllers.h"
#include "ItemsDatabase.h"
#include "MastersScreens.h"
#include "ViewItemPrices.h"
#include "ViewListItems.h"
#include "ViewListMissingProperties.h"
#include "ViewShowItem.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The caller of a picker or card: it lives as long as the test wants it to.
class THost : public QWidget {
public:
    std::vector<std::unique_ptr<TItemOrm>> Picked;
    QStringList Accepted;
    int Cancelled = 0;
    QStringList Included;
    QList<int> Results;
};

QStringList GridCodes(const TListItemsController& AList) {
    QStringList codes;
    const TItemsListModel& list = AList.Model().List();
    for (int row = 0; row < list.Count(); ++row)
        codes << list.Value(row, QStringLiteral("CD_ITEM")).toString();
    codes.sort();
    return codes;
}

} // namespace

class ItemListsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        FSystem = CreateSystemDatabase();
        TExceptionGuard::SetHandler([this](const TFailureReport& AReport) { FFailures << AReport.Message; });
    }

    void init() {
        FDB = std::make_unique<ItemsDatabase>();
        FDB->Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
        FFailures.clear();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void theThreeRegisteredScreensOpenByName() {
        for (const char* name : {"TListItemsController", "TShowItemController", "TListNewItemsController"})
            QVERIFY2(TControllerClass::IsRegistered(QLatin1String(name)), name);
        QVERIFY(!TControllerClass::IsRegistered(QStringLiteral("TListMissingPropertiesController")));
    }

    // Items without, with and without a configuration; the track bar narrows the list.
    void theTrackBarListsAllItemsThoseWithoutAndThoseWithAConfiguration() {
        AddItems({"A1", "B1", "C1"});
        FDB->AddConfigurationRow(QStringLiteral("B1"), 1);
        FDB->AddConfigurationRow(QStringLiteral("B1"), 2);
        TListItemsController& list = OpenList(nullptr);
        QSlider* track = list.ListView()->TrackBarWITH_CONFIGURATION;
        QCOMPARE(GridCodes(list), (QStringList{"A1", "B1", "C1"}));
        track->setValue(2);
        QCOMPARE(GridCodes(list), (QStringList{"A1", "C1"}));
        track->setValue(3);
        QCOMPARE(GridCodes(list), (QStringList{"B1"}));
        // Whichever word a row matches, it still has a configuration.
        list.ListView()->EditSearch->setText(QStringLiteral("item"));
        list.Search();
        QCOMPARE(GridCodes(list), (QStringList{"B1"}));
        track->setValue(1);
        QCOMPARE(GridCodes(list), (QStringList{"A1", "B1", "C1"}));
        QCOMPARE(list.ListView()->LabelWithoutConfiguration->text(), QStringLiteral("Without Configuration"));
        QCOMPARE(list.ListView()->windowTitle(), QStringLiteral("List of Items"));
        QCOMPARE(list.ListView()->GridMain->font().family(), QStringLiteral("Courier New"));
        list.ListView()->close();
    }

    void eachConfirmationHandsTheHostItsOwnRecordAndTheListStaysOpen() {
        FDB->AddItem(QStringLiteral("A1"));
        FDB->AddItem(QStringLiteral("B1"), {{QStringLiteral("QTY_QUANTITY"), 5}});
        auto host = std::make_unique<THost>();
        TListItemsController& list = OpenList(host.get());
        TListItemsView* view = list.ListView();
        QVERIFY(view->BtnConfirm->isVisible());
        QCOMPARE(view->BtnConfirm->text(), QStringLiteral("Ok"));
        view->GridMain->selectRow(0);
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        view->GridMain->selectRow(1);
        view->GridMain->setFocus();
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QVERIFY(view->isVisible());
        QCOMPARE(host->Picked.size(), std::size_t(2));
        QVERIFY(host->Picked[0].get() != host->Picked[1].get());
        view->close();
        FlushDeletes();
        // Both records outlive the window.
        QCOMPARE(host->Picked[0]->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("A1"));
        QCOMPARE(host->Picked[1]->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("B1"));
        QCOMPARE(host->Picked[1]->Field(QStringLiteral("DS_ITEM")).AsString(), QStringLiteral("Item B1"));
        // The stored quantity, and no property fields.
        QCOMPARE(host->Picked[1]->Field(QStringLiteral("QTY_QUANTITY")).AsInteger(), 5);
    }

    void aHostThatIsGoneIsNeverCalledAndTheOkButtonHides() {
        AddItems({"A1"});
        auto host = std::make_unique<THost>();
        TListItemsController& list = OpenList(host.get());
        TListItemsView* view = list.ListView();
        host.reset();
        view->GridMain->selectRow(0);
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The linked window no longer exists."));
        QVERIFY(!view->BtnConfirm->isVisible());
        QVERIFY(view->isVisible());
        view->close();
    }

    void okOnAnEmptyListOrWithoutARequesterDoesNothing() {
        TListItemsController& list = OpenList(nullptr);
        QVERIFY(!list.ListView()->BtnConfirm->isVisible());
        auto host = std::make_unique<THost>();
        list.SetHookMethod(
            TListItemsController::ItemHook(host.get(), [&host](std::unique_ptr<TItemOrm> AItem) {
                host->Picked.push_back(std::move(AItem));
            }));
        QTest::mouseClick(list.ListView()->BtnConfirm, Qt::LeftButton);
        QVERIFY(host->Picked.empty());
        // An empty key locates nothing and says nothing.
        list.Locate(QStringLiteral("CD_ITEM"), QVariantList{QString()}, TLocateOptions());
        QVERIFY(!list.LastLocateFound());
        QCOMPARE(list.ListView()->StatusText(), QString());
        list.ListView()->close();
    }

    void aSavedFilterShowsItsCodeButFiltersOnlyOnceThePanelCloses() {
        AddItems({"A1"});
        FDB->AddItem(QStringLiteral("F1"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F01")}});
        {
            TListItemsController& list = OpenList(nullptr);
            list.Panels()->SetFilterValue(QStringLiteral("CD_FAMILY"), QStringLiteral("F01"));
            list.ListView()->TrackBarWITH_CONFIGURATION->setValue(2);
            list.ListView()->close();
            FlushDeletes();
        }
        TListItemsController& list = OpenList(nullptr);
        TListItemsView* view = list.ListView();
        auto* families = view->findChild<QComboBox*>(QStringLiteral("ComboBoxFilterCD_FAMILY"));
        QVERIFY(families);
        QCOMPARE(families->currentText(), QStringLiteral("F01"));
        QCOMPARE(view->TrackBarWITH_CONFIGURATION->value(), 2);
        QCOMPARE(GridCodes(list), (QStringList{"A1", "F1"}));
        list.Panels()->MultiViewFilter->PopUnder(list.Panels()->BtnFilter);
        list.Panels()->MultiViewFilter->hide();
        QCOMPARE(GridCodes(list), (QStringList{"F1"}));
        QCOMPARE(list.Panels()->TextFilter->text(), QStringLiteral(" | Family = F01 | "));
        view->close();
    }

    void aFamilyAddedInItsScreenCanBeChosenInTheFilterPanel() {
        TListItemsController& list = OpenList(nullptr);
        auto* families = list.ListView()->findChild<QComboBox*>(QStringLiteral("ComboBoxFilterDS_FAMILY"));
        QCOMPARE(families->count(), 2);
        FDB->Add(QStringLiteral("FAMILIES"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F03")},
                                              {QStringLiteral("DS_FAMILY"), QStringLiteral("New")}});
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amFamilies),
                                   TControllersManager::MsgRowChanged);
        QCOMPARE(families->count(), 3);
        emit families->activated(2);
        QCOMPARE(list.Panels()->FilterValue(QStringLiteral("CD_FAMILY")), QStringLiteral("F03"));
        list.ListView()->close();
    }

    void rightThenLeftReturnsTheGridToItsFirstColumn() {
        AddItems({"A1", "B1"});
        TListItemsController& list = OpenList(nullptr);
        TListItemsView* view = list.ListView();
        view->resize(300, 300);
        QScrollBar* bar = view->GridMain->horizontalScrollBar();
        QTRY_VERIFY(bar->maximum() > 40);
        view->GridMain->setFocus();
        QTest::keyClick(view->GridMain, Qt::Key_Right);
        QCOMPARE(bar->value(), 20);
        QTest::keyClick(view->GridMain, Qt::Key_Left);
        QCOMPARE(bar->value(), 0);
        // Locating clears the search text first, so the whole list is searched.
        view->EditSearch->setText(QStringLiteral("A1"));
        list.Search();
        list.Locate(QStringLiteral("CD_ITEM"), QVariantList{QStringLiteral("B1")}, TLocateOptions());
        QVERIFY(list.LastLocateFound());
        QCOMPARE(view->EditSearch->text(), QString());
        QCOMPARE(view->GridMain->currentIndex().row(), 1);
        list.Locate(QStringLiteral("CD_ITEM"), QVariantList{QStringLiteral("ZZ")}, TLocateOptions());
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        // The grid's titles, in their order.
        QHeaderView* header = view->GridMain->horizontalHeader();
        const TItemsListModel& model = list.Model().List();
        QCOMPARE(header->visualIndex(model.ColumnIndex(QStringLiteral("CD_ITEM"))), 0);
        QCOMPARE(header->visualIndex(model.ColumnIndex(QStringLiteral("ACTIVE"))), 8);
        QCOMPARE(view->GridMain->model()->headerData(model.ColumnIndex(QStringLiteral("HAS_CONFIGURATION")),
                                                     Qt::Horizontal),
                 QVariant(QStringLiteral("W/C")));
        view->close();
    }

    // The card

    void theCardShowsTheItemWithOnePriceRowPerSchema() {
        FDB->AddItem(QStringLiteral("TAB01"), {{QStringLiteral("DS_ITEM"), QStringLiteral("Table")},
                                               {QStringLiteral("CD_FAMILY"), QStringLiteral("F02")}});
        FDB->AddPrice(QStringLiteral("DEF"), QStringLiteral("TAB01"), 120);
        FDB->Add(QStringLiteral("SYNONYMS"), {{QStringLiteral("FIELD_NAME"), QStringLiteral("DIM_X")},
                                              {QStringLiteral("SYNONYM_NAME"), QStringLiteral("WIDTH")}});
        TShowItemController& card = OpenCard(nullptr);
        card.LoadItem(QStringLiteral("TAB01"));
        TShowItemView* view = card.ShowView();
        QCOMPARE(view->EditCD_ITEM->text(), QStringLiteral("TAB01"));
        QCOMPARE(view->EditDS_ITEM->text(), QStringLiteral("Table"));
        QCOMPARE(view->Family->Code(), QStringLiteral("F02"));
        QCOMPARE(view->Tax->Code(), QStringLiteral("G"));
        QCOMPARE(view->ComboBoxPRC_TAX->currentText().toDouble(), 21.0);
        QCOMPARE(view->TreeViewPrices->topLevelItemCount(), 3);
        QCOMPARE(view->windowTitle(), QStringLiteral("Configuration Item"));
        QCOMPARE(view->LabelDIM_X->text(), QStringLiteral("X (Width)"));
        QCOMPARE(view->LabelDIM_Y->text(), QStringLiteral("Y"));
        QCOMPARE(card.State(), 0);
        view->close();
    }

    void modifyLocksTheCodeOfAConfigurationParent() {
        FDB->AddItem(QStringLiteral("TAB01"));
        FDB->AddItem(QStringLiteral("FREE"));
        FDB->AddConfigurationRow(QStringLiteral("TAB01"), 1);
        TShowItemController& card = OpenCard(nullptr);
        TShowItemView* view = card.ShowView();
        card.LoadItem(QStringLiteral("TAB01"));
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(card.State(), 1);
        QVERIFY(!view->EditCD_ITEM->isEnabled());
        QCOMPARE(QApplication::focusWidget(), view->EditDS_ITEM);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!card.ShowView() || !card.ShowView()->isVisible());
        FlushDeletes();

        // A price of its own locks the code too; an item with nothing else keeps it free.
        FDB->AddItem(QStringLiteral("PRICED"));
        FDB->AddPrice(QStringLiteral("CUS"), QStringLiteral("PRICED"), 10);
        for (const auto& [code, editable] : {std::pair{"PRICED", false}, std::pair{"FREE", true}}) {
            TShowItemController& other = OpenCard(nullptr);
            other.LoadItem(QLatin1String(code));
            QTest::mouseClick(other.ShowView()->BtnModify, Qt::LeftButton);
            QCOMPARE(other.ShowView()->EditCD_ITEM->isEnabled(), editable);
            other.OnClick_Cancel();
            FlushDeletes();
        }
    }

    void theTextsFollowTheLanguage() {
        FDB->AddItem(QStringLiteral("TAB01"));
        TListItemsController& list = OpenList(nullptr);
        TShowItemController& card = OpenCard(nullptr);
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(list.ListView()->windowTitle(), QStringLiteral("Lista de Artículos"));
        QCOMPARE(list.ListView()->LabelWithoutConfiguration->text(), QStringLiteral("Sin Configuración"));
        QCOMPARE(list.Panels()->BtnFilter->text(), QStringLiteral("Filtrado por..."));
        QCOMPARE(list.ListView()->GridMain->model()->headerData(
                     list.Model().List().ColumnIndex(QStringLiteral("HAS_CONFIGURATION")), Qt::Horizontal),
                 QVariant(QStringLiteral("Conf")));
        card.LoadItem(QStringLiteral("TAB01"));
        QTest::mouseClick(card.ShowView()->BtnModify, Qt::LeftButton);
        card.LoadItem(QStringLiteral("TAB01"));
        QCOMPARE(card.ShowView()->StatusText(),
                 QStringLiteral("Primero debe aceptar o cancelar los cambios actuales."));
        QCOMPARE(card.ShowView()->BtnAccept->text(), QStringLiteral("Aceptar"));
        card.OnClick_Cancel();
        list.ListView()->close();
        FSetup->SetLanguage(TLanguageLocation::en_GB);
    }

    void acceptWritesTheDescriptionAndAPriceTogetherAndClosesTheCard() {
        FDB->AddItem(QStringLiteral("TAB01"));
        FDB->AddPrice(QStringLiteral("DEF"), QStringLiteral("TAB01"), 100);
        auto host = std::make_unique<THost>();
        TShowItemController& card = OpenCard(host.get());
        QPointer<TShowItemView> view = card.ShowView();
        card.LoadItem(QStringLiteral("TAB01"));
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        view->EditDS_ITEM->setText(QStringLiteral("Oak table"));
        TypePrice(*view, QStringLiteral("DEF"), QStringLiteral("150"));
        TypePrice(*view, QStringLiteral("CUS"), QStringLiteral("90"));
        QTest::keyClick(view->EditDS_ITEM, Qt::Key_F9);
        QVERIFY(FFailures.isEmpty());
        QCOMPARE(FDB->Value(QStringLiteral("SELECT DS_ITEM FROM ITEMS WHERE CD_ITEM = 'TAB01'")),
                 QStringLiteral("Oak table"));
        QCOMPARE(PriceOf(QStringLiteral("DEF")), 150.0);
        QCOMPARE(PriceOf(QStringLiteral("CUS")), 90.0);
        QTRY_VERIFY(view.isNull() || !view->isVisible());
        QCOMPARE(host->Accepted, (QStringList{"Oak table"}));
        QCOMPARE(host->Cancelled, 0);
    }

    void aFailingPriceWriteLeavesTheDescriptionUnchangedToo() {
        FDB->AddItem(QStringLiteral("TAB01"));
        FDB->AddPrice(QStringLiteral("DEF"), QStringLiteral("TAB01"), 100);
        FDB->Exec(QStringLiteral("CREATE EXCEPTION E_NO_PRICE 'prices are locked'"));
        FDB->Exec(QStringLiteral("CREATE TRIGGER TRG_NO_PRICE FOR PRICE_LIST BEFORE UPDATE AS "
                                 "BEGIN EXCEPTION E_NO_PRICE; END"));
        auto host = std::make_unique<THost>();
        TShowItemController& card = OpenCard(host.get());
        TShowItemView* view = card.ShowView();
        card.LoadItem(QStringLiteral("TAB01"));
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        view->EditDS_ITEM->setText(QStringLiteral("Oak table"));
        TypePrice(*view, QStringLiteral("DEF"), QStringLiteral("150"));
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(FFailures.size(), 1);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT DS_ITEM FROM ITEMS WHERE CD_ITEM = 'TAB01'")),
                 QStringLiteral("Item TAB01"));
        QCOMPARE(PriceOf(QStringLiteral("DEF")), 100.0);
        QCOMPARE(card.State(), 1);
        QVERIFY(view->isVisible());
        QVERIFY(host->Accepted.isEmpty());
        card.OnClick_Cancel();
        QCOMPARE(host->Cancelled, 1);
    }

    void aLoadWhileEditingIsRefusedAndThePendingEditIsKept() {
        FDB->AddItem(QStringLiteral("TAB01"));
        FDB->AddItem(QStringLiteral("TAB02"));
        TShowItemController& card = OpenCard(nullptr);
        TShowItemView* view = card.ShowView();
        card.LoadItem(QStringLiteral("TAB01"));
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        view->EditDS_ITEM->setText(QStringLiteral("Changed"));
        card.LoadItem(QStringLiteral("TAB02"));
        QCOMPARE(view->StatusText(), QStringLiteral("You must first accept or cancel the current changes."));
        QCOMPARE(view->EditCD_ITEM->text(), QStringLiteral("TAB01"));
        QCOMPARE(view->EditDS_ITEM->text(), QStringLiteral("Changed"));
        QCOMPARE(card.State(), 1);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT DS_ITEM FROM ITEMS WHERE CD_ITEM = 'TAB01'")),
                 QStringLiteral("Changed"));
        QCOMPARE(FDB->Value(QStringLiteral("SELECT DS_ITEM FROM ITEMS WHERE CD_ITEM = 'TAB02'")),
                 QStringLiteral("Item TAB02"));
    }

    void anUnknownCodeShowsNothingAndModifySaysTheTableIsEmpty() {
        TShowItemController& card = OpenCard(nullptr);
        TShowItemView* view = card.ShowView();
        card.LoadItem(QStringLiteral("NOPE"));
        QCOMPARE(view->EditCD_ITEM->text(), QString());
        QCOMPARE(view->TreeViewPrices->topLevelItemCount(), 0);
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The table is emtpy."));
        QCOMPARE(card.State(), 0);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    void newAndCloneWriteItemsWithoutPricesAndRefuseATakenCode() {
        FDB->AddItem(QStringLiteral("TAB01"));
        FDB->AddPrice(QStringLiteral("DEF"), QStringLiteral("TAB01"), 100);
        TShowItemController& card = OpenCard(nullptr);
        TShowItemView* view = card.ShowView();
        card.LoadItem(QStringLiteral("TAB01"));
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(card.State(), 2);
        QCOMPARE(view->EditCD_ITEM->text(), QString());
        view->EditCD_ITEM->setText(QStringLiteral("TAB01"));
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(card.State(), 2);
        view->EditCD_ITEM->setText(QStringLiteral("TAB02"));
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT DS_ITEM FROM ITEMS WHERE CD_ITEM = 'TAB02'")),
                 QStringLiteral("Item TAB01"));
        QCOMPARE(FDB->Value(QStringLiteral("SELECT COUNT(*) FROM PRICE_LIST WHERE CD_ITEM = 'TAB02'")),
                 QStringLiteral("0"));
        FlushDeletes();

        TShowItemController& fresh = OpenCard(nullptr);
        TShowItemView* freshView = fresh.ShowView();
        QTest::keyClick(freshView, Qt::Key_F4);
        QCOMPARE(freshView->TreeViewPrices->topLevelItemCount(), 0);
        QCOMPARE(freshView->Tax->Code(), QStringLiteral("G"));
        QVERIFY(freshView->CheckACTIVE->isChecked());
        // Delete on the percentage clears the tax, which is mandatory.
        freshView->ComboBoxPRC_TAX->setFocus();
        QTest::keyClick(freshView->ComboBoxPRC_TAX, Qt::Key_Delete);
        QCOMPARE(freshView->Tax->Code(), QString());
        freshView->EditCD_ITEM->setText(QStringLiteral("NEW1"));
        freshView->EditDS_ITEM->setText(QStringLiteral("New one"));
        QTest::mouseClick(freshView->BtnAccept, Qt::LeftButton);
        QCOMPARE(freshView->StatusText(), QStringLiteral("Mandatory field."));
        freshView->Tax->SetCode(QStringLiteral("G"));
        QTest::mouseClick(freshView->BtnAccept, Qt::LeftButton);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT ACTIVE FROM ITEMS WHERE CD_ITEM = 'NEW1'")),
                 QStringLiteral("Y"));
    }

    // The missing-properties list

    void theMissingPropertiesAreOfferedAndAnIncludedOneLeavesTheList() {
        for (const char* type : {"A", "B", "C"})
            FDB->AddProperty(QLatin1String(type), QStringLiteral("S"));
        FDB->AddItem(QStringLiteral("PARENT"));
        FDB->AddItem(QStringLiteral("CHILD"));
        FDB->AddPropertyValue(QStringLiteral("PARENT"), QStringLiteral("A"), QStringLiteral("red"));
        FDB->AddPropertyValue(QStringLiteral("PARENT"), QStringLiteral("B"), QStringLiteral("oak"));
        FDB->AddPropertyValue(QStringLiteral("PARENT"), QStringLiteral("C"), QStringLiteral("big"));
        FDB->AddPropertyValue(QStringLiteral("CHILD"), QStringLiteral("B"), QStringLiteral("pine"));
        auto host = std::make_unique<THost>();
        auto missing = std::make_unique<TListMissingPropertiesController>(*FSetup);
        missing->FCD_ITEM = QStringLiteral("CHILD");
        missing->FCD_PARENT = QStringLiteral("PARENT");
        THost* caller = host.get();
        ItemsDatabase* db = FDB.get();
        missing->SetIncludeHook(
            caller, [caller, db](TListMissingPropertiesController&, const TItemPropertyOrm& AProperty) {
                const QString type = AProperty.FCD_PROPERTY_TYPE->AsString();
                caller->Included << type + u'=' + AProperty.FPROPERTY_VALUE->AsString();
                db->AddPropertyValue(QStringLiteral("CHILD"), type, AProperty.FPROPERTY_VALUE->AsString());
            });
        missing->FOnResult = [caller](QObject*, int AResult) { caller->Results << AResult; };
        missing->Run();
        TListMissingPropertiesView* view = missing->MissingView();
        QTreeWidget* tree = view->TreeViewProperties;
        QCOMPARE(view->windowTitle(), QStringLiteral("Select the properties to inherit"));
        QCOMPARE(TreeTexts(*tree), (QStringList{"A|red", "C|big"}));
        QCOMPARE(tree->topLevelItem(0)->data(0, TListMissingPropertiesView::StyleRole).toString(),
                 QStringLiteral("MissingItemPropertyStyle"));

        // Without a selected row or a ticked one nothing is included.
        tree->clearSelection();
        tree->setCurrentItem(nullptr);
        QTest::mouseClick(view->BtnInclude, Qt::LeftButton);
        QVERIFY(host->Included.isEmpty());

        // The ticked rows are taken, whichever row is selected.
        tree->topLevelItem(1)->setCheckState(0, Qt::Checked);
        tree->setCurrentItem(tree->topLevelItem(0));
        QTest::mouseClick(view->BtnInclude, Qt::LeftButton);
        QCOMPARE(host->Included, (QStringList{"C=big"}));
        QCOMPARE(TreeTexts(*tree), (QStringList{"A|red"}));

        // Without ticks, the selected row.
        tree->setCurrentItem(tree->topLevelItem(0));
        QTest::mouseClick(view->BtnInclude, Qt::LeftButton);
        QCOMPARE(host->Included, (QStringList{"C=big", "A=red"}));
        QCOMPARE(tree->topLevelItemCount(), 0);

        view->close();
        QCOMPARE(host->Results, QList<int>());
        QTRY_COMPARE(host->Results, (QList<int>{1}));
        QCoreApplication::processEvents();
        QCOMPARE(host->Results, (QList<int>{1}));
    }

    void anItemWithEveryPropertyOfItsParentIsOfferedNothing() {
        FDB->AddProperty(QStringLiteral("A"), QStringLiteral("S"));
        FDB->AddItem(QStringLiteral("PARENT"));
        FDB->AddItem(QStringLiteral("CHILD"));
        FDB->AddPropertyValue(QStringLiteral("PARENT"), QStringLiteral("A"), QStringLiteral("red"));
        FDB->AddPropertyValue(QStringLiteral("CHILD"), QStringLiteral("A"), QStringLiteral("blue"));
        TListMissingPropertiesController missing(*FSetup);
        missing.FCD_ITEM = QStringLiteral("CHILD");
        missing.FCD_PARENT = QStringLiteral("PARENT");
        int calls = 0;
        missing.SetIncludeHook(&missing, [&calls](auto&, const TItemPropertyOrm&) { ++calls; });
        missing.Run();
        QCOMPARE(missing.MissingView()->TreeViewProperties->topLevelItemCount(), 0);
        QTest::mouseClick(missing.MissingView()->BtnInclude, Qt::LeftButton);
        QCOMPARE(calls, 0);
        missing.MissingView()->close();
    }

    void enterIncludesTheSelectedRowAndACallerThatIsGoneIsNeverCalled() {
        FDB->AddProperty(QStringLiteral("A"), QStringLiteral("S"));
        FDB->AddProperty(QStringLiteral("B"), QStringLiteral("S"));
        FDB->AddItem(QStringLiteral("PARENT"));
        FDB->AddItem(QStringLiteral("CHILD"));
        FDB->AddPropertyValue(QStringLiteral("PARENT"), QStringLiteral("A"), QStringLiteral("red"));
        FDB->AddPropertyValue(QStringLiteral("PARENT"), QStringLiteral("B"), QStringLiteral("oak"));
        auto caller = std::make_unique<QObject>();
        TListMissingPropertiesController missing(*FSetup);
        missing.FCD_ITEM = QStringLiteral("CHILD");
        missing.FCD_PARENT = QStringLiteral("PARENT");
        QStringList included;
        missing.SetIncludeHook(caller.get(), [&included](auto&, const TItemPropertyOrm& AProperty) {
            included << AProperty.FCD_PROPERTY_TYPE->AsString();
        });
        missing.Run();
        QTreeWidget* tree = missing.MissingView()->TreeViewProperties;
        tree->setCurrentItem(tree->topLevelItem(1));
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(included, (QStringList{"B"}));
        caller.reset();
        tree->setCurrentItem(tree->topLevelItem(0));
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(included, (QStringList{"B"}));
        QCOMPARE(missing.MissingView()->StatusText(), QStringLiteral("The linked window no longer exists."));
        missing.MissingView()->close();
    }

    // The new-items list

    void theNewItemsWindowClosesOnAcceptOnly() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TListNewItemsController")), *FSetup, false);
        auto& window = static_cast<TListNewItemsController&>(FManager->Controllers(index));
        QPointer<TListNewItemsView> view = window.NewItemsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Documento de destino."));
        QVERIFY(view->findChild<QLabel*>(QStringLiteral("TextNote")));
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("TextNote"))->text(),
                 QStringLiteral("Se crearán estos artículos"));
        QCOMPARE(view->TreeViewShow->topLevelItemCount(), 0);
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QVERIFY(view->isVisible());
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QTRY_VERIFY(view.isNull() || !view->isVisible());
    }

private:
    void AddItems(std::initializer_list<const char*> ACodes) {
        for (const char* code : ACodes)
            FDB->AddItem(QLatin1String(code));
    }

    TListItemsController& OpenList(THost* AHost) {
        const TControllerClass screen = TControllerClass::Named(QStringLiteral("TListItemsController"));
        int index = 0;
        if (AHost)
            index = FManager->Instantiate(
                screen,
                TListItemsController::ItemHook(
                    AHost,
                    [AHost](std::unique_ptr<TItemOrm> AItem) { AHost->Picked.push_back(std::move(AItem)); }),
                *FSetup, true);
        else
            index = FManager->Instantiate(screen, *FSetup, true);
        return static_cast<TListItemsController&>(FManager->Controllers(index));
    }

    // Opened as a bulk editor opens it: with a callback and a cancel method.
    TShowItemController& OpenCard(THost* AHost) {
        const TControllerClass screen = TControllerClass::Named(QStringLiteral("TShowItemController"));
        if (!AHost) {
            const int index = FManager->Instantiate(screen, *FSetup, true);
            return static_cast<TShowItemController&>(FManager->Controllers(index));
        }
        const TConfirmSearchEvent accepted(AHost, [AHost](TCustomController&, TCustomOrm* AItem) {
            AHost->Accepted << AItem->Field(QStringLiteral("DS_ITEM")).AsString();
        });
        const int index = FManager->Instantiate(screen, accepted, *FSetup, true);
        auto& card = static_cast<TShowItemController&>(FManager->Controllers(index));
        card.SetCancelMethod(AHost, [AHost](TShowItemController&) { ++AHost->Cancelled; });
        return card;
    }

    static void TypePrice(TShowItemView& AView, const QString& ASchema, const QString& AText) {
        TItemPricesTree* tree = AView.TreeViewPrices;
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            if (tree->topLevelItem(row)->text(0) == ASchema) {
                QLineEdit* editor = tree->Editor(row);
                editor->selectAll();
                QTest::keyClicks(editor, AText);
                return;
            }
        QFAIL("no such schema");
    }

    double PriceOf(const QString& ASchema) {
        return FDB
            ->Value(QStringLiteral("SELECT PRICE FROM PRICE_LIST WHERE CD_ITEM = 'TAB01' AND CD_SCHEMA = :s"),
                    {{QStringLiteral("s"), ASchema}})
            .toDouble();
    }

    static QStringList TreeTexts(const QTreeWidget& ATree) {
        QStringList texts;
        for (int row = 0; row < ATree.topLevelItemCount(); ++row)
            texts << ATree.topLevelItem(row)->text(0) + u'|' + ATree.topLevelItem(row)->text(2);
        return texts;
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QStringList FFailures;
};

QTEST_MAIN(ItemListsScreenTest)
#include "ItemListsScreenTest.moc"
