// The series screens of sales orders and delivery notes on a copy of the documents
// template: targets chosen, dropped and refused by kind, codes fixed while in use, the
// delivery notes' print design with the enterprise's defaults, and the picker.
#include "ControllerSeriesEditor.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DBTypes.h"
#include "Corvelan.Setup.h"
#include "DMSeriesEditor.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "EnterpriseTables.h"
#include "ORMParameters.h"
#include "RecordDrops.h"
#include "TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

QString Code(const TSeriesEditorController& AScreen) {
    return AScreen.ShowItem() ? AScreen.ShowItem()->Field(QStringLiteral("CD_SERIES")).AsString() : QString();
}

void Choose(QComboBox* ACombo, const char* ACode) {
    ACombo->setCurrentIndex(ACombo->findData(QLatin1String(ACode)));
}

} // namespace

class SeriesSalesScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        for (const char* row : {"'D1', 'DLN_SLS', 'Notes north'", "'D2', 'DLN_SLS', 'Notes south'"})
            FDb->Exec(QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) "
                                     "VALUES (%1, 'N', 'Y')")
                          .arg(QLatin1String(row)));
        // The report designs of delivery notes.
        FDb->Exec(
            "CREATE TABLE REPORTS (CD_REPORTGROUP VARCHAR(25) NOT NULL, CD_REPORT VARCHAR(100) NOT NULL, "
            "DS_REPORT VARCHAR(200) NOT NULL, ORDER_POSITION INTEGER NOT NULL)");
        for (const char* row : {"'ALB_ESP', 'R2', 'Plain note', 2", "'ALB_ESP', 'R1', 'Note with prices', 1",
                                "'FAC_ESP', 'R9', 'Invoice', 1"})
            FDb->Exec(
                QStringLiteral("INSERT INTO REPORTS (CD_REPORTGROUP, CD_REPORT, DS_REPORT, ORDER_POSITION) "
                               "VALUES (%1)")
                    .arg(QLatin1String(row)));
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDb.reset();
        AppConfig.reset();
    }

    void aNewOrderSeriesTakesItsTwoTargets() {
        auto& screen = Open<TSeriesOrdSlsController>("TSeriesOrdSlsController");
        TSeriesOrdSlsView* view = screen.OrdSlsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Orders Sales"));
        QCOMPARE(screen.ListCount(), 1);
        QCOMPARE(screen.RowWidget(0).objectName(), QStringLiteral("SerieOrdStyle"));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnNational->isChecked());
        QTest::keyClicks(view->EditCD_SERIES, QStringLiteral("P2"));
        view->EditDS_SERIES->setText(QStringLiteral("Orders two"));
        QCOMPARE(view->ComboBoxCD_SERIES_DELIVERYN->count(), 2);
        Choose(view->ComboBoxCD_SERIES_DELIVERYN, "D1");
        Choose(view->ComboBoxCD_SERIES_INVOICES, "F1");
        // The order series' picker of delivery-note series is there; the invoices' not yet.
        QVERIFY(view->BtnListSeriesDlnSls->isEnabled());
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDb->Column("SELECT DOCUMENT || '|' || VAT_REGIME || '|' || IS_MANUAL || '|' || ACTIVE || '|' || "
                        "CD_SERIES_DELIVERYN || '|' || CD_SERIES_INVOICES || '|' || COALESCE(COUNTER, -1) "
                        "FROM SERIES WHERE CD_SERIES = 'P2'"),
            QStringList{"ORD_SLS|N|N|Y|D1|F1|-1"});
        QCOMPARE(screen.ListCount(), 2);
        QStringList targets;
        for (int row = 0; row < screen.ListCount(); ++row)
            targets << screen.RowWidget(row)
                           .findChild<QLabel*>(QStringLiteral("textCD_SERIES_DELIVERYN"))
                           ->text();
        QCOMPARE(targets, (QStringList{QString(), QStringLiteral("D1")}));

        // A code of any other kind is a duplicate.
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QTest::keyClicks(view->EditCD_SERIES, QStringLiteral("F1"));
        view->EditDS_SERIES->setText(QStringLiteral("Clash"));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE DOCUMENT = 'ORD_SLS'"), 2);
    }

    void targetsAreTakenOnlyFromTheirKind() {
        auto& screen = Open<TSeriesOrdSlsController>("TSeriesOrdSlsController");
        TSeriesOrdSlsView* view = screen.OrdSlsView();
        QVERIFY(screen.LocateCode(QStringLiteral("O1")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(!DropRecord(view->ComboBoxCD_SERIES_DELIVERYN, QStringLiteral("TSeriesOrm"),
                            QStringLiteral("F2")));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The series F2 numbers the documents INV_SLS, not DLN_SLS."));
        QCOMPARE(view->ComboBoxCD_SERIES_DELIVERYN->currentIndex(), -1);
        QVERIFY(
            DropRecord(view->ComboBoxCD_SERIES_INVOICES, QStringLiteral("TSeriesOrm"), QStringLiteral("F2")));
        QVERIFY(DropRecord(view->ComboBoxCD_SERIES_DELIVERYN, QStringLiteral("TSeriesOrm"),
                           QStringLiteral("D2")));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(FDb->Column("SELECT CD_SERIES_DELIVERYN || '|' || CD_SERIES_INVOICES FROM SERIES "
                             "WHERE CD_SERIES = 'O1'"),
                 QStringList{"D2|F2"});
    }

    void aSeriesInUseKeepsItsCodeAndIsNotDeleted() {
        auto& screen = Open<TSeriesOrdSlsController>("TSeriesOrdSlsController");
        TSeriesOrdSlsView* view = screen.OrdSlsView();
        // The quote series A names O1 as its orders' series.
        QVERIFY(screen.LocateCode(QStringLiteral("O1")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(!view->EditCD_SERIES->isEnabled() || view->EditCD_SERIES->isReadOnly());
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_Escape);
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code O1 exists in the table SERIES. Not deletable."));
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = 'O1'"), 1);

        // A delivery-note series named by an order series is in use as well.
        FDb->Exec("UPDATE SERIES SET CD_SERIES_DELIVERYN = 'D1' WHERE CD_SERIES = 'O1'");
        auto& notes = Open<TSeriesDlnSlsController>("TSeriesDlnSlsController");
        QVERIFY(notes.LocateCode(QStringLiteral("D1")));
        notes.DlnSlsView()->ShowEditPage();
        QTest::keyClick(notes.DlnSlsView()->EditDS_SERIES, Qt::Key_F2);
        QCOMPARE(notes.DlnSlsView()->StatusText(),
                 QStringLiteral("The code D1 exists in the table SERIES. Not deletable."));
    }

    // An order series that a purchase order and a manufacturing order both name is refused
    // naming the purchase orders, which are looked at first.
    void anOrderSeriesInUseNamesThePurchaseOrdersFirst() {
        InsertRow(FDb->DB(), QStringLiteral("ORDERS_MNF"),
                  {{QStringLiteral("ID_ORD_MNF"), QStringLiteral("M1")},
                   {QStringLiteral("CD_SERIES"), QStringLiteral("O1")}});
        InsertRow(FDb->DB(), QStringLiteral("ORDERS_PRS"),
                  {{QStringLiteral("ID_ORD_PRS"), QStringLiteral("P1")},
                   {QStringLiteral("CD_SERIES"), QStringLiteral("O1")}});
        auto& screen = Open<TSeriesOrdSlsController>("TSeriesOrdSlsController");
        TSeriesOrdSlsView* view = screen.OrdSlsView();
        QVERIFY(screen.LocateCode(QStringLiteral("O1")));
        view->ShowEditPage();
        for (const char* table : {"ORDERS_PRS", "ORDERS_MNF"}) {
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_F2);
            QCOMPARE(view->StatusText(), QStringLiteral("The code O1 exists in the table %1. Not deletable.")
                                             .arg(QLatin1String(table)));
            FDb->Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        }
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = 'O1'"), 1);
    }

    void aNoteSeriesTakesTheEnterprisesDesignAndItsOwnReport() {
        UseParameters("ALB_ESP", 2);
        auto& screen = Open<TSeriesDlnSlsController>("TSeriesDlnSlsController");
        TSeriesDlnSlsView* view = screen.DlnSlsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Delivery Notes Sales"));
        QCOMPARE(screen.RowWidget(0).objectName(), QStringLiteral("SerieDlnStyle"));
        QVERIFY(!screen.RowWidget(0).findChild<QLabel*>(QStringLiteral("textCD_SERIES_DELIVERYN")));
        QVERIFY(!view->ComboBoxCD_SERIES_DELIVERYN);
        QCOMPARE(view->LabelDocument->text(), QStringLiteral("Document"));
        // The group's reports by their position.
        QCOMPARE(view->ComboBoxCD_REPORT->count(), 2);
        QCOMPARE(view->ComboBoxCD_REPORT->itemText(0), QStringLiteral("Note with prices"));

        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->EditNCOPIES->text(), QStringLiteral("2"));
        QCOMPARE(view->ComboBoxCD_REPORT->currentIndex(), -1);
        QTest::keyClicks(view->EditCD_SERIES, QStringLiteral("D3"));
        view->EditDS_SERIES->setText(QStringLiteral("Notes east"));
        view->ComboBoxCD_REPORT->setCurrentIndex(1);
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDb->Column("SELECT CD_REPORTGROUP || '|' || CD_REPORT || '|' || NCOPIES || '|' || VAT_REGIME "
                        "FROM SERIES WHERE CD_SERIES = 'D3'"),
            QStringList{"ALB_ESP|R2|2|N"});

        // Delete on the report list clears the design.
        QVERIFY(screen.LocateCode(QStringLiteral("D3")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QCOMPARE(view->ComboBoxCD_REPORT->currentText(), QStringLiteral("Plain note"));
        view->ComboBoxCD_REPORT->setFocus();
        QTest::keyClick(view->ComboBoxCD_REPORT, Qt::Key_Delete);
        QCOMPARE(view->ComboBoxCD_REPORT->currentIndex(), -1);
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(FDb->Column("SELECT COALESCE(CD_REPORT, '-') || '|' || CD_REPORTGROUP FROM SERIES "
                             "WHERE CD_SERIES = 'D3'"),
                 QStringList{"-|ALB_ESP"});

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Albaranes de Venta"));
        QCOMPARE(view->LabelNCOPIES->text(), QStringLiteral("Nº Copias"));
        QCOMPARE(view->LabelRelInvoices->text(), QStringLiteral("Rel. Facturas"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
    }

    // The order series screen picks its delivery-note series from the note series screen.
    void theNoteSeriesScreenIsAPicker() {
        auto& screen = Open<TSeriesOrdSlsController>("TSeriesOrdSlsController");
        TSeriesOrdSlsView* view = screen.OrdSlsView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        Choose(view->ComboBoxCD_SERIES_DELIVERYN, "D2");
        QTest::mouseClick(view->BtnListSeriesDlnSls, Qt::LeftButton);
        auto* picker = dynamic_cast<TSeriesDlnSlsController*>(&FManager->Controllers(FManager->Count() - 1));
        QVERIFY(picker);
        QCOMPARE(Code(*picker), QStringLiteral("D2"));
        QVERIFY(picker->LocateCode(QStringLiteral("D1")));
        QTest::mouseClick(picker->SeriesView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->ComboBoxCD_SERIES_DELIVERYN->currentData().toString(), QStringLiteral("D1"));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(FDb->Column("SELECT CD_SERIES_DELIVERYN FROM SERIES WHERE CD_SERIES = 'O1'"),
                 QStringList{"D1"});
    }

    // On SQL Server the parts are joined with +, for these kinds as for every other.
    void searchedTextOnSqlServer() {
        for (const TSeriesEditorKind* kind : {&SeriesOrdSlsKind(), &SeriesDlnSlsKind()})
            QVERIFY(DMSeriesEditor::Statements(kind->Kind, kind->ExtraColumns)
                        .Main.join(u' ')
                        .contains(QStringLiteral("CD_SERIES_INVOICES")));
        QCOMPARE(SearchedTextExpression(TDBType::dbtMSSQL, QString(), DMSeriesEditor::SearchedColumns),
                 QStringLiteral("UPPER(RTRIM(LTRIM(COALESCE(CD_SERIES, ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(DS_SERIES, ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(CAST(PRIORITY AS VARCHAR(30)), ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(CAST(COUNTER AS VARCHAR(30)), ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(DOCUMENT, ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(IS_MANUAL, ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(ACTIVE, ''))) + '|')"));
    }

private:
    template <class TScreen> TScreen& Open(const char* AClass) {
        const int index =
            FManager->Instantiate(TControllerClass::Named(QLatin1String(AClass)), *FSetup, true);
        return static_cast<TScreen&>(FManager->Controllers(index));
    }

    void UseParameters(const char* AGroup, int ACopies) {
        AppConfig = std::make_unique<TConfiguration>(*FSetup);
        auto parameters = std::make_unique<TParametersOrm>(FSetup->DisplayFormats());
        parameters->New();
        parameters->Field(QStringLiteral("DLN_SLS_CD_REPORTGROUP")).SetAsString(QLatin1String(AGroup));
        parameters->Field(QStringLiteral("NCOPIES_DEFAULT")).SetAsInteger(ACopies);
        AppConfig->AssignExternalParameters(std::move(parameters));
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(SeriesSalesScreensTest)
#include "SeriesSalesScreensTest.moc"
