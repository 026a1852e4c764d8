#include "ControllerTransports.h"
#include "ControllerWarehouses.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "LogisticsControllers.h"
#include "LogisticsDatabase.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "PartyScreens.h"
#include "RecordDrops.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewTransports.h"
#include "ViewWarehouses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AEdit, AText);
}

bool CodeEditable(QLineEdit* AEdit) {
    return AEdit->isEnabled() && !AEdit->isReadOnly();
}

} // namespace

// The carriers and warehouses screens, driven by keys, buttons and dropped files.
class LogisticsScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        RegisterLogisticsControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<LogisticsDatabase>();
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
        UseDocumentFilter(*FSetup, QStringLiteral("PDF|*.pdf|Texto|*.txt"));
    }

    void cleanup() {
        TExceptionGuard::SetHandler({});
        FManager.reset();
        FlushDeletes();
        ForgetParameters();
        FSetup.reset();
        FDB.reset();
    }

    void aCarrierCodeIsCheckedForCharactersAndDuplicates() {
        FDB->AddTransport(QStringLiteral("T1"));
        TTransportsController& screen = Transports();
        TTransportsView* view = screen.TransportsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Transports"));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QTest::keyClicks(view->EditCD_TRANSPORT, QStringLiteral("T/1"));
        QTest::keyClicks(view->EditDS_TRANSPORT, QStringLiteral("Slash transports"));
        QTest::keyClick(view->EditDS_TRANSPORT, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Code contains invalid character: /"));
        QCOMPARE(view->Mode(), TMode::fmEdit);

        Retype(view->EditCD_TRANSPORT, QStringLiteral("T1"));
        QTest::keyClick(view->EditDS_TRANSPORT, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);

        Retype(view->EditCD_TRANSPORT, QStringLiteral("T2"));
        Retype(view->Edit(QStringLiteral("PRI_KILO")), QStringLiteral("0.75"));
        QTest::keyClick(view->EditDS_TRANSPORT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT DS_TRANSPORT || '|' || PRI_KILO FROM TRANSPORTS "
                                            "WHERE CD_TRANSPORT = 'T2'")),
                 QStringLiteral("Slash transports|0.750"));
        view->close();
    }

    void aCarrierInUseKeepsItsCodeAndOnlyOtherTablesRefuseItsDelete() {
        FDB->AddTransport(QStringLiteral("T1"));
        FDB->AddTransport(QStringLiteral("T2"));
        FDB->AddCustomer(QStringLiteral("C1"), QStringLiteral("T1"));
        FDB->AddTransportFile(QStringLiteral("T2"), QStringLiteral("rates.pdf"), "rates");
        const TTestMessages messages;
        TTransportsController& screen = Transports();
        TTransportsView* view = screen.TransportsView();

        QVERIFY(screen.LocateCode(QStringLiteral("T1")));
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!CodeEditable(view->EditCD_TRANSPORT));
        QCOMPARE(view->focusWidget(), view->EditDS_TRANSPORT);
        QTest::keyClick(view->EditDS_TRANSPORT, Qt::Key_Escape);
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code T1 exists in the table CUSTOMERS. Not deletable."));
        QVERIFY(messages->Asked().empty());

        // Its own files fix the code but go with the carrier.
        QVERIFY(screen.LocateCode(QStringLiteral("T2")));
        QCOMPARE(view->PanelDocuments->Count(), 1);
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QVERIFY(!CodeEditable(view->EditCD_TRANSPORT));
        QTest::keyClick(view->EditDS_TRANSPORT, Qt::Key_Escape);
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Really you want to delete the selected element?"));
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_TRANSPORT FROM TRANSPORTS")), QStringList{"T1"});
        QCOMPARE(FDB->Files(QStringLiteral("T2")), 0);
        view->close();
    }

    void droppedAndImportedFilesAreStoredForTheShownCarrier() {
        FDB->AddTransport(QStringLiteral("T1"));
        QTemporaryDir folder;
        const TTestMessages messages;
        TTransportsController& screen = Transports();
        TTransportsView* view = screen.TransportsView();
        TAttachmentsPanel* panel = view->PanelDocuments;
        emit panel->DropArea->FilesDropped({WriteFile(folder.path(), QStringLiteral("a.pdf"), "a"),
                                            WriteFile(folder.path(), QStringLiteral("b.txt"), "b"),
                                            WriteFile(folder.path(), QStringLiteral("run.sh"), "r"),
                                            WriteFile(folder.path(), QStringLiteral("c.PDF"), "c")});
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("3 files imported of 4 processed"));
        QCOMPARE(panel->Count(), 3);
        QCOMPARE(FDB->Files(QStringLiteral("T1")), 3);

        const TTestDialogs dialogs;
        dialogs->AnswerFile(WriteFile(folder.path(), QStringLiteral("a.pdf"), "second"));
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("The file \"a.pdf\" previously exists. Replace it?"));
        QCOMPARE(view->StatusText(), QStringLiteral("Import canceled."));
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT CAST(BLOB_FILE AS VARCHAR(10)) FROM FILES_TRANSPORT "
                                            "WHERE DS_FILE_TRANSPORT = 'a.pdf'")),
                 QStringLiteral("a"));
        view->close();
    }

    void aPickerLocatesTheCarrierAndItsRowsDragAsCarriers() {
        FDB->AddTransport(QStringLiteral("T1"), {{QStringLiteral("DS_TRANSPORT"), QStringLiteral("Norte")}});
        FDB->AddTransport(QStringLiteral("T2"), {{QStringLiteral("DS_TRANSPORT"), QStringLiteral("Sur")}});
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            chosen << ARecord->Field(QStringLiteral("CD_TRANSPORT")).AsString();
        });
        const int index =
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TTransportsController")), hook,
                                  QStringLiteral("CD_TRANSPORT"), QStringLiteral("T2"), {}, *FSetup, false);
        auto& screen = static_cast<TTransportsController&>(FManager->Controllers(index));
        TTransportsView* view = screen.TransportsView();
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringList{"T2"});

        // A saved search is cleared for an existing code.
        view->EditSearch->setText(QStringLiteral("Norte"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListCount(), 1);
        screen.Locate(QStringLiteral("CD_TRANSPORT"), QVariantList{QStringLiteral("T2")}, {});
        QCOMPARE(view->EditSearch->text(), QString());
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_TRANSPORT")).AsString(), QStringLiteral("T2"));
        screen.Locate(QStringLiteral("CD_TRANSPORT"), QVariantList{QStringLiteral("T9")}, {});
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));

        // An empty code keeps the search and the selection and says nothing.
        view->EditSearch->setText(QStringLiteral("Sur"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        view->ShowMessage(QString());
        screen.Locate(QStringLiteral("CD_TRANSPORT"), QVariantList{QString()}, {});
        QCOMPARE(view->EditSearch->text(), QStringLiteral("Sur"));
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("CD_TRANSPORT")).AsString(), QStringLiteral("T2"));
        QCOMPARE(view->StatusText(), QString());

        const QModelIndex row = view->GridMain->model()->index(screen.SelectedRow(), 0);
        std::unique_ptr<QMimeData> dragged(view->GridMain->model()->mimeData({row}));
        QString className, key;
        QVERIFY(RecordMime::Read(dragged.get(), className, key));
        QCOMPARE(className, QStringLiteral("TTransportOrm"));
        QCOMPARE(key, QStringLiteral("T2"));
        view->close();
    }

    void theCurrencyIsPickedByDropAndClearedByDelete() {
        FDB->AddCurrency(QStringLiteral("EUR"), QStringLiteral("Euro"));
        FDB->AddTransport(QStringLiteral("T1"));
        TTransportsController& screen = Transports();
        TTransportsView* view = screen.TransportsView();
        view->ShowEditPage();
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QVERIFY(
            DropRecord(view->Currency.Pair->Codes, QStringLiteral("TCurrencyOrm"), QStringLiteral("EUR")));
        QCOMPARE(view->Currency.Pair->Descriptions->currentText(), QStringLiteral("Euro"));
        QTest::keyClick(view->EditDS_TRANSPORT, Qt::Key_F9);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT CD_CURRENCY FROM TRANSPORTS")), QStringLiteral("EUR"));
        QCOMPARE(screen.ShowItem()->Field(QStringLiteral("DS_CURRENCY")).AsString(), QStringLiteral("Euro"));

        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QTest::keyClick(view->Currency.Pair->Codes, Qt::Key_Delete);
        QTest::keyClick(view->EditDS_TRANSPORT, Qt::Key_F9);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM TRANSPORTS WHERE CD_CURRENCY IS NULL")), 1);
        view->close();
    }

    void aNewWarehouseAsksForItsRegimeAndItsActiveFlag() {
        TWarehousesController& screen = Warehouses();
        TWarehousesView* view = screen.WarehousesView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Warehouses (Management)"));
        QCOMPARE(view->BtnFreightRate->text(), QStringLiteral("Freight Rate"));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(screen.EditItem()->Field(QStringLiteral("TAX_ZONE")).AsString(), QStringLiteral("C"));
        QCOMPARE(view->ComboBoxTAX_ZONE->currentIndex(), -1);
        QTest::keyClicks(view->EditCD_WAREHOUSE, QStringLiteral("W1"));
        QTest::keyClicks(view->EditDS_WAREHOUSE, QStringLiteral("Main store"));
        QTest::keyClick(view->EditDS_WAREHOUSE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->focusWidget(), view->ComboBoxTAX_ZONE);

        view->ComboBoxTAX_ZONE->setCurrentIndex(view->ComboBoxTAX_ZONE->findText(QStringLiteral("Canario")));
        QTest::keyClick(view->ComboBoxTAX_ZONE, Qt::Key_Delete);
        QCOMPARE(view->ComboBoxTAX_ZONE->currentIndex(), -1);
        QVERIFY(screen.EditItem()->Field(QStringLiteral("TAX_ZONE")).IsNull());
        QTest::keyClick(view->EditDS_WAREHOUSE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));

        // The regime chosen, the active flag never touched is asked for.
        view->ComboBoxTAX_ZONE->setCurrentIndex(view->ComboBoxTAX_ZONE->findText(QStringLiteral("Canario")));
        view->ShowMessage(QString());
        QTest::keyClick(view->EditDS_WAREHOUSE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->focusWidget(), view->CheckBoxACTIVE);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view->CheckBoxACTIVE, Qt::Key_Space);
        QVERIFY(view->CheckBoxACTIVE->isChecked());
        view->ShowMessage(QString());
        QTest::keyClick(view->EditDS_WAREHOUSE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QString());
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT TAX_ZONE || ACTIVE FROM WAREHOUSES")),
                 QStringLiteral("IY"));
        view->close();
    }

    void aStoredWarehouseKeepsItsCodeWhileNamedAndItsRegimeIsSavedAsACode() {
        FDB->AddWarehouse(QStringLiteral("W1"),
                          {{QStringLiteral("TAX_ZONE"), QStringLiteral("Comunitario")}});
        FDB->AddWarehouse(QStringLiteral("W2"));
        FDB->AddWarehouseEntry(QStringLiteral("E1"), QStringLiteral("W2"));
        TWarehousesController& screen = Warehouses();
        TWarehousesView* view = screen.WarehousesView();
        QVERIFY(screen.LocateCode(QStringLiteral("W1")));
        view->ShowEditPage();
        QCOMPARE(view->ComboBoxTAX_ZONE->currentText(), QStringLiteral("Comunitario"));
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QVERIFY(CodeEditable(view->EditCD_WAREHOUSE));
        QTest::keyClick(view->EditDS_WAREHOUSE, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT TAX_ZONE FROM WAREHOUSES WHERE CD_WAREHOUSE = 'W1'")),
                 QStringLiteral("C"));

        QVERIFY(screen.LocateCode(QStringLiteral("W2")));
        QTest::keyClick(view->GridMain, Qt::Key_F3);
        QVERIFY(!CodeEditable(view->EditCD_WAREHOUSE));
        QTest::keyClick(view->EditDS_WAREHOUSE, Qt::Key_Escape);

        // The delete is asked and then refused by the database.
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->GridMain, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Delete Imposible!  There is a problem with this operation"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM WAREHOUSES")), 2);
        view->close();
    }

private:
    TTransportsController& Transports() {
        return static_cast<TTransportsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TTransportsController")));
    }
    TWarehousesController& Warehouses() {
        return static_cast<TWarehousesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TWarehousesController")));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<LogisticsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(LogisticsScreensTest)
#include "LogisticsScreensTest.moc"
