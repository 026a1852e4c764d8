// The invoice series screen on a copy of the documents template: a new series with its
// receivables series, journal type and print design from the enterprise's parameters;
// the receivables combo taking only receivable series; and the screen as the invoice
// series picker of the quote series screen, also once its caller is gone.
#include "ControllerSeriesEditor.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "ORMParameters.h"
#include "RecordDrops.h"
#include "TestServices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

QString Code(const TSeriesEditorController& AScreen) {
    return AScreen.ShowItem() ? AScreen.ShowItem()->Field(QStringLiteral("CD_SERIES")).AsString() : QString();
}

} // namespace

class InvoiceSeriesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        FDb->Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) "
                  "VALUES ('R', 'EVT_COL', 'Receivables', 'N', 'Y')");
        FDb->Exec(
            "CREATE TABLE REPORTS (CD_REPORTGROUP VARCHAR(25) NOT NULL, CD_REPORT VARCHAR(100) NOT NULL, "
            "DS_REPORT VARCHAR(200) NOT NULL, ORDER_POSITION INTEGER NOT NULL)");
        for (const char* row : {"'FAC_ESP', 'FAC_B', 'Invoice B', 2", "'FAC_ESP', 'FAC_A', 'Invoice A', 1",
                                "'ALB_ESP', 'R1', 'Note', 1"})
            FDb->Exec(
                QStringLiteral("INSERT INTO REPORTS (CD_REPORTGROUP, CD_REPORT, DS_REPORT, ORDER_POSITION) "
                               "VALUES (%1)")
                    .arg(QLatin1String(row)));
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
        UseParameters("FAC_ESP", 2);
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDb.reset();
        AppConfig.reset();
    }

    void aNewSeriesTakesItsReceivablesJournalAndDesign() {
        auto& screen = Open<TSeriesInvSlsController>("TSeriesInvSlsController");
        TSeriesInvSlsView* view = screen.InvSlsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Invoices Sales"));
        QCOMPARE(screen.ListCount(), 3);
        QCOMPARE(screen.RowWidget(0).objectName(), QStringLiteral("SerieInvStyle"));
        QCOMPARE(view->LabelRelEvents->text(), QStringLiteral("Rel. Events"));
        QCOMPARE(view->LabelJournalType->text(), QStringLiteral("Journal Type"));
        QCOMPARE(view->LabelDocument->text(), QStringLiteral("Document"));
        QCOMPARE(view->LabelNMCopies->text(), QStringLiteral("Nº Copies"));
        // The designs of the enterprise's invoice group, by their position.
        QCOMPARE(view->ComboBoxCD_REPORT->count(), 2);
        QCOMPARE(view->ComboBoxCD_REPORT->itemText(0), QStringLiteral("Invoice A"));
        QVERIFY(!view->BtnListSeriesEvntCo->isEnabled());

        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnNational->isChecked());
        QCOMPARE(view->EditNCOPIES->text(), QStringLiteral("2"));
        QVERIFY(view->BtnListSeriesEvntCo->isEnabled());
        QTest::keyClicks(view->EditCD_SERIES, QStringLiteral("F9"));
        view->EditDS_SERIES->setText(QStringLiteral("Invoices nine"));
        QCOMPARE(view->ComboBoxCD_SERIES_EVT_COL->count(), 1);
        view->ComboBoxCD_SERIES_EVT_COL->setCurrentIndex(0);
        QTest::keyClicks(view->EditJOURNAL_TYPE, QStringLiteral("VT"));
        view->ComboBoxCD_REPORT->setCurrentIndex(1);
        QTest::mouseClick(view->GroupBoxVAT_REGIME->RadioBtnExport, Qt::LeftButton);
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDb->Column("SELECT DOCUMENT || '|' || VAT_REGIME || '|' || CD_SERIES_EVENTS || '|' || "
                             "JOURNAL_TYPE || '|' || CD_REPORTGROUP || '|' || CD_REPORT || '|' || NCOPIES "
                             "FROM SERIES WHERE CD_SERIES = 'F9'"),
                 QStringList{"INV_SLS|E|R|VT|FAC_ESP|FAC_B|2"});

        // A design without copies is refused; Delete on both combos clears them.
        QVERIFY(screen.LocateCode(QStringLiteral("F9")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        view->EditNCOPIES->clear();
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("Debe indicar el número de copias a imprimir"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        for (QComboBox* combo : {view->ComboBoxCD_REPORT, view->ComboBoxCD_SERIES_EVT_COL}) {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Delete);
            QCOMPARE(combo->currentIndex(), -1);
        }
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDb->Column("SELECT COALESCE(CD_SERIES_EVENTS, '-') || '|' || COALESCE(CD_REPORT, '-') || '|' "
                        "|| COALESCE(NCOPIES, -1) FROM SERIES WHERE CD_SERIES = 'F9'"),
            QStringList{"-|-|-1"});

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Facturas de Venta"));
        QCOMPARE(view->LabelRelEvents->text(), QStringLiteral("Rel. Eventos"));
        QCOMPARE(view->LabelJournalType->text(), QStringLiteral("Tipo de Diario"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
    }

    // Dropped or picked, the receivables series must number receivables.
    void theReceivablesSeriesIsOfReceivablesOnly() {
        auto& screen = Open<TSeriesInvSlsController>("TSeriesInvSlsController");
        TSeriesInvSlsView* view = screen.InvSlsView();
        QVERIFY(screen.LocateCode(QStringLiteral("F1")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(
            !DropRecord(view->ComboBoxCD_SERIES_EVT_COL, QStringLiteral("TSeriesOrm"), QStringLiteral("O1")));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The series O1 numbers the documents ORD_SLS, not EVT_COL."));
        QCOMPARE(view->ComboBoxCD_SERIES_EVT_COL->currentIndex(), -1);
        QVERIFY(!screen.TakeTargetSeries(QStringLiteral("CD_SERIES_EVENTS"), QStringLiteral("F2")));
        QVERIFY(
            DropRecord(view->ComboBoxCD_SERIES_EVT_COL, QStringLiteral("TSeriesOrm"), QStringLiteral("R")));

        // The receivables' series screen is the picker of the combo.
        view->ComboBoxCD_SERIES_EVT_COL->setCurrentIndex(-1);
        QTest::mouseClick(view->BtnListSeriesEvntCo, Qt::LeftButton);
        auto* picker = dynamic_cast<TSeriesEvtColController*>(&FManager->Controllers(FManager->Count() - 1));
        QVERIFY(picker);
        QVERIFY(picker->LocateCode(QStringLiteral("R")));
        QTest::mouseClick(picker->SeriesView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->ComboBoxCD_SERIES_EVT_COL->currentData().toString(), QStringLiteral("R"));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(FDb->Column("SELECT CD_SERIES_EVENTS FROM SERIES WHERE CD_SERIES = 'F1'"), QStringList{"R"});
    }

    // The quote series screen picks its invoices' series here; a picker whose caller
    // closed says so and answers nobody.
    void theScreenIsTheInvoiceSeriesPicker() {
        auto& quotes = Open<TSeriesBdgSlsController>("TSeriesBdgSlsController");
        TSeriesBdgSlsView* view = quotes.BdgSlsView();
        QVERIFY(quotes.LocateCode(QStringLiteral("A")));
        QVERIFY(!view->BtnListSeriesInvSls->isEnabled());
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(view->BtnListSeriesInvSls->isEnabled());
        QTest::mouseClick(view->BtnListSeriesInvSls, Qt::LeftButton);
        auto* picker = dynamic_cast<TSeriesInvSlsController*>(&FManager->Controllers(FManager->Count() - 1));
        QVERIFY(picker);
        QCOMPARE(Code(*picker), QStringLiteral("F1"));
        QVERIFY(!picker->SeriesView()->BtnConfirm->isHidden());
        QVERIFY(picker->LocateCode(QStringLiteral("F2")));
        QTest::mouseClick(picker->SeriesView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->currentData().toString(), QStringLiteral("F2"));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(FDb->Column("SELECT CD_SERIES_INVOICES FROM SERIES WHERE CD_SERIES = 'A'"),
                 QStringList{"F2"});

        view->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(picker->LocateCode(QStringLiteral("F1")));
        QTest::mouseClick(picker->SeriesView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(picker->SeriesView()->StatusText(), QStringLiteral("The linked window no longer exists."));
        QCOMPARE(FDb->Column("SELECT CD_SERIES_INVOICES FROM SERIES WHERE CD_SERIES = 'A'"),
                 QStringList{"F2"});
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
        parameters->Field(QStringLiteral("INV_SLS_CD_REPORTGROUP")).SetAsString(QLatin1String(AGroup));
        parameters->Field(QStringLiteral("NCOPIES_DEFAULT")).SetAsInteger(ACopies);
        AppConfig->AssignExternalParameters(std::move(parameters));
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(InvoiceSeriesScreenTest)
#include "InvoiceSeriesScreenTest.moc"
