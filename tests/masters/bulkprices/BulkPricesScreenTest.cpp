#include "BulkPricesDatabase.h"
#include "ControllerBulkPrices.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"
#include "CutHeadings.h"
#include "MastersControllers.h"
#include "MastersScreens.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewBulkPrices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString Retail = QStringLiteral("RETAIL");
const QString Trade = QStringLiteral("TRADE");
const QString Discard =
    QStringLiteral("You are going to \"D I S C A R D\" all the \"C H A N G E S\". Do you confirm it?");

// Keeps the failures that reach the application-wide handler.
class TCollectedFailures {
public:
    TCollectedFailures() {
        TExceptionGuard::SetHandler([this](const TFailureReport& report) { Reports << report.Message; });
    }
    ~TCollectedFailures() { TExceptionGuard::SetHandler(nullptr); }
    QStringList Reports;
};

} // namespace

// The bulk price editor, driven by keys, buttons and menus.
class BulkPricesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterMastersControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<BulkPricesDatabase>();
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FDB->AddSchema(Retail);
        FDB->AddSchema(Trade);
        FDB->AddItems(50);
        FDB->AddPrice(Retail, QStringLiteral("I0001"), QStringLiteral("80"));
        FDB->AddPrice(Retail, QStringLiteral("I0002"), QStringLiteral("1.5"));
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        if (FScreen && FScreen->View()) {
            FScreen->BulkPricesView()->SetFormMode(TMode::fmView);
            FScreen->CloseView();
        }
        FScreen = nullptr;
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
        SetDisplayLocale(QLocale::c());
    }

    void theCriteriaAreCheckedBeforeAnySearch() {
        TBulkPricesView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Massive Price Management"));
        QCOMPARE(view->ComboBoxCD_SCHEMA->count(), 2);
        QCOMPARE(view->ComboBoxCD_SCHEMA->currentIndex(), -1);
        // Nothing at all: both messages.
        QTest::keyClick(view->Criteria[0].Edit, Qt::Key_F5);
        QVERIFY(view->StatusText().contains(QStringLiteral("Indicate at least one search condition")));
        QVERIFY(view->StatusText().contains(QStringLiteral("You must select a price scheme")));
        QCOMPARE(view->Mode(), TMode::fmView);
        // A schema and only "Without Configuration": still no condition.
        view->ComboBoxCD_SCHEMA->setCurrentIndex(0);
        QTest::mouseClick(view->CheckBoxWITHOUT_CONFIGURATION, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(view->CheckBoxWITHOUT_CONFIGURATION->isChecked());
        view->BtnExecuteSelect->click();
        QCOMPARE(view->StatusText(), QStringLiteral("Indicate at least one search condition"));
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FScreen->Model().List().RowCount(), 0);
        // A decimal measure counts as a criterion but sets no condition: every active item.
        QTest::keyClicks(view->Criterion(QStringLiteral("DIM_X"))->Edit, QStringLiteral("10.5"));
        QTest::mouseClick(view->CheckBoxWITHOUT_CONFIGURATION, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(view->Criterion(QStringLiteral("DIM_X"))->Edit, Qt::Key_F5);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("50"));
        QVERIFY(!view->ComboBoxCD_SCHEMA->isEnabled());
        QVERIFY(view->BtnSaveToDatabase->isEnabled());
    }

    void anEmptyResultStillEditsAndTheTextsFollowTheLanguage() {
        TBulkPricesView* view = Search(QStringLiteral("NOTHING*"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("0"));
        const TTestMessages messages;
        view->BtnSaveToDatabase->click();
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QVERIFY(messages->Asked().empty());
        QCOMPARE(view->Mode(), TMode::fmView);

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FScreen->MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Gestión Masiva de Precios"));
        QCOMPARE(view->BtnExecuteSelect->text(), QStringLiteral("Ejecutar consulta"));
        QCOMPARE(view->MenuItemApplyTheFormula->text(),
                 QStringLiteral("Aplica la siguiene fórmula a cada precio..."));
        QCOMPARE(view->Grid->model()->headerData(bpHasConfiguration, Qt::Horizontal).toString(),
                 QStringLiteral("Tiene Configuración"));
    }

    void aWholeMeasureIsAskedForExactly() {
        FDB->AddItem({QStringLiteral("NEG"), QStringLiteral("Below zero"), -5});
        FDB->AddItem({QStringLiteral("POS"), QStringLiteral("Above zero"), 5});
        TBulkPricesView* view = Open();
        view->ComboBoxCD_SCHEMA->setCurrentIndex(1);
        QTest::keyClicks(view->Criterion(QStringLiteral("DIM_X"))->Edit, QStringLiteral("-5"));
        QTest::keyClick(view->Criterion(QStringLiteral("DIM_X"))->Edit, Qt::Key_F5);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("1"));
        QCOMPARE(FScreen->Model().List().Value(0, bpCdItem).toString(), QStringLiteral("NEG"));
        QCOMPARE(FScreen->Model().SearchedSchema(), Trade);
    }

    void orderBoxesActAsOneGroup() {
        TBulkPricesView* view = Open();
        QCheckBox* byCode = view->Criterion(QStringLiteral("CD_ITEM"))->OrderBy;
        QCheckBox* byDimX = view->Criterion(QStringLiteral("DIM_X"))->OrderBy;
        byCode->click();
        QCOMPARE(FScreen->OrderBy(), QStringLiteral("CD_ITEM"));
        byDimX->click();
        QVERIFY(!byCode->isChecked());
        QCOMPARE(FScreen->OrderBy(), QStringLiteral("DIM_X"));
        byDimX->click();
        QCOMPARE(FScreen->OrderBy(), QString());
        QVERIFY(byCode->focusPolicy() == Qt::NoFocus);
    }

    void pricesAreEditedChangedByOperationsAndSaved() {
        TBulkPricesView* view = Search(QStringLiteral("I000*"), true);
        QCOMPARE(view->TextSelection->text(), QStringLiteral("9"));
        TBulkPricesList& list = FScreen->Model().List();
        QCOMPARE(list.Value(0, bpCdItem).toString(), QStringLiteral("I0001"));
        QCOMPARE(view->Grid->model()->headerData(bpPrice, Qt::Horizontal).toString(),
                 QStringLiteral("Price"));
        QCOMPARE(view->Grid->columnWidth(bpDsItem), 331);
        QCOMPARE(CutHeadings(*view->Grid), QStringList());

        // A price typed into the grid marks its row.
        view->Grid->setFocus();
        view->Grid->setCurrentIndex(view->Grid->model()->index(2, bpPrice));
        QTest::keyClick(view->Grid, Qt::Key_1);
        auto* editor = view->Grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("2.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits on its next turn of the event loop.
        QTRY_COMPARE(list.Price(2), std::optional<qint64>(125000000));
        QCOMPARE(list.Value(2, bpWasModified).toString(), QStringLiteral("Y"));
        QCOMPARE(list.Value(3, bpWasModified).toString(), QStringLiteral("N"));

        // +15 % on every row; an item without a price gets 0.
        const TTestDialogs dialogs;
        dialogs->AnswerText(QStringLiteral("15"));
        view->MenuItemIncrementPercentage->trigger();
        QCOMPARE(dialogs->Asked.last(), QStringLiteral("Increment prices a Percentage... (%)"));
        QCOMPARE(ScaledDecimal::FormatTrimmed(*list.Price(0), 7), QStringLiteral("92"));
        QCOMPARE(ScaledDecimal::FormatTrimmed(*list.Price(2), 7), QStringLiteral("14.375"));
        QCOMPARE(ScaledDecimal::FormatTrimmed(*list.Price(3), 7), QStringLiteral("0"));

        // F9 asks first; No writes nothing, Yes writes every changed row.
        const TTestMessages messages;
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("This update is not reversible. Do you want to continue?"));
        QCOMPARE(FDB->PriceRows(Retail), 2);
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(FDB->PriceRows(Retail), 9);
        QCOMPARE(FDB->StoredPrice(Retail, QStringLiteral("I0001")), QStringLiteral("92.0000000"));
        QCOMPARE(FDB->StoredPrice(Retail, QStringLiteral("I0003")), QStringLiteral("14.3750000"));
        QCOMPARE(FDB->PriceRows(Trade), 0);

        // Saved: cancelling asks nothing.
        const size_t asked = messages->Asked().size();
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(messages->Asked().size(), asked);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(list.RowCount(), 0);
        QCOMPARE(view->TextSelection->text(), QString());
    }

    void cancelAsksOnceAnythingChanged() {
        TBulkPricesView* view = Search(QStringLiteral("I000*"));
        const TTestMessages messages;
        // Nothing changed: no question.
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QVERIFY(messages->Asked().empty());
        QCOMPARE(view->Mode(), TMode::fmView);

        Search(QStringLiteral("I000*"));
        view->MenuItemCheckAll->trigger();
        QCOMPARE(FScreen->Model().List().Value(8, bpCheckMark).toString(), QStringLiteral("Y"));
        QCOMPARE(FScreen->Model().List().Value(8, bpWasModified).toString(), QStringLiteral("N"));
        messages->Answer(TModalResult::mrNo);
        QTest::keyClick(view->Grid, Qt::Key_Escape);
        QCOMPARE(messages->Asked().back().Text, Discard);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FScreen->Model().List().RowCount(), 9);
        // Closing is refused while the list is loaded.
        QVERIFY(!view->close());
        QVERIFY(view->isVisible());
        messages->Answer(TModalResult::mrYes);
        view->BtnCancel->click();
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FScreen->Model().List().RowCount(), 0);
    }

    void marksToggleAndMarkedRowsAreNeverSaved() {
        TBulkPricesView* view = Search(QStringLiteral("I000?"));
        TBulkPricesList& list = FScreen->Model().List();
        QCOMPARE(list.RowCount(), 9);
        const TTestDialogs dialogs;
        dialogs->AnswerText(QStringLiteral("7"));
        view->MenuItemAssignTheNextValue->trigger();
        // Rows 0 and 1 marked by a click in the mark column, then the marks inverted twice.
        for (int row : {0, 1})
            QTest::mouseClick(view->Grid->viewport(), Qt::LeftButton, {},
                              view->Grid->visualRect(view->Grid->model()->index(row, bpCheckMark)).center());
        QCOMPARE(list.Value(1, bpCheckMark).toString(), QStringLiteral("Y"));
        view->MenuItemToggleChecks->trigger();
        QCOMPARE(list.Value(0, bpCheckMark).toString(), QStringLiteral("N"));
        QCOMPARE(list.Value(2, bpCheckMark).toString(), QStringLiteral("Y"));
        view->MenuItemToggleChecks->trigger();
        view->BtnCleanupMarked->click();
        QCOMPARE(list.RowCount(), 7);
        QCOMPARE(list.Value(0, bpCdItem).toString(), QStringLiteral("I0003"));
        QCOMPARE(view->TextSelection->text(), QStringLiteral("9"));
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        view->BtnSaveToDatabase->click();
        QCOMPARE(FDB->PriceRows(Retail), 9);
        QCOMPARE(FDB->StoredPrice(Retail, QStringLiteral("I0001")), QStringLiteral("80.0000000"));
        QCOMPARE(FDB->StoredPrice(Retail, QStringLiteral("I0009")), QStringLiteral("7.0000000"));
        view->MenuItemUncheckAll->trigger();
        QCOMPARE(list.Value(0, bpCheckMark).toString(), QStringLiteral("N"));
    }

    void operationsReadTheirValuesOrChangeNothing() {
        TBulkPricesView* view = Search(QStringLiteral("I000?"));
        TBulkPricesList& list = FScreen->Model().List();
        const auto price = [&list](int row) {
            return list.Price(row) ? ScaledDecimal::FormatTrimmed(*list.Price(row), 7)
                                   : QStringLiteral("null");
        };
        const TTestDialogs dialogs;
        const TTestMessages messages;
        const struct {
            QAction* Item;
            std::optional<QString> Typed;
            QString Status;
        } refused[] = {
            {view->MenuItemIncrementCurrenValue, std::nullopt, QString()},
            {view->MenuItemIncrementCurrenValue, QStringLiteral("abc"),
             QStringLiteral("The value must be a valid number")},
            {view->MenuItemGenerateRandomValues, QStringLiteral("3"),
             QStringLiteral("The range must respect the template ###-###")},
            {view->MenuItemGenerateRandomValues, QStringLiteral("1.5-3"),
             QStringLiteral("The value must be a valid number without decimals")},
            {view->MenuItemApplyTheFormula, std::nullopt, QString()},
        };
        for (const auto& c : refused) {
            view->ShowMessage(QString());
            dialogs->AnswerText(c.Typed);
            c.Item->trigger();
            QCOMPARE(view->StatusText(), c.Status);
            QCOMPARE(price(0), QStringLiteral("80"));
            QVERIFY(!FScreen->Model().HasBeenChangedAnything());
        }
        // Cancel to the confirmations of clearing and rounding.
        messages->Answer(TModalResult::mrCancel);
        view->MenuItemClearCurrentValue->trigger();
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("All the prices are going to set to ZERO"));
        messages->Answer(TModalResult::mrCancel);
        view->MenuItemRoundToInteger->trigger();
        QCOMPARE(price(1), QStringLiteral("1.5"));
        QVERIFY(!FScreen->Model().HasBeenChangedAnything());

        // A wrong formula reaches the handler and changes nothing.
        {
            TCollectedFailures failures;
            dialogs->AnswerText(QStringLiteral("PRICE*(2"));
            view->MenuItemApplyTheFormula->trigger();
            QCOMPARE(failures.Reports, QStringList{QStringLiteral("Wrong expression at: PRICE*(2 ")});
            QCOMPARE(price(0), QStringLiteral("80"));
        }
        messages->Answer(TModalResult::mrOk);
        view->MenuItemRoundToInteger->trigger();
        QCOMPARE(price(1), QStringLiteral("2"));
        // The user's decimal comma.
        SetDisplayLocale(QLocale(QStringLiteral("es_ES")));
        dialogs->AnswerText(QStringLiteral("2,5"));
        view->MenuItemDecrementCurrentValue->trigger();
        QCOMPARE(price(0), QStringLiteral("77.5"));
        QCOMPARE(price(2), QStringLiteral("-2.5"));
        dialogs->AnswerText(QStringLiteral("price*2"));
        view->MenuItemApplyTheFormula->trigger();
        QCOMPARE(price(0), QStringLiteral("155"));
        messages->Answer(TModalResult::mrOk);
        view->MenuItemClearCurrentValue->trigger();
        QCOMPARE(price(8), QStringLiteral("0"));
    }

    void pricesTypedInTheGridUseTheDisplayDecimalPoint() {
        TBulkPricesView* view = Search(QStringLiteral("I000*"));
        TBulkPricesList& list = FScreen->Model().List();
        QAbstractItemModel* grid = view->Grid->model();
        const auto price = [&list](int row) {
            return list.Price(row) ? ScaledDecimal::FormatTrimmed(*list.Price(row), 7)
                                   : QStringLiteral("null");
        };
        const struct {
            const char* Typed;
            bool Accepted;
            const char* Price;
        } cases[] = {
            {"12.5", true, "12.5"}, {" 0.1234567 ", true, "0.1234567"},
            {"", true, "null"},     {"1,5", false, "3.5"},
            {"abc", false, "3.5"},  {"-2", true, "-2"},
        };
        for (const auto& c : cases) {
            list.SetPrice(0, ScaledDecimal::Parse(u"3.5", TBulkPricesList::PriceScale));
            QCOMPARE(grid->setData(grid->index(0, bpPrice), QString::fromLatin1(c.Typed), Qt::EditRole),
                     c.Accepted);
            QCOMPARE(price(0), QLatin1String(c.Price));
        }
        // Only the mark and the price can be edited; a mark alone is no change to save.
        FScreen->Model().SetHasBeenChangedAnything(false);
        QVERIFY(grid->setData(grid->index(1, bpCheckMark), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(list.Value(1, bpCheckMark).toString(), QStringLiteral("Y"));
        QVERIFY(!FScreen->Model().HasBeenChangedAnything());
        QVERIFY(!(grid->flags(grid->index(1, bpCdItem)) & Qt::ItemIsEditable));
        QVERIFY(!grid->setData(grid->index(1, bpCdItem), QStringLiteral("X"), Qt::EditRole));
        // The flags the program keeps show as boxes the user cannot tick.
        QVERIFY(!(grid->flags(grid->index(1, bpWasModified)) & Qt::ItemIsUserCheckable));
        QVERIFY(!grid->setData(grid->index(1, bpWasModified), Qt::Checked, Qt::CheckStateRole));
    }

    void theSearchedSchemaIsTheOneSaved() {
        TBulkPricesView* view = Search(QStringLiteral("I0001"));
        view->ComboBoxCD_SCHEMA->setCurrentIndex(1);
        QCOMPARE(FScreen->Model().GetCurrentCD_SCHEMA(), Trade);
        const TTestDialogs dialogs;
        dialogs->AnswerText(QStringLiteral("10"));
        view->MenuItemIncrementCurrenValue->trigger();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->Grid, Qt::Key_F9);
        QCOMPARE(FDB->StoredPrice(Retail, QStringLiteral("I0001")), QStringLiteral("90.0000000"));
        QCOMPARE(FDB->PriceRows(Trade), 0);
    }

    void aFailedSaveTellsTheUserAndKeepsTheList() {
        FDB->RefusePricesOf(QStringLiteral("I0003"));
        TBulkPricesView* view = Search(QStringLiteral("I000?"));
        const TTestDialogs dialogs;
        dialogs->AnswerText(QStringLiteral("1"));
        view->MenuItemIncrementCurrenValue->trigger();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        messages->Answer(TModalResult::mrOk);
        view->BtnSaveToDatabase->click();
        QVERIFY(messages->Asked().back().Text.startsWith(
            QStringLiteral("The prices could not be saved; nothing has been written.")));
        QCOMPARE(FDB->StoredPrice(Retail, QStringLiteral("I0001")), QStringLiteral("80.0000000"));
        QCOMPARE(FDB->PriceRows(Retail), 2);
        QVERIFY(FScreen->Model().HasBeenChangedAnything());
        QCOMPARE(view->Mode(), TMode::fmEdit);
    }

    void aFailedSearchStaysInViewModeWithNoList() {
        TBulkPricesView* view = Open();
        FDB->Exec(QStringLiteral("DROP TABLE CONFIGURATIONS"));
        TCollectedFailures failures;
        Search(QStringLiteral("I*"));
        QCOMPARE(failures.Reports.size(), 1);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FScreen->Model().List().RowCount(), 0);
        QVERIFY(view->Grid->updatesEnabled());
    }

    void menuButtonsOpenTheirPopupsBesideThem() {
        const struct {
            int Height, Top, Items, Canvas;
            QPoint Expected;
        } cases[] = {
            {24, 0, 3, 600, {0, -12}},   // at the top of its parent
            {24, 10, 3, 600, {0, -12}},  // too near the top to centre
            {24, 100, 3, 600, {0, -18}}, // centred on the button
            {24, 590, 3, 600, {0, -84}}, // near the bottom: above it
            {25, 100, 2, 600, {0, -7}},  // whole parts of halves
            {25, 0, 1, 600, {0, -12}},
        };
        for (const auto& c : cases)
            QCOMPARE(PopupMenuOffset(c.Height, c.Top, c.Items, c.Canvas), c.Expected);

        TBulkPricesView* view = Search(QStringLiteral("I0001"));
        view->BtnMenuValues->click();
        QTRY_VERIFY(view->PopupMenuValues->isVisible());
        QCOMPARE(view->PopupMenuValues->actions().size(), 5);
        view->PopupMenuValues->close();
    }

    void helpOpensTheModulesPage() {
        TBulkPricesView* view = Open();
        const TTestXPlatform desktop;
        QTest::keyClick(view->Criteria[0].Edit, Qt::Key_F1);
        QCOMPARE(desktop->Opened.size(), 1);
        QVERIFY(desktop->Opened.first().endsWith(QStringLiteral("price_bulk_management.html")));
        view->ImageHelp->click();
        QCOMPARE(desktop->Opened.size(), 2);
    }

private:
    TBulkPricesView* Open() {
        FScreen = &static_cast<TBulkPricesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TBulkPricesController")));
        return FScreen->BulkPricesView();
    }

    // The retail schema and a code pattern, searched with F5 (or the button).
    TBulkPricesView* Search(const QString& ACodePattern, bool AByKey = false) {
        TBulkPricesView* view = FScreen && FScreen->View() ? FScreen->BulkPricesView() : Open();
        view->ComboBoxCD_SCHEMA->setCurrentIndex(0);
        QLineEdit* code = view->Criterion(QStringLiteral("CD_ITEM"))->Edit;
        code->setText(ACodePattern);
        view->Criterion(QStringLiteral("CD_ITEM"))->OrderBy->setChecked(true);
        if (AByKey)
            QTest::keyClick(code, Qt::Key_F5);
        else
            view->BtnExecuteSelect->click();
        return view;
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<BulkPricesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    TBulkPricesController* FScreen = nullptr;
};

QTEST_MAIN(BulkPricesScreenTest)
#include "BulkPricesScreenTest.moc"
