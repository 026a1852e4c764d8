#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.ModuleView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ToolTipsController.h"
#include "DB_Corvelan.h"
#include "TestDatabase.h"
#include "TestServices.h"

#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// The customers screen reduced to its list: it records the searches it runs.
class TLayoutController : public TModuleController {
    Q_OBJECT

public:
    explicit TLayoutController(TSetup& ASetup) : TModuleController(ASetup) {
        CreateModuleMng(TAppModule::amCustomers, TAppGroup::agInvoicing);
    }

    static inline QStringList Searches;

protected:
    TFormModuleView* CreateModuleView() override { return new TFormModuleView; }
    void Search(const QString& AText) override { Searches << AText; }
};

const QString LayoutClass = QStringLiteral("TLayoutController");

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class ModuleLayoutScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        TControllerClass::Register<TLayoutController>(LayoutClass);
        FDatabase = std::make_unique<TestDatabase>(QStringLiteral("CORVELAN"));
        TDB_Corvelan tables;
        tables.FDBType = TDBType::dbtFirebird;
        tables.FDB = &FDatabase->DB();
        tables.Execute();
        FDatabase->DB().ExecuteDirect(QStringLiteral(
            "INSERT INTO USERS (CD_USER, THE_PASSWORD, ACCESS_COUNTER, RESET_PWD_NT, CONFIGURATOR) "
            "VALUES ('ADMIN', 'x', 0, 'N', 'N')"));
    }

    void init() {
        FSetup = std::make_unique<TSetup>();
        FSetup->SetMainDBController(FDatabase->OpenController());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(QStringLiteral("ADMIN"));
        FSetup->SetUserLogged(std::move(user));
        TLayoutController::Searches.clear();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
    }

    void closingKeepsBoundsAndSearchTextForTheNextOpening() {
        TFormModuleView* view = Open();
        const QSize designSize = view->size();
        QCOMPARE(TLayoutController::Searches, QStringList{QString()});

        view->EditSearch->setFocus();
        QTest::keyClicks(view->EditSearch, QStringLiteral("O'Brien "));
        QTest::sendKeyEvent(QTest::Click, view->EditSearch, Qt::Key_Ntilde, QStringLiteral("ñ"),
                            Qt::NoModifier);
        QCOMPARE(view->EditSearch->text(), QStringLiteral("O'Brien ñ"));
        view->move(30, 30);
        view->resize(designSize + QSize(40, 30));
        view->close();
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);

        view = Open();
        QCOMPARE(view->size(), designSize + QSize(40, 30));
        QCOMPARE(view->pos(), QPoint(30, 30));
        QCOMPARE(view->EditSearch->text(), QStringLiteral("O'Brien ñ"));
        QCOMPARE(TLayoutController::Searches.last(), QStringLiteral("O'Brien ñ"));

        // Left partly past the screen's edge, it opens again wholly inside the screen.
        const QRect area = view->screen()->availableGeometry();
        view->move(area.right() - 100, area.bottom() - 100);
        view->close();
        FlushDeletes();
        view = Open();
        QVERIFY(area.contains(view->frameGeometry()));
        QCOMPARE(view->size(), designSize + QSize(40, 30));
        view->close();
    }

    void f1OpensTheHelpPageOfTheModuleInTheUsersLanguage() {
        const TTestXPlatform desktop;
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TFormModuleView* view = Open();
        QTest::keyClick(view->GridMain, Qt::Key_F1);
        QCOMPARE(desktop->Opened,
                 QStringList{(FSetup->GetRootHelpPath() + "help_es/customers.html").toLower()});
        view->close();
    }

    void theScreenShowsTheTooltipsOfItsModule() {
        const TTestClock clock;
        FDatabase->DB().ExecuteDirect(QStringLiteral(
            "INSERT INTO TOOLTIPS (MODULE, NAME, TIP) VALUES ('Customers', 'EditSearch', 'Busca clientes')"));
        TToolTipsModel::LoadFromDB(FDatabase->DB());
        TFormModuleView* view = Open();
        QTest::mouseMove(view->EditSearch, QPoint(5, 5));
        clock->Advance(3 * TToolTipPanel::TimerInterval);
        auto* panel = view->findChild<TToolTipPanel*>();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->ToolTipText(), QStringLiteral("Busca clientes"));
        view->close();
    }

private:
    TFormModuleView* Open() {
        if (!FManager) FManager = std::make_unique<TControllersManager>();
        const int index = FManager->Instantiate(TControllerClass::Named(LayoutClass), *FSetup, false);
        auto& controller = static_cast<TLayoutController&>(FManager->Controllers(index));
        return controller.ModuleView();
    }

    std::unique_ptr<TestDatabase> FDatabase;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ModuleLayoutScreenTest)
#include "ModuleLayoutScreenTest.moc"
