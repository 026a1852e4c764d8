#include "ControllerCatalogue.h"
#include "ControllerItemTypes.h"
#include "ControllerPackageTypes.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "ItemTypesDatabase.h"
#include "ItemsControllers.h"
#include "MastersScreens.h"
#include "RecordDrops.h"
#include "TestServices.h"
#include "ViewItemTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGraphicsEffect>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Replaces the text of an editor as the user does: select all, type.
void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AEdit, AText);
}

// A click where the user clicks a check box or a radio choice: on its indicator.
void ClickOnIndicator(QAbstractButton* AButton) {
    QTest::mouseClick(AButton, Qt::LeftButton, {}, QPoint(6, AButton->height() / 2));
}

// The codes of the choices shown checked.
QStringList Checked(const TCSGChoice& AChoice) {
    QStringList codes;
    for (auto it = AChoice.Choices().cbegin(); it != AChoice.Choices().cend(); ++it)
        if (it.value()->isChecked()) codes << it.key();
    return codes;
}

} // namespace

class ItemTypesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        TControllerClass::Register<TMeasureUnitsController>(QStringLiteral("TMeasureUnitsController"));
        TControllerClass::Register<TPackageTypesController>(QStringLiteral("TPackageTypesController"));
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<ItemTypesDatabase>();
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FDB->AddMeasureUnit(QStringLiteral("KG"), QStringLiteral("Kilos"));
        FDB->AddMeasureUnit(QStringLiteral("M"), QStringLiteral("Metres"));
        FDB->AddStation(QStringLiteral("S1"), QStringLiteral("Saw"));
        FDB->AddStation(QStringLiteral("S2"), QStringLiteral("Drill"));
        FDB->AddWarning(QStringLiteral("W1"), QStringLiteral("Heavy load"));
        FDB->AddType(QStringLiteral("BRD"), QStringLiteral("Boards"),
                     {{QStringLiteral("CD_MEASURE_UNIT"), QStringLiteral("KG")},
                      {QStringLiteral("CD_MNF_STATION"), QStringLiteral("S1")},
                      {QStringLiteral("CD_WARNING"), QStringLiteral("W1")},
                      {QStringLiteral("UPDATE_STOCK"), QStringLiteral("Y")},
                      {QStringLiteral("CSG_OBJECT"), QStringLiteral("03")}});
        FDB->AddType(QStringLiteral("ODD"), QStringLiteral("Another kind"),
                     {{QStringLiteral("CSG_OBJECT"), QStringLiteral("99")}});
        FDB->AddType(QStringLiteral("PNL"), QStringLiteral("Panels"));
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FManager = std::make_unique<TControllersManager>();
        FScreen = &dynamic_cast<TItemTypesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TItemTypesController")));
        FView = FScreen->ItemTypesView();
    }

    void cleanup() {
        if (FView && FView->Mode() == TMode::fmEdit) QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_Escape);
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void theEdgeKindIsStoredAndShownCheckedAgain() {
        QCOMPARE(FScreen->ListCount(), 3);
        QCOMPARE(FView->windowTitle(), QStringLiteral("Item Types"));
        QVERIFY(Select(QStringLiteral("PNL")));
        QCOMPARE(Checked(*FView->CSGChoice), QStringList{"00"});
        QVERIFY(!FView->CSGChoice->Choice(QStringLiteral("05"))->isEnabled());
        Modify();
        ClickOnIndicator(FView->CSGChoice->Choice(QStringLiteral("05")));
        QCOMPARE(Checked(*FView->CSGChoice), QStringList{"05"});
        Accept();
        QCOMPARE(FDB->TypeColumn(QStringLiteral("PNL"), QStringLiteral("CSG_OBJECT")), QStringLiteral("05"));

        QVERIFY(Select(QStringLiteral("ODD")));
        QCOMPARE(Checked(*FView->CSGChoice), QStringList());
        QVERIFY(Select(QStringLiteral("PNL")));
        QCOMPARE(Checked(*FView->CSGChoice), QStringList{"05"});
        // Saving a type of an unknown kind without choosing keeps its kind.
        QVERIFY(Select(QStringLiteral("ODD")));
        Modify();
        Retype(FView->EditDS_ITEM_TYPE, QStringLiteral("Still odd"));
        Accept();
        QCOMPARE(FDB->TypeColumn(QStringLiteral("ODD"), QStringLiteral("CSG_OBJECT")), QStringLiteral("99"));
    }

    void aNewTypeWithTheCodeOfTheTypeModifiedAndCancelledIsADuplicate() {
        QVERIFY(Select(QStringLiteral("PNL")));
        Modify();
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_Escape);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_F4);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QVERIFY(FView->Flag(QStringLiteral("UPDATE_STOCK"))->isChecked());
        QVERIFY(!FView->Flag(QStringLiteral("IS_LABOUR"))->isChecked());
        QCOMPARE(Checked(*FView->CSGChoice), QStringList{"00"});
        QTest::keyClicks(FView->EditCD_ITEM_TYPE, QStringLiteral("PNL"));
        QTest::keyClicks(FView->EditDS_ITEM_TYPE, QStringLiteral("Copy"));
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_F9);
        QCOMPARE(FView->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->TypeCount(), 3);

        // A fresh code is added with the flags ticked.
        Retype(FView->EditCD_ITEM_TYPE, QStringLiteral("N 1"));
        ClickOnIndicator(FView->Flag(QStringLiteral("IS_LABOUR")));
        Accept();
        QCOMPARE(FDB->TypeColumn(QStringLiteral("N 1"), QStringLiteral("IS_LABOUR")), QStringLiteral("Y"));
        QCOMPARE(FDB->TypeColumn(QStringLiteral("N 1"), QStringLiteral("UPDATE_STOCK")), QStringLiteral("Y"));
        QCOMPARE(FScreen->ShowItem()->Field(QStringLiteral("CD_ITEM_TYPE")).AsString(),
                 QStringLiteral("N 1"));
    }

    void aModifiedTypeKeepsItsOwnCodeInAnyLetterCase() {
        QVERIFY(Select(QStringLiteral("PNL")));
        Modify();
        QVERIFY(FView->EditCD_ITEM_TYPE->isEnabled());
        Retype(FView->EditCD_ITEM_TYPE, QStringLiteral("pnl"));
        Accept();
        QCOMPARE(FView->StatusText(), QString());
        QCOMPARE(
            FDB->Column(QStringLiteral("SELECT CD_ITEM_TYPE FROM ITEM_TYPES WHERE DS_ITEM_TYPE = 'Panels'")),
            QStringList{"pnl"});
    }

    void aStationDropSetsTheStationAndIsRefusedByTheMeasureUnit() {
        QVERIFY(Select(QStringLiteral("BRD")));
        QCOMPARE(FView->MnfStation.Pair->Descriptions->currentText(), QStringLiteral("Saw"));
        QVERIFY(!DropRecord(FView->MnfStation.Pair, QStringLiteral("TMnfStationOrm"), QStringLiteral("S2")));
        Modify();
        QVERIFY(!DropRecord(FView->MeasureUnit.Pair, QStringLiteral("TMnfStationOrm"), QStringLiteral("S2")));
        QVERIFY(DropRecord(FView->MnfStation.Pair, QStringLiteral("TMnfStationOrm"), QStringLiteral("S2")));
        QCOMPARE(FView->MnfStation.Pair->Code(), QStringLiteral("S2"));
        QCOMPARE(FView->MnfStation.Pair->Descriptions->currentText(), QStringLiteral("Drill"));
        QCOMPARE(FView->MeasureUnit.Pair->Code(), QStringLiteral("KG"));
        // A station added meanwhile is listed when it is dropped.
        FDB->AddStation(QStringLiteral("S3"), QStringLiteral("Press"));
        QVERIFY(DropRecord(FView->MnfStation.Pair, QStringLiteral("TMnfStationOrm"), QStringLiteral("S3")));
        QCOMPARE(FView->MnfStation.Pair->Descriptions->currentText(), QStringLiteral("Press"));
        Accept();
        QCOMPARE(FDB->TypeColumn(QStringLiteral("BRD"), QStringLiteral("CD_MNF_STATION")),
                 QStringLiteral("S3"));
        QCOMPARE(FDB->TypeColumn(QStringLiteral("BRD"), QStringLiteral("CD_MEASURE_UNIT")),
                 QStringLiteral("KG"));
        QCOMPARE(FScreen->ShowItem()->Field(QStringLiteral("DS_MNF_STATION")).AsString(),
                 QStringLiteral("Press"));
    }

    void deleteOnTheWarningEmptiesItOnlyWhileEditing() {
        QVERIFY(Select(QStringLiteral("BRD")));
        QTest::keyClick(FView->Warning.Pair->Descriptions, Qt::Key_Delete);
        QCOMPARE(FView->Warning.Pair->Code(), QStringLiteral("W1"));
        Modify();
        QTest::keyClick(FView->Warning.Pair->Descriptions, Qt::Key_Delete);
        QCOMPARE(FView->Warning.Pair->Code(), QString());
        QCOMPARE(FView->Warning.Pair->Descriptions->currentIndex(), -1);
        Accept();
        QCOMPARE(FDB->TypeColumn(QStringLiteral("BRD"), QStringLiteral("CD_WARNING")), QString());
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM ITEM_TYPES WHERE CD_WARNING IS NULL")), 3);
        QCOMPARE(FDB->TypeColumn(QStringLiteral("BRD"), QStringLiteral("CD_MNF_STATION")),
                 QStringLiteral("S1"));
    }

    void orderingByDescriptionMarksEveryRowAndOutlivesASearch() {
        ClickCaption(0, QStringLiteral("BtnOrderByDescripcion"));
        QTRY_COMPARE(FView->StatusText(), QStringLiteral("Ordenado por Descripción"));
        QCOMPARE(ListedCodes(), (QStringList{"ODD", "BRD", "PNL"}));
        for (int row = 0; row < FScreen->ListCount(); ++row) {
            TMasterRowWidget& widget = FScreen->RowWidget(row);
            QVERIFY(widget.findChild<QGraphicsEffect*>(QStringLiteral("EffectDescripcion"))->isEnabled());
            QVERIFY(!widget.findChild<QGraphicsEffect*>(QStringLiteral("EffectCodigo"))->isEnabled());
        }
        FView->EditSearch->setText(QStringLiteral("an"));
        QTest::mouseClick(FView->ImageRefresh, Qt::LeftButton);
        QCOMPARE(ListedCodes(), (QStringList{"ODD", "PNL"}));
        QVERIFY(FScreen->RowWidget(1)
                    .findChild<QGraphicsEffect*>(QStringLiteral("EffectDescripcion"))
                    ->isEnabled());
        ClickCaption(0, QStringLiteral("BtnOrderByCodigo"));
        QTRY_COMPARE(FView->StatusText(), QStringLiteral("Ordenado por Código"));
        QCOMPARE(ListedCodes(), (QStringList{"ODD", "PNL"}));
    }

    void aTypeUsedByAnItemKeepsItsCodeAndIsNotDeleted() {
        FDB->AddItem(QStringLiteral("ITM1"), QStringLiteral("BRD"));
        QVERIFY(Select(QStringLiteral("BRD")));
        Modify();
        QVERIFY(!FView->EditCD_ITEM_TYPE->isEnabled());
        QCOMPARE(FView->focusWidget(), FView->EditDS_ITEM_TYPE);
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_Escape);
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_F2);
        QCOMPARE(FView->StatusText(),
                 QStringLiteral("Value with reference in the table ITEMS. Can't be deleted"));
        QCOMPARE(FDB->TypeCount(), 3);

        // A free type is deleted after the question.
        QVERIFY(Select(QStringLiteral("PNL")));
        const TTestMessages messages;
        // No keeps the row; Yes deletes it.
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_F2);
        QCOMPARE(FDB->TypeCount(), 3);
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_F2);
        QCOMPARE(messages->Asked().size(), std::size_t(2));
        const auto& asked = messages->Asked().front();
        QCOMPARE(asked.Text, QStringLiteral("Do really want delete current selected element?"));
        QCOMPARE(asked.Buttons, (QStringList{QStringLiteral("btnYes"), QStringLiteral("btnNo")}));
        QCOMPARE(asked.Focused, QStringLiteral("btnNo"));
        QCOMPARE(FDB->TypeCount(), 2);
        QCOMPARE(FScreen->ListCount(), 2);
    }

    // A failed delete reaches the application-wide handler with the screen's own text.
    void aFailedDeleteReachesTheApplicationHandler() {
        std::vector<TFailureReport> reports;
        TExceptionGuard::SetHandler([&](const TFailureReport& AReport) { reports.push_back(AReport); });
        const auto restore = qScopeGuard([] { TExceptionGuard::SetHandler(nullptr); });
        QVERIFY(Select(QStringLiteral("PNL")));
        FDB->Exec(QStringLiteral("DELETE FROM ITEM_TYPES WHERE CD_ITEM_TYPE = 'PNL'"));
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_F2);
        QCOMPARE(reports.size(), std::size_t(1));
        QCOMPARE(reports.front().Message, QStringLiteral("Was impossible delete it."));
        QCOMPARE(FView->Mode(), TMode::fmView);
    }

    // Clone with nothing listed does nothing, while Modify says the table is empty.
    void cloneOnAnEmptyListDoesNothing() {
        FView->EditSearch->setText(QStringLiteral("NOTHINGMATCHES"));
        QTest::mouseClick(FView->ImageRefresh, Qt::LeftButton);
        QCOMPARE(FScreen->ListCount(), 0);
        FView->ShowEditPage();
        FView->ShowMessage(QString());
        QTest::mouseClick(FView->ImageClone, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(FView->StatusText(), QString());
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_F3);
        QCOMPARE(FView->StatusText(), QStringLiteral("The table is emtpy."));
    }

    void thePickersOpenByNameAndOnlyWhenRegistered() {
        QVERIFY(Select(QStringLiteral("PNL")));
        Modify();
        QVERIFY(FView->MeasureUnit.BtnList->isEnabled());
        QVERIFY(FView->PackageType.BtnList->isEnabled());
        for (const TCatalogueRow* row : {&FView->MnfStation, &FView->Warning})
            QVERIFY(!row->BtnList->isEnabled());
        QTest::mouseClick(FView->MeasureUnit.BtnList, Qt::LeftButton);
        const int index = FManager->Search(QStringLiteral("TMeasureUnitsController"));
        QVERIFY(index >= 0);
        auto& picker = dynamic_cast<TMasterDataController&>(FManager->Controllers(index));
        QVERIFY(!picker.MasterView()->BtnConfirm->isHidden());
        QVERIFY(picker.LocateCode(QStringLiteral("M")));
        QTest::keyClick(picker.MasterView()->GridMain, Qt::Key_Return);
        QCOMPARE(FView->MeasureUnit.Pair->Code(), QStringLiteral("M"));
        QCOMPARE(FView->MeasureUnit.Pair->Descriptions->currentText(), QStringLiteral("Metres"));
        picker.MasterView()->close();

        // A package type created in its picker is listed when it comes back.
        FDB->AddPackageType(QStringLiteral("P9"), QStringLiteral("Crate"));
        QTest::mouseClick(FView->PackageType.BtnList, Qt::LeftButton);
        auto& packages = dynamic_cast<TMasterDataController&>(
            FManager->Controllers(FManager->Search(QStringLiteral("TPackageTypesController"))));
        QVERIFY(packages.LocateCode(QStringLiteral("P9")));
        QTest::mouseClick(packages.MasterView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(FView->PackageType.Pair->Descriptions->currentText(), QStringLiteral("Crate"));
        packages.MasterView()->close();
        Accept();
        QCOMPARE(FDB->TypeColumn(QStringLiteral("PNL"), QStringLiteral("CD_MEASURE_UNIT")),
                 QStringLiteral("M"));
        QCOMPARE(FDB->TypeColumn(QStringLiteral("PNL"), QStringLiteral("CD_PACKAGE_TYPE")),
                 QStringLiteral("P9"));
    }

    void asAPickerItHandsTheTypeOverAndItsRowsDragAsRecords() {
        FView->close();
        FlushDeletes();
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            if (auto* type = dynamic_cast<TItemTypeOrm*>(ARecord)) chosen << type->FCD_ITEM_TYPE->AsString();
        });
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TItemTypesController")), hook,
            QStringLiteral("CD_ITEM_TYPE"), QVariantList{QStringLiteral("PNL")}, {}, *FSetup, false);
        FScreen = &dynamic_cast<TItemTypesController&>(FManager->Controllers(index));
        FView = FScreen->ItemTypesView();
        QCOMPARE(FScreen->ShowItem()->Field(QStringLiteral("CD_ITEM_TYPE")).AsString(),
                 QStringLiteral("PNL"));
        QTest::keyClick(FView->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringList{"PNL"});

        QAbstractItemModel* rows = FView->GridMain->model();
        QVERIFY(rows->flags(rows->index(0, 0)) & Qt::ItemIsDragEnabled);
        std::unique_ptr<QMimeData> dragged(rows->mimeData({rows->index(1, 0)}));
        QString className;
        QString key;
        QVERIFY(RecordMime::Read(dragged.get(), className, key));
        QCOMPARE(className, QStringLiteral("TItemTypeOrm"));
        QCOMPARE(key, QStringLiteral("ODD"));
    }

    // A row dragged out of the package types screen and dropped on the package type pair.
    void aPackageTypeRowDroppedOnThePairSetsIt() {
        FDB->AddPackageType(QStringLiteral("P1"), QStringLiteral("Box"));
        FDB->AddPackageType(QStringLiteral("P9"), QStringLiteral("Crate"));
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amPackageTypes),
                                   TControllersManager::MsgRowChanged);
        auto& packages = OpenScreen(*FManager, *FSetup, QStringLiteral("TPackageTypesController"));
        auto* packagesView = dynamic_cast<TMasterDataController&>(packages).MasterView();
        QAbstractItemModel* rows = packagesView->GridMain->model();
        QCOMPARE(rows->rowCount(), 2);
        QVERIFY(rows->flags(rows->index(1, 0)) & Qt::ItemIsDragEnabled);
        std::unique_ptr<QMimeData> dragged(rows->mimeData({rows->index(1, 0)}));

        QVERIFY(Select(QStringLiteral("PNL")));
        Modify();
        QWidget* pair = FView->PackageType.Pair;
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pair, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pair, &drop);
        QCOMPARE(FView->PackageType.Pair->Code(), QStringLiteral("P9"));
        QCOMPARE(FView->PackageType.Pair->Descriptions->currentText(), QStringLiteral("Crate"));
        // The same row is refused by the measure-unit pair.
        QVERIFY(
            !DropRecord(FView->MeasureUnit.Pair, QStringLiteral("TPackageTypeOrm"), QStringLiteral("P9")));
        Accept();
        QCOMPARE(FDB->TypeColumn(QStringLiteral("PNL"), QStringLiteral("CD_PACKAGE_TYPE")),
                 QStringLiteral("P9"));
    }

    void aCatalogueChangeNoticeReadsItsListAgain() {
        FDB->AddPackageType(QStringLiteral("P9"), QStringLiteral("Crate"));
        FDB->AddWarning(QStringLiteral("W2"), QStringLiteral("Fragile"));
        QCOMPARE(FView->PackageType.Pair->Codes->count(), 0);
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amPackageTypes),
                                   TControllersManager::MsgRowChanged);
        QCOMPARE(FView->PackageType.Pair->Codes->count(), 1);
        QCOMPARE(FView->Warning.Pair->Codes->count(), 1);
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amWarnings),
                                   TControllersManager::MsgRowChanged);
        QCOMPARE(FView->Warning.Pair->Codes->count(), 2);
    }

    void theTextsFollowTheLanguage() {
        QCOMPARE(FView->CSGChoice->Choice(QStringLiteral("05"))->text(), QStringLiteral("Edge"));
        QCOMPARE(FView->GroupWarehouses->title(), QStringLiteral("Warehouses"));
        QCOMPARE(FView->MnfStation.Label->text(), QStringLiteral("Manuf. Station"));
        FSetup->SetLanguage(TLanguageLocation::es_AR);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->windowTitle(), QStringLiteral("Tipos de Artículo"));
        QCOMPARE(FView->CSGChoice->Choice(QStringLiteral("05"))->text(), QStringLiteral("Cantos"));
        QCOMPARE(FView->CSGChoice->Choice(QStringLiteral("61"))->text(), QStringLiteral("Tipo A"));
        QCOMPARE(FView->CSGChoice->HeadingMitreJoints->text(), QStringLiteral("Cortes a Inglete"));
        QCOMPARE(FView->Flag(QStringLiteral("USE_SERIAL_NUMBERS"))->text(),
                 QStringLiteral("Utiliza Números de Serie"));
        QCOMPARE(FView->GroupManufacturing->title(), QStringLiteral("Manufacturing"));
        QCOMPARE(FScreen->ListCount(), 3);
        for (int joint = 0; joint < 8; ++joint)
            QVERIFY(!FView->findChild<QLabel*>(QStringLiteral("ImageMitreJoint") + QChar(u'A' + joint))
                         ->pixmap()
                         .isNull());
    }

private:
    bool Select(const QString& ACode) {
        const bool found = FScreen->LocateCode(ACode);
        FView->ShowEditPage();
        return found;
    }

    void Modify() {
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_F3);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
    }

    void Accept() {
        QTest::keyClick(FView->EditDS_ITEM_TYPE, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmView);
    }

    QStringList ListedCodes() const {
        QStringList codes;
        for (int row = 0; row < FScreen->ListCount(); ++row)
            codes << FScreen->RowWidget(row).findChild<QLabel*>(QStringLiteral("textCD_ITEM_TYPE"))->text();
        return codes;
    }

    void ClickCaption(int ARow, const QString& AButton) {
        QTableView* grid = FView->GridMain;
        auto* button = FScreen->RowWidget(ARow).findChild<QPushButton*>(AButton);
        QVERIFY(button);
        const QRect rowRect = grid->visualRect(grid->model()->index(ARow, 0));
        const QPoint center = button->mapTo(&FScreen->RowWidget(ARow), button->rect().center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowRect.topLeft() + center);
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemTypesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    TItemTypesController* FScreen = nullptr;
    TItemTypesView* FView = nullptr;
};

QTEST_MAIN(ItemTypesScreenTest)
#include "ItemTypesScreenTest.moc"
