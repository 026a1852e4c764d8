#include "ControllerParamsMnf.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Setup.h"
#include "ItemsControllers.h"
#include "MastersScreens.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewParamsMnf.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Collects the failures routed to the application-wide handler.
class TCollectedFailures {
public:
    TCollectedFailures() {
        TExceptionGuard::SetHandler([this](const TFailureReport& report) { Messages << report.Message; });
    }
    ~TCollectedFailures() { TExceptionGuard::SetHandler(nullptr); }
    QStringList Messages;
};

} // namespace

class ParamsMnfScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        if (FDB->Count(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE CD_USER = 'ADMIN'")) == 0)
            FDB->Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('ADMIN')"));
        AddColor(QStringLiteral("WHT"), QStringLiteral("White"));
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // A colour chosen, then cleared with Delete: each Accept stores a version.
    void clearingAColourWithDeleteStoresAVersionWithoutIt() {
        TParamsMnfController& params = Open();
        TParamsMnfView* view = params.ParamsMnfView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Parameters Manufacturing"));
        QCOMPARE(view->ContextControl(QStringLiteral("CFG_TOP_OPACITY")), view->Contexts[4].EditOpacity);
        QCOMPARE(view->Contexts[4].EditOpacity->text(), QStringLiteral("70"));
        const qint64 before = Versions();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        for (QComboBox* list : {view->PairCD_COLOR->Codes, view->PairCD_RAW_COLOR->Descriptions}) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
        }
        QVERIFY(!view->PairCD_COLOR->Code().isEmpty());
        QTest::keyClick(view->EditOPENSCAD_PATH, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Versions(), before + 1);
        QVERIFY(!params.Model().GetRawColor().isEmpty());

        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QTest::keyClick(view->findChild<QComboBox*>(QStringLiteral("ComboBoxDS_COLOR")), Qt::Key_Delete);
        QTest::keyClick(view->findChild<QComboBox*>(QStringLiteral("ComboBoxCD_RAW_COLOR")), Qt::Key_Delete);
        QCOMPARE(view->PairCD_COLOR->Codes->currentIndex(), -1);
        QTest::keyClick(view->EditOPENSCAD_PATH, Qt::Key_F9);
        QCOMPARE(Versions(), before + 2);
        QCOMPARE(
            FDB->Count(QStringLiteral("SELECT COUNT(*) FROM PARAMS_MNF WHERE CD_COLOR_SELECTED IS NULL AND "
                                      "CD_PARAMS_MNF = (SELECT MAX(CD_PARAMS_MNF) FROM PARAMS_MNF)")),
            1);
        QCOMPARE(params.Model().GetRawColor(), QString());
        QCOMPARE(params.GetCurrentParameters()->Field(QStringLiteral("CD_USER")).AsString(),
                 QStringLiteral("ADMIN"));
        view->close();
    }

    void emptyOpacitiesAreRefusedByTheViewOrByTheRecord() {
        TParamsMnfController& params = Open();
        TParamsMnfView* view = params.ParamsMnfView();
        const qint64 before = Versions();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QLineEdit* top = view->Contexts[4].EditOpacity;
        top->clear();
        QTest::keyClick(top, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(Versions(), before);

        QTest::keyClicks(top, QStringLiteral("65"));
        view->Contexts[3].EditOpacity->clear();
        {
            const TCollectedFailures failures;
            QTest::keyClick(top, Qt::Key_F9);
            QCOMPARE(failures.Messages.size(), 1);
        }
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Versions(), before);
        QTest::keyClick(top, Qt::Key_Escape);
        QCOMPARE(view->Contexts[4].EditOpacity->text(), QStringLiteral("70"));
        view->close();
    }

    // An opacity is a percentage: 150 is refused with the focus on it, 100 is stored.
    void anOpacityBeyondAHundredIsRefused() {
        TParamsMnfController& params = Open();
        TParamsMnfView* view = params.ParamsMnfView();
        const qint64 before = Versions();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QLineEdit* items = view->Contexts[3].EditOpacity;
        items->selectAll();
        QTest::keyClicks(items, QStringLiteral("150"));
        {
            TTestMessages boxes;
            QTest::keyClick(view->Contexts[4].EditOpacity, Qt::Key_F9);
            QCOMPARE(boxes->Asked().size(), std::size_t(1));
            QCOMPARE(
                boxes->Asked()[0].Text,
                QStringLiteral("OpenSCAD Options for ITEMS Opacity: 150 is not a percentage from 0 to 100."));
        }
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->focusWidget(), items);
        QCOMPARE(Versions(), before);
        items->selectAll();
        QTest::keyClicks(items, QStringLiteral("100"));
        QTest::keyClick(items, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Versions(), before + 1);
        view->close();
    }

    void theColourListsFollowTheColoursScreenAndTheTextsTheLanguage() {
        TParamsMnfController& params = Open();
        TParamsMnfView* view = params.ParamsMnfView();
        const int colours = view->PairCD_COLOR->Codes->count();
        AddColor(QStringLiteral("ZZZ"), QStringLiteral("Zebra"));
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amColors),
                                   TControllersManager::MsgRowChanged);
        QCOMPARE(view->PairCD_RAW_COLOR->Codes->count(), colours + 1);
        QCOMPARE(view->PairCD_COLOR->Descriptions->findText(QStringLiteral("Zebra")) >= 0, true);

        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QTest::mouseClick(view->BtnListRawColors, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Function still not implemented"));
        QTest::keyClick(view->EditOPENSCAD_PATH, Qt::Key_Escape);

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Parámetros Manufacturing"));
        QCOMPARE(view->Contexts[3].Title->text(), QStringLiteral("Optiones OpenSCAD para ARTÍCULOS"));
        QCOMPARE(view->Contexts[0].Switches[5]->text(), QStringLiteral("Muestra Descripción"));
        QCOMPARE(view->LabelColorForRawMaterial->text(), QStringLiteral("Color para el material desnudo"));
        QCOMPARE(view->BtnModify->text(), QStringLiteral("Modificar"));
        view->close();
    }

private:
    void AddColor(const QString& ACode, const QString& ADescription) {
        FDB->Exec(
            QStringLiteral("INSERT INTO COLORS (CD_COLOR, DS_COLOR, HAS_ORIENTATION) VALUES (:c, :d, 'N')"),
            {{QStringLiteral("c"), ACode}, {QStringLiteral("d"), ADescription}});
    }
    qint64 Versions() { return FDB->Count(QStringLiteral("SELECT COUNT(*) FROM PARAMS_MNF")); }
    TParamsMnfController& Open() {
        return static_cast<TParamsMnfController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TParamsMnfController")));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ParamsMnfScreenTest)
#include "ParamsMnfScreenTest.moc"
