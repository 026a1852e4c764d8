// The tooltip texts screen on a copy of the system database: the modules of
// TOOLTIPS and the texts of the chosen one, read only.
#include "AdminScreenSupport.h"
#include "ControllerProfilesScreen.h"
#include "ControllerToolTipsManagement.h"
#include "TestDatabase.h"
#include "ViewToolTipsManagement.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

QStringList Rows(const QStandardItemModel* AModel) {
    QStringList rows;
    for (int row = 0; row < AModel->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < AModel->columnCount(); ++column)
            cells << AModel->index(row, column).data().toString();
        rows << cells.join(u'=');
    }
    return rows;
}

void Choose(QTableView* AGrid, int ARow) {
    const QRect cell = AGrid->visualRect(AGrid->model()->index(ARow, 0));
    QTest::mouseClick(AGrid->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class ToolTipsManagementScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterAdminControllers();
    }

    void init() {
        F = std::make_unique<TAdminScreenFixture>();
        F->System().Exec(QStringLiteral("DELETE FROM TOOLTIPS"));
    }
    void cleanup() { F.reset(); }

    void theModulesComeInOrderAndAChoiceListsItsTexts() {
        AddTip("Items", "EditCD_ITEM", "Código del artículo");
        AddTip("Customers", "EditNAME", "Nombre");
        AddTip("Customers", "BtnNew", nullptr);
        TToolTipsManagementView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Configuración de los Tool Tips de la Aplicación"));
        QCOMPARE(Rows(view->cdsModules), (QStringList{"Customers", "Items"}));
        QCOMPARE(Rows(view->cdsToolTips), (QStringList{"BtnNew=", "EditNAME=Nombre"}));

        Choose(view->GridModules, 1);
        QCOMPARE(Rows(view->cdsToolTips), (QStringList{"EditCD_ITEM=Código del artículo"}));
    }

    void aModuleNameOfBlanksLeavesThePreviousTexts() {
        AddTip("   ", "EditX", "Nada");
        AddTip("Customers", "EditNAME", "Nombre");
        TToolTipsManagementView* view = Open();
        QCOMPARE(Rows(view->cdsModules).size(), 2);
        QVERIFY(Rows(view->cdsToolTips).isEmpty());
        Choose(view->GridModules, 1);
        Choose(view->GridModules, 0);
        QCOMPARE(Rows(view->cdsToolTips), (QStringList{"EditNAME=Nombre"}));
    }

    // Accept changes nothing; the window stays open until Esc.
    void modifyLocksTheModulesUntilCancel() {
        AddTip("Customers", "EditNAME", "Nombre");
        TToolTipsManagementView* view = Open();
        QCOMPARE(view->BtnModify->text(), QStringLiteral("Editar"));
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->GridModules->isEnabled());
        AddTip("Items", "EditCD_ITEM", "Código");
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->close());
        QCOMPARE(view->StatusText(), QStringLiteral("Window can't be closed while is in edition mode."));

        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(view->GridModules->isEnabled());
        QCOMPARE(Rows(view->cdsModules), (QStringList{"Customers", "Items"}));
        QCOMPARE(F->System().Count(QStringLiteral("SELECT COUNT(*) FROM TOOLTIPS")), 2);
        QVERIFY(view->close());
    }

private:
    TToolTipsManagementView* Open() {
        return static_cast<TToolTipsManagementController&>(
                   F->Open(QStringLiteral("TToolTipsManagementController")))
            .ToolTipsView();
    }

    void AddTip(const char* AModule, const char* AName, const char* ATip) {
        F->System().Exec(
            QStringLiteral("INSERT INTO TOOLTIPS (MODULE, NAME, TIP) VALUES (:prmM, :prmN, :prmT)"),
            {{QStringLiteral("prmM"), QString::fromUtf8(AModule)},
             {QStringLiteral("prmN"), QString::fromUtf8(AName)},
             {QStringLiteral("prmT"), ATip ? QVariant(QString::fromUtf8(ATip)) : QVariant()}});
    }

    std::unique_ptr<TAdminScreenFixture> F;
};

QTEST_MAIN(ToolTipsManagementScreenTest)
#include "ToolTipsManagementScreenTest.moc"
