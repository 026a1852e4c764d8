// The three free-field label screens on a copy of an enterprise database: tabs
// and boxes built from each screen's table, the profile's tabs, and Accept saving
// only the screen's share of the labels onto the newest FREE_FIELDS row.
#include "ControllerFreeFieldsScreens.h"
#include "ControllerProfilesScreen.h"
#include "OptionTrees.h"
#include "ParamsScreenFixture.h"
#include "SchemaQueries.h"
#include "TestDatabase.h"
#include "ViewFreeFields.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

const QStringList Options{"Agents",     "Workers",    "Customers",    "Suppliers",    "Items",
                          "BudgetsSls", "OrdersSls",  "DeliveryNSls", "InvoicesSls",  "SettleCommissions",
                          "OrdersMnf",  "BudgetsPrs", "OrdersPrs",    "DeliveryNPrs", "InvoicesPrs"};

TOptionList Profile(const QMap<QString, QString>& AFlags = {}) {
    return FlatProfile(Options, AFlags);
}

} // namespace

class FreeFieldsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterAdminControllers();
    }

    void init() {
        F.Init();
        F.Setup->SetProfileOptions(Profile());
    }
    void cleanup() { F.Cleanup(); }

    void theMasterSheetScreenIsBuiltFromItsTable() {
        AddLabels({{"CUSTOMER_FIELD_07", "Sector"}});
        TFreeFieldsView* view = Open("TFreeFieldsSheetController");
        QCOMPARE(view->windowTitle(), QStringLiteral("Free Fields Sheets"));
        QCOMPARE(view->Tabs->count(), 5);
        QCOMPARE(view->Tabs->tabText(4), QStringLiteral("Items"));
        QCOMPARE(view->Tabs->currentIndex(), 0);
        QGroupBox* notPrintables = view->Group(QStringLiteral("GroupBoxCustomersNotPrintables"));
        QCOMPARE(notPrintables->title(), QStringLiteral("Not printables"));
        QStringList captions;
        for (QLabel* label : notPrintables->findChildren<QLabel*>())
            captions << label->objectName() + u'=' + label->text();
        QCOMPARE(captions, (QStringList{"LabelCUSTOMER_FIELD_06=Field 6", "LabelCUSTOMER_FIELD_07=Field 7",
                                        "LabelCUSTOMER_FIELD_08=Field 8", "LabelCUSTOMER_FIELD_09=Field 9",
                                        "LabelCUSTOMER_FIELD_10=Field 10"}));
        QCOMPARE(view->Edit(QStringLiteral("CUSTOMER_FIELD_07"))->text(), QStringLiteral("Sector"));
        QCOMPARE(view->Group(QStringLiteral("GroupBoxItemsOfPurchases"))->title(),
                 QStringLiteral("Of purchaes"));
        QCOMPARE(view->Label(QStringLiteral("ITEM_FIELD_SLS_5"))->text(), QStringLiteral("Field 5"));
        QCOMPARE(view->findChildren<QLineEdit*>().size(), 50);

        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->focusWidget(), view->Edit(QStringLiteral("AGENT_FIELD_01")));
        QLineEdit* edit = view->Edit(QStringLiteral("AGENT_FIELD_01"));
        TypeInto(edit, QString(41, u'x'));
        QCOMPARE(edit->text(), QString(40, u'x'));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(Newest("AGENT_FIELD_01"), QString(40, u'x'));
        QCOMPARE(Newest("CUSTOMER_FIELD_07"), QStringLiteral("Sector"));
        QCOMPARE(Newest("CD_USER"), QStringLiteral("ANA"));
    }

    void theTabsFollowTheProfile() {
        F.Setup->SetProfileOptions(Profile({{QStringLiteral("Agents"), QString()},
                                            {QStringLiteral("Workers"), QStringLiteral("YN")},
                                            {QStringLiteral("Suppliers"), QStringLiteral("NY")}}));
        AddLabels();
        TFreeFieldsView* view = Open("TFreeFieldsSheetController");
        QCOMPARE(view->Tabs->currentWidget(), view->Tab(QStringLiteral("TabCustomers")));
        QVERIFY(!view->Tabs->isTabVisible(0) && !view->Tabs->isTabVisible(1));
        QVERIFY(view->Tabs->isTabVisible(3) && !view->Tabs->isTabEnabled(3));
        QVERIFY(view->Tabs->isTabEnabled(2));
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->focusWidget(), view->Edit(QStringLiteral("CUSTOMER_FIELD_01")));
    }

    void withoutAVisibleTabModifyStaysDisabled() {
        QMap<QString, QString> none;
        for (const QString& option : Options)
            none.insert(option, QString());
        F.Setup->SetProfileOptions(Profile(none));
        AddLabels();
        TFreeFieldsView* view = Open("TFreeFieldsDocPrsController");
        QVERIFY(!view->BtnModify->isEnabled());
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
    }

    void theDocumentScreensNameTheirGroupsAndLines() {
        AddLabels();
        TFreeFieldsView* purchases = Open("TFreeFieldsDocPrsController");
        QCOMPARE(purchases->windowTitle(), QStringLiteral("Free Fields Docs. Purchases"));
        QCOMPARE(purchases->Tabs->count(), 4);
        QCOMPARE(purchases->Group(QStringLiteral("GroupBoxBudgetsPritables"))->title(),
                 QStringLiteral("Printables"));
        QVERIFY(purchases->Group(QStringLiteral("GroupBoxBudgetsNotPritables")));
        QCOMPARE(purchases->Group(QStringLiteral("GroupBoxInvoicesLines"))->title(), QStringLiteral("Línes"));
        QCOMPARE(purchases->Group(QStringLiteral("GroupBoxOrdersNotPrintables"))->title(),
                 QStringLiteral("Not Printables"));
        QCOMPARE(purchases->Label(QStringLiteral("LIN_DLN_PRS_FIELD_3"))->text(), QStringLiteral("Field 3"));

        TFreeFieldsView* sales = Open("TFreeFieldsDocSlsController");
        QCOMPARE(sales->Tabs->count(), 6);
        QCOMPARE(sales->Tabs->tabText(5), QStringLiteral("Orders Manufacturing."));
        QCOMPARE(sales->Group(QStringLiteral("GroupBoxCommissionsLines"))->title(), QStringLiteral("Lines"));
        QVERIFY(sales->Edit(QStringLiteral("LIN_STT_CMM_FIELD_5")));
        QCOMPARE(sales->findChildren<QLineEdit*>().size(), 90);

        F.Setup->SetLanguage(TLanguageLocation::es_ES);
        for (int index = 0; index < F.Manager->Count(); ++index)
            F.Manager->Controllers(index).MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(sales->windowTitle(), QStringLiteral("Campos Libres Documentos Ventas"));
        QCOMPARE(sales->Tabs->tabText(4), QStringLiteral("Liq. Comisiones"));
        QCOMPARE(purchases->Group(QStringLiteral("GroupBoxInvoicesLines"))->title(),
                 QStringLiteral("Líneas"));
        QCOMPARE(purchases->Label(QStringLiteral("INV_PRS_FIELD_10"))->text(), QStringLiteral("Campo 10"));
        QCOMPARE(purchases->BtnModify->text(), QStringLiteral("Modificar"));
    }

    // The master-sheet screen started editing before the sales screen saved: both
    // changes are in the newest row.
    void eachScreenSavesOnlyItsShare() {
        AddLabels({{"AGENT_FIELD_01", "Zona"}, {"BDG_SLS_FIELD_01", "Obra"}});
        TFreeFieldsView* sheets = Open("TFreeFieldsSheetController");
        TFreeFieldsView* sales = Open("TFreeFieldsDocSlsController");
        QTest::keyClick(sheets, Qt::Key_F3);
        TypeInto(sheets->Edit(QStringLiteral("AGENT_FIELD_01")), QStringLiteral("Ruta"));

        QTest::keyClick(sales, Qt::Key_F3);
        TypeInto(sales->Edit(QStringLiteral("BDG_SLS_FIELD_01")), QStringLiteral("Proyecto"));
        QTest::keyClick(sales, Qt::Key_F9);
        QTest::keyClick(sheets, Qt::Key_F9);

        QCOMPARE(F.Count("SELECT COUNT(*) FROM FREE_FIELDS"), 3);
        QCOMPARE(Newest("AGENT_FIELD_01"), QStringLiteral("Ruta"));
        QCOMPARE(Newest("BDG_SLS_FIELD_01"), QStringLiteral("Proyecto"));
        QCOMPARE(sheets->Edit(QStringLiteral("AGENT_FIELD_01"))->text(), QStringLiteral("Ruta"));
    }

    // F3 while editing and F9 or Esc while viewing do nothing; Esc drops the changes.
    void keysActOnlyInTheirModeAndCancelWritesNothing() {
        AddLabels({{"WORKER_FIELD_02", "Turno"}});
        TFreeFieldsView* view = Open("TFreeFieldsSheetController");
        QTest::keyClick(view, Qt::Key_F9);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QTest::keyClick(view, Qt::Key_F3);
        TypeInto(view->Edit(QStringLiteral("WORKER_FIELD_02")), QStringLiteral("Horario"));
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Edit(QStringLiteral("WORKER_FIELD_02"))->text(), QStringLiteral("Horario"));
        QVERIFY(!view->close());
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->Edit(QStringLiteral("WORKER_FIELD_02"))->text(), QStringLiteral("Turno"));
        QCOMPARE(F.Count("SELECT COUNT(*) FROM FREE_FIELDS"), 1);
    }

    void modifyOnAnEmptyTableTellsSo() {
        TFreeFieldsView* view = Open("TFreeFieldsDocSlsController");
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(), QStringLiteral("The table is emtpy."));
    }

private:
    TFreeFieldsView* Open(const char* AClassName) {
        return F.Open<TFreeFieldsScreenController>(AClassName).FreeFieldsView();
    }

    void AddLabels(const QMap<const char*, const char*>& ALabels = {}) {
        QVariantMap values{{QStringLiteral("CD_FREE_FIELDS"), QVariant()},
                           {QStringLiteral("CD_USER"), QStringLiteral("ANA")}};
        for (auto label = ALabels.cbegin(); label != ALabels.cend(); ++label)
            values.insert(QString::fromLatin1(label.key()), QString::fromUtf8(label.value()));
        InsertRow(F.Enterprise->DB(), QStringLiteral("FREE_FIELDS"), values);
    }

    QString Newest(const char* AColumn) {
        return F.Enterprise
            ->Column(QStringLiteral("SELECT %1 FROM FREE_FIELDS WHERE CD_FREE_FIELDS = "
                                    "(SELECT MAX(CD_FREE_FIELDS) FROM FREE_FIELDS)")
                         .arg(QString::fromLatin1(AColumn)))
            .value(0);
    }

    TParamsScreenFixture F;
};

QTEST_MAIN(FreeFieldsScreenTest)
#include "FreeFieldsScreenTest.moc"
