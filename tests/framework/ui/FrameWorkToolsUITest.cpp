#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.ModuleMng.h"
#include "TestDatabase.h"
#include "TestServers.h"
#include "TestServices.h"

#include <QGroupBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A: A1 (A1a, A1b), A2, A3 (A3a (A3a1)); B: B1; C.
std::unique_ptr<QTreeWidget> SampleTree() {
    auto tree = std::make_unique<QTreeWidget>();
    const auto add = [](auto* parent, const char* text) {
        auto* item = new QTreeWidgetItem(parent, QStringList{QLatin1String(text)});
        return item;
    };
    QTreeWidgetItem* a = add(tree.get(), "A");
    QTreeWidgetItem* a1 = add(a, "A1");
    add(a1, "A1a");
    add(a1, "A1b");
    add(a, "A2");
    QTreeWidgetItem* a3 = add(a, "A3");
    add(add(a3, "A3a"), "A3a1");
    add(add(tree.get(), "B"), "B1");
    add(tree.get(), "C");
    return tree;
}

QTreeWidgetItem* Find(QTreeWidget& tree, const QString& text) {
    return tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

QString TextOf(const QTreeWidgetItem* item) {
    return item ? item->text(0) : QStringLiteral("<none>");
}

// The order in which GetNextItem visits the tree, from its first item.
QStringList WalkForward(QTreeWidget& tree) {
    QStringList visited;
    QTreeWidgetItem* item = tree.topLevelItem(0);
    for (QTreeWidgetItem* next = item; visited.size() < 20; next = TfwTools::GetNextItem(item)) {
        if (!visited.isEmpty() && next == item) break;
        item = next;
        visited << item->text(0);
    }
    return visited;
}

QStringList WalkBackward(QTreeWidget& tree, const QString& from) {
    QStringList visited;
    QTreeWidgetItem* item = Find(tree, from);
    for (QTreeWidgetItem* prev = item; visited.size() < 20; prev = TfwTools::GetPrevItem(item)) {
        if (!visited.isEmpty() && prev == item) break;
        item = prev;
        visited << item->text(0);
    }
    return visited;
}

QListWidget* CheckList(QWidget* parent, const QStringList& texts) {
    auto* list = new QListWidget(parent);
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

} // namespace

class FrameWorkToolsUITest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestEnvironment(); }

    void navigatesOnlyThroughExpandedItems() {
        const auto tree = SampleTree();
        QCOMPARE(WalkForward(*tree), (QStringList{"A", "B", "C"}));
        Find(*tree, "A")->setExpanded(true);
        Find(*tree, "A3")->setExpanded(true);
        QCOMPARE(WalkForward(*tree), (QStringList{"A", "A1", "A2", "A3", "A3a", "B", "C"}));
        QCOMPARE(WalkBackward(*tree, "C"), (QStringList{"C", "B", "A3a", "A3", "A2", "A1", "A"}));

        QCOMPARE(TextOf(TfwTools::GetNextItem(Find(*tree, "A3a"))), QString("B"));
        QCOMPARE(TextOf(TfwTools::GetNextItem(Find(*tree, "C"))), QString("C"));
        QCOMPARE(TextOf(TfwTools::GetPrevItem(Find(*tree, "A"))), QString("A"));
        QCOMPARE(TextOf(TfwTools::GetLastChild(Find(*tree, "A"))), QString("A3a"));
        QCOMPARE(TfwTools::GetNextItem(nullptr), nullptr);
        QCOMPARE(TfwTools::GetPrevItem(nullptr), nullptr);

        QTreeWidgetItem loose(QStringList{"loose"});
        QCOMPARE(TfwTools::GetNextItem(&loose), &loose);
        QCOMPARE(TfwTools::GetPrevItem(&loose), &loose);
    }

    void pathOfTheSelectedItemRoundTrips() {
        const auto tree = SampleTree();
        QCOMPARE(TfwTools::GetPathToSelectedItem(*tree), QList<int>());

        TfwTools::ApplySelectedItemPath(*tree, {0, 2, 0});
        QCOMPARE(TextOf(tree->currentItem()), QString("A3a"));
        QVERIFY(Find(*tree, "A")->isExpanded());
        QVERIFY(Find(*tree, "A3")->isExpanded());
        QVERIFY(Find(*tree, "A3a")->isExpanded());
        QVERIFY(!Find(*tree, "A1")->isExpanded());

        tree->setCurrentItem(Find(*tree, "A1b"));
        QCOMPARE(TfwTools::GetPathToSelectedItem(*tree), (QList<int>{1, 0, 0}));
        QCOMPARE(TextOf(tree->currentItem()), QString("A"));

        TfwTools::ApplySelectedItemPath(*tree, {});
        QCOMPARE(TextOf(tree->currentItem()), QString("A"));
        TfwTools::ApplySelectedItemPath(*tree, {7, 1});
        QCOMPARE(TextOf(tree->currentItem()), QString("B"));

        QTreeWidget empty;
        TfwTools::ApplySelectedItemPath(empty, {0});
        QCOMPARE(empty.currentItem(), nullptr);
    }

    void findsTheNearestParentOfExactlyThatClass() {
        QWidget window;
        auto* frame = new QGroupBox(&window);
        auto* inner = new QWidget(frame);
        auto* list = new QListWidget(inner);
        QCOMPARE(TfwTools::FindItemParent(list, QGroupBox::staticMetaObject), frame);
        QCOMPARE(TfwTools::FindItemParent(list, QWidget::staticMetaObject), inner);
        QCOMPARE(TfwTools::FindItemParent(list, QTreeWidget::staticMetaObject), nullptr);
        QCOMPARE(TfwTools::FindItemParent(nullptr, QWidget::staticMetaObject), nullptr);
    }

    void listBoxesKeepTheirTickedAndSelectedItems() {
        QWidget window;
        QListWidget* list = CheckList(&window, {"OAK", "PINE", "O'NEIL", "ASH"});
        TModuleMng::SetCheckeds(*list, " PINE,O'NEIL , ELM,");
        QCOMPARE(TModuleMng::GetCSVWithListBoxCheckeds(*list, false), QString("PINE, O'NEIL"));
        QCOMPARE(TModuleMng::GetCSVWithListBoxCheckeds(*list, true), QString("'PINE', 'O''NEIL'"));

        window.show();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        QCOMPARE(TModuleMng::GetSelected(*list), QString("ASH"));
        TModuleMng::SetSelected(*list, "OAK");
        QCOMPARE(TModuleMng::GetSelected(*list), QString("OAK"));
        TModuleMng::SetSelected(*list, "ELM");
        QCOMPARE(TModuleMng::GetSelected(*list), QString());
    }

    void opensFilesThroughTheDesktop() {
        const TTestXPlatform desktop;
        QVERIFY(TfwTools::Open("/tmp/report.pdf"));
        QCOMPARE(desktop->Opened, QStringList{"/tmp/report.pdf"});
        QVERIFY(!TfwTools::IsShiftKeyPressed());
    }

    void failedReportDownloadShowsTheBoxAndThrows() {
        const TTestMessages messages;
        const TScopedSetting host(QStringLiteral("ReportsFtp/Host"), QStringLiteral("127.0.0.1"));
        const TScopedSetting port(QStringLiteral("ReportsFtp/Port"), ClosedLocalPort());
        QTemporaryDir folder;
        QVERIFY_THROWS_EXCEPTION(Exception, TfwTools::FTPDownloadReportsInvoicing(folder.path()));
        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QCOMPARE(messages->Asked()[0].Text, QString("It was impossible download the reports."));
    }
};

QTEST_MAIN(FrameWorkToolsUITest)
#include "FrameWorkToolsUITest.moc"
