// The enterprise data screen on a copy of an enterprise database: its checks, its
// lookup lists (Delete, drops, picks, change notices) and its save of its own
// columns onto the newest PARAMETERS row.
#include "ControllerParamsBehavior.h"
#include "ControllerParamsEnterprise.h"
#include "ControllerProfilesScreen.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "ParamsScreenFixture.h"
#include "RecordDrops.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"
#include "TestDialogs.h"
#include "ViewParamsBehavior.h"
#include "ViewParamsEnterprise.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A record with one code column, standing for the picked currency.
class TPickedOrm final : public TCustomOrm {
public:
    explicit TPickedOrm(const QString& ACode) : TCustomOrm(TDisplayFormats()) {
        Construct();
        New();
        Field(QStringLiteral("CD_CURRENCY")).SetAsString(ACode);
    }

protected:
    void Initialize() override {
        RegisterField(CreateStringField(DataSet(), QStringLiteral("CD_CURRENCY"), 3, false));
        DataSet().CreateDataSet();
    }
};

// The currencies screen's stand-in: it opens nothing and picks when told.
class TStubCurrenciesController : public TCustomController {
public:
    using TCustomController::TCustomController;
    void BringToFront() override {}
    void CloseView() override {}
};

QPushButton* EntryButton(TAttachmentsPanel* APanel, int ARow, const char* AName) {
    return APanel->List->itemWidget(APanel->List->item(ARow))
        ->findChild<QPushButton*>(QString::fromLatin1(AName));
}

} // namespace

class ParamsEnterpriseScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The document folder of the user lies below a temporary home.
        QVERIFY(FHome.isValid());
        qputenv("HOME", FHome.path().toUtf8());
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterAdminControllers();
    }
    void init() {
        F.Init();
        for (const char* code : {"EUR", "USD"})
            InsertRow(
                F.Enterprise->DB(), QStringLiteral("CURRENCIES"),
                {{QStringLiteral("CD_CURRENCY"), QString::fromLatin1(code)},
                 {QStringLiteral("DS_CURRENCY"), QStringLiteral("Currency ") + QString::fromLatin1(code)}});
        InsertRow(F.Enterprise->DB(), QStringLiteral("ADDRESS_TYPES"),
                  {{QStringLiteral("CD_ADDRESS_TYPE"), QStringLiteral("FAC")},
                   {QStringLiteral("DS_ADDRESS_TYPE"), QStringLiteral("Billing")}});
        F.AddRow({{QStringLiteral("DS_ENTERPRISE"), QStringLiteral("Old name")}});
        F.AddRow({{QStringLiteral("DS_ENTERPRISE"), QStringLiteral("Carpintería Pérez")},
                  {QStringLiteral("ID_FISCAL"), QStringLiteral("B42000000")},
                  {QStringLiteral("PHONE_1"), QStringLiteral("975 000 000")},
                  {QStringLiteral("WEB_ADDRESS"), QStringLiteral("www.example.com")},
                  {QStringLiteral("ADDR_LINE_1"), QStringLiteral("Calle Mayor 1")},
                  {QStringLiteral("CITY"), QStringLiteral("Soria")},
                  {QStringLiteral("PROVINCE"), QStringLiteral("Soria")},
                  {QStringLiteral("COUNTRY"), QStringLiteral("ES")},
                  {QStringLiteral("POSTAL_CODE"), QStringLiteral("42001")},
                  {QStringLiteral("CD_CURRENCY"), QStringLiteral("EUR")},
                  {QStringLiteral("CD_ADDRESS_TYPE_INV"), QStringLiteral("FAC")},
                  {QStringLiteral("FILTER_DOCUMENTS"), QStringLiteral("Word|*.doc|PDF|*.pdf")},
                  {QStringLiteral("FILTER_IMAGES"), QStringLiteral("PNG|*.png|JPG|*.jpg")},
                  {QStringLiteral("NCOPIES_DEFAULT"), 2}});
    }
    void cleanup() { F.Cleanup(); }

    void opensOnTheNewestRowWithItsLookupsInViewMode() {
        TParamsEnterpriseView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Enterprise Data"));
        QCOMPARE(view->Tabs->tabText(0), QStringLiteral("Enterprise Data"));
        QCOMPARE(view->Tabs->tabText(1), QStringLiteral("Reports / Data Format"));
        QCOMPARE(view->Tabs->tabText(2), QStringLiteral("Configurations"));
        QCOMPARE(Edit("DS_ENTERPRISE")->text(), QStringLiteral("Carpintería Pérez"));
        QCOMPARE(Edit("DS_ENTERPRISE")->maxLength(), 50);
        QCOMPARE(Pair("CD_CURRENCY")->Codes->currentText(), QStringLiteral("EUR"));
        QCOMPARE(Pair("CD_CURRENCY")->Descriptions->currentText(), QStringLiteral("Currency EUR"));
        QCOMPARE(Pair("CD_ADDRESS_TYPE_INV")->Descriptions->currentText(), QStringLiteral("Billing"));
        QCOMPARE(view->SpinNCOPIES_DEFAULT->value(), 2);
        QCOMPARE(view->SpinNCOPIES_DEFAULT->maximum(), 99);
        QVERIFY(Edit("CITY")->isReadOnly());
        QVERIFY(!Pair("CD_CURRENCY")->Codes->isEnabled());
    }

    // Tab walks each page's controls in the order of their columns, a pair's
    // code list before its description list; the long page scrolls to each.
    void tabWalksEachPageInTheOrderOfItsColumns() {
        TParamsEnterpriseView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        Activate(view);
        const QStringList enterpriseData{"EditDS_ENTERPRISE",
                                         "EditID_FISCAL",
                                         "EditPHONE_1",
                                         "EditPHONE_2",
                                         "EditPHONE_3",
                                         "EditEMAIL",
                                         "EditWEB_ADDRESS",
                                         "EditADDR_LINE_1",
                                         "EditADDR_LINE_2",
                                         "EditCITY",
                                         "EditPROVINCE",
                                         "EditCOUNTRY",
                                         "EditPOSTAL_CODE",
                                         "EditNAME_RECEIVER",
                                         "EditID_FISCAL_RECEIVER",
                                         "EditDTE_CLOSING",
                                         "PairCD_CURRENCYCodes",
                                         "PairCD_CURRENCYDescriptions",
                                         "CheckBoxSURCHARGE",
                                         "CheckBoxUSE_INVOICING_TO_ORIGIN",
                                         "EditPREFIX_CUSTOMER_ACCOUNT"};
        QCOMPARE(Walk(enterpriseData.size()), enterpriseData);

        QStringList reports;
        for (const char* kind : {"BDG_PRS", "BDG_SLS", "ORD_PRS", "ORD_SLS", "ORD_MNF", "DLN_PRS", "DLN_SLS",
                                 "INV_PRS", "INV_SLS", "STT_CMM"})
            for (const char* list : {"Codes", "Descriptions"})
                reports << QStringLiteral("Pair%1_CD_REPORTGROUP%2")
                               .arg(QString::fromLatin1(kind), QString::fromLatin1(list));
        reports << "EditFILTER_DOCUMENTS"
                << "EditFILTER_IMAGES"
                << "SpinNCOPIES_DEFAULT";
        for (const char* format : {"INTEGER", "DECIMAL", "CODE", "PERCENTAGE", "PRICE", "IMPORT", "QUANTITY",
                                   "DATE", "TIME", "DATE_TIME", "DIMENSIONS", "POSITIONS", "ROTATIONS"})
            reports << QStringLiteral("EditFORMAT_") + QString::fromLatin1(format);
        view->Tabs->setCurrentIndex(1);
        auto* scroll = qobject_cast<QScrollArea*>(view->Tabs->currentWidget());
        QVERIFY(scroll);
        QCOMPARE(scroll->widget()->objectName(), QStringLiteral("TabReportsFormats"));
        QCOMPARE(Walk(reports.size()), reports);
        // The last format, reached by keyboard, was scrolled into sight.
        QWidget* last = View()->Control(QStringLiteral("FORMAT_ROTATIONS"));
        const QPoint inViewport = last->mapTo(scroll->viewport(), QPoint(0, 0));
        QVERIFY(scroll->viewport()->rect().contains(inViewport));

        view->Tabs->setCurrentIndex(2);
        const QStringList configurations{
            "CheckBoxDEPLOY_CONFIG_ON_ITEM_INSERT", "PairCD_ADDRESS_TYPE_BDGCodes",
            "PairCD_ADDRESS_TYPE_BDGDescriptions",  "PairCD_ADDRESS_TYPE_ORDCodes",
            "PairCD_ADDRESS_TYPE_ORDDescriptions",  "PairCD_ADDRESS_TYPE_DLNCodes",
            "PairCD_ADDRESS_TYPE_DLNDescriptions",  "PairCD_ADDRESS_TYPE_INVCodes",
            "PairCD_ADDRESS_TYPE_INVDescriptions"};
        QCOMPARE(Walk(configurations.size()), configurations);
    }

    void acceptChecksTheMandatoryFieldsAndSavesOwnColumns() {
        TParamsEnterpriseView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        Edit("WEB_ADDRESS")->clear();
        Edit("DS_ENTERPRISE")->clear();
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(view->Erroneous(), Edit("WEB_ADDRESS"));
        QCOMPARE(F.Count("SELECT COUNT(*) FROM PARAMETERS"), 2);

        QTest::keyClicks(Edit("WEB_ADDRESS"), QStringLiteral("www.perez.es"));
        view->SpinNCOPIES_DEFAULT->setValue(5);
        Pair("CD_CURRENCY")->Codes->setCurrentIndex(1);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(F.Count("SELECT COUNT(*) FROM PARAMETERS"), 3);
        QCOMPARE(F.Newest("WEB_ADDRESS"), QStringLiteral("www.perez.es"));
        QCOMPARE(F.Newest("DS_ENTERPRISE"), QString());
        QCOMPARE(F.Newest("NCOPIES_DEFAULT"), QStringLiteral("5"));
        QCOMPARE(F.Newest("CD_USER"), QStringLiteral("ANA"));
    }

    // Copies typed with decimals keep their whole part.
    void copiesTypedWithDecimalsStoreTheirWholePart() {
        TParamsEnterpriseView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        QSpinBox* copies = view->SpinNCOPIES_DEFAULT;
        copies->setFocus();
        QTest::keyClick(copies, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(copies, QStringLiteral("3.9"));
        QCOMPARE(copies->value(), 3);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(F.Newest("NCOPIES_DEFAULT"), QStringLiteral("3"));
    }

    void choosingInEitherListStoresTheRowsCode() {
        TParamsEnterpriseView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        TComboPair* pair = Pair("CD_CURRENCY");
        const int usd = pair->Descriptions->findText(QStringLiteral("Currency USD"));
        pair->Descriptions->setCurrentIndex(usd);
        emit pair->Descriptions->activated(usd);
        QCOMPARE(pair->Codes->currentText(), QStringLiteral("USD"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(F.Newest("CD_CURRENCY"), QStringLiteral("USD"));
    }

    void deleteInALookupClearsItsColumnOnlyWhileEditing() {
        TParamsEnterpriseView* view = Open();
        TComboPair* pair = Pair("CD_CURRENCY");
        QTest::keyClick(pair->Codes, Qt::Key_Delete);
        QCOMPARE(pair->Code(), QStringLiteral("EUR"));

        QTest::keyClick(view, Qt::Key_F3);
        Edit("CITY")->setText(QStringLiteral("Ólvega"));
        QTest::keyClick(pair->Codes, Qt::Key_Delete);
        QCOMPARE(pair->Codes->currentIndex(), -1);
        QCOMPARE(Edit("CITY")->text(), QStringLiteral("Ólvega"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(F.Newest("CD_CURRENCY"), QString());
        QCOMPARE(F.Newest("CITY"), QStringLiteral("Ólvega"));
    }

    void dropsAreTakenOnlyForTheFittingClassWhileEditing() {
        TParamsEnterpriseView* view = Open();
        QVERIFY(!DropRecord(Pair("CD_CURRENCY"), QStringLiteral("TCurrencyOrm"), QStringLiteral("USD")));
        QTest::keyClick(view, Qt::Key_F3);
        QVERIFY(!DropRecord(Pair("CD_CURRENCY"), QStringLiteral("TAddressTypeOrm"), QStringLiteral("FAC")));
        QVERIFY(
            !DropRecord(Pair("CD_ADDRESS_TYPE_BDG"), QStringLiteral("TCurrencyOrm"), QStringLiteral("USD")));
        QCOMPARE(Pair("CD_CURRENCY")->Code(), QStringLiteral("EUR"));

        // A type added meanwhile shows once the drop re-reads the list.
        InsertRow(F.Enterprise->DB(), QStringLiteral("ADDRESS_TYPES"),
                  {{QStringLiteral("CD_ADDRESS_TYPE"), QStringLiteral("ENV")},
                   {QStringLiteral("DS_ADDRESS_TYPE"), QStringLiteral("Shipping")}});
        QVERIFY(DropRecord(Pair("CD_ADDRESS_TYPE_BDG"), QStringLiteral("TAddressTypeOrm"),
                           QStringLiteral("ENV")));
        QCOMPARE(Pair("CD_ADDRESS_TYPE_BDG")->Descriptions->currentText(), QStringLiteral("Shipping"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(F.Newest("CD_ADDRESS_TYPE_BDG"), QStringLiteral("ENV"));
    }

    void aChangeNoticeOfTheCurrenciesReReadsTheirList() {
        Open();
        InsertRow(F.Enterprise->DB(), QStringLiteral("CURRENCIES"),
                  {{QStringLiteral("CD_CURRENCY"), QStringLiteral("GBP")}});
        F.Manager->BroadcastMessage(static_cast<int>(TAppModule::amOrdersSls),
                                    TControllersManager::MsgRowChanged);
        QCOMPARE(Pair("CD_CURRENCY")->Codes->count(), 2);
        F.Manager->BroadcastMessage(static_cast<int>(TAppModule::amCurrencies),
                                    TControllersManager::MsgRowChanged);
        QCOMPARE(Pair("CD_CURRENCY")->Codes->count(), 3);
        QCOMPARE(Pair("CD_CURRENCY")->Codes->currentText(), QStringLiteral("EUR"));
    }

    // The picker buttons stay off until their screens exist; a pick arrives through the hook.
    void theCurrencyPickerOpensByNameAndItsPickIsStored() {
        TParamsEnterpriseView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        QVERIFY(!view->BtnListCurrencies->isEnabled());
        TControllerClass::Register<TStubCurrenciesController>(QStringLiteral("TCurrenciesController"));
        QTest::keyClick(view, Qt::Key_Escape);
        QTest::keyClick(view, Qt::Key_F3);
        QVERIFY(view->BtnListCurrencies->isEnabled());
        QVERIFY(!view->BtnListAddressTypeBDG->isEnabled());
        QTest::mouseClick(view->BtnListCurrencies, Qt::LeftButton);
        QCOMPARE(F.Manager->Count(), 2);
        auto& picker = F.Manager->Controllers(1);
        TPickedOrm picked(QStringLiteral("USD"));
        QVERIFY(picker.HookMethod().Call(picker, &picked));
        QCOMPARE(Pair("CD_CURRENCY")->Codes->currentText(), QStringLiteral("USD"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(F.Newest("CD_CURRENCY"), QStringLiteral("USD"));
        // A pick in view mode is ignored.
        TPickedOrm late(QStringLiteral("EUR"));
        picker.HookMethod().Call(picker, &late);
        QCOMPARE(Pair("CD_CURRENCY")->Code(), QStringLiteral("USD"));
    }

    // Each screen saves its own columns: neither undoes the other.
    void theBehaviourSaveMadeMeanwhileIsKept() {
        TParamsEnterpriseView* view = Open();
        QTest::keyClick(view, Qt::Key_F3);
        Edit("CITY")->setText(QStringLiteral("Ágreda"));

        auto& behaviour = F.Open<TParamsBehaviorController>("TParamsBehaviorController");
        TParamsBehaviorView* behaviourView = behaviour.BehaviorView();
        QTest::keyClick(behaviourView, Qt::Key_F3);
        behaviourView->CheckBoxSHOW_ITEM_LIST_AUTO->setChecked(true);
        QTest::keyClick(behaviourView, Qt::Key_F9);
        QCOMPARE(F.Newest("SHOW_ITEM_LIST_AUTO"), QStringLiteral("Y"));

        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(F.Newest("SHOW_ITEM_LIST_AUTO"), QStringLiteral("Y"));
        QCOMPARE(F.Newest("CITY"), QStringLiteral("Ágreda"));
    }

    void aSpanishUserGetsTheSpanishCaptionAndButtons() {
        F.Setup->SetLanguage(TLanguageLocation::es_ES);
        TParamsEnterpriseView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Datos de la Empresa"));
        QCOMPARE(view->BtnAccept->text(), QStringLiteral("Aceptar"));
    }

    // In view mode, without Accept: stored at once; a name stored already is replaced only on Yes.
    void importByDialogAsksBeforeReplacing() {
        TTestMessages messages;
        TScopedService<TInputDialogs, TAnsweringDialogs> dialogs;
        TParamsEnterpriseView* view = Open();
        TAttachmentsPanel* panel = view->PanelFiles;
        const QString first = File(QStringLiteral("a.pdf"), "first");
        dialogs->AnswerFile(first);
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(dialogs->Asked.value(0), QStringLiteral("Import of files"));
        QCOMPARE(view->StatusText(), QStringLiteral("A file imported."));
        QCOMPARE(panel->Count(), 1);
        QCOMPARE(Stored("FILES_ENTERPRISE", "FILE"), QStringList{QStringLiteral("a.pdf=first")});

        messages->Answer(TModalResult::mrNo);
        dialogs->AnswerFile(File(QStringLiteral("again/a.pdf"), "second"));
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("The file \"a.pdf\" previously exists. Replace it?"));
        QCOMPARE(view->StatusText(), QStringLiteral("Import canceled."));

        // The new file cannot be read: the stored one stays.
        messages->Answer(TModalResult::mrYes);
        dialogs->AnswerFile(QDir(FFiles.path()).filePath(QStringLiteral("gone/a.pdf")));
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(Stored("FILES_ENTERPRISE", "FILE"), QStringList{QStringLiteral("a.pdf=first")});

        messages->Answer(TModalResult::mrYes);
        dialogs->AnswerFile(File(QStringLiteral("again/a.pdf"), "second"));
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(Stored("FILES_ENTERPRISE", "FILE"), QStringList{QStringLiteral("a.pdf=second")});
        QCOMPARE(view->Mode(), TMode::fmView);
    }

    void dropsStoreTheMatchingFilesAndSumUp() {
        TTestMessages messages;
        TParamsEnterpriseView* view = Open();
        emit view->PanelFiles->DropArea->FilesDropped(
            {File(QStringLiteral("x.pdf"), "x"), File(QStringLiteral("y.PDF"), "y")});
        QCOMPARE(view->StatusText(), QStringLiteral("2 file/s imported"));
        emit view->PanelImages->DropArea->FilesDropped(
            {File(QStringLiteral("p.png"), "p"), File(QStringLiteral("q.jpg"), "q")});
        QCOMPARE(view->StatusText(), QStringLiteral("2 imágene/s importada/s"));
        QCOMPARE(view->PanelImages->Count(), 2);

        emit view->PanelFiles->DropArea->FilesDropped(
            {File(QStringLiteral("c.doc"), "c"), File(QStringLiteral("z.exe"), "z")});
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("1 files imported of 2 processed"));
        emit view->PanelImages->DropArea->FilesDropped({File(QStringLiteral("r.gif"), "r")});
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("0 imágenes importadas, de un total de 1 procesadas."));
        QCOMPARE(
            Stored("FILES_ENTERPRISE", "FILE"),
            (QStringList{QStringLiteral("x.pdf=x"), QStringLiteral("y.PDF=y"), QStringLiteral("c.doc=c")}));
    }

    void deletingTheThirdOfFiveSelectsTheSecond() {
        TTestMessages messages;
        TParamsEnterpriseView* view = Open();
        TAttachmentsPanel* panel = view->PanelFiles;
        QStringList paths;
        for (const char* name : {"1.pdf", "2.pdf", "3.pdf", "4.pdf", "5.pdf"})
            paths << File(QString::fromLatin1(name), name);
        emit panel->DropArea->FilesDropped(paths);
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(EntryButton(panel, 2, "BtnDelete"), Qt::LeftButton);
        QCOMPARE(panel->Count(), 5);
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(EntryButton(panel, 2, "BtnDelete"), Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("¿Desea eliminar el Documento seleccionado?"));
        QCOMPARE(panel->Count(), 4);
        QCOMPARE(panel->List->currentRow(), 1);
        QCOMPARE(Stored("FILES_ENTERPRISE", "FILE").join(u' '),
                 QStringLiteral("1.pdf=1.pdf 2.pdf=2.pdf 4.pdf=4.pdf 5.pdf=5.pdf"));
    }

    void viewOpensAPrivateCopyAndExportKeepsTheUsersFileInTheDocumentFolder() {
        TTestXPlatform opener;
        TParamsEnterpriseView* view = Open();
        TAttachmentsPanel* panel = view->PanelFiles;
        emit panel->DropArea->FilesDropped({File(QStringLiteral("plan.pdf"), "new bytes")});

        QTest::mouseClick(EntryButton(panel, 0, "BtnView"), Qt::LeftButton);
        const QString viewed = opener->Opened.value(0);
        QVERIFY(viewed.endsWith(QLatin1String(".pdf")));
        QCOMPARE(QFileInfo(viewed).absolutePath(),
                 QFileInfo(F.Setup->GetTemporalFolder()).absoluteFilePath());
        QCOMPARE(QFile(viewed).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QCOMPARE(Content(viewed), QByteArray("new bytes"));

        const QString documents = F.Setup->GetDocumentFolder();
        QDir().mkpath(documents);
        const QString exported = QDir(documents).filePath(QStringLiteral("plan.pdf"));
        QFile old(exported);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old bytes, longer than the new");
        old.close();
        QTest::mouseClick(EntryButton(panel, 0, "BtnExport"), Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("File exported to User document folder."));
        QCOMPARE(Content(exported), QByteArray("old bytes, longer than the new"));
        QCOMPARE(Content(QDir(documents).filePath(QStringLiteral("plan (1).pdf"))), QByteArray("new bytes"));
        QCOMPARE(opener->Opened.value(1), documents);
    }

private:
    QString File(const QString& ARelative, const QByteArray& ABytes) {
        return WriteTestFile(FFiles.path(), ARelative, ABytes);
    }
    static QByteArray Content(const QString& APath) {
        QFile file(APath);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    QStringList Stored(const char* ATable, const char* AKind) {
        return F.Enterprise->Column(
            QStringLiteral("SELECT DS_%2_ENTERPRISE || '=' || CAST(BLOB_FILE AS VARCHAR(50)) "
                           "FROM %1 ORDER BY ID_%2_ENTERPRISE")
                .arg(QString::fromLatin1(ATable), QString::fromLatin1(AKind)));
    }

    static void Activate(QWidget* AWindow) {
        AWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(AWindow));
    }
    // The names of the controls that the focus reaches on the current page: its
    // first focusable control, then one Tab after another.
    QStringList Walk(qsizetype ACount) {
        QWidget* page = View()->Tabs->currentWidget();
        if (auto* scroll = qobject_cast<QScrollArea*>(page)) page = scroll->widget();
        QWidget* first = nullptr;
        for (QWidget* control : page->findChildren<QWidget*>())
            if (!control->objectName().isEmpty() && control->focusPolicy() & Qt::TabFocus &&
                control->isEnabled() && !IsInner(control)) {
                first = control;
                break;
            }
        QStringList names;
        if (!first) return names;
        first->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 0; i < ACount; ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused) break;
            if (IsInner(focused)) focused = focused->parentWidget();
            names << focused->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return names;
    }
    // The editor inside a spin box.
    static bool IsInner(QWidget* AControl) {
        return qobject_cast<QAbstractSpinBox*>(AControl->parentWidget()) != nullptr;
    }

    TParamsEnterpriseView* Open() {
        return F.Open<TParamsEnterpriseController>("TParamsEnterpriseController").EnterpriseView();
    }
    TParamsEnterpriseView* View() {
        return static_cast<TParamsEnterpriseController&>(F.Manager->Controllers(0)).EnterpriseView();
    }
    QLineEdit* Edit(const char* AColumn) {
        return qobject_cast<QLineEdit*>(View()->Control(QString::fromLatin1(AColumn)));
    }
    TComboPair* Pair(const char* AColumn) { return View()->Pair(QString::fromLatin1(AColumn)); }

    QTemporaryDir FHome;
    QTemporaryDir FFiles;
    TParamsScreenFixture F;
};

QTEST_MAIN(ParamsEnterpriseScreenTest)
#include "ParamsEnterpriseScreenTest.moc"
