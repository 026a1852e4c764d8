#include "AccountingDatabase.h"
#include "ControllerPriceSchema.h"
#include "ControllerSuppliers.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "DB_Invoicing_Create.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "PartiesDatabase.h"
#include "PartyScreens.h"
#include "RecordDrops.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewPriceSchema.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Another screen, open beside the supplier screen: keeps every message it hears.
class TSpyController : public TCustomController {
    Q_OBJECT

public:
    using TCustomController::TCustomController;
    void MessageListener(int ASenderID, int AMessageID) override { Heard.append({ASenderID, AMessageID}); }
    void BringToFront() override {}
    void CloseView() override {}

    static inline QList<QPair<int, int>> Heard;
};

} // namespace

// The supplier screen, driven by keys, buttons and drops.
class SuppliersScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The user's document and temporary folders lie below a temporary home.
        QVERIFY(FHome.isValid());
        qputenv("HOME", FHome.path().toUtf8());
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        TControllerClass::Register<TSpyController>(QStringLiteral("TSpyController"));
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<PartiesDatabase>();
        Prepare(*FDB);
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FSetup->SetLanguage(TLanguageLocation::en_US);
        FManager = std::make_unique<TControllersManager>();
        TSpyController::Heard.clear();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        ForgetParameters();
        FSetup.reset();
        FDB.reset();
    }

    void theScreenIsTheCustomerScreensTwinWithoutItsExtras() {
        TSuppliersController& suppliers = Open();
        TSuppliersView* view = suppliers.SuppliersView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Suppliers"));
        QCOMPARE(suppliers.Rows()->rowCount(), 3);
        QCOMPARE(suppliers.Rows()->columnCount(), 13);
        QCOMPARE(suppliers.Rows()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Code"));
        QCOMPARE(suppliers.Rows()->headerData(10, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Supplier Type"));
        QCOMPARE(suppliers.Rows()->data(suppliers.Rows()->index(1, 2)).toString(),
                 QStringLiteral("Supplier S2"));
        QStringList tabs;
        for (int index = 0; index < view->TabData->count(); ++index)
            tabs << view->TabData->tabText(index);
        QCOMPARE(tabs, QStringList({QStringLiteral("General"), QString::fromUtf8("Económico"),
                                    QStringLiteral("Free Fields"), QStringLiteral("Documents")}));
        for (const char* absent :
             {"TabAddresses", "BtnExecuteScript", "PairGroups", "CheckBoxAPPLY_SURCHARGE",
              "ComboBILLING_DAY_1", "CheckBoxACCOUNT_BLOCKED"})
            QVERIFY2(!view->findChild<QWidget*>(QLatin1String(absent)), absent);
        QCOMPARE(int(suppliers.Lookups().Items().size()), 12);
        QCOMPARE(view->Label(QStringLiteral("DS_BANK"))->text(), QStringLiteral("Bank Account"));
        // Reports are designed through the application's command.
        QVERIFY(view->BtnDsgReports->isHidden());
        QVERIFY(FSetup->OnInvReportDesign());

        // The card drags the shown supplier.
        std::unique_ptr<QMimeData> dragged(
            view->CardList->model()->mimeData({view->CardList->model()->index(0, 0)}));
        QString className;
        QString key;
        QVERIFY(RecordMime::Read(dragged.get(), className, key));
        QCOMPARE(className, QStringLiteral("TSupplierOrm"));
        QCOMPARE(view->CardList->itemWidget(view->CardList->item(0))->property("StyleLookup").toString(),
                 QStringLiteral("SupplierStyle"));
        QCOMPARE(key, QStringLiteral("S1"));

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Proveedores"));
        QCOMPARE(view->Label(QStringLiteral("CD_SUPPLIER"))->text(), QString::fromUtf8("Código"));
        QCOMPARE(view->TabData->tabText(3), QStringLiteral("Documentos"));
        view->close();
        FlushDeletes();
        QVERIFY(!FSetup->OnInvReportDesign());
    }

    void ordersLightTheCardExceptBySupplierType() {
        TSuppliersController& suppliers = Open();
        TSuppliersView* view = suppliers.SuppliersView();
        const auto orderBy = [view](const char* AField) {
            view->OpenOrderPopup();
            view->findChild<QRadioButton*>(QStringLiteral("RadioOrder") + QLatin1String(AField))
                ->setChecked(true);
            QTest::mouseClick(view->PopupOrderBy->BtnRollupOrderBy, Qt::LeftButton);
        };
        const auto lit = [view] {
            QStringList fields;
            for (QToolButton* effect :
                 view->CardList->itemWidget(view->CardList->item(0))->findChildren<QToolButton*>())
                if (effect->isChecked()) fields << effect->objectName();
            return fields;
        };
        // The order button and the order's texts are the form's Spanish ones in English too.
        QCOMPARE(view->BtnOrderBy->text(), QStringLiteral("Ordenado por..."));
        orderBy("DS_SUPPLIER");
        QCOMPARE(view->StatusText(), QStringLiteral("Ordenado por Nombre del Proveedor"));
        QCOMPARE(view->LabelOrderBy->text(), QStringLiteral("Nombre del Proveedor"));
        QCOMPARE(lit(), QStringList{QStringLiteral("CardOrderDS_SUPPLIER")});
        orderBy("CD_SUPPLIER_TYPE");
        QCOMPARE(view->LabelOrderBy->text(), QStringLiteral("Tipo de Proveedor"));
        QVERIFY(lit().isEmpty());
        view->close();
    }

    void newModifyAndDeleteWithTheModalConfirmation() {
        FDB->AddSupplierFile(QStringLiteral("S2"), QStringLiteral("plan.pdf"));
        Open(QStringLiteral("TSpyController"));
        TSuppliersController& suppliers = Open();
        TSuppliersView* view = suppliers.SuppliersView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QTest::keyClicks(view->Edits[QStringLiteral("CD_SUPPLIER")], QStringLiteral("S9"));
        view->Edits[QStringLiteral("DS_SUPPLIER")]->setText(QStringLiteral("Nine"));
        QTest::mouseClick(view->RadiosVAT[3], Qt::LeftButton);
        QTest::keyClick(view->Edits[QStringLiteral("CD_SUPPLIER")], Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT DS_SUPPLIER || VAT_REGIME || ACTIVE FROM SUPPLIERS "
                                            "WHERE CD_SUPPLIER = 'S9'")),
                 QStringLiteral("NineEY"));
        QVERIFY(TSpyController::Heard.contains(qMakePair(int(TAppModule::amSuppliers), 1)));

        // A new supplier's code must be new.
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QTest::keyClicks(view->Edits[QStringLiteral("CD_SUPPLIER")], QStringLiteral("S1"));
        view->Edits[QStringLiteral("DS_SUPPLIER")]->setText(QStringLiteral("Again"));
        QTest::keyClick(view->Edits[QStringLiteral("CD_SUPPLIER")], Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        suppliers.SelectRow(1);
        QCOMPARE(view->TextShownCode->text(), QStringLiteral("S2"));
        QCOMPARE(view->PanelFiles->Count(), 1);
        TSpyController::Heard.clear();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(messages->Asked().back().Text,
                 QString::fromUtf8("Really you want to delete the selected element?"));
        QCOMPARE(messages->Asked().back().Focused, QStringLiteral("btnNo"));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM SUPPLIERS WHERE CD_SUPPLIER = 'S2'")), 1);
        QVERIFY(TSpyController::Heard.isEmpty());
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM SUPPLIERS WHERE CD_SUPPLIER = 'S2'")), 0);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM FILES_SUPPLIER")), 0);
        QVERIFY(TSpyController::Heard.contains(qMakePair(int(TAppModule::amSuppliers), 1)));
        QCOMPARE(view->Pages->currentWidget(), view->SearchPage);
        QCOMPARE(suppliers.Rows()->rowCount(), 3);

        // A supplier a purchase quote refers to stays.
        FDB->AddPurchaseQuote(QStringLiteral("S1"));
        suppliers.SelectRow(0);
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code S1 exists in the table BUDGETS_PRS. Not deletable."));
        view->close();
    }

    void aSalesOnlySchemaIsRefusedFromThePickerAndTakenWhenDropped() {
        FDB->AddSchema(QStringLiteral("PUR"), QStringLiteral("P"));
        FDB->AddSchema(QStringLiteral("SAL"), QStringLiteral("S"));
        FDB->AddAgent(QStringLiteral("G1"), true);
        TSuppliersController& suppliers = Open();
        TSuppliersView* view = suppliers.SuppliersView();
        TComboPair* schemas = suppliers.Lookups().Find(QStringLiteral("PriceSchema"))->Pair;
        QCOMPARE(schemas->Codes->findText(QStringLiteral("SAL")), -1);
        QVERIFY(schemas->Codes->findText(QStringLiteral("PUR")) >= 0);
        view->ShowEditPage();
        QVERIFY(!DropRecord(schemas, QStringLiteral("TPriceSchemaOrm"), QStringLiteral("SAL")));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);

        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("BtnListPriceSchema")),
                          Qt::LeftButton);
        auto& picker =
            static_cast<TPriceSchemaController&>(Controller(QStringLiteral("TPriceSchemaController")));
        QVERIFY(picker.LocateCode(QStringLiteral("SAL")));
        QTest::mouseClick(picker.MasterView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QString::fromUtf8("Sólo se adminten Esquemas que no sean de Ventas."));
        QVERIFY(suppliers.EditItem()->Field(QStringLiteral("CD_SCHEMA")).IsNull());
        QVERIFY(picker.LocateCode(QStringLiteral("PUR")));
        QTest::mouseClick(picker.MasterView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(suppliers.EditItem()->Field(QStringLiteral("CD_SCHEMA")).AsString(), QStringLiteral("PUR"));
        picker.MasterView()->close();

        QVERIFY(DropRecord(schemas->Descriptions, QStringLiteral("TPriceSchemaOrm"), QStringLiteral("SAL")));
        QCOMPARE(suppliers.EditItem()->Field(QStringLiteral("CD_SCHEMA")).AsString(), QStringLiteral("SAL"));
        // Any agent, a group too.
        QVERIFY(DropRecord(suppliers.Lookups().Find(QStringLiteral("Agents"))->Pair,
                           QStringLiteral("TAgentOrm"), QStringLiteral("G1")));
        QCOMPARE(suppliers.EditItem()->Field(QStringLiteral("CD_AGENT")).AsString(), QStringLiteral("G1"));
        QVERIFY(!DropRecord(suppliers.Lookups().Find(QStringLiteral("Zones"))->Pair,
                            QStringLiteral("TTaxOrm"), QStringLiteral("T1")));
        QTest::keyClick(view->Combos[QStringLiteral("PAYDAY_1")], Qt::Key_Delete);
        QVERIFY(suppliers.EditItem()->Field(QStringLiteral("PAYDAY_1")).IsNull());
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Stored(
                     QStringLiteral("SELECT CD_SCHEMA || CD_AGENT FROM SUPPLIERS WHERE CD_SUPPLIER = 'S1'")),
                 QStringLiteral("SALG1"));
        view->close();
    }

    void filesAreKeptForTheShownSupplier() {
        UseDocumentFilter(*FSetup, QStringLiteral("PDF|*.pdf"));
        const TTestDialogs dialogs;
        const TTestMessages messages;
        const TTestXPlatform opener;
        TSuppliersController& suppliers = Open();
        TSuppliersView* view = suppliers.SuppliersView();
        TAttachmentsPanel* panel = view->PanelFiles;
        QVERIFY(panel->isEnabled());
        const QString offer = WriteFile(FFiles.path(), QStringLiteral("offer.pdf"), "offer");
        dialogs->AnswerFile(offer);
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        dialogs->AnswerFile(offer);
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("The file \"offer.pdf\" previously exists. Replace it?"));
        QCOMPARE(view->StatusText(), QStringLiteral("Import canceled."));
        QCOMPARE(
            FDB->Stored(QStringLiteral("SELECT CD_SUPPLIER || ' ' || DS_FILE_SUPPLIER FROM FILES_SUPPLIER")),
            QStringLiteral("S1 offer.pdf"));
        QTest::mouseClick(EntryButton(panel, 0, "BtnView"), Qt::LeftButton);
        QCOMPARE(ReadFile(opener->Opened.value(0)), QByteArray("offer"));
        suppliers.SelectRow(2);
        QCOMPARE(panel->Count(), 0);
        view->close();
    }

    void theFreeFieldsConfiguredForSuppliersTakeTheFirstPositions() {
        FDB->Insert(QStringLiteral("FREE_FIELDS"),
                    {{QStringLiteral("CD_FREE_FIELDS"), 1},
                     {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")},
                     {QStringLiteral("CUSTOMER_FIELD_01"), QStringLiteral("Color")},
                     {QStringLiteral("SUPPLIER_FIELD_02"), QStringLiteral("Plazo")},
                     {QStringLiteral("SUPPLIER_FIELD_05"), QStringLiteral("Banco")}});
        TSuppliersController& suppliers = Open();
        TSuppliersView* view = suppliers.SuppliersView();
        view->ShowEditPage();
        view->TabData->setCurrentWidget(view->TabFreeFields);
        QList<QLabel*> shown;
        for (QLabel* label : view->FreeFieldLabels)
            if (!label->isHidden()) shown << label;
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0]->text(), QStringLiteral("Plazo"));
        QCOMPARE(shown[1]->y() - shown[0]->y(), 36);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->FreeFieldEdits[4]->setText(QStringLiteral("BBVA"));
        QTest::keyClick(view->FreeFieldEdits[4], Qt::Key_F9);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT FREE_FIELD_05 FROM SUPPLIERS WHERE CD_SUPPLIER = 'S1'")),
                 QStringLiteral("BBVA"));
        view->close();
    }

    void theAccountingButtonPushesTheSupplierUnderItsOwnPrefix() {
        // The screen works on a database whose accounting link points to a stand-in.
        FSetup.reset();
        auto accounting = std::make_unique<AccountingDatabase>();
        Prepare(*accounting);
        FDB = std::move(accounting);
        auto& db = static_cast<AccountingDatabase&>(*FDB);
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FSetup->SetLanguage(TLanguageLocation::en_US);
        UseParameters(*FSetup, {{QStringLiteral("PREFIX_SUPPLIER_ACCOUNT"), QStringLiteral("4000")},
                                {QStringLiteral("PREFIX_CUSTOMER_ACCOUNT"), QStringLiteral("4300")}});
        TSuppliersController& suppliers = Open();
        TSuppliersView* view = suppliers.SuppliersView();
        view->ShowEditPage();
        QVERIFY(!view->BtnSincroWithAccounting->isEnabled());
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->Edits[QStringLiteral("DS_SUPPLIER")]->setText(QStringLiteral("Shown"));
        QTest::mouseClick(view->BtnSincroWithAccounting, Qt::LeftButton);
        QCOMPARE(db.SubAccount(QStringLiteral("4000S1"), QStringLiteral("DESCRIPCION")),
                 QStringLiteral("Shown"));
        QCOMPARE(view->Edits[QStringLiteral("ACCOUNTING")]->text(), QStringLiteral("4000S1"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(FDB->Stored(QStringLiteral("SELECT DS_SUPPLIER || ' ' || ACCOUNTING FROM SUPPLIERS "
                                            "WHERE CD_SUPPLIER = 'S1'")),
                 QStringLiteral("Supplier S1 4000S1"));
        view->close();
    }

    void aPickerHandsTheChosenSupplierToItsCaller() {
        auto caller = std::make_unique<QObject>();
        QString chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            chosen = ARecord->Field(QStringLiteral("CD_SUPPLIER")).AsString();
        });
        const int index =
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TSuppliersController")), hook,
                                  QStringLiteral("CD_SUPPLIER"), QVariantList{QStringLiteral("S3")},
                                  TLocateOptions(), *FSetup, true);
        auto& suppliers = static_cast<TSuppliersController&>(FManager->Controllers(index));
        QCOMPARE(suppliers.ShowItem()->Field(QStringLiteral("CD_SUPPLIER")).AsString(), QStringLiteral("S3"));
        QTest::keyClick(suppliers.SuppliersView()->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringLiteral("S3"));
        suppliers.SuppliersView()->close();
    }

private:
    // The free-field labels, the user and three suppliers.
    static void Prepare(PartiesDatabase& ADB) {
        TDB_Invoicing_Create builder;
        builder.FDBType = TDBType::dbtFirebird;
        builder.FDB = &ADB.DB();
        builder.CreateTable(QStringLiteral("CreateTable_FREE_FIELDS"));
        ADB.Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        for (const char* code : {"S1", "S2", "S3"})
            ADB.AddSupplier(QLatin1String(code),
                            {{QStringLiteral("DS_SUPPLIER"), QStringLiteral("Supplier ") + code}});
    }

    TSuppliersController& Open() {
        return static_cast<TSuppliersController&>(Open(QStringLiteral("TSuppliersController")));
    }

    TCustomController& Open(const QString& AClass) { return OpenScreen(*FManager, *FSetup, AClass); }

    TCustomController& Controller(const QString& AClass) {
        return FManager->Controllers(FManager->Search(AClass));
    }

    QTemporaryDir FHome;
    QTemporaryDir FFiles;
    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<PartiesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(SuppliersScreenTest)
#include "SuppliersScreenTest.moc"
