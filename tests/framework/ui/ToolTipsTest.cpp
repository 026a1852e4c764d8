#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ToolTipsController.h"
#include "DB_Corvelan.h"
#include "TestDatabase.h"
#include "TestServices.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr int Tick = TToolTipPanel::TimerInterval;

void AddTip(TDBController& db, const char* module, const char* name, const char* tip) {
    const auto insert = db.GetQuery(
        {QStringLiteral("INSERT INTO TOOLTIPS (MODULE, NAME, TIP) VALUES (:prmM, :prmN, :prmT)")});
    insert->SetParam(QStringLiteral("prmM"), QString::fromLatin1(module));
    insert->SetParam(QStringLiteral("prmN"), QString::fromLatin1(name));
    insert->SetParam(QStringLiteral("prmT"), QString::fromUtf8(tip));
    insert->ExecSQL();
}

// A customers screen: a named edit and button, an unnamed caption and check box.
struct TCustomersForm {
    QWidget Form;
    QLineEdit* EditCode = new QLineEdit(&Form);
    QPushButton* BtnSave = new QPushButton(QStringLiteral("Save"), &Form);
    QPushButton* BtnPrint = new QPushButton(QStringLiteral("Print"), &Form);
    QLabel* Caption = new QLabel(QStringLiteral("Customer"), &Form);
    QCheckBox* Active = new QCheckBox(QStringLiteral("Active"), &Form);

    TCustomersForm() {
        EditCode->setObjectName(QStringLiteral("EditCode"));
        BtnSave->setObjectName(QStringLiteral("BtnSave"));
        BtnPrint->setObjectName(QStringLiteral("BtnPrint"));
        Form.resize(400, 300);
        EditCode->setGeometry(10, 10, 150, 24);
        BtnSave->setGeometry(10, 50, 100, 30);
        BtnPrint->setGeometry(120, 50, 100, 30);
        Caption->setGeometry(10, 100, 150, 24);
        Active->setGeometry(10, 140, 150, 24);
        Form.show();
        Form.activateWindow();
    }
};

// The screen with its tooltips of the module "Customers"; the clock must be in place first.
struct TScreenWithTips {
    TCustomersForm Screen;
    TToolTipsController Tips;
    TToolTipPanel* Panel = nullptr;

    explicit TScreenWithTips(TSetup& setup) : Tips(setup) {
        Tips.SetModule(QStringLiteral("Customers"));
        Tips.SetOwner(&Screen.Form);
        Panel = Tips.ToolTipPanel();
    }
    void MouseAt(const QPoint& point) { QTest::mouseMove(&Screen.Form, point); }
};

} // namespace

class ToolTipsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        FSystem = std::make_unique<TestDatabase>(QStringLiteral("CORVELAN"));
        TDB_Corvelan tables;
        tables.FDBType = TDBType::dbtFirebird;
        tables.FDB = &FSystem->DB();
        tables.Execute();
        AddTip(FSystem->DB(), "Customers", "BtnSave", "Guarda el cliente");
        AddTip(FSystem->DB(), "Customers", "EditCode", "Código del cliente");
        AddTip(FSystem->DB(), "Suppliers", "BtnSave", "Guarda el proveedor");
        AddTip(FSystem->DB(), "customers", "BtnPrint", "Imprime");
        TToolTipsModel::LoadFromDB(FSystem->DB());
    }

    void init() {
        FSetup = std::make_unique<TSetup>();
        FSetup->SetMainDBController(FSystem->OpenController());
    }

    void cleanup() { FSetup.reset(); }

    void aModuleTakesItsOwnTextsOnce() {
        TToolTipsController tips(*FSetup);
        tips.SetModule(QStringLiteral("Customers"));
        QCOMPARE(tips.ToolTips().size(), 2);
        QCOMPARE(tips.AssignToolTip(QStringLiteral("EditCode")), QStringLiteral("Código del cliente"));
        QCOMPARE(tips.AssignToolTip(QStringLiteral("BtnPrint")), QString());

        tips.DeleteToolTip(QStringLiteral("BtnSave"));
        tips.SetModule(QStringLiteral("Customers"));
        QCOMPARE(tips.AssignToolTip(QStringLiteral("BtnSave")), QString());

        tips.AddToolTip(QStringLiteral("BtnPrint"), QStringLiteral("Print"));
        QVERIFY_THROWS_EXCEPTION(Exception,
                                 tips.AddToolTip(QStringLiteral("BtnPrint"), QStringLiteral("Again")));
        QCOMPARE(tips.AssignToolTip(QStringLiteral("BtnPrint")), QStringLiteral("Print"));
    }

    void theSameOwnerGetsOnePanel() {
        TTestClock clock;
        TCustomersForm screen;
        TToolTipsController tips(*FSetup);
        tips.SetOwner(&screen.Form);
        tips.SetOwner(&screen.Form);
        QCOMPARE(screen.Form.findChildren<TToolTipPanel*>().size(), 1);
        QCOMPARE(tips.ToolTipPanel()->parentWidget(), &screen.Form);
        QVERIFY(!tips.ToolTipPanel()->isVisible());
    }

    void thePanelShowsAfterARestAndHidesFourSecondsLater() {
        TTestClock clock;
        TScreenWithTips view(*FSetup);
        TToolTipPanel* panel = view.Panel;

        const QPoint mouse(50, 60);
        view.MouseAt(mouse);
        clock->Advance(2 * Tick);
        QVERIFY(!panel->isVisible());
        clock->Advance(Tick);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->ToolTipText(), QStringLiteral("Guarda el cliente"));
        QCOMPARE(panel->CurrentObject(), view.Screen.BtnSave);
        QCOMPARE(panel->y(), mouse.y() + 8);
        QCOMPARE(panel->x(), mouse.x() - panel->width() / 2);

        clock->Advance(7 * Tick);
        QVERIFY(panel->isVisible());
        clock->Advance(Tick);
        QVERIFY(!panel->isVisible());
        clock->Advance(20 * Tick);
        QVERIFY(!panel->isVisible());

        view.MouseAt(QPoint(20, 20));
        clock->Advance(3 * Tick);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->ToolTipText(), QStringLiteral("Código del cliente"));
        view.MouseAt(QPoint(60, 60));
        clock->Advance(Tick);
        QVERIFY(!panel->isVisible());
    }

    void aMovingMouseNeverShowsThePanel() {
        TTestClock clock;
        TScreenWithTips view(*FSetup);
        bool everShown = false;
        for (int step = 0; step < 30; ++step) {
            view.MouseAt(QPoint(40 + step % 2, 60));
            clock->Advance(2 * Tick);
            everShown = everShown || view.Panel->isVisible();
        }
        QVERIFY(!everShown);
    }

    void aControlWithoutTextShowsNothing() {
        TTestClock clock;
        TScreenWithTips view(*FSetup);
        QStringList asked;
        view.Tips.SetBeforeToolTip(
            [&](QObject* sender) { asked << (sender ? sender->objectName() : QString()); });
        view.MouseAt(QPoint(150, 60));
        clock->Advance(10 * Tick);
        QVERIFY(!view.Panel->isVisible());
        QCOMPARE(asked, QStringList{QStringLiteral("BtnPrint")});
    }

    void withoutANamedControlTheFocusedOneIsAskedFor() {
        TTestClock clock;
        TScreenWithTips view(*FSetup);
        view.Tips.AddToolTip(QStringLiteral("QCheckBox"), QStringLiteral("Cliente activo"));

        view.Screen.BtnSave->setFocus();
        view.MouseAt(QPoint(40, 110)); // over the unnamed caption
        clock->Advance(3 * Tick);
        QVERIFY(view.Panel->isVisible());
        QCOMPARE(view.Panel->ToolTipText(), QStringLiteral("Guarda el cliente"));
        QCOMPARE(view.Panel->CurrentObject(), view.Screen.BtnSave);

        view.Screen.Active->setFocus(); // no name: looked up by its style name
        view.MouseAt(QPoint(300, 250)); // over the bare form
        clock->Advance(3 * Tick);
        QVERIFY(view.Panel->isVisible());
        QCOMPARE(view.Panel->ToolTipText(), QStringLiteral("Cliente activo"));
    }

private:
    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<TSetup> FSetup;
};

QTEST_MAIN(ToolTipsTest)
#include "ToolTipsTest.moc"
