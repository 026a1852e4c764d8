// The line window of a sales quote beside a host window, and the quote header's VAT
// buttons, on an enterprise copy, driven with keys and buttons as a user would.
#include "ControllerLinBdgSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomController.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "QuoteTestData.h"
#include "TestServices.h"
#include "ViewDocumentLines.h"
#include "ViewVATRegimeGroup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const TDisplayFormats Formats;

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types the text over the control's value and leaves it with Tab (Enter accepts the line).
void Type(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
    QTest::keyClick(AEdit, Qt::Key_Tab);
    QCoreApplication::processEvents(); // the control's value reaches the line after the key
}

QString Value(const TCustomOrm& ARecord, const char* AName) {
    const TOrmField& field = ARecord.Field(QLatin1String(AName));
    return field.IsNull() ? QStringLiteral("null") : field.AsString();
}

// What the totals engine gives on a copy of the same quote.
QString ExpectedTotal(const TBudgetSlsOrm& AQuote) {
    auto copy = AQuote.Clone();
    copy->Edit();
    BdgSlsKind().CalcDoc(*copy);
    copy->Post();
    return Value(*copy, "IMP_TOTAL");
}

// The item picker as the items screen will answer it: it hands over the item TABLE.
class TPickingItems final : public TCustomController {
public:
    using TCustomController::TCustomController;
    static inline int Opened = 0;
    void Run() override {
        ++Opened;
        TLinBdgSlsOrm item(Formats); // any record with the item's code
        item.New();
        item.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TABLE"));
        HookMethod().Call(*this, &item);
        CallerManager()->FreeController(this);
    }
    void BringToFront() override {}
};

} // namespace

class QuoteEditingPartsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TBudgetsSlsModel> FModel;
    std::unique_ptr<TBudgetSlsOrm> FQuote;
    std::unique_ptr<TFormCustomView> FWindow;
    QWidget* FContent = nullptr;
    QListWidget* FTree = nullptr;
    std::unique_ptr<TLinBdgSlsController> FLines;
    int FRebuilt = 0;

    // A new quote of customer C1 in schema S1 with the price type, being edited.
    void NewQuote(const QString& APriceType = QStringLiteral("N")) {
        FQuote = std::make_unique<TBudgetSlsOrm>(Formats);
        FQuote->New();
        FModel->SetDefaultValues(*FQuote);
        for (const auto& [name, value] : QList<std::pair<const char*, QString>>{{"CD_CUSTOMER", "C1"},
                                                                                {"ACCOUNT_BLOCKED", "N"},
                                                                                {"CD_SCHEMA", "S1"},
                                                                                {"PRICE_TYPE", APriceType}})
            FQuote->Field(QLatin1String(name)).SetAsString(value);
        FQuote->Field(QStringLiteral("PRI_POINT_VALUE")).SetAsString(QStringLiteral("2"));
    }
    // The quote's stored lines: TABLE at the quantities and prices, unchanged.
    void AddStoredLines(const QList<std::pair<QString, QString>>& ALines) {
        int number = 0;
        for (const auto& [quantity, price] : ALines) {
            auto line = std::make_unique<TLinBdgSlsOrm>(Formats);
            line->New();
            TBudgetsSlsModel::SetDefaultLineValues(*line, Value(*FQuote, "ID_BDG_SLS"));
            line->Field(QStringLiteral("LN_BDG_SLS")).SetAsInteger(++number);
            line->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TABLE"));
            line->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(quantity);
            line->Field(QStringLiteral("PRI_UNIT")).SetAsString(price);
            line->Field(QStringLiteral("CD_TAX")).SetAsString(QStringLiteral("G"));
            line->Field(QStringLiteral("PRC_TAX")).SetAsString(QStringLiteral("21"));
            BdgSlsKind().CalcLine(*line, *FQuote);
            line->Post();
            FQuote->AddLine(std::move(line));
        }
        BdgSlsKind().CalcDoc(*FQuote);
        for (auto& line : FQuote->Lines)
            line->LineState = rsUnchanged; // as loaded
    }
    // The host window with its lines list, and the line window's driver.
    void OpenLines(bool AEditing = true, TControllersManager* AManager = nullptr) {
        FWindow = std::make_unique<TFormCustomView>();
        FWindow->setObjectName(QStringLiteral("BudgetsSlsView"));
        FWindow->resize(600, 400);
        auto* layout = new QVBoxLayout(FWindow->Body());
        FContent = new QWidget(FWindow->Body());
        FContent->setObjectName(QStringLiteral("LayoutRoot"));
        layout->addWidget(FContent);
        FTree = new QListWidget(FContent);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
        FRebuilt = 0;
        TDocumentLinesHost host{FWindow.get(),
                                FContent,
                                [this] {
                                    ++FRebuilt;
                                    FTree->clear();
                                    for (const auto& line : FQuote->Lines)
                                        FTree->addItem(Value(*line, "QTY_QUANTITY"));
                                },
                                {}};
        FLines =
            std::make_unique<TLinBdgSlsController>(host, *FModel, *FQuote, AEditing, FSetup.get(), AManager);
    }
    TDocumentLinesView* Form() const { return FLines->View(); }
    // The line window as the user sees it, in front.
    bool Active() const {
        if (!Form() || !QTest::qWaitForWindowExposed(Form())) return false;
        Form()->activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == Form(); });
    }
    void PressKey(Qt::Key AKey) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form(), AKey);
    }

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        CreateQuoteLineTables(*FDb);
        FSetup = FDb->NewSetup();
        FModel = std::make_unique<TBudgetsSlsModel>(*FSetup->DBController(), Formats, true);
    }

    void cleanup() {
        FLines.reset();
        FWindow.reset();
        FlushDeletes();
        FQuote.reset();
        FModel.reset();
        FSetup.reset();
        FDb.reset();
    }

    void aNewLineTypedAndAcceptedJoinsTheQuoteWithItsTotals() {
        NewQuote();
        OpenLines();
        FLines->NewLine();
        QVERIFY(Form() && Form()->isVisible());
        QCOMPARE(Form()->windowTitle(), QStringLiteral("Lineas de Presupuestos de Venta"));
        QVERIFY(!FContent->isEnabled());
        QCOMPARE(Form()->PageControl->currentWidget(), Form()->TabLine);
        QVERIFY2(!Form()->BtnListItems->isEnabled(), "no item picker is registered");
        QVERIFY(Active());
        QCOMPARE(QApplication::focusWidget(), Form()->EditCD_ITEM);
        QCOMPARE(Form()->findChild<QLabel*>(QStringLiteral("LabelQuantity"))->text(),
                 QStringLiteral("Quantity"));
        QVERIFY2(!Form()->findChild<QWidget*>(QStringLiteral("EditFREE_FIELD_1")), "no free fields");

        // The item typed fills the line; the quantity and a tax chosen recalculate it.
        Type(Form()->EditCD_ITEM, QStringLiteral("TABLE"));
        QCOMPARE(Form()->EditDESCRIPTION->text(), QStringLiteral("Oak table"));
        QCOMPARE(Form()->ComboCD_TAX->currentText(), QStringLiteral("G"));
        // The open list names each tax and its rate beside the code the box holds.
        QCOMPARE(Form()->TaxChoiceText(Form()->ComboCD_TAX->findText(QStringLiteral("G"))),
                 QStringLiteral("G   General (21 %)"));
        QCOMPARE(Form()->TaxChoiceText(Form()->ComboCD_TAX->findText(QStringLiteral("R"))),
                 QStringLiteral("R   Reduced (10 %)"));
        QCOMPARE(QApplication::focusWidget(), Form()->EditQTY_QUANTITY);
        Type(Form()->EditQTY_QUANTITY, QStringLiteral("2"));
        QCOMPARE(Form()->EditIMP_NET->text(), QStringLiteral("301"));
        QCOMPARE(Form()->EditPRC_TAX->text(), QStringLiteral("21 %")); // the display format
        Form()->ComboCD_TAX->setFocus();
        QTest::keyClick(Form()->ComboCD_TAX, Qt::Key_Down); // G -> R
        QCOMPARE(Form()->ComboCD_TAX->currentText(), QStringLiteral("R"));
        QCOMPARE(Form()->EditPRC_TAX->text(), QStringLiteral("10 %"));
        QCOMPARE(Form()->EditIMP_TOTAL->text(), QStringLiteral("331.1"));
        QCOMPARE(FQuote->LineCount(), 0);

        Type(Form()->EditPRC_DISC, QStringLiteral("10"));
        PressKey(Qt::Key_F9);
        QCOMPARE(FQuote->LineCount(), 1);
        QCOMPARE(FQuote->LineAt(0).LineState, rsNew);
        QCOMPARE(Value(FQuote->LineAt(0), "IMP_NET"), QStringLiteral("270.9"));
        QCOMPARE(Value(*FQuote, "IMP_TOTAL"), ExpectedTotal(*FQuote));
        QCOMPARE(Value(*FQuote, "IMP_NET"), QStringLiteral("270.9"));
        QCOMPARE(FTree->count(), 1);
        QVERIFY2(!FLines->IsOpen(), "an accepted new line closes the window");
        QVERIFY(FContent->isEnabled());

        // A second line, its value still in the focused control when F9 is pressed.
        FLines->NewLine();
        Type(Form()->EditCD_ITEM, QStringLiteral("TABLE"));
        Form()->EditQTY_QUANTITY->setFocus();
        Form()->EditQTY_QUANTITY->selectAll();
        QTest::keyClicks(Form()->EditQTY_QUANTITY, QStringLiteral("3"));
        QTest::keyClick(Form()->EditQTY_QUANTITY, Qt::Key_F9);
        QCOMPARE(FQuote->LineCount(), 2);
        QCOMPARE(Value(FQuote->LineAt(1), "QTY_QUANTITY"), QStringLiteral("3"));
        QCOMPARE(Value(*FQuote, "IMP_TOTAL"), ExpectedTotal(*FQuote));

        // An unknown item is refused and the line stays open; Esc drops the new line.
        FLines->NewLine();
        Type(Form()->EditCD_ITEM, QStringLiteral("NONE"));
        PressKey(Qt::Key_F9);
        QVERIFY(FLines->IsOpen());
        QCOMPARE(FQuote->LineCount(), 2);
        PressKey(Qt::Key_Escape);
        QVERIFY(!FLines->IsOpen());
        QCOMPARE(FQuote->LineCount(), 2);
        QVERIFY(FContent->isEnabled());
    }

    void aChangedLineCancelledAsksAndIsPutBack() {
        NewQuote();
        AddStoredLines({{"2", "100"}, {"1", "10"}});
        OpenLines();
        TTestMessages messages;
        FLines->ModifyLine(0);
        QVERIFY(!FContent->isEnabled());
        QVERIFY(Active());
        QCOMPARE(QApplication::focusWidget(), Form()->EditQTY_QUANTITY);
        Type(Form()->EditQTY_QUANTITY, QStringLiteral("7"));
        QCOMPARE(FQuote->LineAt(0).LineState, rsModified);
        QCOMPARE(Value(FQuote->LineAt(0), "IMP_NET"), QStringLiteral("700"));

        FLines->ModifyLine(1);
        QCOMPARE(Form()->StatusText(), QStringLiteral("You must before Accept or Cancel the current line"));
        QCOMPARE(FWindow->StatusText(), QStringLiteral("You must before Accept or Cancel the current line"));

        messages->Answer(TModalResult::mrNo);
        PressKey(Qt::Key_Escape);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked()[0].Text,
                 QStringLiteral("¿Realmente desea perder los cambios realizados?"));
        QCOMPARE(messages->Asked()[0].Focused, QStringLiteral("btnNo"));
        QVERIFY(FLines->IsOpen());
        messages->Answer(TModalResult::mrYes);
        PressKey(Qt::Key_Escape);
        QVERIFY(!FLines->IsOpen());
        QCOMPARE(Value(FQuote->LineAt(0), "QTY_QUANTITY"), QStringLiteral("2"));
        QCOMPARE(Value(FQuote->LineAt(0), "IMP_NET"), QStringLiteral("200"));
        QCOMPARE(FQuote->LineAt(0).LineState, rsUnchanged);

        // Closing the window also puts the line back, without a question.
        FLines->ModifyLine(1);
        Type(Form()->EditQTY_QUANTITY, QStringLiteral("9"));
        Form()->close();
        QVERIFY(!FLines->IsOpen());
        QCOMPARE(Value(FQuote->LineAt(1), "QTY_QUANTITY"), QStringLiteral("1"));
        QCOMPARE(FQuote->LineAt(1).LineState, rsUnchanged);
        QCOMPARE(messages->Asked().size(), size_t(2));
        QVERIFY(FContent->isEnabled());

        // A stored line accepted leaves the window on a fresh new line.
        FLines->ModifyLine(1);
        Type(Form()->EditQTY_QUANTITY, QStringLiteral("4"));
        PressKey(Qt::Key_F9);
        QCOMPARE(FQuote->LineAt(1).LineState, rsModified);
        QCOMPARE(Value(*FQuote, "IMP_TOTAL"), ExpectedTotal(*FQuote));
        QVERIFY(FLines->IsOpen());
        QVERIFY(FLines->Line() && FLines->Line()->LineState == rsNew);
        QCOMPARE(Form()->EditQTY_QUANTITY->text(), QString());
        PressKey(Qt::Key_Escape);
        QCOMPARE(FQuote->LineCount(), 2);
    }

    void deletedLinesAndTheRefusedStates() {
        NewQuote();
        AddStoredLines({{"2", "100"}, {"1", "10"}, {"1", "5"}});
        OpenLines();
        TTestMessages messages;

        FLines->DeleteLine(-1); // no selected line
        QCOMPARE(FRebuilt, 0);
        QCOMPARE(messages->Asked().size(), size_t(0));

        // A line an order copied stays as it is.
        FDb->Exec("INSERT INTO LIN_ORD_SLS (ID_ORD_SLS, LN_ORD_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
                  "VALUES ('O1', 1, :prmID, 3, 'N')",
                  {{"prmID", Value(*FQuote, "ID_BDG_SLS")}});
        FLines->DeleteLine(2);
        QCOMPARE(FWindow->StatusText(),
                 QStringLiteral("Value with reference in the table LIN_ORD_SLS. Can't be deleted"));
        QCOMPARE(FQuote->LineAt(2).LineState, rsUnchanged);
        QCOMPARE(FRebuilt, 0);

        FLines->DeleteLine(1);
        QCOMPARE(FQuote->LineAt(1).LineState, rsDeleted);
        QCOMPARE(Value(*FQuote, "IMP_NET"), QStringLiteral("205"));
        FLines->DeleteLine(1);
        QCOMPARE(FWindow->StatusText(), QStringLiteral("Esta línea ya se eliminó"));

        // Reopened and accepted unchanged, the deleted line is restored as unknown.
        FLines->ModifyLine(1);
        FLines->DeleteLine(0);
        QCOMPARE(Form()->StatusText(), QStringLiteral("Debe confirmar o cancelar los cambios en la línea"));
        QCOMPARE(FQuote->LineAt(0).LineState, rsUnchanged);
        PressKey(Qt::Key_F9);
        QCOMPARE(FQuote->LineAt(1).LineState, rsUnknown);
        QCOMPARE(Value(*FQuote, "IMP_NET"), QStringLiteral("215"));
        QCOMPARE(Value(*FQuote, "IMP_TOTAL"), ExpectedTotal(*FQuote));
        PressKey(Qt::Key_Escape);

        // A line waiting to be saved is never accepted.
        FQuote->LineAt(2).LineState = rsShallBeSaved;
        FLines->ModifyLine(2);
        try {
            FLines->Accept();
            QFAIL("accepted");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(), QStringLiteral("Impossible make post if not in Edit or Insert Mode"));
        }
        PressKey(Qt::Key_Escape);
        QVERIFY2(FLines->IsOpen(), "Cancel does nothing either");
        FLines->CloseIt();
        QVERIFY(!FLines->IsOpen());

        // A new line is deleted only after Yes, and then leaves the quote.
        FLines->NewLine();
        Type(Form()->EditCD_ITEM, QStringLiteral("TABLE"));
        PressKey(Qt::Key_F9);
        QCOMPARE(FQuote->LineCount(), 4);
        messages->Answer(TModalResult::mrNo);
        FLines->DeleteLine(3);
        QCOMPARE(FQuote->LineCount(), 4);
        messages->Answer(TModalResult::mrYes);
        FLines->DeleteLine(3);
        QCOMPARE(FQuote->LineCount(), 3);
        QCOMPARE(FTree->count(), 3);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("¿Desea eliminar la línea seleccionada? Será definitivo."));

        FLines->DuplicateLine(0);
        QCOMPARE(FWindow->StatusText(), QStringLiteral("Ha Pulsado el botón Duplicar línea"));
    }

    void thePriceTypeOpensItsOwnPriceControl() {
        for (const QString& type : {QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("T")}) {
            NewQuote(type);
            OpenLines();
            FLines->NewLine();
            QLineEdit* prices[] = {Form()->EditPRI_UNIT, Form()->EditPRI_POINTS, Form()->EditPRI_WITH_TAX};
            const int open = type == "N" ? 0 : type == "P" ? 1 : 2;
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(!prices[i]->isReadOnly() && prices[i]->isEnabled(), i == open);
                if (i > 0) QCOMPARE(prices[i]->isVisible(), i == open);
            }
            QCOMPARE(Form()->findChild<QLabel*>(QStringLiteral("LabelPRICE_TYPE"))->isVisible(), open > 0);
            if (open == 1) {
                QCOMPARE(Form()->LabelPRICE_TYPE->text(), QStringLiteral("Puntos/u"));
                Type(Form()->EditPRI_POINTS, QStringLiteral("3"));
                QCOMPARE(Form()->EditPRI_UNIT->text(), QStringLiteral("6"));
            }
            if (open == 2) QCOMPARE(Form()->LabelPRICE_TYPE->text(), QStringLiteral("IVA Inc/u"));
            FLines->CloseIt();
            FLines.reset();
        }

        // Without a price schema no line is opened.
        NewQuote();
        FQuote->Field(QStringLiteral("CD_SCHEMA")).Clear();
        OpenLines();
        FLines->NewLine();
        QVERIFY(!FLines->IsOpen());
        QCOMPARE(FWindow->StatusText(), QStringLiteral("Price Schema must be assignaged"));
    }

    void aShownQuotesLineIsOnlyShown() {
        NewQuote();
        AddStoredLines({{"2", "100"}});
        FQuote->Post();
        OpenLines(false);
        FLines->ModifyLine(0);
        QVERIFY(FLines->IsOpen());
        QVERIFY(FContent->isEnabled());
        QVERIFY(!Form()->BtnAcceptLine->isVisible() && !Form()->BtnAcceptLine->isEnabled());
        QVERIFY(!Form()->BtnCancelLine->isVisible());
        QVERIFY(Form()->EditQTY_QUANTITY->isReadOnly());
        QCOMPARE(Form()->EditQTY_QUANTITY->text(), QStringLiteral("2"));
        QCOMPARE(Form()->EditPRI_UNIT->text(), QStringLiteral("100"));
        FLines->DeleteLine(0);
        QCOMPARE(FWindow->StatusText(), QStringLiteral("El documento debe estar en modo edición."));
        QCOMPARE(FQuote->LineAt(0).LineState, rsUnchanged);
    }

    void theVATButtonsSetTheRegimeOnlyWhileTheQuoteIsEdited() {
        NewQuote();
        AddStoredLines({{"2", "100"}});
        FQuote->Post();
        OpenLines();
        auto* group = new TVATRegimeGroup(FContent);
        group->Attach(*FWindow, BdgSlsKind(), [this] { return FQuote.get(); });
        group->show();
        group->ShowRegime(Value(*FQuote, "VAT_REGIME"));
        QVERIFY(group->RadioBtnNational->isChecked());

        // Only shown: a click changes nothing and the buttons keep showing the quote.
        QTest::mouseClick(group->RadioBtnExport, Qt::LeftButton);
        QCOMPARE(Value(*FQuote, "VAT_REGIME"), QStringLiteral("N"));
        QVERIFY(group->RadioBtnNational->isChecked());

        FWindow->SetFormMode(TMode::fmEdit);
        QTest::mouseClick(group->RadioBtnExport, Qt::LeftButton);
        QCOMPARE(Value(*FQuote, "VAT_REGIME"), QStringLiteral("N")); // the quote itself is not in edit
        FQuote->Edit();
        const QList<std::pair<QRadioButton*, QString>> clicks{{group->RadioBtnIntraUE, "I"},
                                                              {group->RadioBtnIntraVAT, "Y"},
                                                              {group->RadioBtnExport, "E"},
                                                              {group->RadioBtnNULL, "null"},
                                                              {group->RadioBtnNational, "N"}};
        for (const auto& [button, regime] : clicks) {
            FQuote->Field(QStringLiteral("IMP_TOTAL")).Clear();
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(Value(*FQuote, "VAT_REGIME"), regime);
            QVERIFY2(button->isChecked(), qPrintable(regime));
            QVERIFY(!FQuote->Field(QStringLiteral("IMP_TOTAL")).IsNull()); // calculated again
            QCOMPARE(Value(*FQuote, "IMP_TOTAL"), ExpectedTotal(*FQuote));
        }
        group->ShowRegime(QString());
        QVERIFY(group->RadioBtnNULL->isChecked());
    }

    void theItemPickerOpensAtOnceWhenTheEnterpriseAsks() {
        TControllersManager manager;
        TControllerClass::Register<TPickingItems>(TLinBdgSlsController::ItemsPicker);
        TPickingItems::Opened = 0;
        NewQuote();
        OpenLines(true, &manager);
        FLines->NewLine();
        QCOMPARE(TPickingItems::Opened, 0);
        QVERIFY(Form()->BtnListItems->isEnabled());
        FLines->CloseIt();

        FDb->Exec("UPDATE PARAMETERS SET SHOW_ITEM_LIST_AUTO = 'Y'");
        FLines->NewLine();
        QCOMPARE(TPickingItems::Opened, 1);
        QCOMPARE(Form()->EditCD_ITEM->text(), QStringLiteral("TABLE"));
        QCOMPARE(Form()->EditDESCRIPTION->text(), QStringLiteral("Oak table"));
        QCOMPARE(Form()->EditPRI_UNIT->text(), QStringLiteral("150.5"));
        QVERIFY(Active());
        QCOMPARE(QApplication::focusWidget(), Form()->EditQTY_QUANTITY);
        QTest::mouseClick(Form()->BtnListItems, Qt::LeftButton);
        QCOMPARE(TPickingItems::Opened, 2);
        FLines->CloseIt();
        FLines.reset();
        FlushDeletes();
    }
};

QTEST_MAIN(QuoteEditingPartsTest)
#include "QuoteEditingPartsTest.moc"
