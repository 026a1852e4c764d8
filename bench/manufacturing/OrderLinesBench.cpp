// The order's line window: the composition tree of 2,000 components shown again, and
// 100 cycles of opening a line (its item typed, deployed), its component window and
// closing both. Under the sanitizer build the leak check at exit covers the cycles.
// Prints its figures.
#include "BenchEnvironment.h"
#include "ControllerBudgetsSls.h"
#include "ControllerComponentOrdMnf.h"
#include "ControllerLineOrdMnf.h"
#include "ControllerOrdersMnf.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ORMUser.h"
#include "MastersScreens.h"
#include "ModelToolsSearchs.h"
#include "ORMColor.h"
#include "OrderScreens.h"
#include "OrdersMnfDatabase.h"
#include "TestServices.h"
#include "ViewComponentOrdMnf.h"
#include "ViewCustomDocuments.h"
#include "ViewLineOrdMnf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

namespace {

const TDisplayFormats Formats;

std::unique_ptr<TCmpOrdMnfOrm> Component(const QString& ACode, int AIndex) {
    auto component = std::make_unique<TCmpOrdMnfOrm>(Formats);
    component->New();
    component->Field(QStringLiteral("CD_COMPONENT")).SetAsString(ACode);
    component->Field(QStringLiteral("DS_COMPONENT")).SetAsString(QStringLiteral("Part %1").arg(AIndex));
    for (const char* column : {"QTY_QUANTITY", "DIM_X", "DIM_Y", "DIM_Z", "POS_X_1", "POS_Y_1", "POS_Z_1"})
        component->Field(QLatin1String(column)).SetAsInteger(AIndex % 700 + 1);
    component->Field(QStringLiteral("LAYOUT")).SetAsString(QStringLiteral("D"));
    component->Field(QStringLiteral("ORIENTATION")).SetAsString(QStringLiteral("H"));
    component->Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("WHT"));
    for (TOrmField* field : component->Fields())
        field->SetRequired(false);
    component->Post();
    return component;
}

// 40 parts of 49 pieces each: 2,000 components.
TCmpOrdMnfList Tree() {
    TCmpOrdMnfList tree;
    int index = 0;
    for (int part = 0; part < 40; ++part) {
        auto parent = Component(QStringLiteral("K%1").arg(part), index++);
        for (int piece = 0; piece < 49; ++piece)
            parent->Composition().push_back(Component(QStringLiteral("P%1").arg(piece), index++));
        tree.push_back(std::move(parent));
    }
    return tree;
}

void CompositionTree() {
    TCmpOrdMnfList tree = Tree();
    TLineOrdMnfView view;
    view.show();
    double best = 1e9;
    double total = 0;
    constexpr int Rounds = 20;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        view.ShowComposition(&tree, TLanguageLocation::en_GB);
        const double ms = timer.nsecsElapsed() / 1e6;
        best = std::min(best, ms);
        total += ms;
    }
    std::printf(
        "composition tree of 2000 components shown again: best %.1f ms, mean %.1f ms (goal: < 100 ms)\n",
        best, total / Rounds);
}

void EditorCycles() {
    OrdersMnfDatabase db;
    TToolsSearchsModel(db.DB(), Formats, true).CheckEmptySearchInformation();
    db.Exec("UPDATE CUSTOMERS SET CD_SCHEMA = 'DEF'");
    db.Exec("UPDATE PRICE_SCHEMA SET PRICE_TYPE = 'N' WHERE PRICE_TYPE IS NULL");
    db.AddPropertyValue("TOP", "LEN", "30");
    // The logged user, whose saved window layouts name him.
    db.Add(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
    auto system = CreateSystemDatabase();
    auto setup = AdminSetup(*system, db.OpenController());
    setup->SetLanguage(TLanguageLocation::en_GB);
    TTestMessages messages;
    TControllersManager manager;
    auto& orders = static_cast<TOrdersMnfController&>(
        OpenScreen(manager, *setup, QStringLiteral("TOrdersMnfController")));
    TDocumentView* view = orders.DocumentView();
    view->ShowEditPage();
    QTest::keyClick(view, Qt::Key_F4);
    orders.EditCD_CUSTOMER_H->setFocus();
    QTest::keyClicks(orders.EditCD_CUSTOMER_H, QStringLiteral("C1"));
    QTest::keyClick(orders.EditCD_CUSTOMER_H, Qt::Key_Return);
    TColorOrm color(Formats);
    color.New();
    color.Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("WHT"));
    color.Field(QStringLiteral("DS_COLOR")).SetAsString(QStringLiteral("White"));
    color.Field(QStringLiteral("HAS_ORIENTATION")).SetAsString(QStringLiteral("N"));
    color.Post();
    orders.OnClick_OK_Colors(&color);
    QElapsedTimer timer;
    timer.start();
    int opened = 0;
    for (int cycle = 0; cycle < 100; ++cycle) {
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfController* window = orders.LineWindow();
        if (!window || !window->LineView()) break;
        TLineOrdMnfView* line = window->LineView();
        line->EditCD_ITEM->setFocus();
        QTest::keyClicks(line->EditCD_ITEM, QStringLiteral("TOP"));
        QTest::keyClick(line->EditCD_ITEM, Qt::Key_Return);
        line->TreeViewComposition->setCurrentItem(line->TreeViewComposition->topLevelItem(0));
        QTest::mouseClick(line->BtnModifyLine, Qt::LeftButton);
        if (window->ComponentController())
            QTest::mouseClick(window->ComponentController()->View()->BtnCancelLine, Qt::LeftButton);
        QTest::keyClick(line, Qt::Key_Escape);
        FlushDeletes();
        ++opened;
    }
    std::printf("line and component windows opened and closed: %d cycles in %lld ms\n", opened,
                static_cast<long long>(timer.elapsed()));
    view->close();
    FlushDeletes();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterOrderScreens();
    CompositionTree();
    EditorCycles();
    return 0;
}
