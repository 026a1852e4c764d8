// The prices tree of the item screens, typed into as a user does, over the items model.

#include "Corvelan.DisplayFormats.h"
#include "IntlItems.h"
#include "ItemsDatabase.h"
#include "ModelItemPrices.h"
#include "RetypeText.h"
#include "ViewItemPrices.h"

#include <QLineEdit>
#include <QtTest>

namespace {

class ItemPricesTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TIntlItems texts(TLanguageLocation::es_ES); }
    void cleanupTestCase() { SetDisplayLocale(QLocale::c()); }

    void typedPricesFollowTheRowStatesOnlyWhileEditing() {
        SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        ItemsDatabase database;
        database.AddItem(QStringLiteral("CHAIR"));
        database.AddPrice(QStringLiteral("DEF"), QStringLiteral("CHAIR"), 10);
        TItemsModel model(database.DB(), TDisplayFormats(), true);
        TItemPrices prices;
        prices.Load(model, QStringLiteral("CHAIR"));
        TItemPricesTree tree;
        tree.Show(prices);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QCOMPARE(tree.headerItem()->text(0), QStringLiteral("Esquema"));
        QCOMPARE(tree.headerItem()->text(1), QStringLiteral("Precio"));
        // CUS, DEF, PRV
        QCOMPARE(tree.topLevelItemCount(), 3);
        QVERIFY(tree.Editor(0)->text().isEmpty());
        QCOMPARE(tree.Editor(1)->text(), prices.At(1).FPRICE->DisplayText());

        RetypeText(tree.Editor(0), QStringLiteral("12,5"));
        QVERIFY(tree.Editor(0)->text().isEmpty());
        QCOMPARE(prices.At(0).LineState, rsUnchanged);

        tree.SetEditing(true);
        RetypeText(tree.Editor(0), QStringLiteral("12,5"));
        QCOMPARE(prices.At(0).LineState, rsNew);
        QCOMPARE(prices.At(0).FPRICE->AsVariant().toString(), QStringLiteral("12.5"));
        QCOMPARE(tree.currentItem(), tree.topLevelItem(0));
        RetypeText(tree.Editor(1), QString());
        QCOMPARE(prices.At(1).LineState, rsDeleted);
        RetypeText(tree.Editor(2), QStringLiteral("7"));
        RetypeText(tree.Editor(2), QString());
        QCOMPARE(prices.At(2).LineState, rsUnchanged);
        RetypeText(tree.Editor(2), QStringLiteral("abc"));
        QCOMPARE(prices.At(2).LineState, rsUnchanged);
        QVERIFY(prices.At(2).FPRICE->IsNull());

        prices.Write(model);
        QCOMPARE(database.Column(QStringLiteral("SELECT CD_SCHEMA FROM PRICE_LIST WHERE CD_ITEM = 'CHAIR'")),
                 QStringList{QStringLiteral("CUS")});
    }
};

} // namespace

QTEST_MAIN(ItemPricesTreeTest)
#include "ItemPricesTreeTest.moc"
