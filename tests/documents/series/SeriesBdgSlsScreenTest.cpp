// The series screen of sales quotes on a copy of the documents template: its own rows
// and texts, the tax regime, the target series by combo, drop and Delete, and the
// series in use by documents or users' configurations.
#include "ControllerSeriesEditor.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DBTypes.h"
#include "Corvelan.Setup.h"
#include "DMMasterData.h"
#include "DMSeriesEditor.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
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

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Code(const TSeriesEditorController& AScreen) {
    return AScreen.ShowItem() ? AScreen.ShowItem()->Field(QStringLiteral("CD_SERIES")).AsString() : QString();
}

} // namespace

class SeriesBdgSlsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDb.reset();
    }

    void listsOnlyQuoteSeriesWithTheirTargetsAndTexts() {
        TSeriesBdgSlsController& screen = Open();
        TSeriesBdgSlsView* view = screen.BdgSlsView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Budgets Sales"));
        QCOMPARE(screen.ListCount(), 3);
        QCOMPARE(Code(screen), QStringLiteral("A"));
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->currentData().toString(), QStringLiteral("F1"));
        QCOMPARE(view->ComboBoxCD_SERIES_ORDERS->currentData().toString(), QStringLiteral("O1"));
        QCOMPARE(view->ComboBoxCD_SERIES_DELIVERYN->currentIndex(), -1);
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->count(), 3);
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnNational->isChecked());
        QCOMPARE(view->GroupBoxVAT_REGIME->title(), QStringLiteral("VAT Regime"));
        QCOMPARE(view->LabelRelDeliveryN->text(), QStringLiteral("Rel. Delivery N."));
        // The invoice and order series screens are registered: their pickers are on in
        // edit mode.
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(view->ComboBoxCD_SERIES_INVOICES->isEnabled());
        QVERIFY(view->BtnListSeriesInvSls->isEnabled());
        QVERIFY(view->BtnListSeriesOrdSls->isEnabled());
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_Escape);

        // The search runs over the quote series only: the kind is part of each row's text.
        view->EditSearch->setText(QStringLiteral("BDG_SLS"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListCount(), 3);
        view->EditSearch->setText(QStringLiteral("INV_SLS"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListCount(), 0);

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Presupuestos de Venta"));
        QCOMPARE(view->GroupBoxVAT_REGIME->title(), QStringLiteral("Régimen de IVA"));
        QCOMPARE(view->GroupBoxVAT_REGIME->RadioBtnIntraVAT->text(), QStringLiteral("Intra. UE(IVA)"));
        QCOMPARE(view->LabelRelOrders->text(), QStringLiteral("Rel. Pedidos"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
    }

    // On SQL Server the parts are joined with +.
    void searchedTextOnSqlServer() {
        QCOMPARE(SearchedTextExpression(TDBType::dbtMSSQL, QString(), DMSeriesEditor::SearchedColumns),
                 QStringLiteral("UPPER(RTRIM(LTRIM(COALESCE(CD_SERIES, ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(DS_SERIES, ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(CAST(PRIORITY AS VARCHAR(30)), ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(CAST(COUNTER AS VARCHAR(30)), ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(DOCUMENT, ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(IS_MANUAL, ''))) + '|' + "
                                "RTRIM(LTRIM(COALESCE(ACTIVE, ''))) + '|')"));
    }

    void newSeriesTakesRegimeAndTargetsAndStoresThem() {
        TSeriesBdgSlsController& screen = Open();
        TSeriesBdgSlsView* view = screen.BdgSlsView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnNational->isChecked());
        QVERIFY(view->CheckBoxACTIVE->isChecked());
        QTest::keyClicks(view->EditCD_SERIES, QStringLiteral("N"));
        view->EditDS_SERIES->setText(QStringLiteral("North"));
        // On the button's mark: a radio button takes clicks on its mark and text only.
        QTest::mouseClick(view->GroupBoxVAT_REGIME->RadioBtnIntraVAT, Qt::LeftButton, {}, QPoint(6, 10));
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnIntraVAT->isChecked());

        // A dropped series counts only when it numbers the target's kind.
        QVERIFY(
            !DropRecord(view->ComboBoxCD_SERIES_ORDERS, QStringLiteral("TSeriesOrm"), QStringLiteral("F1")));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The series F1 numbers the documents INV_SLS, not ORD_SLS."));
        QCOMPARE(view->ComboBoxCD_SERIES_ORDERS->currentIndex(), -1);
        QVERIFY(!DropRecord(view->ComboBoxCD_SERIES_ORDERS, QStringLiteral("TCustomerOrm"),
                            QStringLiteral("O1")));
        QVERIFY(
            DropRecord(view->ComboBoxCD_SERIES_ORDERS, QStringLiteral("TSeriesOrm"), QStringLiteral("O1")));
        QCOMPARE(view->ComboBoxCD_SERIES_ORDERS->currentData().toString(), QStringLiteral("O1"));
        QVERIFY(
            DropRecord(view->ComboBoxCD_SERIES_INVOICES, QStringLiteral("TSeriesOrm"), QStringLiteral("F2")));
        view->ComboBoxCD_SERIES_INVOICES->setFocus();
        QTest::keyClick(view->ComboBoxCD_SERIES_INVOICES, Qt::Key_Delete);
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->currentIndex(), -1);
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDb->Column("SELECT DOCUMENT || '|' || VAT_REGIME || '|' || COALESCE(CD_SERIES_ORDERS, '-') || "
                        "'|' || COALESCE(CD_SERIES_INVOICES, '-') || '|' || IS_MANUAL || ACTIVE FROM SERIES "
                        "WHERE CD_SERIES = 'N'"),
            QStringList{"BDG_SLS|Y|O1|-|NY"});

        // Viewing: nothing is dropped and Delete clears nothing.
        QVERIFY(screen.LocateCode(QStringLiteral("A")));
        QVERIFY(
            !DropRecord(view->ComboBoxCD_SERIES_ORDERS, QStringLiteral("TSeriesOrm"), QStringLiteral("O1")));
        QTest::keyClick(view->ComboBoxCD_SERIES_INVOICES, Qt::Key_Delete);
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->currentData().toString(), QStringLiteral("F1"));
    }

    // Named by a quote, or by a user's configuration: not deletable, the code fixed.
    void aSeriesInUseStays() {
        FDb->AddQuote(QStringLiteral("Q1"), QStringLiteral("A"), 1);
        FDb->Exec("INSERT INTO CONFIG_USER (CD_CONFIG_USER, CD_USER, SMTP_CHECKED, CD_SERIES_BDG_SLS) VALUES "
                  "(1, 'U1', 'N', 'B')");
        TSeriesBdgSlsController& screen = Open();
        TSeriesBdgSlsView* view = screen.BdgSlsView();
        const QList<QPair<QString, QString>> cases{{QStringLiteral("A"), QStringLiteral("BUDGETS_SLS")},
                                                   {QStringLiteral("B"), QStringLiteral("CONFIG_USER")}};
        for (const auto& [code, table] : cases) {
            QVERIFY(screen.LocateCode(code));
            view->ShowEditPage();
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_F2);
            QCOMPARE(view->StatusText(),
                     QStringLiteral("The code %1 exists in the table %2. Not deletable.").arg(code, table));
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
            QVERIFY(!view->EditCD_SERIES->isEnabled());
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_Escape);
            view->ShowSearchPage();
        }
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES IN ('A', 'B')"), 2);
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QVERIFY(screen.LocateCode(QStringLiteral("M")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F2);
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = 'M'"), 0);
    }

    // Once a target's series screen is registered its picker opens it; the series picked
    // there must number the target's kind as well. Last: the registration stays.
    void aRegisteredTargetScreenIsPickedFrom() {
        TControllerClass::Register<TSeriesEvtColController>(QStringLiteral("TSeriesDlnSlsController"));
        FDb->Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) VALUES ('R', "
                  "'EVT_COL', 'Receivables', 'N', 'Y')");
        TSeriesBdgSlsController& screen = Open();
        TSeriesBdgSlsView* view = screen.BdgSlsView();
        QVERIFY(!view->BtnListSeriesDlnSls->isEnabled());
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(view->BtnListSeriesDlnSls->isEnabled());
        QVERIFY(view->BtnListSeriesInvSls->isEnabled());
        QTest::mouseClick(view->BtnListSeriesDlnSls, Qt::LeftButton);
        auto* picker = dynamic_cast<TSeriesEvtColController*>(&FManager->Controllers(FManager->Count() - 1));
        QVERIFY(picker);
        QVERIFY(picker->SeriesView()->BtnConfirm->isVisibleTo(picker->SeriesView()));
        QTest::keyClick(picker->SeriesView()->GridMain, Qt::Key_Return);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The series R numbers the documents EVT_COL, not DLN_SLS."));
        QCOMPARE(view->ComboBoxCD_SERIES_DELIVERYN->currentIndex(), -1);
    }

private:
    TSeriesBdgSlsController& Open() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TSeriesBdgSlsController")), *FSetup, true);
        return static_cast<TSeriesBdgSlsController&>(FManager->Controllers(index));
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(SeriesBdgSlsScreenTest)
#include "SeriesBdgSlsScreenTest.moc"
