// The drawable-kinds screen of the logged user on a whole enterprise database, driven by
// keys and buttons: opening completes the rows, Modify, Accept writing every row, Cancel
// forgetting the ticks, a refused write, and both languages.
#include "ControllerDrawableTypes.h"
#include "Corvelan.ControllersManager.h"
#include "EnterpriseTables.h"
#include "ManufacturingControllers.h"
#include "MastersScreens.h"
#include "TestTemplates.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

class DrawableTypesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterManufacturingControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<EnterpriseWithoutRowsCopy>();
        InsertRow(FDB->DB(), QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        if (FView && FView->Mode() == TMode::fmEdit) QTest::keyClick(FView, Qt::Key_Escape);
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void openingCompletesTheRowsAndAcceptWritesTheTicks() {
        Open();
        QCOMPARE(FView->windowTitle(), QStringLiteral("Drawable Types"));
        QCOMPARE(FView->Rows->rowCount(), 27);
        QCOMPARE(Stored(), 27);
        QCOMPARE(FView->Rows->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Draw"));
        QCOMPARE(FView->Rows->headerData(1, Qt::Horizontal).toString(), QStringLiteral("CSG Object"));
        // By code: "00" None first, then "01" Rawboard.
        QCOMPARE(FView->Rows->index(0, 1).data().toString(), QStringLiteral("None"));
        QCOMPARE(FView->Rows->index(1, 1).data().toString(), QStringLiteral("Raw Board"));
        QVERIFY(!FView->Grid->isEnabled());
        QVERIFY(!(FView->Rows->flags(FView->Rows->index(2, 0)) & Qt::ItemIsUserCheckable));

        // Browsing, F9 does nothing; Modify is a button without a key.
        QTest::keyClick(FView, Qt::Key_F9);
        QTest::keyClick(FView, Qt::Key_F3);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QTest::mouseClick(FView->BtnNext, Qt::LeftButton);
        QTest::mouseClick(FView->BtnNext, Qt::LeftButton);
        QCOMPARE(FView->CurrentRow(), 2);
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QVERIFY(FView->Grid->isEnabled());
        // The keyboard ticks the current row's box: "02" is cleared.
        FView->SetCurrentRow(2);
        QTest::keyClick(FView->Grid, Qt::Key_Space);
        QCOMPARE(FView->Rows->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QTest::keyClick(FView->Grid, Qt::Key_F9);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(Cleared(), QStringList{"02"});
        QCOMPARE(FView->Rows->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        // Cancel forgets the ticks changed since Modify.
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        FView->Rows->setData(FView->Rows->index(5, 0), Qt::Unchecked, Qt::CheckStateRole);
        FView->Rows->setData(FView->Rows->index(2, 0), Qt::Checked, Qt::CheckStateRole);
        QTest::keyClick(FView->Grid, Qt::Key_Escape);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(FView->Rows->index(5, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(FView->Rows->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(Cleared(), QStringList{"02"});
    }

    void aRefusedWriteChangesNoRowAndIsShown() {
        Open();
        FDB->DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_NO_58 'kind 58 is locked'"));
        FDB->DB().ExecuteDirect(
            QStringLiteral("CREATE TRIGGER T_NO_58 FOR DRAWABLE_TYPES BEFORE UPDATE AS BEGIN "
                           "IF (NEW.CD_CSG_OBJECT = '58') THEN EXCEPTION E_NO_58; END"));
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        FView->Rows->setData(FView->Rows->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        QTest::mouseClick(FView->BtnAccept, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QVERIFY(FView->StatusText().contains(QStringLiteral("kind 58 is locked")));
        QCOMPARE(Cleared(), QStringList());
        QCOMPARE(FView->Rows->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    void theTextsAndTheKindsFollowTheLanguage() {
        Open();
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->windowTitle(), QStringLiteral("Tipos Dibujables"));
        QCOMPARE(FView->BtnModify->text(), QStringLiteral("Modificar"));
        QCOMPARE(FView->BtnAccept->text(), QStringLiteral("Aceptar"));
        QCOMPARE(FView->Rows->index(0, 1).data().toString(), QStringLiteral("Nada"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->BtnCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(FView->Rows->index(0, 1).data().toString(), QStringLiteral("None"));
    }

private:
    void Open() {
        auto& screen = static_cast<TDrawableTypesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TDrawableTypesController")));
        FView = screen.DrawableTypesView();
    }
    qint64 Stored() {
        return FDB->Count(QStringLiteral("SELECT COUNT(*) FROM DRAWABLE_TYPES WHERE CD_USER = 'ADMIN'"));
    }
    QStringList Cleared() {
        return FDB->Column(
            QStringLiteral("SELECT CD_CSG_OBJECT FROM DRAWABLE_TYPES WHERE CD_USER = 'ADMIN' AND "
                           "DRAWABLE = 'F' ORDER BY 1"));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<EnterpriseWithoutRowsCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QPointer<TDrawableTypesView> FView;
};

QTEST_MAIN(DrawableTypesScreenTest)
#include "DrawableTypesScreenTest.moc"
