// The purchase orders', delivery notes' and invoices' screens, opened by their registered
// names: the stored document listed and located, everything shown and nothing changed.
#include "ControllerDeliveryNPrs.h"
#include "ControllerInvoicesPrs.h"
#include "ControllerOrdersPrs.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "EnterpriseTables.h"
#include "PurchaseQuoteTestData.h"
#include "PurchasesControllers.h"
#include "QuoteScreenTestBase.h"
#include "QuotesDatabase.h"
#include "SalesDocumentTestData.h"
#include "TestServices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const TDisplayFormats Formats;

// The kind's document D1 of supplier P1 with two lines, stored through its model.
template <class TModel, class THeader> void StoreDocument(TSetup& ASetup, const TDocumentKind& AKind) {
    TModel model(*ASetup.DBController(), Formats, true);
    THeader document(Formats);
    FillTestPurchaseHeader(document, AKind, QStringLiteral("D1"), QStringLiteral("K"), 1);
    AddTestSalesLine(document, QStringLiteral("Oak board"), "2", "10");
    AddTestSalesLine(document, QStringLiteral("Pine board"), "1", "5");
    CalculateTestDocument(document, AKind);
    model.InsertDocument(document);
}

} // namespace

class PurchaseBrowseScreensTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterDocumentsControllers();
        RegisterPurchasesControllers();
    }

    void cleanup() { CloseScreens(); }

    void aStoredDocumentIsShownAndNothingChangesIt_data() {
        QTest::addColumn<QString>("klass");
        QTest::addColumn<QString>("caption");
        QTest::newRow("orders") << "TOrdersPrsController"
                                << "Orders (Management)";
        QTest::newRow("delivery notes") << "TDeliveryNPrsController"
                                        << "Delivery Notes (Management)";
        QTest::newRow("invoices") << "TInvoicesPrsController"
                                  << "Invoices (Management)";
    }
    void aStoredDocumentIsShownAndNothingChangesIt() {
        QFETCH(QString, klass);
        QFETCH(QString, caption);
        const TDocumentKind& kind = klass == QLatin1String("TOrdersPrsController")      ? OrdPrsKind()
                                    : klass == QLatin1String("TDeliveryNPrsController") ? DlnPrsKind()
                                                                                        : InvPrsKind();
        Prepare(kind);
        if (&kind == &OrdPrsKind()) StoreDocument<TOrdPrsModel, TOrderPrsOrm>(*FSetup, kind);
        if (&kind == &DlnPrsKind()) StoreDocument<TDlnPrsModel, TDeliveryNPrsOrm>(*FSetup, kind);
        if (&kind == &InvPrsKind()) StoreDocument<TInvPrsModel, TInvoicePrsOrm>(*FSetup, kind);

        // A design command another screen set outlives this screen.
        FSetup->SetOnInvReportDesign([](TSetup&) {});
        FSetup->SetOnInvDocumentDesign([](TSetup&) {});

        // Located by its identifier: the search text emptied, the document on the edit page.
        const int index =
            FManager->Instantiate(TControllerClass::Named(klass), kind.IdColumn(),
                                  QVariantList{QStringLiteral("D1")}, TLocateOptions(), *FSetup, false);
        auto& screen = static_cast<TCustomDocumentsController&>(FManager->Controllers(index));
        TDocumentView* view = screen.DocumentView();
        QCOMPARE(view->windowTitle(), caption);
        QCOMPARE(screen.ListRows()->rowCount(), 1);
        QVERIFY(!view->IsSearchPageShown());
        QCOMPARE(screen.ShownId(), QStringLiteral("D1"));
        QCOMPARE(screen.Displayed()->LineCount(), 2);

        // Nothing offers a change, and the keys of the hidden buttons do nothing.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 view->BtnNew, view->BtnModify, view->BtnDelete, view->ImageClone, view->BtnQuickNew})
            QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
            QTest::keyClick(view, key);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(kind.HeaderTable())), 1);
        QVERIFY(view->ListBoxFILES->IsReadOnly());
        QVERIFY(view->ListBoxFILES->BtnImport->isHidden());

        // An unknown identifier is said, and the shown document stays.
        view->EditSearch->setText(QStringLiteral("nothing"));
        screen.Locate(kind.IdColumn(), QVariantList{QStringLiteral("NONE")}, TLocateOptions());
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        QVERIFY(view->EditSearch->text().isEmpty());

        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(FSetup->OnInvReportDesign() && FSetup->OnInvDocumentDesign());
    }

private:
    // Supplier P1 and the kind's type, workflow and series K.
    void Prepare(const TDocumentKind& AKind) {
        OpenDatabase();
        CreateEnterpriseTables(FDB->DB(), {QStringLiteral("SUPPLIERS")});
        InsertRow(FDB->DB(), QStringLiteral("SUPPLIERS"),
                  {{"CD_SUPPLIER", "P1"}, {"DS_SUPPLIER", "Oak timber"}});
        const QVariantMap kind{{"k", AKind.Code()}};
        FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES (:k, 'Kind', "
                  "'IN_COURSE')",
                  kind);
        FDB->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES (:k, 'IN_COURSE', 1)",
                  kind);
        FDB->Exec(
            "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, VAT_REGIME, "
            "ACTIVE) VALUES ('K', :k, 'Kind', 1, 10, 'N', 'N', 'Y')",
            kind);
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        FManager = std::make_unique<TControllersManager>();
    }
};

QTEST_MAIN(PurchaseBrowseScreensTest)
#include "PurchaseBrowseScreensTest.moc"
