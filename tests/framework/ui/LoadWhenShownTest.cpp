// Contents loaded only while seen: on the tabs of a tab widget, as a screen has them.

#include "Corvelan.LoadWhenShown.h"

#include <QTabWidget>
#include <QtTest>

class LoadWhenShownTest : public QObject {
    Q_OBJECT

private slots:
    void contentsLoadWhenTheirTabShowsAndOnlyAfterAChange() {
        QTabWidget tabs;
        auto* first = new QWidget;
        auto* second = new QWidget;
        tabs.addTab(first, QStringLiteral("First"));
        tabs.addTab(second, QStringLiteral("Second"));
        int firstLoads = 0;
        int secondLoads = 0;
        TLoadWhenShown loads;
        loads.Add(first, [&] { ++firstLoads; });
        loads.Add(second, [&] { ++secondLoads; });

        // Nothing is seen before the window shows; then only the current tab loads.
        loads.Changed();
        QCOMPARE(firstLoads + secondLoads, 0);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QCOMPARE(firstLoads, 1);
        QCOMPARE(secondLoads, 0);

        // A change loads the tab in sight at once; the other waits for its tab, once.
        loads.Changed();
        QCOMPARE(firstLoads, 2);
        QCOMPARE(secondLoads, 0);
        tabs.setCurrentWidget(second);
        QCOMPARE(secondLoads, 1);
        tabs.setCurrentWidget(first);
        tabs.setCurrentWidget(second);
        QCOMPARE(firstLoads, 2);
        QCOMPARE(secondLoads, 1);
        loads.Changed();
        QCOMPARE(secondLoads, 2);
        QCOMPARE(firstLoads, 2);
    }
};

QTEST_MAIN(LoadWhenShownTest)
#include "LoadWhenShownTest.moc"
