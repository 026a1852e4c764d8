// The workflow editors of the purchase orders, delivery notes and invoices, opened by
// their registered names and driven with the keys: description and initial state are
// written back, the conversion slots they do not show are kept.
#include "ControllerWorkflowsPrs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "PurchasesControllers.h"
#include "TestServices.h"
#include "ViewWorkflows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class PurchaseWorkflowScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterPurchasesControllers();
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDb.reset();
    }

    void editsDescriptionAndInitialStateAndKeepsTheSlots_data() {
        QTest::addColumn<QString>("klass");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("noun");
        QTest::newRow("orders") << "TWorkflowOrdPrsController"
                                << "ORD_PRS"
                                << "Orders Purchases"
                                << "ORDER";
        QTest::newRow("delivery notes") << "TWorkflowDlnPrsController"
                                        << "DLN_PRS"
                                        << "Delivery Notes Purchases"
                                        << "DELIVERY NOTE";
        QTest::newRow("invoices") << "TWorkflowInvPrsController"
                                  << "INV_PRS"
                                  << "Invoices Purchases"
                                  << "INVOICE";
    }
    void editsDescriptionAndInitialStateAndKeepsTheSlots() {
        QFETCH(QString, klass);
        QFETCH(QString, type);
        QFETCH(QString, caption);
        QFETCH(QString, noun);
        FDb = std::make_unique<DocumentsDatabase>();
        FDb->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_02, "
                  "CD_STATE_CONVERTED_02) VALUES (:prmT, 'Purchases', 'IN_COURSE', 'READY', 'CONVERTED')",
                  {{"prmT", type}});
        FDb->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES (:prmT, 'IN_COURSE', 1)",
                  {{"prmT", type}});
        FDb->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES (:prmT, 'READY', 2)",
                  {{"prmT", type}});
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();

        const int index = FManager->Instantiate(TControllerClass::Named(klass), *FSetup, false);
        auto* editor = static_cast<TWorkflowsEditorController*>(&FManager->Controllers(index));
        TWorkflowsView* view = editor->WorkflowsView();
        QCOMPARE(view->windowTitle(), caption);
        QCOMPARE(view->EditCD_DOC_TYPE->text(), type);
        QVERIFY2(view->TextInitialState->text().contains(noun), qPrintable(view->TextInitialState->text()));

        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->EditDS_DOC_TYPE->clear();
        QTest::keyClicks(view->EditDS_DOC_TYPE, "Compras");
        view->ComboBoxCD_INITIAL_STATE->setCurrentIndex(view->ComboBoxCD_INITIAL_STATE->findData("READY"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDb->Column("SELECT DS_DOC_TYPE || ' ' || INITIAL_STATE || ' ' || CD_STATE_READY_FOR_02 || ' ' "
                        "|| CD_STATE_CONVERTED_02 FROM DOC_TYPES WHERE CD_DOC_TYPE = :prmT",
                        {{"prmT", type}}),
            QStringList{"Compras READY READY CONVERTED"});
    }

private:
    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(PurchaseWorkflowScreensTest)
#include "PurchaseWorkflowScreensTest.moc"
