// The order screen's lines through its line window on an embedded database: an item
// typed deploys, the lock of the line data, the re-deployment after a measure and not
// after a property value, the property checks shared with the item screen, the prices,
// the component window, duplicated and deleted lines, the attached files and the
// drawing of the selected part.
#include "ControllerBudgetsSls.h"
#include "ControllerComponentOrdMnf.h"
#include "ControllerLineOrdMnf.h"
#include "ControllerOrdersMnf.h"
#include "ControllerReporting.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "IntlItems.h"
#include "MastersScreens.h"
#include "ModelItemProperties.h"
#include "ModelToolsSearchs.h"
#include "ORMColor.h"
#include "ORMComponent.h"
#include "OrderScreens.h"
#include "OrdersMnfDatabase.h"
#include "PartyScreens.h"
#include "RecordingOpenSCADViewer.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewComponentOrdMnf.h"
#include "ViewCustomDocuments.h"
#include "ViewItemProperties.h"
#include "ViewLineOrdMnf.h"
#include "ViewReporting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

const TDisplayFormats Formats;

QString Value(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

int PropertyIndex(const TLinOrdMnfOrm& ALine, const char* AType) {
    for (size_t i = 0; i < ALine.Properties().size(); ++i)
        if (Value(*ALine.Properties()[i], "CD_PROPERTY_TYPE") == QLatin1String(AType)) return int(i);
    return -1;
}

QTreeWidgetItem* RowOf(QTreeWidget& ATree, const QString& ACode) {
    for (QTreeWidgetItemIterator it(&ATree); *it; ++it)
        if (TLineOrdMnfView::ComponentOf(*it) &&
            Value(*TLineOrdMnfView::ComponentOf(*it), "CD_COMPONENT") == ACode)
            return *it;
    return nullptr;
}

// The tagged node of the drawn tree, depth first; none when no node carries tag 1.
const TComponentOrm* Tagged(const TComponentOrm& ANode) {
    for (const auto& child : ANode.Composition()) {
        if (child->TagFloat == 1) return child.get();
        if (const TComponentOrm* found = Tagged(*child)) return found;
    }
    return nullptr;
}

} // namespace

class OrderLinesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterOrderScreens();
        TRecordingOpenSCADViewer::Register();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<OrdersMnfDatabase>();
        TToolsSearchsModel(FDB->DB(), Formats, true).CheckEmptySearchInformation();
        FDB->Exec("UPDATE CUSTOMERS SET CD_SCHEMA = 'DEF'");
        FDB->Exec("UPDATE PRICE_SCHEMA SET PRICE_TYPE = 'N' WHERE PRICE_TYPE IS NULL");
        FDB->AddPropertyValue("TOP", "LEN", "30");
        FDB->AddPropertyValue("TOP", "FIN", "Oak");
        FDB->AddPrice("DEF", "TOP", "150");
        // The user the screens and windows keep their layouts for.
        FDB->Add("USERS", {{"CD_USER", "ADMIN"}});
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // A configured item typed by code deploys at once and leaves the line open for its
    // quantity, measures and property values; Deploy locks it; Accept and the order's Accept
    // store it with its tree.
    void aTypedItemDeploysAndTheLineIsStoredWithItsTree() {
        TTestMessages messages;
        TOrdersMnfController& orders = OpenNewOrder();
        TDocumentView* view = orders.DocumentView();
        QVERIFY(view->BtnNewLine->isEnabled());
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(orders);
        QVERIFY(line && line->isVisible());
        QCOMPARE(line->windowTitle(), QStringLiteral("Line of Order -Manufacturing-"));
        QVERIFY(!view->TreeViewLines->isEnabled());

        TypeItem(*line, QStringLiteral("TOP"));
        QCOMPARE(Shape(orders.LineWindow()->OrderLine()->Composition()), QStringLiteral("P(P1(P11)) Q"));
        QVERIFY(!orders.LineWindow()->LineLocked());
        QCOMPARE(QApplication::focusWidget(), line->EditQTY_QUANTITY);
        QVERIFY(line->EditDIM_X->isEnabled() && !line->EditDIM_X->isReadOnly());
        QCOMPARE(Value(*orders.LineWindow()->OrderLine(), "PRI_UNIT").toDouble(), 150.0);
        QTest::mouseClick(line->BtnDeploy, Qt::LeftButton);
        QVERIFY(orders.LineWindow()->LineLocked());
        QVERIFY(line->PanelCompositions->isVisible());
        QVERIFY(!line->BtnDeploy->isVisible());
        QVERIFY(line->BtnAllowChanges->isVisible());
        QCOMPARE(line->TreeViewComposition->topLevelItemCount(), 2);
        QVERIFY(!line->EditDIM_X->isEnabled() || line->EditDIM_X->isReadOnly());

        QTest::keyClick(line, Qt::Key_F9);
        QVERIFY(!orders.LineWindow()->LineView());
        QVERIFY(view->Pages->isEnabled());
        QCOMPARE(view->TreeViewLines->Count(), 1);
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        const QString id = FDB->Value("SELECT ID_ORD_MNF FROM ORDERS_MNF");
        QCOMPARE(FDB->Rows("LIN_ORD_MNF", id), 1);
        QCOMPARE(FDB->Rows("CMP_ORD_MNF", id), 4);
        QCOMPARE(FDB->Rows("LIN_ORD_MNF_PROPS", id), 2);
        view->close();
    }

    // By keyboard alone, as in the quote's line window: the code typed and Tab take the item
    // (deployed at once) and go on to the quantity, and each Tab to the next field; what is
    // typed lands where it was typed. The quantity and the width deploy again, the price
    // stays as typed, a property value reaches the pieces at Deploy, reached by Tab and
    // pressed with the space bar; F9 accepts the line as it was typed.
    void aLineIsTypedFieldAfterFieldByKeyboardAlone() {
        TTestMessages messages;
        TOrdersMnfController& orders = OpenNewOrder();
        QTest::mouseClick(orders.DocumentView()->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(orders);
        QVERIFY(line);
        TLineOrdMnfController& window = *orders.LineWindow();
        const auto value = [&window](const char* AField) { return Value(*window.OrderLine(), AField); };
        QCOMPARE(Focused(), line->EditCD_ITEM);
        TypeAndTab(QStringLiteral("TOP"));
        QCOMPARE(Focused(), line->EditQTY_QUANTITY);
        QVERIFY(!window.LineLocked());
        QCOMPARE(Shape(window.OrderLine()->Composition()), QStringLiteral("P(P1(P11)) Q"));
        TypeAndTab(QStringLiteral("2"));
        QCOMPARE(Focused(), line->EditPRI_UNIT);
        TypeAndTab(QStringLiteral("265"));
        QCOMPARE(value("CD_ITEM"), QStringLiteral("TOP"));
        QCOMPARE(value("QTY_QUANTITY").toDouble(), 2.0);
        QCOMPARE(value("PRI_UNIT").toDouble(), 265.0);
        QCOMPARE(Value(*window.OrderLine()->Composition().at(0), "QTY_QUANTITY").toDouble(), 2.0);

        QVERIFY(TabTo(line->EditDIM_X));
        TypeAndTab(QStringLiteral("250"));
        QCOMPARE(Value(*window.OrderLine()->Composition().at(0), "DIM_X").toDouble(), 250.0);
        QLineEdit* len = PropertyEditor(*line, *window.OrderLine(), "LEN");
        QVERIFY(TabTo(len));
        TypeAndTab(QStringLiteral("45"));
        QCOMPARE(Value(*window.OrderLine()->Composition().at(1), "DIM_Y").toDouble(), 60.0);
        QVERIFY(TabTo(line->BtnDeploy));
        QTest::keyClick(Focused(), Qt::Key_Space);
        QVERIFY(window.LineLocked());
        QCOMPARE(Value(*window.OrderLine()->Composition().at(1), "DIM_Y").toDouble(), 90.0);
        QCOMPARE(value("PRI_UNIT").toDouble(), 265.0);
        QTest::keyClick(line, Qt::Key_F9);
        QVERIFY(!LineView(orders));
        TDocumentView* view = orders.DocumentView();
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CD_ITEM || ' ' || CAST(QTY_QUANTITY AS INTEGER) || ' ' || "
                             "CAST(PRI_UNIT AS INTEGER) || ' ' || CAST(DIM_X AS INTEGER) FROM LIN_ORD_MNF"),
                 QStringList{QStringLiteral("TOP 2 265 250")});
        QCOMPARE(FDB->Column("SELECT PROPERTY_VALUE FROM LIN_ORD_MNF_PROPS WHERE CD_PROPERTY_TYPE = 'LEN'"),
                 QStringList{QStringLiteral("45")});
        view->close();
    }

    // Accept before a deployment of a configured item is refused; without colours or
    // without a price schema no line starts.
    void aLineNeedsItsDeploymentColoursAndSchema() {
        TTestMessages messages;
        TOrdersMnfController& orders = OpenNewOrder(false);
        TDocumentView* view = orders.DocumentView();
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        QVERIFY(!LineView(orders));
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Sould assign first the colors to the Order. This simplifies data entry."));

        PickColor(orders, QStringLiteral("WHT"));
        WriteInEdit(*orders.EditDocument(),
                    [&] { orders.EditDocument()->Field(QStringLiteral("CD_SCHEMA")).Clear(); });
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        QVERIFY(!LineView(orders));
        QCOMPARE(view->StatusText(), QStringLiteral("Price Schema must be assignaged"));

        WriteInEdit(*orders.EditDocument(), [&] {
            orders.EditDocument()->Field(QStringLiteral("CD_SCHEMA")).SetAsString(QStringLiteral("DEF"));
        });
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(orders);
        QVERIFY(line);
        // Picked, not typed: nothing deployed, Accept refused until Deploy.
        PickItem(orders, QStringLiteral("TOP"));
        QVERIFY(orders.LineWindow()->OrderLine()->Composition().empty());
        QVERIFY(!orders.LineWindow()->LineLocked());
        QTest::mouseClick(line->BtnAcceptLine, Qt::LeftButton); // inactive
        QTest::keyClick(line, Qt::Key_F9);
        QVERIFY(LineView(orders));
        QTest::mouseClick(line->BtnDeploy, Qt::LeftButton);
        QVERIFY(orders.LineWindow()->LineLocked());
        QTest::keyClick(line, Qt::Key_F9);
        QVERIFY(!LineView(orders));
        QCOMPARE(view->TreeViewLines->Count(), 1);
        view->close();
    }

    // A measure changed after "Allow Changes" deploys again and drops a component added by
    // hand; a property value changes nothing in the tree.
    void aMeasureRebuildsTheTreeAndAPropertyValueDoesNot() {
        TTestMessages messages;
        TOrdersMnfController& orders = OpenNewOrder();
        TLineOrdMnfView* line = NewLineOf(orders, QStringLiteral("TOP"));
        TLineOrdMnfController& window = *orders.LineWindow();
        window.SetNewComponent(QStringLiteral("P11"));
        QCOMPARE(Shape(window.OrderLine()->Composition()), QStringLiteral("P(P1(P11)) Q P11"));
        QVERIFY(window.OrderLine()->SaveDeploy());
        QVERIFY(line->ImageHasBeenModified->isVisibleTo(line));

        // The question is OK or Cancel, Cancel the default.
        messages->Answer(TModalResult::mrCancel);
        QTest::mouseClick(line->BtnAllowChanges, Qt::LeftButton);
        QVERIFY(window.LineLocked());
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Any change in line data will deploy again, lossing the changes made"));
        QCOMPARE(messages->Asked().back().Buttons, (QStringList{"btnOK", "btnCancel"}));
        QCOMPARE(messages->Asked().back().Focused, QStringLiteral("btnCancel"));
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(line->BtnAllowChanges, Qt::LeftButton);
        QVERIFY(!window.LineLocked());

        // The property LEN (a number) typed: the tree stays as it is.
        const int len = PropertyIndex(*window.OrderLine(), "LEN");
        QWidget* style = line->TreeViewProperties->Style(line->TreeViewProperties->RowOfRecord(len));
        QCOMPARE(style->objectName(), QStringLiteral("OrdersItemPropertyStyle"));
        TypeOver(style->findChild<QLineEdit*>(QStringLiteral("EditPROPERTY_VALUE")), QStringLiteral("45"));
        QCOMPARE(Value(*window.OrderLine()->Properties().at(size_t(len)), "PROPERTY_VALUE"),
                 QStringLiteral("45"));
        QCOMPARE(Shape(window.OrderLine()->Composition()), QStringLiteral("P(P1(P11)) Q P11"));

        // The width changed: deployed again from the item, the hand-made part gone, and
        // the new property value used (Q's depth is LEN * 2).
        TypeOver(line->EditDIM_X, QStringLiteral("250"));
        QCOMPARE(Shape(window.OrderLine()->Composition()), QStringLiteral("P(P1(P11)) Q"));
        QCOMPARE(Value(*window.OrderLine()->Composition().at(0), "DIM_X").toDouble(), 250.0);
        QCOMPARE(Value(*window.OrderLine()->Composition().at(1), "DIM_Y").toDouble(), 90.0);
        QCOMPARE(line->TreeViewComposition->topLevelItemCount(), 2);
        line->close();
    }

    // The same typed values give the same messages and stored values on the order line
    // as the item screen's properties give (TItemProperties over the item's records),
    // except a number past a limit: the item screen takes it as typed (its Accept refuses
    // it), the line takes the limit. The field then shows what the line took.
    void propertyValuesAreCheckedAsOnTheItemScreen_data() {
        QTest::addColumn<QString>("dataType");
        QTest::addColumn<QString>("allowNull");
        QTest::addColumn<QVariant>("minimum");
        QTest::addColumn<QVariant>("maximum");
        QTest::addColumn<QString>("withSign");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("limit"); // the limit the line takes instead, none
        const QVariant none;
        const auto row = [](const char* AName, const char* AType, const char* ANull, const QVariant& AMin,
                            const QVariant& AMax, const char* ASign, const char* ATyped, const char* AMessage,
                            const QVariant& AStored, const char* ALimit = "") {
            QTest::newRow(AName) << QString::fromLatin1(AType) << QString::fromLatin1(ANull) << AMin << AMax
                                 << QString::fromLatin1(ASign) << QString::fromLatin1(ATyped)
                                 << QString::fromLatin1(AMessage) << AStored << QString::fromLatin1(ALimit);
        };
        row("N over max, no min", "N", "Y", none, 10, "Y", "12", "max", QStringLiteral("12"), "10");
        row("N over max, min unchecked", "N", "Y", 20, 10, "Y", "12", "max", QStringLiteral("12"), "10");
        row("N under min", "N", "Y", 5, none, "Y", "3", "min", QStringLiteral("3"), "5");
        row("N not a number", "N", "Y", none, none, "Y", "abc", "invalid", QStringLiteral("30"));
        row("I without sign", "I", "Y", -10, none, "N", "-7", "", QStringLiteral("7"));
        row("I signed under min", "I", "Y", -5, none, "N", "-7", "min", QStringLiteral("7"), "-5");
        row("V blanks", "V", "Y", none, none, "Y", "   ", "", none);
        row("V empty refused", "V", "N", none, none, "Y", "", "empty", QStringLiteral("30"));
        row("V cut", "V", "Y", none, none, "Y", "abcdefghijklmnopqrstuvwxyz", "cut",
            QStringLiteral("abcdefghijklmnopqrst"));
    }

    void propertyValuesAreCheckedAsOnTheItemScreen() {
        QFETCH(QString, dataType);
        QFETCH(QString, allowNull);
        QFETCH(QVariant, minimum);
        QFETCH(QVariant, maximum);
        QFETCH(QString, withSign);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QVariant, stored);
        QFETCH(QString, limit);
        FDB->Exec(
            "UPDATE PROPERTY_TYPES SET DATA_TYPE = :t, ALLOW_NULL = :n, VALUE_MIN = :mn, VALUE_MAX = :mx, "
            "WITH_SIGN = :s, MAX_LENGTH = 20 WHERE CD_PROPERTY_TYPE = 'LEN'",
            {{"t", dataType}, {"n", allowNull}, {"mn", minimum}, {"mx", maximum}, {"s", withSign}});
        TTestMessages dialogs;
        TOrdersMnfController& orders = OpenNewOrder();
        QTest::mouseClick(orders.DocumentView()->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(orders);
        PickItem(orders, QStringLiteral("TOP"));
        TLinOrdMnfOrm& edited = *orders.LineWindow()->OrderLine();

        // The item screen's records of the same item, checked by the same typing.
        TItemsModel items(*FSetup->DBController(), Formats, true);
        TItemProperties itemScreen;
        itemScreen.Load(items, QStringLiteral("TOP"));
        const int index = itemScreen.IndexOf(QStringLiteral("LEN"));
        QVERIFY(index >= 0);
        const TItemProperties::TTyped expected = itemScreen.TypeText(index, typed);

        const int lineIndex = PropertyIndex(edited, "LEN");
        QVERIFY(lineIndex >= 0);
        QLineEdit* edit = PropertyEditor(*line, edited, "LEN");
        edit->setFocus();
        edit->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);

        const auto shown = [](const TOrmField& AValue) {
            return AValue.IsNull() ? QVariant() : QVariant(AValue.AsString());
        };
        const QVariant taken = limit.isEmpty() ? stored : QVariant(limit);
        const QHash<QString, QString> messages{{"max", TIntlItems::TextValueGreaterThanMax},
                                               {"min", TIntlItems::TextValueLessThanMin},
                                               {"invalid", TIntlItems::TextNotValidPropertyValue},
                                               {"empty", TIntlItems::TextPropertyEmptyNotAllowed},
                                               {"cut", TIntlItems::TextValueCuttedToMaxLength}};
        message = messages.value(message);
        QVERIFY(message.isEmpty() || message.contains(u' '));
        QCOMPARE(expected.Message, message);
        QCOMPARE(shown(itemScreen.At(index).Field(QStringLiteral("PROPERTY_VALUE"))), stored);
        QCOMPARE(shown(edited.Properties()[size_t(lineIndex)]->Field(QStringLiteral("PROPERTY_VALUE"))),
                 taken);
        QCOMPARE(line->TreeViewProperties->LastMessage(), message);
        if (!message.isEmpty()) QCOMPARE(line->StatusText(), message);
        QCOMPARE(edit->text(), taken.toString());
        line->close();
    }

    // DEPTH 900 where its maximum is 800: the line takes 800 where it is typed, the field
    // shows it and says why until the user's next action, and Deploy deploys 800. Typed
    // again and accepted at once with F9, the value is taken at the limit too, and the order
    // screen says so.
    void aSizePastItsMaximumIsSetToTheMaximumWhereItIsTyped() {
        FDB->Exec("UPDATE PROPERTY_TYPES SET VALUE_MAX = 800 WHERE CD_PROPERTY_TYPE = 'LEN'");
        TTestMessages messages;
        TTestClock clock;
        TOrdersMnfController& orders = OpenNewOrder();
        TLineOrdMnfView* line = NewLineOf(orders, QStringLiteral("TOP"));
        TLineOrdMnfController& window = *orders.LineWindow();
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(line->BtnAllowChanges, Qt::LeftButton);
        QVERIFY(!window.LineLocked());
        const TItemPropertyOrm& len =
            *window.OrderLine()->Properties().at(size_t(PropertyIndex(*window.OrderLine(), "LEN")));
        QLineEdit* value = PropertyEditor(*line, *window.OrderLine(), "LEN");
        TypeOver(value, QStringLiteral("900"));
        QCOMPARE(value->text(), QStringLiteral("800"));
        QCOMPARE(Value(len, "PROPERTY_VALUE"), QStringLiteral("800"));
        QCOMPARE(line->StatusText(), QStringLiteral("Value greater than max"));
        clock->Advance(60000);
        QCoreApplication::processEvents();
        QCOMPARE(line->StatusText(), QStringLiteral("Value greater than max"));
        // Nothing deployed yet: Q's depth is still twice the former 30.
        QCOMPARE(Value(*window.OrderLine()->Composition().at(1), "DIM_Y").toDouble(), 60.0);

        QTest::mouseClick(line->BtnDeploy, Qt::LeftButton);
        QVERIFY(window.LineLocked());
        QCOMPARE(Value(*window.OrderLine()->Composition().at(1), "DIM_Y").toDouble(), 1600.0);

        QTest::mouseClick(line->BtnAllowChanges, Qt::LeftButton);
        value = PropertyEditor(*line, *window.OrderLine(), "LEN");
        value->setFocus();
        value->selectAll();
        QTest::keyClicks(value, QStringLiteral("950"));
        QTest::keyClick(line, Qt::Key_F9);
        QVERIFY(!LineView(orders));
        QCOMPARE(orders.DocumentView()->StatusText(), QStringLiteral("Value greater than max"));
        QTest::keyClick(orders.DocumentView(), Qt::Key_F9);
        QCOMPARE(orders.DocumentView()->Mode(), TMode::fmView);
        QCOMPARE(FDB->Value("SELECT PROPERTY_VALUE FROM LIN_ORD_MNF_PROPS WHERE CD_PROPERTY_TYPE = 'LEN'"),
                 QStringLiteral("800"));
        orders.DocumentView()->close();
    }

    // Price type "T": the price with tax alone is typed. "Calculated Price": the unit
    // price is the sum of the tree's leaves, and follows a deleted component.
    void thePriceFollowsTheTypeAndTheTree() {
        TTestMessages messages;
        FDB->Exec("UPDATE PRICE_SCHEMA SET PRICE_TYPE = 'T'");
        TOrdersMnfController& taxed = OpenNewOrder();
        WriteInEdit(*taxed.EditDocument(), [&] {
            taxed.EditDocument()->Field(QStringLiteral("PRICE_TYPE")).SetAsString(QStringLiteral("T"));
        });
        QTest::mouseClick(taxed.DocumentView()->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(taxed);
        QVERIFY(line->EditPRI_WITH_TAX->isVisible() && !line->EditPRI_WITH_TAX->isReadOnly());
        QVERIFY(line->EditPRI_UNIT->isReadOnly() || !line->EditPRI_UNIT->isEnabled());
        QVERIFY(!line->EditPRI_POINTS->isVisible());
        QCOMPARE(line->LabelPRICE_TYPE->text(), QStringLiteral("IVA Inc/u"));
        line->close();
        taxed.DocumentView()->close();
        FManager.reset();
        FlushDeletes();

        FDB->Exec("UPDATE PRICE_SCHEMA SET PRICE_TYPE = 'N'");
        TOrdersMnfController& orders = OpenNewOrder();
        QTest::mouseClick(orders.DocumentView()->BtnNewLine, Qt::LeftButton);
        line = LineView(orders);
        TypeItem(*line, QStringLiteral("TOP"));
        TLineOrdMnfController& window = *orders.LineWindow();
        TLinOrdMnfOrm& edited = *window.OrderLine();
        const auto price = [](TCmpOrdMnfOrm& AComponent, const char* AValue) {
            WriteInEdit(AComponent, [&] {
                AComponent.Field(QStringLiteral("PRICE")).SetAsString(QLatin1String(AValue));
            });
        };
        price(*edited.Composition().at(0)->Composition().at(0)->Composition().at(0), "60"); // P11
        price(*edited.Composition().at(1), "40");                                           // Q
        QTest::mouseClick(line->CheckBoxCalculatedPrice, Qt::LeftButton);
        QCOMPARE(Value(edited, "PRI_UNIT").toDouble(), 100.0);
        line->TreeViewComposition->setCurrentItem(RowOf(*line->TreeViewComposition, QStringLiteral("Q")));
        QTest::mouseClick(line->BtnDeleteLine, Qt::LeftButton);
        QCOMPARE(Shape(edited.Composition()), QStringLiteral("P(P1(P11))"));
        QCOMPARE(Value(edited, "PRI_UNIT").toDouble(), 60.0);

        // "Assign Price List": the schema's price again, the box unchecked.
        line->MenuItemSetPriceList->trigger();
        QCOMPARE(Value(edited, "PRI_UNIT").toDouble(), 150.0);
        QVERIFY(!line->CheckBoxCalculatedPrice->isChecked());
        line->close();
    }

    // The component window: the item's direct sub-components told, a component with
    // children priced by them, Cancel leaving the line as it was, Accept taking the copy.
    void theComponentWindowWorksOnACopy() {
        TTestMessages messages;
        TOrdersMnfController& orders = OpenNewOrder();
        QTest::mouseClick(orders.DocumentView()->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(orders);
        TypeItem(*line, QStringLiteral("TOP"));
        TLineOrdMnfController& window = *orders.LineWindow();
        TLinOrdMnfOrm& edited = *window.OrderLine();

        line->TreeViewComposition->setCurrentItem(RowOf(*line->TreeViewComposition, QStringLiteral("P")));
        QTest::mouseClick(line->BtnModifyLine, Qt::LeftButton);
        TComponentOrdMnfController* editor = window.ComponentController();
        QVERIFY(editor && editor->View());
        TComponentOrdMnfView* component = editor->View();
        QApplication::setActiveWindow(component);
        QVERIFY(QTest::qWaitForWindowActive(component));
        QCOMPARE(component->windowTitle(), QStringLiteral("Component of Order -Manufacturing-"));
        QVERIFY(!line->Body()->isEnabled());
        QVERIFY(component->EditPRICE->isReadOnly() || !component->EditPRICE->isEnabled());
        editor->SetItem(QStringLiteral("P1"));
        QCOMPARE(component->StatusText(), QStringLiteral("1"));
        editor->SetItem(QStringLiteral("Q"));
        QCOMPARE(component->StatusText(), QStringLiteral("0"));
        QTest::keyClick(component, Qt::Key_Escape);
        QVERIFY(!window.ComponentController());
        QVERIFY(line->Body()->isEnabled());
        QCOMPARE(line->StatusText(), QStringLiteral("Changes in the line Canceled"));
        QCOMPARE(Shape(edited.Composition()), QStringLiteral("P(P1(P11)) Q"));

        // None clears layout and orientation; Vertical sets the orientation alone.
        line->TreeViewComposition->setCurrentItem(RowOf(*line->TreeViewComposition, QStringLiteral("Q")));
        QTest::mouseClick(line->BtnModifyLine, Qt::LeftButton);
        editor = window.ComponentController();
        component = editor->View();
        QApplication::setActiveWindow(component);
        QVERIFY(QTest::qWaitForWindowActive(component));
        QTest::mouseClick(component->RadioButtonNone, Qt::LeftButton);
        QVERIFY(editor->Component().Field(QStringLiteral("LAYOUT")).IsNull());
        QVERIFY(editor->Component().Field(QStringLiteral("ORIENTATION")).IsNull());
        QTest::mouseClick(component->findChild<QRadioButton*>(QStringLiteral("RadioButtonVertical")),
                          Qt::LeftButton);
        QCOMPARE(Value(editor->Component(), "ORIENTATION"), QStringLiteral("V"));
        // A colour chosen among the order's, then taken off with Delete.
        const int white = component->ComboBoxCD_COLOR->findText(QStringLiteral("WHT"));
        QVERIFY(white > 0);
        component->ComboBoxCD_COLOR->setFocus();
        emit component->ComboBoxCD_COLOR->activated(white);
        QCOMPARE(Value(editor->Component(), "CD_COLOR"), QStringLiteral("WHT"));
        QTest::keyClick(component->ComboBoxCD_COLOR, Qt::Key_Delete);
        QVERIFY(editor->Component().Field(QStringLiteral("CD_COLOR")).IsNull());
        component->EditQTY_QUANTITY->setFocus();
        component->EditQTY_QUANTITY->selectAll();
        QTest::keyClicks(component->EditQTY_QUANTITY, QStringLiteral("4"));
        QTest::keyClick(component, Qt::Key_F9);
        QVERIFY(!window.ComponentController());
        QCOMPARE(Value(*edited.Composition().at(1), "QTY_QUANTITY").toDouble(), 4.0);
        QCOMPARE(Value(*edited.Composition().at(1), "ORIENTATION"), QStringLiteral("V"));
        QCOMPARE(edited.Composition().at(1)->OwnerList(), &edited.Composition());

        // A size of zero typed there is told on the line window and marked beside the part.
        line->TreeViewComposition->setCurrentItem(RowOf(*line->TreeViewComposition, QStringLiteral("Q")));
        QTest::mouseClick(line->BtnModifyLine, Qt::LeftButton);
        component = window.ComponentController()->View();
        QApplication::setActiveWindow(component);
        QVERIFY(QTest::qWaitForWindowActive(component));
        component->EditDIM_Y->setFocus();
        component->EditDIM_Y->selectAll();
        QTest::keyClicks(component->EditDIM_Y, QStringLiteral("0"));
        QTest::keyClick(component, Qt::Key_F9);
        QVERIFY(!window.ComponentController());
        QVERIFY2(line->StatusText().contains(QStringLiteral("\"Q\" (Q) – × 0.00 × –")),
                 qPrintable(line->StatusText()));
        QCOMPARE(edited.Composition().at(1)->TagString, QStringLiteral("Measure of zero or less"));
        line->close();
    }

    // A duplicated line and its components carry -1 until saved, then their numbers; a
    // stored line deleted is marked, and Accept removes it with its tree and values.
    void duplicatedAndDeletedLines() {
        TTestMessages messages;
        TOrdersMnfController& orders = StoredOrderOfOneLine();
        TDocumentView* view = orders.DocumentView();
        const QString id = FDB->Value("SELECT ID_ORD_MNF FROM ORDERS_MNF");

        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        view->TreeViewLines->SetCurrentIndex(0);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDuplicateLine, Qt::LeftButton);
        QCOMPARE(view->TreeViewLines->Count(), 2);
        auto& copy = static_cast<TLinOrdMnfOrm&>(orders.EditDocument()->LineAt(1));
        QCOMPARE(copy.LineState, rsNew);
        QCOMPARE(Value(copy, "LN_ORD_MNF"), QStringLiteral("-1"));
        QCOMPARE(Numbers(copy.Composition()), QStringLiteral("P=-1/-1 P1=-1/-1 P11=-1/-1 Q=-1/-1"));
        QCOMPARE(copy.Properties().size(), size_t(2));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT LN_ORD_MNF FROM LIN_ORD_MNF ORDER BY LN_ORD_MNF"),
                 QStringList({"1", "2"}));
        QCOMPARE(FDB->Rows("CMP_ORD_MNF", id), 8);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM CMP_ORD_MNF WHERE LN_COMPOSITION < 0 OR LN_ORD_MNF < 0"),
                 0);
        QCOMPARE(FDB->Rows("LIN_ORD_MNF_PROPS", id), 4);

        QTest::keyClick(view, Qt::Key_F3);
        view->TreeViewLines->SetCurrentIndex(0);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDeleteLine, Qt::LeftButton);
        QCOMPARE(orders.EditDocument()->LineAt(0).LineState, rsDeleted);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDeleteLine, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Esta línea ya se eliminó"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT LN_ORD_MNF FROM LIN_ORD_MNF"), QStringList({"2"}));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM CMP_ORD_MNF WHERE LN_ORD_MNF = 1"), 0);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_ORD_MNF_PROPS WHERE LN_ORD_MNF = 1"), 0);
        QCOMPARE(FDB->Rows("CMP_ORD_MNF", id), 4);
        view->close();
    }

    // A stored line opened and cancelled keeps its tree and values; a modified one is
    // put back at its place.
    void aCancelledChangeLeavesTheLineAsItWas() {
        TTestMessages messages;
        TOrdersMnfController& orders = StoredOrderOfOneLine();
        TDocumentView* view = orders.DocumentView();
        TLineOrdMnfController& window = ModifyFirstLine(orders);
        QVERIFY(window.LineLocked());
        QCOMPARE(Shape(window.OrderLine()->Composition()), QStringLiteral("P(P1(P11)) Q"));
        window.LineView()->TreeViewComposition->setCurrentItem(
            RowOf(*window.LineView()->TreeViewComposition, QStringLiteral("Q")));
        QTest::mouseClick(window.LineView()->BtnDeleteLine, Qt::LeftButton);
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(window.LineView(), Qt::Key_Escape);
        QVERIFY(!window.LineView());
        auto& stored = static_cast<TLinOrdMnfOrm&>(orders.EditDocument()->LineAt(0));
        QCOMPARE(Shape(stored.Composition()), QStringLiteral("P(P1(P11)) Q"));
        QCOMPARE(stored.LineState, rsUnchanged);
        view->close();
    }

    // Return takes the value where it was typed and accepts nothing: a property value waits
    // for Deploy, a measure deploys again. Accept (F9) of a stored line closes the window and
    // starts no new line.
    void returnTakesTheTypedValueAndAcceptClosesTheWindow() {
        TTestMessages messages;
        TOrdersMnfController& orders = StoredOrderOfOneLine();
        TDocumentView* view = orders.DocumentView();
        TLineOrdMnfController& window = ModifyFirstLine(orders);
        TLineOrdMnfView* line = window.LineView();
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(line->BtnAllowChanges, Qt::LeftButton);
        QVERIFY(!window.LineLocked());

        QLineEdit* len = PropertyEditor(*line, *window.OrderLine(), "LEN");
        len->setFocus();
        len->selectAll();
        QTest::keyClicks(len, QStringLiteral("45"));
        QTest::keyClick(len, Qt::Key_Return);
        QCOMPARE(window.LineView(), line);
        QVERIFY(line->isVisible());
        const int index = PropertyIndex(*window.OrderLine(), "LEN");
        QCOMPARE(Value(*window.OrderLine()->Properties().at(size_t(index)), "PROPERTY_VALUE"),
                 QStringLiteral("45"));
        QCOMPARE(Value(*window.OrderLine()->Composition().at(1), "DIM_Y").toDouble(), 60.0);

        line->EditDIM_X->setFocus();
        line->EditDIM_X->selectAll();
        QTest::keyClicks(line->EditDIM_X, QStringLiteral("250"));
        QTest::keyClick(line->EditDIM_X, Qt::Key_Return);
        QCOMPARE(window.LineView(), line);
        QVERIFY(line->isVisible());
        QCOMPARE(Value(*window.OrderLine()->Composition().at(0), "DIM_X").toDouble(), 250.0);
        QCOMPARE(Value(*window.OrderLine()->Composition().at(1), "DIM_Y").toDouble(), 90.0);

        const size_t asked = messages->Asked().size();
        QTest::keyClick(line, Qt::Key_F9);
        QVERIFY(!LineView(orders));
        QCOMPARE(messages->Asked().size(), asked);
        QVERIFY(view->Pages->isEnabled());
        QCOMPARE(view->TreeViewLines->Count(), 1);
        view->close();
    }

    // A line of an order only shown: its tree read and shown, nothing to change or accept.
    void aLineOfAShownOrderIsOnlyLookedAt() {
        TTestMessages messages;
        TOrdersMnfController& orders = StoredOrderOfOneLine();
        TDocumentView* view = orders.DocumentView();
        QCOMPARE(view->Mode(), TMode::fmView);
        view->TreeViewLines->SetCurrentIndex(0);
        emit view->TreeViewLines->RowDoubleClicked(0);
        TLineOrdMnfView* line = LineView(orders);
        QVERIFY(line);
        QCOMPARE(line->Mode(), TMode::fmView);
        QVERIFY(line->PanelCompositions->isVisible());
        QCOMPARE(line->TreeViewComposition->topLevelItemCount(), 2);
        QVERIFY(!line->BtnAcceptLine->isVisible());
        QVERIFY(!line->BtnAllowChanges->isVisible());
        QVERIFY(!line->BtnDeleteLine->isEnabled());
        QVERIFY(!line->BtnNewComponent->isEnabled());
        line->close();
        view->close();
    }

    // Drawing the line hands the viewer its tree with the selected part tagged.
    void theDrawingMarksTheSelectedPart() {
        TTestMessages messages;
        TOrdersMnfController& orders = OpenNewOrder();
        QTest::mouseClick(orders.DocumentView()->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(orders);
        TypeItem(*line, QStringLiteral("TOP"));
        line->TreeViewComposition->setCurrentItem(RowOf(*line->TreeViewComposition, QStringLiteral("P1")));
        QTest::mouseClick(line->BtnDrawOpenSCAD, Qt::LeftButton);
        auto* viewer = dynamic_cast<TRecordingOpenSCADViewer*>(&FManager->Controllers(
            FManager->Instantiate(TControllerClass::Named(TOpenSCADViewer::ClassName), *FSetup, false)));
        QVERIFY(viewer && viewer->Drawn());
        const TComponentOrm* tagged = Tagged(*viewer->Drawn());
        QVERIFY(tagged);
        QCOMPARE(Value(*tagged, "CD_COMPONENT"), QStringLiteral("P1"));
        QCOMPARE(Value(*viewer->Drawn(), "CD_COMPONENT"), QStringLiteral("TOP"));
        QCOMPARE(viewer->Drawn()->Composition().size(), size_t(2));
        line->close();
    }

    // The line and component windows open again where and as large as the user left them,
    // with the drawing switch as it was; the component window, switched on, draws at once.
    void theWindowsOpenAgainAsTheUserLeftThem() {
        TTestMessages messages;
        TOrdersMnfController& orders = OpenNewOrder();
        TDocumentView* view = orders.DocumentView();
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(orders);
        QVERIFY(line && !line->SwitchAutoDrawing->isChecked());
        const QSize lineSize = Resized(*line, QSize(0, 30));
        const QPoint linePlace = Within(*line, QPoint(30, 40));
        line->move(linePlace);
        QTest::mouseClick(line->SwitchAutoDrawing, Qt::LeftButton);
        TComponentOrdMnfView* component = OpenComponent(orders, QStringLiteral("Q"));
        QVERIFY(component && !component->SwitchAutoDrawing->isChecked());
        const QSize componentSize = Resized(*component, QSize(30, 0));
        const QPoint componentPlace = Within(*component, QPoint(50, 30));
        component->move(componentPlace);
        QTest::mouseClick(component->SwitchAutoDrawing, Qt::LeftButton);
        QTest::keyClick(component, Qt::Key_Escape);
        QVERIFY(!orders.LineWindow()->ComponentController());
        QTest::keyClick(line, Qt::Key_F9);
        QVERIFY(!orders.LineWindow()->LineView());
        QCOMPARE(FDB->Column("SELECT VIEW_NAME FROM VIEW_LAYOUT ORDER BY VIEW_NAME"),
                 (QStringList{"ComponentOrdMnf", "LineOrdMnf"}));

        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        line = LineView(orders);
        QVERIFY(line);
        QCOMPARE(line->pos(), linePlace);
        QCOMPARE(line->size(), lineSize);
        QVERIFY(line->SwitchAutoDrawing->isChecked());
        component = OpenComponent(orders, QStringLiteral("Q"));
        QVERIFY(component);
        QCOMPARE(component->pos(), componentPlace);
        QCOMPARE(component->size(), componentSize);
        QVERIFY(component->SwitchAutoDrawing->isChecked());
        auto* viewer = dynamic_cast<TRecordingOpenSCADViewer*>(&FManager->Controllers(
            FManager->Instantiate(TControllerClass::Named(TOpenSCADViewer::ClassName), *FSetup, false)));
        QVERIFY(viewer && viewer->Drawn());
        QCOMPARE(Value(*viewer->Drawn(), "CD_COMPONENT"), QStringLiteral("Q"));

        // Closed by its title bar with the component window open: both keep where they stood.
        component->move(componentPlace - QPoint(0, 10));
        line->move(linePlace - QPoint(0, 20));
        line->close();
        QVERIFY(!orders.LineWindow()->LineView());
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        line = LineView(orders);
        QVERIFY(line);
        QCOMPARE(line->pos(), linePlace - QPoint(0, 20));
        component = OpenComponent(orders, QStringLiteral("Q"));
        QVERIFY(component);
        QCOMPARE(component->pos(), componentPlace - QPoint(0, 10));
        line->close();
    }

    // While the line window is open the program's report design command designs the order
    // reports from it; the line window waits disabled until the designer closes, and then
    // the command is the order screen's again. A profile without the right is told so.
    void theReportDesignCommandDesignsTheOrderReports() {
        TTestMessages messages;
        TOrdersMnfController& orders = OpenNewOrder();
        QTest::mouseClick(orders.DocumentView()->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(orders);
        QVERIFY(line);
        FManager->SetOptionStatus([](const QString& AOption, TMode ADefault) {
            return AOption == QLatin1String("AllowReportDesign") ? TMode::fmHidden : ADefault;
        });
        FSetup->DoOnInvReportDesign();
        QVERIFY(!orders.LineWindow()->ReportDesigner());
        QCOMPARE(line->StatusText(), QStringLiteral("Your profile does not allow this design."));

        FManager->SetOptionStatus({});
        FSetup->DoOnInvReportDesign();
        TReportingController* designer = orders.LineWindow()->ReportDesigner();
        QVERIFY(designer && designer->View());
        QVERIFY(designer->View()->isVisible());
        QVERIFY(designer->View()->windowTitle().contains(QStringLiteral("Orders Manufacturing")));
        QVERIFY(!line->isEnabled());
        QVERIFY(messages->Asked().empty());

        designer->CloseView();
        QTRY_VERIFY(line->isEnabled());
        QVERIFY(!orders.LineWindow()->ReportDesigner());
        QTest::keyClick(line, Qt::Key_Escape);
        QVERIFY(!orders.LineWindow()->LineView());
        // The screen's own designer now, not the line window's.
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(orders.DocumentView()->BtnCancel, Qt::LeftButton);
        QCOMPARE(orders.DocumentView()->Mode(), TMode::fmView);
        QVERIFY(!ShownReportWindow());
        FSetup->DoOnInvReportDesign();
        TReportingView* screens = ShownReportWindow();
        QVERIFY(screens);
        QVERIFY(!orders.LineWindow() || !orders.LineWindow()->ReportDesigner());
        screens->close();
        QTRY_VERIFY(!ShownReportWindow());
        orders.DocumentView()->close();
    }

    // The order's files: a drop within the mask whatever the case of the extension, a
    // stored name with folders exported by its base name beside a file already there.
    void theAttachedFilesOfAnOrder() {
        TTestMessages messages;
        TTestXPlatform desktop;
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const auto restore = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
        FDocumentFilter = QStringLiteral("*.pdf");
        const auto noFilter = qScopeGuard([this] { FDocumentFilter.clear(); });
        TOrdersMnfController& orders = OpenNewOrder();
        TDocumentView* view = orders.DocumentView();
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        const QString id = FDB->Value("SELECT ID_ORD_MNF FROM ORDERS_MNF");
        TAttachmentsPanel* panel = view->ListBoxFILES;
        QStringList dropped;
        for (const char* name : {"a.PDF", "b.pdf", "c.exe"})
            dropped << WriteFile(home.path(), QLatin1String(name), name);
        messages->Answer(TModalResult::mrOk);
        emit panel->DropArea->FilesDropped(dropped);
        QCOMPARE(FDB->Column("SELECT DS_FILE_ORD_MNF FROM FILES_ORD_MNF ORDER BY DS_FILE_ORD_MNF"),
                 QStringList({"a.PDF", "b.pdf"}));
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("2 files imported of 3 processed"));

        FDB->Exec("DELETE FROM FILES_ORD_MNF");
        FDB->Exec(
            "INSERT INTO FILES_ORD_MNF (ID_ORD_MNF, DS_FILE_ORD_MNF, DTE_INSERT, BLOB_FILE) VALUES (:id, "
            "'../../x.pdf', '2026-12-01', 'new')",
            {{"id", id}});
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        QCOMPARE(panel->Count(), 1);
        const QString documents = FSetup->GetDocumentFolder();
        QDir().mkpath(documents);
        WriteFile(documents, QStringLiteral("x.pdf"), "mine");
        QTest::mouseClick(EntryButton(panel, 0, "BtnExport"), Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("File exported to User document folder."));
        QCOMPARE(ReadFile(QDir(documents).filePath(QStringLiteral("x.pdf"))), QByteArray("mine"));
        QCOMPARE(ReadFile(QDir(documents).filePath(QStringLiteral("x (1).pdf"))), QByteArray("new"));
        QVERIFY(!QFile::exists(QDir(home.path()).filePath(QStringLiteral("x.pdf"))));
        view->close();
    }

private:
    TOrdersMnfController& Open() {
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        auto user = std::make_unique<TUserOrm>(Formats);
        user->New();
        user->FCD_USER->SetAsString(QStringLiteral("ADMIN"));
        user->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
        user->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
        user->Post();
        FSetup->SetUserLogged(std::move(user));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        if (!FDocumentFilter.isEmpty()) UseDocumentFilter(*FSetup, FDocumentFilter);
        FManager = std::make_unique<TControllersManager>();
        // As the main menu's entry opens it: by its class name.
        return static_cast<TOrdersMnfController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TOrdersMnfController")));
    }

    // A new order of customer C1 in edit mode, with the colour WHT unless told otherwise.
    TOrdersMnfController& OpenNewOrder(bool AWithColor = true) {
        TOrdersMnfController& orders = Open();
        TDocumentView* view = orders.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F4);
        orders.EditCD_CUSTOMER_H->setFocus();
        QTest::keyClicks(orders.EditCD_CUSTOMER_H, QStringLiteral("C1"));
        QTest::keyClick(orders.EditCD_CUSTOMER_H, Qt::Key_Return);
        if (AWithColor) PickColor(orders, QStringLiteral("WHT"));
        return orders;
    }

    // A new order stored with one line of TOP, deployed; the screen in view mode.
    TOrdersMnfController& StoredOrderOfOneLine() {
        TOrdersMnfController& orders = OpenNewOrder();
        TDocumentView* view = orders.DocumentView();
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TypeItem(*LineView(orders), QStringLiteral("TOP"));
        QTest::keyClick(LineView(orders), Qt::Key_F9);
        QTest::keyClick(view, Qt::Key_F9);
        return orders;
    }

    // The line window, active as the user's window is, so that its fields take the focus.
    static TLineOrdMnfView* LineView(TOrdersMnfController& AOrders) {
        TLineOrdMnfView* view = AOrders.LineWindow() ? AOrders.LineWindow()->LineView() : nullptr;
        if (view && QApplication::activeWindow() != view) {
            view->activateWindow();
            if (!QTest::qWaitFor([view] { return QApplication::activeWindow() == view; })) return nullptr;
        }
        return view;
    }

    // The component window of the part of that code, in a new line of TOP.
    TComponentOrdMnfView* OpenComponent(TOrdersMnfController& AOrders, const QString& ACode) {
        TLineOrdMnfView* line = LineView(AOrders);
        if (!line) return nullptr;
        if (AOrders.LineWindow()->OrderLine()->Composition().empty()) TypeItem(*line, QStringLiteral("TOP"));
        if (!AOrders.LineWindow()->LineLocked()) QTest::mouseClick(line->BtnDeploy, Qt::LeftButton);
        line->TreeViewComposition->setCurrentItem(RowOf(*line->TreeViewComposition, ACode));
        QTest::mouseClick(line->BtnModifyLine, Qt::LeftButton);
        TComponentOrdMnfController* editor = AOrders.LineWindow()->ComponentController();
        return editor ? editor->View() : nullptr;
    }

    // The window made larger by the amount: the size it took.
    static QSize Resized(QWidget& AWindow, const QSize& AGrowth) {
        AWindow.resize(AWindow.size() + AGrowth);
        return AWindow.size();
    }

    // The place asked for, moved as far as the window needs to stay on screen.
    static QPoint Within(const QWidget& AWindow, const QPoint& APlace) {
        const QRect screen = AWindow.screen()->availableGeometry();
        return {std::max(screen.left(), std::min(APlace.x(), screen.right() + 1 - AWindow.width())),
                std::max(screen.top(), std::min(APlace.y(), screen.bottom() + 1 - AWindow.height()))};
    }

    static TReportingView* ShownReportWindow() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* reports = qobject_cast<TReportingView*>(window); reports && reports->isVisible())
                return reports;
        return nullptr;
    }

    // The order modified and its first line opened in the line window.
    static TLineOrdMnfController& ModifyFirstLine(TOrdersMnfController& AOrders) {
        TDocumentView* view = AOrders.DocumentView();
        QTest::keyClick(view, Qt::Key_F3);
        view->TreeViewLines->SetCurrentIndex(0);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnModifyLine, Qt::LeftButton);
        return *AOrders.LineWindow();
    }

    // A new line of the order with the item typed and deployed (locked).
    TLineOrdMnfView* NewLineOf(TOrdersMnfController& AOrders, const QString& AItem) {
        QTest::mouseClick(AOrders.DocumentView()->BtnNewLine, Qt::LeftButton);
        TLineOrdMnfView* line = LineView(AOrders);
        if (!line) return nullptr;
        TypeItem(*line, AItem);
        QTest::mouseClick(line->BtnDeploy, Qt::LeftButton);
        return line;
    }

    // The value editor of the line's property of that code.
    static QLineEdit* PropertyEditor(TLineOrdMnfView& ALine, const TLinOrdMnfOrm& AOrderLine,
                                     const char* ACode) {
        QWidget* style = ALine.TreeViewProperties->Style(
            ALine.TreeViewProperties->RowOfRecord(PropertyIndex(AOrderLine, ACode)));
        return style ? style->findChild<QLineEdit*>(QStringLiteral("EditPROPERTY_VALUE")) : nullptr;
    }

    // The whole text typed over and the field left with Tab.
    static void TypeOver(QLineEdit* AEdit, const QString& AText) {
        AEdit->setFocus();
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
        QTest::keyClick(AEdit, Qt::Key_Tab);
    }

    static QWidget* Focused() { return QApplication::focusWidget(); }

    // Typed where the focus is, then Tab.
    static void TypeAndTab(const QString& AText) {
        QTest::keyClicks(Focused(), AText);
        QTest::keyClick(Focused(), Qt::Key_Tab);
    }

    // Tab pressed until the control has the focus (a few times at most); the controls
    // passed are listed when it never gets it.
    static bool TabTo(QWidget* AControl) {
        QStringList passed;
        for (int tabs = 0; tabs < 40 && Focused() != AControl; ++tabs) {
            passed << (Focused() ? Focused()->objectName() : QStringLiteral("none"));
            QTest::keyClick(Focused(), Qt::Key_Tab);
        }
        if (Focused() != AControl)
            qWarning("%s never reached: %s", qPrintable(AControl ? AControl->objectName() : QString()),
                     qPrintable(passed.join(QStringLiteral(", "))));
        return Focused() == AControl;
    }

    // The code typed and the field left.
    static void TypeItem(TLineOrdMnfView& ALine, const QString& ACode) {
        ALine.EditCD_ITEM->setFocus();
        QTest::keyClicks(ALine.EditCD_ITEM, ACode);
        QTest::keyClick(ALine.EditCD_ITEM, Qt::Key_Tab);
    }

    // The item picker's choice.
    static void PickItem(TOrdersMnfController& AOrders, const QString& ACode) {
        AOrders.LineWindow()->OnClick_OK_ListItems(ACode);
    }

    void PickColor(TOrdersMnfController& AScreen, const QString& ACode) {
        TColorOrm color(Formats);
        color.New();
        color.Field(QStringLiteral("CD_COLOR")).SetAsString(ACode);
        color.Field(QStringLiteral("DS_COLOR"))
            .SetAsString(FDB->Value("SELECT DS_COLOR FROM COLORS WHERE CD_COLOR = :c", {{"c", ACode}}));
        color.Field(QStringLiteral("HAS_ORIENTATION")).SetAsString(QStringLiteral("N"));
        color.Post();
        AScreen.OnClick_OK_Colors(&color);
    }

    static QString WriteFile(const QString& AFolder, const QString& AName, const QByteArray& ABytes) {
        QFile file(QDir(AFolder).filePath(AName));
        file.open(QIODevice::WriteOnly);
        file.write(ABytes);
        return file.fileName();
    }

    static QByteArray ReadFile(const QString& APath) {
        QFile file(APath);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<OrdersMnfDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    QString FDocumentFilter; // the enterprise's FILTER_DOCUMENTS, when set
};

QTEST_MAIN(OrderLinesScreenTest)
#include "OrderLinesScreenTest.moc"
