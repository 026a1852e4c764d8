// The composition query and the database query manager, driven as a user would.
#include "CompositionsDatabase.h"
#include "ControllerDBManagerTool.h"
#include "ControllerQueryDeployments.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ProfileControls.h"
#include "Corvelan.Setup.h"
#include "ProfileFixture.h"
#include "TestServices.h"
#include "ToolsControllers.h"
#include "ViewDBManagerTool.h"
#include "ViewQueryDeployments.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class QueryDeploymentsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterToolsControllers();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        CompositionsDatabase::Fill(*FDB);
        FSetup = std::make_unique<TSetup>();
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FSetup->SetDBController(FDB->NewController());
        FSetup->DBController()->OpenConnection();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDB.reset();
    }

    void oneOrderBoxAtATimeOrdersTheNextSearch() {
        TQueryDeploymentsView* view = Open();
        auto& boxes = view->OrderBoxes;
        QTest::mouseClick(boxes[TQueryDeploymentsView::obDimY], Qt::LeftButton);
        QTest::mouseClick(boxes[TQueryDeploymentsView::obCdParent], Qt::LeftButton);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(boxes[i]->isChecked(), i == TQueryDeploymentsView::obCdParent);
        QCOMPARE(Controller().OrderBy(), QStringLiteral("COM.CD_PARENT"));
        // The box over the component's description orders by nothing and leaves the rest.
        QTest::mouseClick(boxes[TQueryDeploymentsView::obDsComponent], Qt::LeftButton);
        QVERIFY(boxes[TQueryDeploymentsView::obCdParent]->isChecked());
        QCOMPARE(Controller().OrderBy(), QString());
        QTest::mouseClick(boxes[TQueryDeploymentsView::obCdParent], Qt::LeftButton);
        QTest::mouseClick(boxes[TQueryDeploymentsView::obCdParent], Qt::LeftButton);
        QCOMPARE(Controller().OrderBy(), QStringLiteral("COM.CD_PARENT"));

        QTest::keyClicks(view->EditCD_PARENT, QStringLiteral("TAB*"));
        QTest::mouseClick(view->CheckBoxNOT_CD_PARENT, Qt::LeftButton);
        QTest::mouseClick(view->BtnExecuteSelect, Qt::LeftButton);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("2"));
        QCOMPARE(Parents(view), (QStringList{"ARM01", "ZZZ99"}));
        QVERIFY(view->Memo->toPlainText().contains(QStringLiteral("NOT LIKE")));
        QVERIFY(!view->BtnExecuteSelect->isEnabled());
        QVERIFY(!view->EditCD_PARENT->isEnabled());
    }

    // Edits stay on the screen; the database keeps its rows.
    void anEditedCellIsKeptInTheRecordOnly() {
        TQueryDeploymentsView* view = Open();
        QTest::mouseClick(view->BtnExecuteSelect, Qt::LeftButton);
        QCOMPARE(view->TreeView->model()->rowCount(), 6);
        QCOMPARE(view->TreeView->model()->index(0, 1).data().toString(), QStringLiteral("Código"));

        const QModelIndex cell = view->TreeView->model()->index(1, TQueryDeploymentsTree::ctFormulaAlto);
        view->TreeView->setCurrentIndex(cell);
        QVERIFY(view->isVisible() && view->TreeView->isEnabled());
        view->TreeView->edit(cell);
        auto* editor = view->TreeView->findChild<QLineEdit*>(QStringLiteral("Edit09FORMULA_ALTO"));
        QVERIFY(editor);
        editor->setText(QStringLiteral(" ALTO+5 "));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits on a queued call
        QCOMPARE(cell.data().toString(), QStringLiteral("ALTO+5"));
        const int row = view->TreeView->model()->index(1, 0).data(TQueryDeploymentsTree::TagRole).toInt();
        const TQueryDeploymentOrm& record = *Controller().ListItems()[size_t(row)];
        QCOMPARE(record.Field(QStringLiteral("FORMULA_DIM_Z")).AsString(), QStringLiteral("ALTO+5"));
        QCOMPARE(record.LineState, rsModified);
        QCOMPARE(
            view->TreeView->model()->index(1, TQueryDeploymentsTree::ctModified).data(Qt::AccessibleTextRole),
            QVariant(QStringLiteral("ImageModified")));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM CONFIGURATIONS WHERE FORMULA_DIM_Z = 'ALTO+5'"), 1);

        // No closing while the list is shown; Cancelar empties it, then it closes.
        view->close();
        QCOMPARE(FManager->Count(), 1);
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QCOMPARE(view->TreeView->model()->rowCount(), 1);
        QCOMPARE(view->TextSelection->text(), QString());
        QVERIFY(view->BtnExecuteSelect->isEnabled());
        view->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(FManager->Count(), 0);
    }

    void aMalformedQuantityIsSaidOnTheScreen() {
        TQueryDeploymentsView* view = Open();
        QTest::keyClicks(view->EditFORMULA_QTY_CANTIDAD, QStringLiteral("<"));
        QTest::mouseClick(view->BtnExecuteSelect, Qt::LeftButton);
        QVERIFY2(view->StatusText().startsWith(QStringLiteral("Error : ")), qPrintable(view->StatusText()));
        QVERIFY(view->BtnExecuteSelect->isEnabled());
    }

    void theQueryManagerRunsNothing() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TDBManagerToolController")), *FSetup, false);
        auto* view = static_cast<TDBManagerToolController&>(FManager->Controllers(index)).DBManagerToolView();
        QCOMPARE(view->TabControlQueries->count(), 0);
        QTest::mouseClick(view->BtnRefreshTreeView, Qt::LeftButton);
        QCOMPARE(view->TreeViewDBStructure->topLevelItemCount(), 0);
        QTest::mouseClick(view->BtnNewQuery, Qt::LeftButton);
        QTest::mouseClick(view->BtnNewQuery, Qt::LeftButton);
        QCOMPARE(view->TabControlQueries->count(), 2);
        QCOMPARE(view->TabControlQueries->currentIndex(), 1);
        QCOMPARE(view->TabControlQueries->tabText(0), QStringLiteral("Query0"));
        QCOMPARE(view->TabControlQueries->tabText(1), QStringLiteral("Query1"));
        auto* editor = view->TabControlQueries->currentWidget()->findChild<QPlainTextEdit*>();
        QTest::keyClicks(editor, QStringLiteral("DELETE FROM ITEMS"));
        const qint64 items = FDB->Count("SELECT COUNT(*) FROM ITEMS");
        for (QPushButton* button : {view->BtnPreviousQuery, view->BtnNextQuery, view->BtnExecute,
                                    view->BtnClearResults, view->BtnExport, view->BtnSearch, view->BtnSaveAs})
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM ITEMS"), items);
        QCOMPARE(editor->toPlainText(), QStringLiteral("DELETE FROM ITEMS"));
    }

    // A profile that does not grant the option: the menu hides the entry and the
    // controllers manager refuses the screen.
    void aProfileWithoutTheRightCannotOpenTheQueryManager() {
        TOptionList profile;
        profile.push_back(ProfileFixture::Option("DBQueryManager", "N", "N"));
        QWidget form;
        auto* entry = new QAction(&form);
        entry->setObjectName(QStringLiteral("MenuItemDBQueryManager"));
        form.addAction(entry);
        ApplyProfileToMenuEntry(profile, *entry);
        QVERIFY(!entry->isVisible());

        FManager->SetOptionStatus([&profile](const QString& AOption, TMode ADefault) {
            return GetOptionStatus(profile, AOption, ADefault);
        });
        TScopedService<TMessagePresenter, TAnsweringMessages> messages;
        QVERIFY_THROWS_EXCEPTION(
            ESilentAbort,
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TDBManagerToolController")),
                                  *FSetup, false));
        QCOMPARE(messages->Asked().at(0).Text,
                 QStringLiteral("Su perfil no le permite abrir esta pantalla."));
        QCOMPARE(FManager->Count(), 0);
    }

private:
    TQueryDeploymentsView* Open() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TQueryDeploymentsController")), *FSetup, false);
        return static_cast<TQueryDeploymentsController&>(FManager->Controllers(index)).QueryDeploymentsView();
    }
    TQueryDeploymentsController& Controller() const {
        return static_cast<TQueryDeploymentsController&>(FManager->Controllers(0));
    }
    static QStringList Parents(TQueryDeploymentsView* AView) {
        QStringList parents;
        const QAbstractItemModel* model = AView->TreeView->model();
        for (int row = 1; row < model->rowCount(); ++row)
            parents << model->index(row, TQueryDeploymentsTree::ctCdParent).data().toString();
        return parents;
    }

    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(QueryDeploymentsScreenTest)
#include "QueryDeploymentsScreenTest.moc"
