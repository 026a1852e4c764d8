// The order-by and filter panels over the items model on an enterprise database: what
// the panels offer comes from the model, and closing them searches the model again.

#include "ItemsSearchPanels.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.PopOverPanel.h"
#include "IntlItems.h"
#include "ItemsDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// What an item search page does with the panels' choice.
class TItemsTarget : public ISearchPanelsTarget {
public:
    explicit TItemsTarget(TItemsModel& AModel) : FModel(AModel) {}
    QStringList Shown;

    void SetOrderBy(const QStringList& AColumns) override { ItemsSearchPanels::SetOrderBy(FModel, AColumns); }
    void SetFilter(const QMap<QString, QString>& AValues) override {
        ItemsSearchPanels::SetFilter(FModel, AValues);
    }
    void ShowMessage(const QString&) override {}
    void Search() override {
        FModel.ExecuteSearch(QString());
        Shown.clear();
        for (int row = 0; row < FModel.List().Count(); ++row)
            Shown << FModel.List().Value(row, QStringLiteral("CD_ITEM")).toString();
    }

private:
    TItemsModel& FModel;
};

class ItemsSearchPanelsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TIntlItems texts(TLanguageLocation::en_GB);
        TIntlCommon common(TLanguageLocation::en_GB);
    }

    void theFilterPanelNarrowsTheItemsAndClearAllListsThemAgain() {
        ItemsDatabase database;
        database.AddItem(QStringLiteral("B1"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F02")},
                                                {QStringLiteral("DS_ITEM"), QStringLiteral("Armchair")}});
        database.AddItem(QStringLiteral("A1"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F01")},
                                                {QStringLiteral("DS_ITEM"), QStringLiteral("Table")}});
        database.AddItem(QStringLiteral("C1"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F02")},
                                                {QStringLiteral("DS_ITEM"), QStringLiteral("Bed")}});
        TItemsModel model(database.DB(), TDisplayFormats(), true);
        TItemsTarget target(model);
        QWidget page;
        auto* panels = new TOrderFilterPanels(&page, target, ItemsSearchPanels::OrderChoices(model),
                                              ItemsSearchPanels::FilterChoices(model));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        target.Search();
        QCOMPARE(target.Shown, (QStringList{"A1", "B1", "C1"}));

        auto* radio =
            panels->MultiViewOrderBy->findChild<QRadioButton*>(QStringLiteral("RadioBtnOrderByDS_ITEM"));
        QVERIFY(radio);
        QCOMPARE(radio->text(), QStringLiteral("Description"));
        QCOMPARE(panels->MultiViewOrderBy->findChildren<QRadioButton*>().size(), 7);
        QTest::mouseClick(panels->BtnOrderBy, Qt::LeftButton);
        QTest::mouseClick(radio, Qt::LeftButton);
        QTest::mouseClick(panels->MultiViewOrderBy->BtnClose, Qt::LeftButton);
        QCOMPARE(target.Shown, (QStringList{"B1", "C1", "A1"}));
        QCOMPARE(panels->TextOrderBy->text(), QStringLiteral("Description"));

        auto* families =
            panels->MultiViewFilter->findChild<QComboBox*>(QStringLiteral("ComboBoxFilterDS_FAMILY"));
        QVERIFY(families);
        QCOMPARE(families->count(), 2);
        QTest::mouseClick(panels->BtnFilter, Qt::LeftButton);
        QTRY_VERIFY(panels->MultiViewFilter->isVisible());
        families->setFocus();
        QTest::keyClick(families, Qt::Key_Down);
        QTest::keyClick(families, Qt::Key_Down);
        QCOMPARE(families->currentText(), QStringLiteral("Family F02"));
        QTest::mouseClick(panels->MultiViewFilter, Qt::LeftButton, {}, QPoint(-20, -20));
        QTRY_VERIFY(!panels->MultiViewFilter->isVisible());
        QCOMPARE(target.Shown, (QStringList{"B1", "C1"}));
        QCOMPARE(panels->TextFilter->text(), QStringLiteral(" | Family = F02 | "));

        QTest::mouseClick(panels->BtnClearFilter, Qt::LeftButton);
        QCOMPARE(target.Shown, (QStringList{"B1", "C1", "A1"}));
    }
};

} // namespace

QTEST_MAIN(ItemsSearchPanelsTest)
#include "ItemsSearchPanelsTest.moc"
