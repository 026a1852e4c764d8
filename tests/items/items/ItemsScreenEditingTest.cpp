// Editing items on the item screen as a user does: a new item with its prices and a
// property, the code lock of an item on a quote line, a clone taking only its prices,
// Cancel forgetting typed prices, the properties table's checks and the configuration
// refusals of a delete.

#include "ConfigurationsTreeModel.h"
#include "ControllerConfigurations.h"
#include "ControllerItems.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DisplayFormats.h"
#include "DrawingControllerDouble.h"
#include "ItemDrawingPanel.h"
#include "ItemEditingSupport.h"
#include "ItemsControllers.h"
#include "MastersScreens.h"
#include "RetypeText.h"
#include "TestImages.h"
#include "TestServices.h"
#include "ViewItemPrices.h"
#include "ViewItemProperties.h"

#include "Corvelan.AttachmentsPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class ItemsScreenEditingTest : public QObject {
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
        FDB->AddItem(QStringLiteral("TAB01"), {{QStringLiteral("DS_ITEM"), QStringLiteral("Oak table")}});
        FDB->AddPrice(QStringLiteral("DEF"), QStringLiteral("TAB01"), 100);
        AddPropertyType(*FDB, QStringLiteral("WIDTH"), QStringLiteral("N"),
                        {{QStringLiteral("VALUE_MIN"), 10}});
        FDB->AddPropertyValue(QStringLiteral("TAB01"), QStringLiteral("WIDTH"), QStringLiteral("80"));
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
        SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
        SetDisplayLocale(QLocale::c());
    }

    void aNewItemIsStoredWithItsPricesAndProperty() {
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(items.State(), TItemsController::isInsert);
        QCOMPARE(view->TreeViewPrices->topLevelItemCount(), 3);
        RetypeText(view->Edits.value(QStringLiteral("CD_ITEM")), QStringLiteral("TAB02"));
        RetypeText(view->Edits.value(QStringLiteral("DS_ITEM")), QStringLiteral("Pine table"));
        RetypeText(view->TreeViewPrices->Editor(0), QStringLiteral("12,5"));
        RetypeText(view->TreeViewPrices->Editor(1), QStringLiteral("10"));
        TItemPropertiesTree* properties = items.PropertiesPanel()->Tree;
        QVERIFY(properties->isEnabled());
        properties->AddPropertyType(StoredPropertyType(*FDB, QStringLiteral("WIDTH")).get());
        QCOMPARE(properties->topLevelItemCount(), 1);
        auto* width = properties->Style(0)->findChild<QLineEdit*>(QStringLiteral("EditPROPERTY_VALUE"));
        // Below its minimum: said once the field is left, and refused by Accept, not changed.
        RetypeText(width, QStringLiteral("5"));
        QCOMPARE(properties->LastMessage(), QString());
        QTest::keyClick(width, Qt::Key_Return);
        QCOMPARE(properties->LastMessage(), QStringLiteral("Value less than min"));
        {
            TTestMessages boxes;
            QTest::keyClick(view->BtnAccept, Qt::Key_F9);
            QCOMPARE(view->Mode(), TMode::fmEdit);
            QCOMPARE(boxes->Asked().size(), std::size_t(1));
            QCOMPARE(boxes->Asked()[0].Text, QStringLiteral("WIDTH: Value less than min (10)"));
            QCOMPARE(view->focusWidget(), width);
            QVERIFY(Stored(QStringLiteral("TAB02")).isEmpty());
        }
        RetypeText(width, QStringLiteral("15"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Stored(QStringLiteral("TAB02")),
                 (QStringList{"ITEM Pine table", "PRICE CUS=12.50", "PRICE DEF=10.00", "PROPERTY WIDTH=15"}));

        // The same code again is refused and the edit stays.
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        RetypeText(view->Edits.value(QStringLiteral("CD_ITEM")), QStringLiteral("TAB02"));
        RetypeText(view->Edits.value(QStringLiteral("DS_ITEM")), QStringLiteral("Again"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->TextMessages()->text(),
                 QStringLiteral("The provided Code exists previously in the database."));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // Once stored, a new item is shown with the prices typed into its table, also in its
    // price and cost: also when the search leaves it out (the search is emptied) or the
    // filter does (it is listed alone).
    void aNewItemIsShownWithItsTypedPricesOnceStored() {
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        const struct {
            const char* Code;
            const char* Search;
            const char* Family;
        } cases[] = {{"TAB02", "", ""}, {"TAB03", "oak", ""}, {"TAB04", "", "F01"}};
        for (const auto& c : cases) {
            const QString code = QLatin1String(c.Code);
            items.SetFilter(
                QLatin1String(c.Family).isEmpty()
                    ? QMap<QString, QString>{}
                    : QMap<QString, QString>{{QStringLiteral("CD_FAMILY"), QLatin1String(c.Family)}});
            view->EditSearch->setText(QLatin1String(c.Search));
            items.Search();
            view->ShowEditPage();
            QTest::keyClick(view->BtnNew, Qt::Key_F4);
            RetypeText(view->Edits.value(QStringLiteral("CD_ITEM")), code);
            RetypeText(view->Edits.value(QStringLiteral("DS_ITEM")), QStringLiteral("Pine table"));
            RetypeText(view->TreeViewPrices->Editor(1), QStringLiteral("6,65"));
            QTest::keyClick(view->BtnAccept, Qt::Key_F9);
            QCOMPARE(view->Mode(), TMode::fmView);
            QCOMPARE(view->TextShownCode->text(), code);
            QCOMPARE(items.ShowItem()->Field(QStringLiteral("CD_ITEM")).AsString(), code);
            QCOMPARE(view->Edits.value(QStringLiteral("PRICE"))->text(), QStringLiteral("6,65"));
            QCOMPARE(view->Edits.value(QStringLiteral("COST"))->text(), QStringLiteral("6,65"));
            QCOMPARE(view->TreeViewPrices->Editor(1)->text(), QStringLiteral("6,65"));
            QCOMPARE(view->TreeViewPrices->Editor(0)->text(), QString());
            QCOMPARE(view->EditSearch->text(), QString());
            if (*c.Search)
                QCOMPARE(view->TextMessages()->text(),
                         QStringLiteral("Note that the new element may not be part of the current search"));
        }
        view->close();
    }

    void anItemOnAQuoteLineKeepsItsCodeAndCancelForgetsTypedPrices() {
        FDB->DB().ExecuteDirect(QStringLiteral("ALTER TABLE LIN_BDG_SLS DROP CONSTRAINT FK_LIN_BDG_SLS_01"));
        FDB->Add(QStringLiteral("LIN_BDG_SLS"), {{QStringLiteral("ID_BDG_SLS"), QStringLiteral("Q1")},
                                                 {QStringLiteral("LN_BDG_SLS"), 1},
                                                 {QStringLiteral("CD_ITEM"), QStringLiteral("TAB01")}});
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QLineEdit* code = view->Edits.value(QStringLiteral("CD_ITEM"));
        QVERIFY(code->isReadOnly() || !code->isEnabled());
        QCOMPARE(view->focusWidget(), view->Edits.value(QStringLiteral("DS_ITEM")));
        RetypeText(view->TreeViewPrices->Editor(1), QStringLiteral("999"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(items.Prices().At(1).FPRICE->AsVariant().toString(), QStringLiteral("100"));
        QCOMPARE(view->TreeViewPrices->Editor(1)->text(), items.Prices().At(1).FPRICE->DisplayText());
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        // Used on a quote, it is not deleted.
        TTestMessages answers;
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->TextMessages()->text(),
                 QStringLiteral("The code TAB01 exists in the table LIN_BDG_SLS. Not deletable."));
        QVERIFY(answers->Asked().empty());
        view->close();
    }

    // A clone takes what its form shows: the origin's prices and properties as far as they
    // are ticked, with the values typed over them (WIDTH 90, not the origin's 80), and the
    // origin's pictures and images only while Images is ticked; the origin keeps its own.
    void aCloneTakesWhatItsFormShows() {
        FDB->Exec(QStringLiteral("UPDATE ITEMS SET IMG_DRAW_1 = :p WHERE CD_ITEM = 'TAB01'"),
                  {{QStringLiteral("p"), PictureBytes(20, 20, "PNG")}});
        FDB->Add(QStringLiteral("IMAGES_ITEM"),
                 {{QStringLiteral("CD_ITEM"), QStringLiteral("TAB01")},
                  {QStringLiteral("ID_IMAGE_ITEM"), QVariant()},
                  {QStringLiteral("DS_IMAGE_ITEM"), QStringLiteral("photo.png")}});
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        QLabel* picture = items.DrawingPanel()->ImagePNG[0];
        QVERIFY(!picture->pixmap().isNull());
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(items.State(), TItemsController::isInsert);
        QVERIFY(view->GroupBoxClone->isVisible());
        // Images unticked: no picture and no image of the origin's.
        QVERIFY(!view->CheckBoxCloneImages->isChecked());
        QVERIFY(picture->pixmap().isNull());
        QCOMPARE(view->TabImages->Count(), 0);
        QVERIFY(view->TabImages->IsReadOnly());
        QCOMPARE(view->TreeViewPrices->Editor(1)->text(), QStringLiteral("100"));
        RetypeText(view->Edits.value(QStringLiteral("CD_ITEM")), QStringLiteral("TAB09"));
        RetypeText(view->TreeViewPrices->Editor(1), QStringLiteral("120"));
        TItemPropertiesTree* properties = items.PropertiesPanel()->Tree;
        QCOMPARE(properties->topLevelItemCount(), 1);
        auto* width = properties->Style(0)->findChild<QLineEdit*>(QStringLiteral("EditPROPERTY_VALUE"));
        RetypeText(width, QStringLiteral("90"));
        QTest::keyClick(width, Qt::Key_Return);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(!view->GroupBoxClone->isVisible());
        QCOMPARE(Stored(QStringLiteral("TAB09")),
                 (QStringList{"ITEM Oak table", "PRICE DEF=120.00", "PROPERTY WIDTH=90"}));
        QCOMPARE(Stored(QStringLiteral("TAB01")),
                 (QStringList{"ITEM Oak table", "PRICE DEF=100.00", "PROPERTY WIDTH=80"}));
        QCOMPARE(FDB->Value(QStringLiteral("SELECT COUNT(*) FROM IMAGES_ITEM WHERE CD_ITEM = 'TAB09'")),
                 QStringLiteral("0"));
        QCOMPARE(FDB->Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_ITEM = 'TAB09' AND "
                                           "IMG_DRAW_1 IS NULL")),
                 QStringLiteral("1"));
        QCOMPARE(view->TextShownCode->text(), QStringLiteral("TAB09"));
        QVERIFY(picture->pixmap().isNull());

        // Images ticked, prices and properties not: the tables start empty, as for a new item.
        QVERIFY(items.LocateCode(QStringLiteral("TAB01")));
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        view->CheckBoxCloneImages->setChecked(true);
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(view->TabImages->Count(), 1);
        view->CheckBoxClonePrices->setChecked(false);
        view->CheckBoxCloneProperties->setChecked(false);
        QCOMPARE(view->TreeViewPrices->Editor(1)->text(), QString());
        QCOMPARE(properties->topLevelItemCount(), 0);
        RetypeText(view->Edits.value(QStringLiteral("CD_ITEM")), QStringLiteral("TAB10"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Stored(QStringLiteral("TAB10")), QStringList{"ITEM Oak table"});
        QCOMPARE(FDB->Value(QStringLiteral("SELECT COUNT(*) FROM IMAGES_ITEM WHERE CD_ITEM = 'TAB10'")),
                 QStringLiteral("1"));
        QCOMPARE(FDB->Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_ITEM = 'TAB10' AND "
                                           "IMG_DRAW_1 IS NOT NULL")),
                 QStringLiteral("1"));
        QVERIFY(!view->TabImages->IsReadOnly());
        view->close();
    }

    // A new item has nothing stored to attach files to: its image and document panels
    // show none of the item shown before and take none.
    void aNewItemShowsNoFilesOfTheItemShownBefore() {
        FDB->Add(QStringLiteral("FILES_ITEM"),
                 {{QStringLiteral("CD_ITEM"), QStringLiteral("TAB01")},
                  {QStringLiteral("ID_FILE_ITEM"), QVariant()},
                  {QStringLiteral("DS_FILE_ITEM"), QStringLiteral("plan.pdf")}});
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        view->TabControlData->setCurrentWidget(view->TabDocuments);
        QCOMPARE(view->TabDocuments->Count(), 1);
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(view->TabDocuments->Count(), 0);
        QVERIFY(view->TabDocuments->IsReadOnly());
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->TabDocuments->Count(), 1);
        QVERIFY(!view->TabDocuments->IsReadOnly());
        view->close();
    }

    void anItemWithAConfigurationShowsItsButtonsAndIsNotDeleted() {
        FDB->AddItem(QStringLiteral("CFG"), {{QStringLiteral("DS_ITEM"), QStringLiteral("Cupboard")}});
        FDB->AddConfigurationRow(QStringLiteral("CFG"), 1);
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QVERIFY(items.LocateCode(QStringLiteral("CFG")));
        view->ShowEditPage();
        TItemDrawingPanel* drawing = items.DrawingPanel();
        QVERIFY(drawing->BtnShowConfiguration->isVisible());
        QVERIFY(!drawing->BtnCreateConfiguration->isVisible());
        QVERIFY(!view->TabControlData->isTabVisible(view->TabControlData->indexOf(view->TabSpecificDraw)));
        TTestMessages answers;
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->TextMessages()->text(),
                 QStringLiteral("The code CFG exists in the table CONFIGURATIONS. Not deletable."));
        QCOMPARE(FDB->Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_ITEM = 'CFG'")),
                 QStringLiteral("1"));

        QVERIFY(items.LocateCode(QStringLiteral("TAB01")));
        QVERIFY(drawing->BtnCopyConfigFrom->isVisible());
        QVERIFY(view->TabControlData->isTabVisible(view->TabControlData->indexOf(view->TabSpecificDraw)));
        view->close();
    }

    // A configuration made in the editor shows on the item screen as soon as its rows are
    // stored: the buttons switch from creating to showing it, without a refresh, and the
    // editor keeps the item it shows.
    void aConfigurationMadeInTheEditorSwitchesTheButtonsAtOnce() {
        FDB->AddItem(QStringLiteral("LEG"), {{QStringLiteral("DS_ITEM"), QStringLiteral("Table leg")}});
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->SwitchLinkConfigs->setChecked(true);
        QVERIFY(items.LocateCode(QStringLiteral("TAB01")));
        view->ShowEditPage();
        TItemDrawingPanel* drawing = items.DrawingPanel();
        QVERIFY(drawing->BtnCreateConfiguration->isVisible());
        QTest::mouseClick(drawing->BtnCreateConfiguration, Qt::LeftButton);
        const int index = FManager->Search(QStringLiteral("TConfigurationsController"));
        QVERIFY(index >= 0);
        auto& editor = dynamic_cast<TConfigurationsController&>(FManager->Controllers(index));
        QCOMPARE(editor.Item()->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TAB01"));
        editor.InsertComponent(
            *TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(QStringLiteral("LEG")));
        QCOMPARE(FDB->Value(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = 'TAB01'")),
                 QStringLiteral("1"));
        QTRY_VERIFY(drawing->BtnShowConfiguration->isVisible());
        QVERIFY(!drawing->BtnCreateConfiguration->isVisible());
        QCOMPARE(items.ShowItem()->Field(QStringLiteral("HAS_CONFIGURATION")).AsString(),
                 QStringLiteral("Y"));
        QCOMPARE(editor.TreeModel().rowCount(), 1);
        QVERIFY(editor.ShowComponent());
        editor.CloseView();
        view->close();
    }

    // SHELF, three times in the wardrobe's configuration, is refused with the table that
    // holds it; nothing is asked and nothing deleted.
    void anItemUsedInAConfigurationIsNotDeleted() {
        FDB->AddItem(QStringLiteral("WARDROBE"));
        FDB->AddItem(QStringLiteral("SHELF"));
        for (int row = 0; row < 3; ++row)
            FDB->Add(QStringLiteral("CONFIGURATIONS"),
                     {{QStringLiteral("CD_PARENT"), QStringLiteral("WARDROBE")},
                      {QStringLiteral("NM_COMPONENT"), row},
                      {QStringLiteral("FORMULA_CD_COMPONENT"), QStringLiteral("\"SHELF\"")}});
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        QVERIFY(items.LocateCode(QStringLiteral("SHELF")));
        view->ShowEditPage();
        TTestMessages answers;
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->TextMessages()->text(),
                 QStringLiteral("The code SHELF exists in the table CONFIGURATIONS. Not deletable."));
        QVERIFY(answers->Asked().empty());
        QCOMPARE(FDB->Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_ITEM = 'SHELF'")),
                 QStringLiteral("1"));
        view->close();
    }

    // A value beyond its maximum is refused by Accept (not cut to the maximum without a
    // word), and the lists scroll in view mode too.
    void aValueBeyondItsMaximumIsRefusedAndTheListsScroll() {
        AddPropertyType(*FDB, QStringLiteral("DEPTH"), QStringLiteral("N"),
                        {{QStringLiteral("VALUE_MAX"), 2400}});
        FDB->AddPropertyValue(QStringLiteral("TAB01"), QStringLiteral("DEPTH"), QStringLiteral("1200"));
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        TItemPropertiesTree* properties = items.PropertiesPanel()->Tree;
        QVERIFY(properties->isEnabled());
        QVERIFY(view->TreeViewPrices->isEnabled());
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QLineEdit* depth = nullptr;
        for (int row = 0; row < properties->topLevelItemCount(); ++row)
            if (properties->topLevelItem(row)->text(0) == QStringLiteral("DEPTH"))
                depth = properties->Style(row)->findChild<QLineEdit*>(QStringLiteral("EditPROPERTY_VALUE"));
        QVERIFY(depth);
        RetypeText(depth, QStringLiteral("5000"));
        QCOMPARE(properties->LastMessage(), QString());
        TTestMessages boxes;
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(boxes->Asked().size(), std::size_t(1));
        QCOMPARE(boxes->Asked()[0].Text, QStringLiteral("DEPTH: Value greater than max (2400)"));
        QCOMPARE(FDB->Value(QStringLiteral(
                     "SELECT PROPERTY_VALUE FROM ITEM_PROPERTIES WHERE CD_PROPERTY_TYPE = 'DEPTH'")),
                 QStringLiteral("1200"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // A measure or a price typed as the locale (Spanish here) does not write it, or with more
    // decimals than a price holds, is refused by Accept in words naming its field, and
    // nothing is stored; the locale's own form is read exactly.
    void aNumberTheLocaleDoesNotWriteIsRefusedInWordsAndNothingStored() {
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        QLineEdit* measure = view->Edits.value(QStringLiteral("DIM_X"));
        QLineEdit* price = view->TreeViewPrices->Editor(1);
        const struct {
            QLineEdit* Editor;
            const char* Typed;
            const char* Message;
        } refused[] = {
            // A refused price is forgotten by Cancel: the measure after it is told alone.
            {price, "12,12345678", "'12,12345678' has too many decimals for Price DEF: at most 7."},
            {measure, "0.500", "'0.500' is not a valid number for X."},
            {price, "5e-3", "'5e-3' is not a valid number for Price DEF."},
            {measure, "1e3", "'1e3' is not a valid number for X."},
            {price, "1,234.5", "'1,234.5' is not a valid number for Price DEF."},
        };
        const QStringList before = Stored(QStringLiteral("TAB01"));
        const QString measureBefore =
            FDB->Value(QStringLiteral("SELECT COALESCE(DIM_X, -1) FROM ITEMS WHERE CD_ITEM = 'TAB01'"));
        for (const auto& c : refused) {
            QTest::keyClick(view->BtnModify, Qt::Key_F3);
            RetypeText(c.Editor, QLatin1String(c.Typed));
            QTest::keyClick(view->BtnAccept, Qt::Key_F9);
            QCOMPARE(view->Mode(), TMode::fmEdit);
            QCOMPARE(view->TextMessages()->text(), QLatin1String(c.Message));
            QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
            QCOMPARE(view->Mode(), TMode::fmView);
            QCOMPARE(Stored(QStringLiteral("TAB01")), before);
            QCOMPARE(
                FDB->Value(QStringLiteral("SELECT COALESCE(DIM_X, -1) FROM ITEMS WHERE CD_ITEM = 'TAB01'")),
                measureBefore);
        }
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        RetypeText(price, QStringLiteral("1.234,5"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(Stored(QStringLiteral("TAB01")).contains(QStringLiteral("PRICE DEF=1234.50")));
        view->close();
    }

    void acceptRendersPictureOneAndSavesEvenWhenTheRenderFails() {
        FDB->Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("SPD")},
                                                {QStringLiteral("DS_ITEM_TYPE"), QStringLiteral("Specific")},
                                                {QStringLiteral("COLOR_REQUIRED"), QStringLiteral("N")},
                                                {QStringLiteral("COLOR_IN_CODE"), QStringLiteral("N")},
                                                {QStringLiteral("CSG_OBJECT"), QStringLiteral("04")}});
        FDB->Exec(QStringLiteral(
            "UPDATE ITEMS SET CD_ITEM_TYPE = 'SPD', IMG_DRAW_1 = 'OLD' WHERE CD_ITEM = 'TAB01'"));
        TControllerClass::Register<TTestDrawingController>(TItemDrawing::DrawingServiceClass);
        TItemsController& items = Open();
        TItemsView* view = items.ItemsView();
        view->ShowEditPage();
        const auto accept = [&](const QString& ADescription) {
            QTest::keyClick(view->BtnModify, Qt::Key_F3);
            RetypeText(view->Edits.value(QStringLiteral("DS_ITEM")), ADescription);
            view->MemoScriptDrawing->setPlainText(QStringLiteral("module ModTAB01(){cube(10);} ModTAB01();"));
            QTest::keyClick(view->BtnAccept, Qt::Key_F9);
            QCOMPARE(view->Mode(), TMode::fmView);
        };
        const auto stored = [&] {
            return FDB->Value(QStringLiteral("SELECT DS_ITEM || ':' || IIF(IMG_DRAW_1 = 'OLD', 'old', 'new') "
                                             "FROM ITEMS WHERE CD_ITEM = 'TAB01'"));
        };
        TTestDrawingController::NextFailure = QStringLiteral("The render took longer than 60 s");
        accept(QStringLiteral("Failed"));
        QCOMPARE(stored(), QStringLiteral("Failed:old"));
        QCOMPARE(view->TextMessages()->text(), QStringLiteral("The render took longer than 60 s"));
        TTestDrawingController::NextFailure.clear();
        accept(QStringLiteral("Rendered"));
        QCOMPARE(stored(), QStringLiteral("Rendered:new"));
        view->close();
    }

private:
    TItemsController& Open() {
        return static_cast<TItemsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TItemsController")));
    }
    QStringList Stored(const QString& ACode) {
        const QVariantMap params{{QStringLiteral("c"), ACode}};
        return FDB->Column(QStringLiteral("SELECT 'ITEM ' || DS_ITEM FROM ITEMS WHERE CD_ITEM = :c"),
                           params) +
               FDB->Column(
                   QStringLiteral("SELECT 'PRICE ' || CD_SCHEMA || '=' || CAST(PRICE AS NUMERIC(15,2)) "
                                  "FROM PRICE_LIST WHERE CD_ITEM = :c ORDER BY CD_SCHEMA"),
                   params) +
               FDB->Column(
                   QStringLiteral("SELECT 'PROPERTY ' || CD_PROPERTY_TYPE || '=' || PROPERTY_VALUE "
                                  "FROM ITEM_PROPERTIES WHERE CD_ITEM = :c ORDER BY CD_PROPERTY_TYPE"),
                   params);
    }

    QTemporaryDir FHome;
    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ItemsScreenEditingTest)
#include "ItemsScreenEditingTest.moc"
