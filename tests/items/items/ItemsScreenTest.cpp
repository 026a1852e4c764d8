// The item screen opened by class name on an enterprise database: search by typing, the
// edit page's keys, the picker role, prices, free fields, the order-by and filter panels
// with the saved layout, the lookups with their drops and messages, and the property
// take-over of a family.

#include "ControllerItems.h"
#include "ControllerReporting.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.PopOverPanel.h"
#include "ItemDrawingPanel.h"
#include "ItemsControllers.h"
#include "ItemsDatabase.h"
#include "MastersScreens.h"
#include "MenuItems.h"
#include "RecordDrops.h"
#include "TestServices.h"
#include "ViewItemPrices.h"
#include "WindowFit.h"

#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class ItemsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(FHome.isValid());
        qputenv("HOME", FHome.path().toUtf8());
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<ItemsDatabase>();
        FDB->Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        const QList<std::tuple<const char*, const char*, const char*>> items{
            {"TAB", "Table", "F01"}, {"CHA", "Chair", "F02"}, {"TAP", "Armchair", "F01"}};
        for (const auto& [code, name, family] : items)
            FDB->AddItem(QLatin1String(code), {{QStringLiteral("DS_ITEM"), QLatin1String(name)},
                                               {QStringLiteral("CD_FAMILY"), QLatin1String(family)}});
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
        SetDisplayLocale(QLocale::c());
    }

    void theMenuOpensTheScreenByItsClassName() {
        FDB->Add(QStringLiteral("SYNONYMS"), {{QStringLiteral("FIELD_NAME"), QStringLiteral("DIM_X")},
                                              {QStringLiteral("SYNONYM_NAME"), QStringLiteral("LENGTH")}});
        bool named = false;
        for (const TMenuItemDef& item : WorkingMenuItems())
            if (QLatin1String(item.Name) == u"MenuItemItems") {
                QCOMPARE(QLatin1String(item.Controller), QLatin1String("TItemsController"));
                named = true;
            }
        QVERIFY(named);
        QVERIFY(TControllerClass::IsRegistered(QStringLiteral("TItemsController")));
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Items (Management)"));
        QCOMPARE(view->Label(QStringLiteral("LabelDIM_X"))->text(), QStringLiteral("X (Length)"));
        QCOMPARE(view->Label(QStringLiteral("LabelDIM_Y"))->text(), QStringLiteral("Y"));
        QCOMPARE(Codes(items), (QStringList{"CHA", "TAB", "TAP"}));
        QCOMPARE(view->GridMain->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Description"));
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("CHA"));
        QCOMPARE(NodeText(view, "textCD_FAMILY"), QStringLiteral("F02 - Family F02"));
        // The code shows once: on the node, not again under it as the row's own text.
        QCOMPARE(NodeText(view, "textCD_ITEM"), QStringLiteral("CHA"));
        QCOMPARE(view->DragTreeView->topLevelItem(0)->text(0), QString());
        QVERIFY(view->BtnConfirm->isHidden());
        view->close();
    }

    void typingTwoLettersWithinThePauseSearchesOnce() {
        TTestClock clock;
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QSignalSpy searches(&items.Model().List(), &QAbstractItemModel::modelReset);
        view->GridMain->setFocus();
        QTest::keyClick(view->GridMain, Qt::Key_T);
        clock->Advance(300);
        QTest::keyClick(view->GridMain, Qt::Key_A);
        clock->Advance(399);
        QCOMPARE(searches.count(), 0);
        clock->Advance(1);
        QCOMPARE(searches.count(), 1);
        QCOMPARE(view->EditSearch->text(), QStringLiteral("ta"));
        QCOMPARE(Codes(items), (QStringList{"TAB", "TAP"}));
        // Backspace on an empty text keeps it empty and searches again.
        view->EditSearch->clear();
        QTest::keyClick(view->GridMain, Qt::Key_Backspace);
        clock->Advance(400);
        QCOMPARE(searches.count(), 2);
        QCOMPARE(view->EditSearch->text(), QString());
        QCOMPARE(Codes(items).size(), 3);
        view->close();
    }

    void theEditPageKeysStartNewAndOpenTheReportList() {
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        QVERIFY(!view->IsSearchPageShown());
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(items.State(), TItemsController::isInsert);
        QCOMPARE(items.EditItem()->Field(QStringLiteral("ACTIVE")).AsString(), QStringLiteral("Y"));
        QVERIFY(!view->close());
        QTest::keyClick(view->Edits[QStringLiteral("CD_ITEM")], Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QTest::keyClick(view->BtnNew, Qt::Key_F8);
        QVERIFY(items.ReportList());
        QVERIFY(!view->Pages->isEnabled());
        items.ReportList()->CloseViewList();
        FlushDeletes();
        view->close();
    }

    void aNewItemIsStoredAndANoteSaysTheSearchMayHideIt() {
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->EditSearch->setText(QStringLiteral("ta"));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        view->Edits[QStringLiteral("CD_ITEM")]->setText(QStringLiteral("NEW"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit); // no description yet
        view->Edits[QStringLiteral("DS_ITEM")]->setText(QStringLiteral("Bench"));
        QCOMPARE(view->TreeViewPrices->topLevelItemCount(), 3);
        QTest::keyClicks(view->TreeViewPrices->Editor(1), QStringLiteral("30"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Note that the new element may not be part of the current search"));
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT DS_ITEM FROM ITEMS WHERE CD_ITEM = 'NEW'")),
                 QStringLiteral("Bench"));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Note that the new element may not be part of the current search"));
        // A second item of that code is refused.
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        view->Edits[QStringLiteral("CD_ITEM")]->setText(QStringLiteral("NEW"));
        view->Edits[QStringLiteral("DS_ITEM")]->setText(QStringLiteral("Other"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        // Closing the program asks first: No keeps the edit, Yes cancels it.
        TTestMessages answers;
        answers->Answer(TModalResult::mrNo);
        QVERIFY(!items.QueryProgramClose());
        QCOMPARE(view->Mode(), TMode::fmEdit);
        answers->Answer(TModalResult::mrYes);
        QVERIFY(items.QueryProgramClose());
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    void asAPickerEnterHandsTheShownItemAndAGoneCallerIsTold() {
        auto caller = std::make_unique<QObject>();
        QString chosen;
        const TConfirmSearchEvent pick(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            chosen = ARecord->Field(QStringLiteral("CD_ITEM")).AsString();
        });
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TItemsController")), pick, QStringLiteral("CD_ITEM"),
            QVariant(QVariantList{"TAP"}), TLocateOptions(), *FSetup, false);
        auto& items = static_cast<TItemsController&>(FManager->Controllers(index));
        TItemsView* view = items.ItemsView();
        QVERIFY(!view->BtnConfirm->isHidden());
        QCOMPARE(view->BtnConfirm->objectName(), QStringLiteral("BtnOK"));
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringLiteral("TAP"));
        QVERIFY(!items.LocateCode(QStringLiteral("NONE")));
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        caller.reset();
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The linked window no longer exists."));
        QVERIFY(view->BtnConfirm->isHidden());
        view->close();
    }

    void typedPricesAreWrittenByTheirRowStates() {
        SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FDB->AddPrice(QStringLiteral("CUS"), QStringLiteral("CHA"), 40);
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Artículos (Gestión)"));
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        TItemPricesTree* tree = view->TreeViewPrices;
        QCOMPARE(tree->topLevelItemCount(), 3);          // CUS, DEF, PRV
        Retype(tree->Editor(1), QStringLiteral("12,5")); // DEF had none: new
        Retype(tree->Editor(0), QString());              // CUS emptied: deleted
        Retype(tree->Editor(2), QStringLiteral("7"));    // PRV typed, then emptied: nothing
        Retype(tree->Editor(2), QString());
        // Not a number: Accept refuses it in words and stores nothing until it reads.
        QTest::keyClicks(tree->Editor(1), QStringLiteral("x"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->TextMessages()->text(),
                 QStringLiteral("«12,5x» no es un número válido para Precio DEF."));
        QCOMPARE(FDB->Column(QStringLiteral(
                     "SELECT CD_SCHEMA || ' ' || PRICE FROM PRICE_LIST WHERE CD_ITEM = 'CHA'")),
                 QStringList{"CUS 40.0000000"});
        Retype(tree->Editor(1), QStringLiteral("12,5"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral(
                     "SELECT CD_SCHEMA || ' ' || PRICE FROM PRICE_LIST WHERE CD_ITEM = 'CHA'")),
                 QStringList{"DEF 12.5000000"});
        view->close();
    }

    void eachRowShowsItsOwnPricesAndPicturesWhereTheyAreSeen() {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(6, 4, QImage::Format_RGB32).save(&buffer, "PNG");
        FDB->AddItem(QStringLiteral("BED"), {{QStringLiteral("DS_ITEM"), QStringLiteral("Bed")},
                                             {QStringLiteral("IMG_DRAW_1"), png},
                                             {QStringLiteral("IMG_DRAW_2"), png}});
        FDB->AddPrice(QStringLiteral("CUS"), QStringLiteral("CHA"), 40);
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        const auto shows = [](QLabel* APicture) { return !APicture->pixmap().isNull(); };
        TItemDrawingPanel* drawing = items.DrawingPanel();
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("BED"));
        QVERIFY(shows(view->ImageIMG_DRAW_1));

        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        QVERIFY(shows(drawing->ImagePNG[0]) && shows(drawing->ImagePNG[1]) && !shows(drawing->ImagePNG[2]));
        QCOMPARE(view->TreeViewPrices->Editor(0)->text(), QString());
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QVERIFY(!shows(drawing->ImagePNG[0]) && !shows(drawing->ImagePNG[1]));
        QCOMPARE(view->TreeViewPrices->Editor(0)->text(), items.Prices().At(0).FPRICE->DisplayText());
        QVERIFY(!view->TreeViewPrices->Editor(0)->text().isEmpty());
        // The search page's picture, out of sight, waits for the page.
        QVERIFY(shows(view->ImageIMG_DRAW_1));
        QTest::mouseClick(view->BtnGoSearch, Qt::LeftButton);
        QVERIFY(!shows(view->ImageIMG_DRAW_1));

        QVERIFY(items.LocateCode(QStringLiteral("BED")));
        QVERIFY(shows(view->ImageIMG_DRAW_1));
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        view->TabControlData->setCurrentWidget(view->TabSpecificDraw);
        QVERIFY(shows(drawing->ImageIMG_DRAW));
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QVERIFY(!shows(drawing->ImageIMG_DRAW));
        view->close();
    }

    void anEditKeepsItsItemAndListsWhileTheListMovesMeanwhile() {
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QVERIFY(items.LocateCode(QStringLiteral("TAP")));
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        Retype(view->Edits[QStringLiteral("DS_ITEM")], QStringLiteral("Big armchair"));
        Retype(view->TreeViewPrices->Editor(1), QStringLiteral("12.5"));
        // A requester with another price schema searches again; another screen announces a change.
        items.SetReferenceA(QStringLiteral("CUS"));
        items.BringToFront();
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amPropertyGroups),
                                   TControllersManager::MsgRowChanged);
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TAP"));
        QCOMPARE(items.Prices().At(1).LineState, rsNew);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_ITEM || ' ' || DS_ITEM FROM ITEMS ORDER BY 1")),
                 (QStringList{"CHA Chair", "TAB Table", "TAP Big armchair"}));
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_SCHEMA || ' ' || PRICE FROM PRICE_LIST WHERE "
                                            "CD_ITEM = 'TAP'")),
                 QStringList{"DEF 12.5000000"});

        // Cancelled, the edit leaves the screen on its item, and the moves go on from there.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        items.SetReferenceA(QStringLiteral("DEF"));
        items.BringToFront();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TAP"));
        QTest::mouseClick(view->BtnPrior, Qt::LeftButton);
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TAB"));
        view->close();
    }

    void onlyConfiguredFreeFieldsShowOneUnderTheOther() {
        FDB->Add(QStringLiteral("FREE_FIELDS"),
                 {{QStringLiteral("CD_FREE_FIELDS"), 1},
                  {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")},
                  {QStringLiteral("ITEM_FIELD_PRS_3"), QStringLiteral("Weight")},
                  {QStringLiteral("ITEM_FIELD_SLS_1"), QStringLiteral("Promo")}});
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QList<int> shown;
        for (int number = 0; number < 10; ++number)
            if (!view->FreeFieldEdits[number]->isHidden()) shown << number;
        QCOMPARE(shown, (QList<int>{2, 5}));
        QCOMPARE(view->FreeFieldLabels[2]->text(), QStringLiteral("Weight"));
        QCOMPARE(view->FreeFieldLabels[5]->text(), QStringLiteral("Promo"));
        QCOMPARE(view->FreeFieldEdits[5]->y() - view->FreeFieldEdits[2]->y(), 36);
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(view->FreeFieldEdits[5]->isEnabled());
        view->FreeFieldEdits[5]->setText(QStringLiteral("Spring"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT FREE_FIELD_SLS_1 FROM ITEMS WHERE CD_ITEM = 'CHA'")),
                 QStringLiteral("Spring"));
        view->close();
    }

    void thePanelsOrderAndFilterTheListAndComeBackFromTheLayout() {
        {
            TItemsController& items = Open();
            TItemsView* view = items.ItemsView();
            TOrderFilterPanels* panels = items.Panels();
            QTest::mouseClick(panels->BtnOrderBy, Qt::LeftButton);
            QTest::mouseClick(
                panels->MultiViewOrderBy->findChild<QRadioButton*>(QStringLiteral("RadioBtnOrderByDS_ITEM")),
                Qt::LeftButton);
            QTest::mouseClick(panels->MultiViewOrderBy->BtnClose, Qt::LeftButton);
            QCOMPARE(view->StatusText(), QStringLiteral("Order by Description"));
            QCOMPARE(panels->TextOrderBy->text(), QStringLiteral("Description"));
            QCOMPARE(Codes(items), (QStringList{"TAP", "CHA", "TAB"}));
            QVERIFY(NodeWidget(view, "EffectDS_ITEM")->isEnabled());
            QVERIFY(!NodeWidget(view, "EffectCD_ITEM")->isEnabled());

            auto* families =
                panels->MultiViewFilter->findChild<QComboBox*>(QStringLiteral("ComboBoxFilterCD_FAMILY"));
            QTest::mouseClick(panels->BtnFilter, Qt::LeftButton);
            QTRY_VERIFY(panels->MultiViewFilter->isVisible());
            families->setFocus();
            QTest::keyClick(families, Qt::Key_Down);
            QCOMPARE(families->currentText(), QStringLiteral("F01"));
            // A click outside closes the panel and applies it.
            QTest::mouseClick(panels->MultiViewFilter, Qt::LeftButton, {}, QPoint(-20, -20));
            QTRY_VERIFY(!panels->MultiViewFilter->isVisible());
            QCOMPARE(Codes(items), (QStringList{"TAP", "TAB"}));
            QCOMPARE(panels->TextFilter->text(), QStringLiteral(" | Family = F01 | "));
            QTest::mouseClick(panels->BtnClearFilter, Qt::LeftButton);
            QCOMPARE(Codes(items).size(), 3);
            panels->SetFilterValue(QStringLiteral("CD_FAMILY"), QStringLiteral("F02"));
            view->close();
        }
        FlushDeletes();
        TItemsController& items = Open();
        QVERIFY(items.Panels()
                    ->MultiViewOrderBy->findChild<QRadioButton*>(QStringLiteral("RadioBtnOrderByDS_ITEM"))
                    ->isChecked());
        QCOMPARE(Codes(items), QStringList{"CHA"});
        QCOMPARE(items.Panels()->TextFilter->text(), QStringLiteral(" | Family = F02 | "));
        items.ItemsView()->close();
    }

    void lookupsTakeDropsOnlyWhileEditingAndFollowMessages() {
        TDisplayFormats formats = FSetup->DisplayFormats();
        formats.PercentFormat = QStringLiteral("#,##0.00%");
        FSetup->SetDisplayFormats(formats);
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        auto* family = view->findChild<QComboBox*>(QStringLiteral("ComboBoxDS_FAMILY"));
        auto* tax = view->findChild<QComboBox*>(QStringLiteral("ComboBoxCD_TAX"));
        auto* rate = view->findChild<QComboBox*>(QStringLiteral("ComboBoxPRC_TAX"));
        QVERIFY(family && tax && rate);
        // The rate in the enterprise's percentage format, not as stored.
        QCOMPARE(rate->itemText(0), QStringLiteral("21.00%"));
        // The families screen is registered, the colours' is not.
        QCOMPARE(view->findChild<QPushButton*>(QStringLiteral("BtnListFamilies"))->isEnabled(), true);
        QCOMPARE(view->findChild<QPushButton*>(QStringLiteral("BtnListColors"))->isEnabled(), false);
        view->ShowEditPage();
        QVERIFY(!DropRecord(family->parentWidget(), QStringLiteral("TFamilyOrm"), QStringLiteral("F01")));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(!DropRecord(tax->parentWidget(), QStringLiteral("TFamilyOrm"), QStringLiteral("F01")));
        QVERIFY(DropRecord(family->parentWidget(), QStringLiteral("TFamilyOrm"), QStringLiteral("F01")));
        QCOMPARE(items.EditItem()->Field(QStringLiteral("CD_FAMILY")).AsString(), QStringLiteral("F01"));
        QCOMPARE(family->currentText(), QStringLiteral("Family F01"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        FDB->Add(QStringLiteral("FAMILIES"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F03")},
                                              {QStringLiteral("DS_FAMILY"), QStringLiteral("Third")}});
        auto* filterFamilies =
            items.Panels()->MultiViewFilter->findChild<QComboBox*>(QStringLiteral("ComboBoxFilterCD_FAMILY"));
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amFamilies),
                                   TControllersManager::MsgRowChanged);
        QCOMPARE(family->count(), 3);
        QCOMPARE(filterFamilies->count(), 2);

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Artículos (Gestión)"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Items (Management)"));
        view->close();
    }

    void aFamilyTakenOverRevivesTheItemsOwnPropertiesWithoutDuplicates() {
        FDB->AddProperty(QStringLiteral("P1"), QStringLiteral("V"));
        FDB->AddProperty(QStringLiteral("P2"), QStringLiteral("V"));
        FDB->Add(QStringLiteral("PROPERTY_GROUPS"),
                 {{QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G1")},
                  {QStringLiteral("DS_PROPERTY_GROUP"), QStringLiteral("Group")}});
        for (int number : {1, 2})
            FDB->Add(QStringLiteral("PROPERTIES"),
                     {{QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G1")},
                      {QStringLiteral("NM_PROPERTY"), number},
                      {QStringLiteral("CD_PROPERTY_TYPE"), QStringLiteral("P%1").arg(number)}});
        FDB->DB().ExecuteDirect(
            QStringLiteral("UPDATE FAMILIES SET CD_PROPERTY_GROUP = 'G1' WHERE CD_FAMILY = 'F01'"));
        FDB->AddPropertyValue(QStringLiteral("CHA"), QStringLiteral("P1"), QStringLiteral("oak"));
        TTestMessages answers;
        answers->Answer(TModalResult::mrOk);
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        auto* family = view->findChild<QComboBox*>(QStringLiteral("ComboBoxCD_FAMILY"));
        QVERIFY(DropRecord(family->parentWidget(), QStringLiteral("TFamilyOrm"), QStringLiteral("F01")));
        QCOMPARE(answers->Asked().size(), size_t(1));
        QCOMPARE(answers->Asked()[0].Text,
                 QStringLiteral("Properties will be imported. Delete current ones?"));
        QStringList states;
        for (const auto& property : items.Properties())
            states << property->FCD_PROPERTY_TYPE->AsString() + QString::number(property->LineState);
        QCOMPARE(states,
                 (QStringList{QStringLiteral("P1%1").arg(rsModified), QStringLiteral("P2%1").arg(rsNew)}));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral(
                     "SELECT CD_PROPERTY_TYPE || '=' || COALESCE(PROPERTY_VALUE, '') FROM ITEM_PROPERTIES "
                     "WHERE CD_ITEM = 'CHA' ORDER BY 1")),
                 (QStringList{"P1=oak", "P2="}));
        view->close();
    }

    void attachmentsOfTheShownItemUseTheSharedPanels() {
        TTestMessages answers;
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        view->TabControlData->setCurrentWidget(view->TabDocuments);
        QVERIFY(view->findChild<QWidget*>(QStringLiteral("ListBoxFILES")));
        QVERIFY(view->findChild<QWidget*>(QStringLiteral("ListBoxIMAGES")));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("pdf");
        file.close();
        // As the enterprise's FILTER_DOCUMENTS would give it.
        view->TabDocuments->SetFilter(QStringLiteral("Documents|*.pdf"));
        view->TabDocuments->ImportDropped({path});
        QCOMPARE(view->TabDocuments->Count(), 1);
        QCOMPARE(view->TabImages->Count(), 0);
        QCOMPARE(FDB->Value(QStringLiteral("SELECT CD_ITEM FROM FILES_ITEM")), QStringLiteral("CHA"));
        items.LocateCode(QStringLiteral("TAB"));
        QCOMPARE(view->TabDocuments->Count(), 0);
        // A list out of sight is read when its tab shows.
        view->TabControlData->setCurrentWidget(view->TabGeneral);
        items.LocateCode(QStringLiteral("CHA"));
        QCOMPARE(view->TabDocuments->Count(), 0);
        view->TabControlData->setCurrentWidget(view->TabDocuments);
        QCOMPARE(view->TabDocuments->Count(), 1);
        QCOMPARE(view->TabDocuments->NameAt(0), QStringLiteral("plan.pdf"));
        view->close();
    }

    void aLongListIsReadAsTheGridAndTheMovesNeedIt() {
        AddLongItems();
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QVERIFY(view->GridMain->model()->rowCount() < 603);
        QVERIFY(items.LocateCode(QStringLiteral("L0599")));
        QCOMPARE(view->GridMain->currentIndex().row(), 599);
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("L0599"));
        view->ShowEditPage();
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TAP"));
        QCOMPARE(view->GridMain->model()->rowCount(), 603);
        view->close();
    }

    void theGridNeitherReadsNorMovesWhileTheEditPageShows() {
        AddLongItems();
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QTableView* grid = view->GridMain;
        const int firstBatch = grid->verticalHeader()->count();
        QVERIFY(firstBatch < 603);
        // Scrolled to its end on the search page, the grid reads and shows more rows.
        grid->scrollToBottom();
        QVERIFY(grid->verticalHeader()->count() > firstBatch);
        QVERIFY(items.LocateCode(QStringLiteral("CHA")));
        const int shownRows = grid->verticalHeader()->count();
        QSignalSpy inserted(grid->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(grid->model(), &QAbstractItemModel::modelReset);
        QSignalSpy moved(grid->selectionModel(), &QItemSelectionModel::currentRowChanged);

        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TAP"));
        QCOMPARE(items.Model().List().Count(), 603);
        QTest::mouseClick(view->BtnPrior, Qt::LeftButton);
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TAB"));
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->model()->rowCount(), shownRows);
        QCOMPARE(grid->verticalHeader()->count(), shownRows);

        // Back on the search page the grid shows the list as it is, on the shown item.
        QTest::mouseClick(view->BtnGoSearch, Qt::LeftButton);
        QCOMPARE(grid->verticalHeader()->count(), items.Model().List().Count());
        QCOMPARE(grid->currentIndex().row(), items.Model().CurrentRow());
        QCOMPARE(grid->currentIndex().data().toString(), QStringLiteral("TAB"));
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TAB"));
        // Moving on the search page moves the grid again.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TAP"));
        view->close();
    }

    void anItemInUseIsNotDeletedAndAnotherGoesOnYes() {
        FDB->AddConfigurationRow(QStringLiteral("CHA"), 1);
        TTestMessages answers;
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code CHA exists in the table CONFIGURATIONS. Not deletable."));
        QVERIFY(items.LocateCode(QStringLiteral("TAB")));
        answers->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(answers->Asked().back().Text,
                 QStringLiteral("Really you want to delete the selected element?"));
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_ITEM FROM ITEMS ORDER BY 1")),
                 (QStringList{"CHA", "TAP"}));
        QVERIFY(view->IsSearchPageShown());
        view->close();
    }

    // The edit page keeps the window low enough to leave a screen 1000 pixels high room
    // for the title bar and a panel: the tabs scroll instead of growing it.
    void theEditPageFitsAScreenAThousandPixelsHigh() {
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        const QString fault = WindowFitFault(*view, 900);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        view->close();
    }

private:
    // 600 items L0001 to L0600, listed between CHA and TAB.
    void AddLongItems() {
        FDB->DB().ExecuteDirect(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 600) DO BEGIN "
                           "INSERT INTO ITEMS (CD_ITEM, DS_ITEM, CD_TAX, ACTIVE) VALUES ('L' || LPAD(:I, 4, "
                           "'0'), 'Long', 'G', 'Y'); "
                           "I = I + 1; END END"));
    }

    TItemsController& Open() {
        return static_cast<TItemsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TItemsController")));
    }

    static QStringList Codes(TItemsController& AItems) {
        QStringList codes;
        for (int row = 0; row < AItems.Model().List().Count(); ++row)
            codes << AItems.Model().List().Value(row, QStringLiteral("CD_ITEM")).toString();
        return codes;
    }

    static QWidget* NodeWidget(TItemsView* AView, const char* AName) {
        return AView->DragTreeView->Node()->findChild<QWidget*>(QLatin1String(AName));
    }

    static QString NodeText(TItemsView* AView, const char* AName) {
        return static_cast<QLabel*>(NodeWidget(AView, AName))->text();
    }

    static void Retype(QLineEdit* AEditor, const QString& AText) {
        AEditor->selectAll();
        QTest::keyClick(AEditor, Qt::Key_Delete);
        if (!AText.isEmpty()) QTest::keyClicks(AEditor, AText);
    }

    QTemporaryDir FHome;
    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ItemsScreenTest)
#include "ItemsScreenTest.moc"
