// The series screen of manufacturing orders on a copy of the documents template: its rows
// with their target series, the defaults and the tax regime, clones, duplicate codes of
// any kind, target drops of the right kind only, the picker and the series in use.
#include "ControllerSeriesEditor.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "EnterpriseTables.h"
#include "RecordDrops.h"
#include "RetypeText.h"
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

} // namespace

class SeriesOrdMnfScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        const QString insert = QStringLiteral(
            "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, COUNTER, VAT_REGIME, "
            "CD_SERIES_DELIVERYN, CD_SERIES_INVOICES, JOURNAL_TYPE) VALUES (:c, :d, :n, 'N', :a, :k, :v, "
            ":dn, :in, :j)");
        const QList<QVariantList> rows{
            {"D1", "DLN_SLS", "Delivery notes north", "Y", QVariant(), "N", QVariant(), QVariant(),
             QVariant()},
            {"D2", "DLN_SLS", "Delivery notes south", "Y", QVariant(), "N", QVariant(), QVariant(),
             QVariant()},
            {"P", "ORD_MNF", "Workshop orders", "Y", 57, "N", "D1", "F1", "VT"},
            {"Q", "ORD_MNF", "Site orders", "N", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}};
        for (const QVariantList& row : rows)
            FDb->Exec(insert, {{"c", row[0]},
                               {"d", row[1]},
                               {"n", row[2]},
                               {"a", row[3]},
                               {"k", row[4]},
                               {"v", row[5]},
                               {"dn", row[6]},
                               {"in", row[7]},
                               {"j", row[8]}});
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDb.reset();
    }

    void listsTheOrderSeriesWithTheirTargetsInBothLanguages() {
        TSeriesOrdMnfController& screen = Open();
        TSeriesOrdMnfView* view = screen.OrdMnfView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Orders Manufacturing"));
        QCOMPARE(screen.ListCount(), 2);
        QCOMPARE(Code(screen), QStringLiteral("P"));
        TMasterRowWidget& row = screen.RowWidget(0);
        QCOMPARE(row.objectName(), QStringLiteral("SerieOrdStyle"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("textCD_SERIES_INVOICES"))->text(),
                 QStringLiteral("F1"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("textCD_SERIES_DELIVERYN"))->text(),
                 QStringLiteral("D1"));
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("LabelRelInvoices"))->text(),
                 QStringLiteral("Rel. Invoices"));
        QCOMPARE(view->ComboBoxCD_SERIES_DELIVERYN->currentText(), QStringLiteral("Delivery notes north"));
        QCOMPARE(view->ComboBoxCD_SERIES_DELIVERYN->count(), 2);
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->currentData().toString(), QStringLiteral("F1"));
        QCOMPARE(view->EditCOUNTER->text(), QStringLiteral("57"));
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnNational->isChecked());
        QVERIFY(screen.LocateCode(QStringLiteral("Q")));
        // A regime not informed shows its own button.
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnNULL->isChecked());
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->currentIndex(), -1);
        QVERIFY(!view->BtnListSeriesDlnSls->isEnabled());

        // The search never leaves the kind.
        view->EditSearch->setText(QStringLiteral("north"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListCount(), 0);
        view->EditSearch->setText(QStringLiteral("ORD_MNF"));
        QTest::mouseClick(view->ImageRefresh, Qt::LeftButton);
        QCOMPARE(screen.ListCount(), 2);

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Pedidos Manufacturing"));
        QCOMPARE(view->LabelRelDeliveryN->text(), QStringLiteral("Rel. Albaranes"));
        QCOMPARE(view->GroupBoxVAT_REGIME->RadioBtnNULL->text(), QStringLiteral("No Informado"));
        QCOMPARE(view->CheckBoxIS_MANUAL->text(), QStringLiteral("Es Manual"));
        QCOMPARE(screen.RowWidget(0).findChild<QLabel*>(QStringLiteral("LabelRelInvoices"))->text(),
                 QStringLiteral("Rel. Facturas"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
    }

    void aCloneKeepsTheCounterAndAnyKindsCodeIsADuplicate() {
        TSeriesOrdMnfController& screen = Open();
        TSeriesOrdMnfView* view = screen.OrdMnfView();
        QVERIFY(screen.LocateCode(QStringLiteral("P")));
        view->ShowEditPage();
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->EditCD_SERIES->text(), QString());
        QCOMPARE(view->EditCOUNTER->text(), QStringLiteral("57"));
        // F1 numbers invoices: a code is unique across every kind.
        QTest::keyClicks(view->EditCD_SERIES, QStringLiteral("F1"));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        RetypeText(view->EditCD_SERIES, QStringLiteral("R"));
        QTest::keyClick(view->EditCD_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDb->Column(
                     "SELECT DOCUMENT || '|' || COUNTER || '|' || VAT_REGIME || '|' || CD_SERIES_DELIVERYN "
                     "|| '|' || CD_SERIES_INVOICES || '|' || COALESCE(JOURNAL_TYPE, '-') FROM SERIES "
                     "WHERE CD_SERIES = 'R'"),
                 QStringList{"ORD_MNF|57|N|D1|F1|-"});

        // Modifying with the code unchanged is no duplicate; the columns the screen does not keep stay.
        QVERIFY(screen.LocateCode(QStringLiteral("P")));
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        RetypeText(view->EditDS_SERIES, QStringLiteral("Workshop"));
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDb->Column("SELECT DS_SERIES || '|' || JOURNAL_TYPE FROM SERIES WHERE CD_SERIES = 'P'"),
                 QStringList{"Workshop|VT"});
    }

    void aNewSeriesTakesTheDefaultsAndTheNullRegimeStoresNull() {
        TSeriesOrdMnfController& screen = Open();
        TSeriesOrdMnfView* view = screen.OrdMnfView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnNational->isChecked());
        QVERIFY(view->CheckBoxACTIVE->isChecked());
        QVERIFY(!view->CheckBoxIS_MANUAL->isChecked());
        QTest::keyClicks(view->EditCD_SERIES, QStringLiteral("S"));
        QTest::keyClicks(view->EditDS_SERIES, QStringLiteral("Samples"));
        QTest::mouseClick(view->GroupBoxVAT_REGIME->RadioBtnNULL, Qt::LeftButton, {}, QPoint(6, 10));
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDb->Column("SELECT DOCUMENT || '|' || IS_MANUAL || '|' || ACTIVE || '|' || COALESCE(VAT_REGIME, "
                        "'null') || '|' || COALESCE(COUNTER, -1) FROM SERIES WHERE CD_SERIES = 'S'"),
            QStringList{"ORD_MNF|N|Y|null|-1"});
        QVERIFY(view->GroupBoxVAT_REGIME->RadioBtnNULL->isChecked());
    }

    void aTargetTakesOnlyASeriesOfItsKind() {
        TSeriesOrdMnfController& screen = Open();
        TSeriesOrdMnfView* view = screen.OrdMnfView();
        QVERIFY(screen.LocateCode(QStringLiteral("Q")));
        // Browsing: no drop.
        QVERIFY(!DropRecord(view->ComboBoxCD_SERIES_DELIVERYN, QStringLiteral("TSeriesOrm"),
                            QStringLiteral("D2")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        QVERIFY(!DropRecord(view->ComboBoxCD_SERIES_DELIVERYN, QStringLiteral("TSeriesOrm"),
                            QStringLiteral("A")));
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The series A numbers the documents BDG_SLS, not DLN_SLS."));
        QCOMPARE(view->ComboBoxCD_SERIES_DELIVERYN->currentIndex(), -1);
        QVERIFY(DropRecord(view->ComboBoxCD_SERIES_DELIVERYN, QStringLiteral("TSeriesOrm"),
                           QStringLiteral("D2")));
        QVERIFY(
            DropRecord(view->ComboBoxCD_SERIES_INVOICES, QStringLiteral("TSeriesOrm"), QStringLiteral("F2")));
        QVERIFY(!DropRecord(view->ComboBoxCD_SERIES_INVOICES, QStringLiteral("TSeriesOrm"),
                            QStringLiteral("D1")));
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->currentData().toString(), QStringLiteral("F2"));
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F9);
        QCOMPARE(
            FDb->Column(
                "SELECT CD_SERIES_DELIVERYN || '|' || CD_SERIES_INVOICES FROM SERIES WHERE CD_SERIES = 'Q'"),
            QStringList{"D2|F2"});

        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
        view->ComboBoxCD_SERIES_INVOICES->setFocus();
        QTest::keyClick(view->ComboBoxCD_SERIES_INVOICES, Qt::Key_Delete);
        QCOMPARE(view->ComboBoxCD_SERIES_INVOICES->currentIndex(), -1);
        QTest::keyClick(view->EditDS_SERIES, Qt::Key_F9);
        QCOMPARE(FDb->Column(
                     "SELECT CD_SERIES_DELIVERYN || '|' || COALESCE(CD_SERIES_INVOICES, 'null') FROM SERIES "
                     "WHERE CD_SERIES = 'Q'"),
                 QStringList{"D2|null"});
    }

    void asAPickerItLocatesTheCodeOrSaysItIsNotThere() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TSeriesOrdMnfController")), QStringLiteral("CD_SERIES"),
            QVariantList{QStringLiteral("ZZ")}, TLocateOptions(), *FSetup, true);
        auto& screen = static_cast<TSeriesOrdMnfController&>(FManager->Controllers(index));
        QCOMPARE(screen.OrdMnfView()->StatusText(), QStringLiteral("Record not found"));
        screen.OrdMnfView()->EditSearch->setText(QStringLiteral("Workshop"));
        QTest::mouseClick(screen.OrdMnfView()->ImageRefresh, Qt::LeftButton);
        screen.Locate(QStringLiteral("CD_SERIES"), QVariantList{QStringLiteral("Q")}, TLocateOptions());
        QCOMPARE(screen.OrdMnfView()->EditSearch->text(), QString());
        QCOMPARE(Code(screen), QStringLiteral("Q"));
    }

    void aSeriesInUseKeepsItsCodeAndStays() {
        InsertRow(FDb->DB(), QStringLiteral("ORDERS_MNF"),
                  {{QStringLiteral("ID_ORD_MNF"), QStringLiteral("O1")},
                   {QStringLiteral("CD_SERIES"), QStringLiteral("P")}});
        FDb->Exec("UPDATE SERIES SET CD_SERIES_ORDERS = 'Q' WHERE CD_SERIES = 'D2'");
        TSeriesOrdMnfController& screen = Open();
        TSeriesOrdMnfView* view = screen.OrdMnfView();
        for (const auto& [code, table] :
             QList<QPair<QString, QString>>{{"P", "ORDERS_MNF"}, {"Q", "SERIES"}}) {
            QVERIFY(screen.LocateCode(code));
            view->ShowEditPage();
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_F2);
            QCOMPARE(view->StatusText(),
                     QStringLiteral("The code %1 exists in the table %2. Not deletable.").arg(code, table));
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_F3);
            QVERIFY(!view->EditCD_SERIES->isEnabled());
            QCOMPARE(view->focusWidget(), view->EditDS_SERIES);
            QTest::keyClick(view->EditDS_SERIES, Qt::Key_Escape);
            view->ShowSearchPage();
        }
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM SERIES WHERE DOCUMENT = 'ORD_MNF'"), 2);
    }

private:
    TSeriesOrdMnfController& Open() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TSeriesOrdMnfController")), *FSetup, true);
        return static_cast<TSeriesOrdMnfController&>(FManager->Controllers(index));
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(SeriesOrdMnfScreenTest)
#include "SeriesOrdMnfScreenTest.moc"
