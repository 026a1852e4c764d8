// The document screens together, as the main menu opens them on a whole enterprise: each
// screen, each line window and the orders picker of a batch opens ten times where and as
// large as it was closed; an open list shows at once the documents the program's other
// screens make meanwhile, and on a refresh what another workstation made; a price schema
// made meanwhile is offered at once by an open quote.
#include "ControllerCustomDocuments.h"
#include "ControllerIssuingDlnSls.h"
#include "ControllerPriceSchema.h"
#include "ControllerPricedDocuments.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "EnterpriseTables.h"
#include "MainMenus.h"
#include "MastersScreens.h"
#include "ModelToolsSearchs.h"
#include "PartyLookups.h"
#include "PrintedQuote.h"
#include "ShippedOrders.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewDocumentLines.h"
#include "ViewIssuingDlnSls.h"
#include "ViewMasterData.h"
#include "ViewPriceSchema.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString LongName =
    QStringLiteral("Carpintería y Ebanistería Hermanos Fernández de la Torre y Asociados S.L.");
const QString LongMail =
    QStringLiteral("administracion.y.contabilidad@carpinteria-hermanos-fernandez.example.com");

const QList<PrintedQuote::TLine> Lines{
    {QStringLiteral("Mesa de roble"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("1")}};

struct TDocumentScreen {
    const char* Class;
    bool HasLine;           // its first document has a line to show
    bool LineKeepsItsPlace; // the line window opens where it was left
};

const TDocumentScreen DocumentScreens[] = {
    {"TBudgetsSlsController", true, false},        {"TOrdersSlsController", true, false},
    {"TDeliveryNSlsController", true, false},      {"TInvoicesSlsController", true, false},
    {"TBudgetsPrsController", false, false},       {"TOrdersPrsController", false, false},
    {"TDeliveryNPrsController", false, false},     {"TInvoicesPrsController", false, false},
    {"TOrdersMnfController", true, true},          {"TEventsColController", false, false},
    {"TSettlCommissionsController", false, false}, {"TRemittancesSlsController", false, false}};

QString Bounds(const QRect& ARect) {
    return QStringLiteral("%1,%2 %3x%4").arg(ARect.x()).arg(ARect.y()).arg(ARect.width()).arg(ARect.height());
}

// Once the window manager framed it (at once offscreen; a busy machine may take seconds to
// start the window manager).
bool Framed(const QWidget* AWindow) {
    return QTest::qWaitFor([AWindow] { return AWindow->frameGeometry() != AWindow->geometry(); }, 20000);
}

// A place inside the screen for a window of that frame: centred, or at the top left corner
// when it is larger.
QRect PlaceInside(const QRect& AArea, const QSize& AFrame) {
    return QRect(AArea.left() + qMax(0, (AArea.width() - AFrame.width()) / 3),
                 AArea.top() + qMax(0, (AArea.height() - AFrame.height()) / 3), AFrame.width(),
                 AFrame.height());
}

void Close(QWidget* AWindow) {
    AWindow->close();
    FlushDeletes();
}

} // namespace

class DocumentScreensTogetherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterShellControllers();
        // With a window manager, the first window shows once it framed it.
        QWidget probe;
        probe.show();
        if (QGuiApplication::platformName() == QLatin1String("xcb")) QVERIFY(Framed(&probe));
    }

    void init() {
        FSystem = std::make_unique<SystemCopy>();
        FDB = std::make_unique<EnterpriseCopy>();
        if (FDB->Count(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE CD_USER = 'USER'")) == 0)
            InsertRow(FDB->DB(), QStringLiteral("USERS"),
                      {{QStringLiteral("CD_USER"), QStringLiteral("USER")}});
        // C7 with a long name and a fiscal id as long as a real one.
        InsertRow(FDB->DB(), QStringLiteral("CUSTOMERS"),
                  {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C7")},
                   {QStringLiteral("DS_CUSTOMER"), LongName},
                   {QStringLiteral("ID_FISCAL"), QStringLiteral("78.101.433-A")}});
        InsertRow(FDB->DB(), QStringLiteral("CUSTOMERS"),
                  {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C1")},
                   {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Cliente")}});
        // A long name and a long address, as real customers have them.
        const PrintedQuote::THeaderValues named{{"DS_CUSTOMER", LongName}, {"EMAIL", LongMail}};
        const auto inState = [&named](const char* AState) {
            PrintedQuote::THeaderValues values = named;
            values.append({"CD_DOC_STATE", QLatin1String(AState)});
            return values;
        };
        PrintedQuote::Store(FDB->DB(), QStringLiteral("Q-1"), 1, Lines, inState("ACCEPTED"));
        PrintedQuote::StoreOrder(FDB->DB(), QStringLiteral("O-1"), 1, Lines, named);
        PrintedQuote::StoreDeliveryNote(FDB->DB(), QStringLiteral("D-1"), 1, Lines, inState("READY"));
        PrintedQuote::StoreInvoice(FDB->DB(), QStringLiteral("I-1"), 1, Lines, named);
        FSetup = Workstation();
        // The search definitions start-up makes.
        CheckSearchDefinitionsAtStartUp(FDB->DB(), FSetup->DisplayFormats());
        ShippedOrders::Store(*FSetup, {QStringLiteral("CAJONERA")});
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        AppConfig.reset();
        FSetup.reset();
        FDB.reset();
        FSystem.reset();
    }

    // Moved and sized by the user, then closed: ten openings each stand exactly there,
    // showing the document with the long name; the line window opens ten times alike, where
    // the user left it when it keeps its place; the picker of a batch's orders as well.
    void eachWindowOpensTenTimesWhereItWasClosed() {
        const TTestMessages messages;
        for (const TDocumentScreen& screen : DocumentScreens) {
            const QString name = QLatin1String(screen.Class);
            TDocumentView* view = OpenDocuments(name);
            const QRect area = view->screen()->availableGeometry();
            const QRect placed = PlaceInside(area, view->frameGeometry().size());
            view->move(placed.topLeft());
            QTRY_COMPARE(view->frameGeometry().topLeft(), placed.topLeft());
            const QRect closed = view->frameGeometry();
            Close(view);
            for (int opening = 1; opening <= 10; ++opening) {
                view = OpenDocuments(name);
                QVERIFY2(view->frameGeometry() == closed,
                         qPrintable(name + QStringLiteral(" opening %1: %2, closed at %3")
                                               .arg(opening)
                                               .arg(Bounds(view->frameGeometry()), Bounds(closed))));
                QVERIFY2(area.contains(view->frameGeometry()),
                         qPrintable(name + QStringLiteral(" opening %1: %2, not inside the screen's %3")
                                               .arg(opening)
                                               .arg(Bounds(view->frameGeometry()), Bounds(area))));
                Close(view);
            }
            if (screen.HasLine) CheckLineWindow(name, screen.LineKeepsItsPlace);
        }
        CheckBatchOrdersPicker();
    }

    // Opened the first time, with no place saved, each window stands whole on the screen,
    // wherever the window manager put it.
    void eachWindowOpensWholeOnTheScreenTheFirstTime() {
        const TTestMessages messages;
        for (const TDocumentScreen& screen : DocumentScreens) {
            const QString name = QLatin1String(screen.Class);
            TDocumentView* view = OpenDocuments(name);
            const QRect area = view->screen()->availableGeometry();
            QTRY_VERIFY2(area.contains(view->frameGeometry()),
                         qPrintable(name + QStringLiteral(": %1, not inside the screen's %2")
                                               .arg(Bounds(view->frameGeometry()), Bounds(area))));
            Close(view);
        }
    }

    // Each document kind's line window opens to the right of its document's window at the
    // same top, or against the screen's right edge when it does not fit there; a kind whose
    // first document holds a line shows that line, the others start a new one.
    void eachLineWindowOpensBesideItsDocument_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("atTheRightEdge");
        for (const char* screen : {"TBudgetsSlsController", "TOrdersSlsController", "TDeliveryNSlsController",
                                   "TInvoicesSlsController", "TOrdersMnfController", "TBudgetsPrsController",
                                   "TSettlCommissionsController"})
            for (const bool right : {false, true})
                QTest::addRow("%s %s", screen, right ? "at the right edge" : "at the left")
                    << QString::fromLatin1(screen) << right;
    }
    void eachLineWindowOpensBesideItsDocument() {
        QFETCH(QString, screen);
        QFETCH(bool, atTheRightEdge);
        const TTestMessages messages;
        // The schema a new purchase quote takes its prices from.
        InsertRow(FDB->DB(), QStringLiteral("PRICE_SCHEMA"),
                  {{QStringLiteral("CD_SCHEMA"), QStringLiteral("COMPRA")},
                   {QStringLiteral("DS_SCHEMA"), QStringLiteral("Compras")},
                   {QStringLiteral("PRICE_TYPE"), QStringLiteral("N")},
                   {QStringLiteral("APPLY_TO"), QStringLiteral("B")},
                   {QStringLiteral("ACTIVE"), QStringLiteral("Y")},
                   {QStringLiteral("IS_DEFAULT"), QStringLiteral("N")}});
        TCustomDocumentsController& documents = Screen(screen);
        TDocumentView* view = documents.DocumentView();
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        Framed(view);
        const QRect area = view->screen()->availableGeometry();
        QCOMPARE(view->screen()->geometry().size(), QSize(1280, 800));
        // At the left as narrow as it goes, leaving room beside it.
        if (!atTheRightEdge) view->resize(view->minimumSizeHint().width(), view->height());
        const QSize frame = view->frameGeometry().size();
        const QPoint place = atTheRightEdge ? QPoint(area.right() + 1 - frame.width(), area.top() + 40)
                                            : QPoint(area.left(), area.top() + 40);
        view->move(place);
        QTRY_COMPARE(view->frameGeometry().topLeft(), place);
        TDocumentLinesView* line = OpenLine(view);
        if (!line) line = OpenNewLine(documents);
        QVERIFY2(line, qPrintable(screen + u' ' + view->StatusText()));
        const QRect document = view->frameGeometry();
        const QRect placed = line->frameGeometry();
        const QString bounds = Bounds(placed) + QStringLiteral(" beside ") + Bounds(document);
        QVERIFY2(area.contains(placed), qPrintable(bounds));
        QVERIFY2(placed.top() == qMin(document.top(), area.bottom() + 1 - placed.height()),
                 qPrintable(bounds));
        const bool fits = document.right() + 1 + placed.width() <= area.right();
        QVERIFY2(placed.left() == (fits ? document.right() + 2 : area.right() + 1 - placed.width()),
                 qPrintable(bounds));
        // A document as narrow as it goes leaves room for the settlement's line window only.
        QVERIFY2(fits == (!atTheRightEdge && screen == QLatin1String("TSettlCommissionsController")),
                 qPrintable(bounds));
        Close(line);
        if (documents.EditDocument()) {
            messages->Answer(TModalResult::mrYes);
            QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        }
        Close(view);
    }

    // The customer picker of a quote, sized by the user narrower than a long name and put at
    // the right edge of the screen, then closed after that customer was picked: ten openings
    // stand exactly there, inside the screen, each showing that customer.
    void theCustomerPickerOpensTenTimesWhereItWasClosed() {
        const TTestMessages messages;
        auto& quotes =
            static_cast<TPricedDocumentsController&>(Screen(QStringLiteral("TBudgetsSlsController")));
        QTest::mouseClick(quotes.DocumentView()->BtnQuickNew, Qt::LeftButton);
        const auto open = [&] {
            QTest::mouseClick(quotes.BtnListPartiesH, Qt::LeftButton);
            const int index = FManager->Search(QStringLiteral("TCustomersController"));
            auto* picker = index < 0
                               ? nullptr
                               : static_cast<TMasterDataView*>(
                                     static_cast<TViewController&>(FManager->Controllers(index)).View());
            if (picker) Framed(picker);
            QCoreApplication::sendPostedEvents();
            return picker;
        };
        // The customer looked at on the card page, back to the list, and picked.
        const auto pickLongName = [&](TMasterDataView* APicker) {
            QTableView* grid = APicker->GridMain;
            const QModelIndex longName = grid->model()
                                             ->match(grid->model()->index(0, 0), Qt::DisplayRole,
                                                     QStringLiteral("C7"), 1, Qt::MatchExactly)
                                             .value(0);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(longName).center());
            QTest::mouseClick(APicker->BtnGoEdition, Qt::LeftButton);
            QCoreApplication::sendPostedEvents();
            // The name is cut first and the code last: in this narrow window the code is whole.
            const auto* code = APicker->findChild<TElidedLabel*>(QStringLiteral("TextShownCode"));
            const bool codeWhole = code && code->isVisible() && !code->IsElided();
            QTest::mouseClick(APicker->BtnGoSearch, Qt::LeftButton);
            QTest::mouseClick(APicker->BtnConfirm, Qt::LeftButton);
            QCoreApplication::sendPostedEvents();
            return codeWhole && quotes.EditPartyH->text() == QStringLiteral("C7");
        };
        TMasterDataView* picker = open();
        QVERIFY(picker);
        const QRect area = picker->screen()->availableGeometry();
        const QSize border = picker->frameGeometry().size() - picker->size();
        picker->resize(picker->minimumSizeHint().width() + 20, picker->height());
        const QSize frame = picker->size() + border;
        picker->move(area.right() + 1 - frame.width(), area.top() + (area.height() - frame.height()) / 2);
        QTRY_COMPARE(picker->frameGeometry().topRight(), QPoint(area.right(), picker->frameGeometry().top()));
        const QRect placed = picker->frameGeometry();
        QVERIFY(pickLongName(picker));
        // Where the user left it, not widened by the name or the fiscal id past the screen's
        // edge; they are cut on its page, whole in their tooltips.
        QCOMPARE(picker->frameGeometry(), placed);
        auto* name = picker->findChild<TElidedLabel*>(QStringLiteral("TextShownName"));
        QVERIFY(name);
        QCOMPARE(name->text(), LongName);
        const QRect closed = picker->frameGeometry();
        Close(picker);
        for (int opening = 1; opening <= 10; ++opening) {
            picker = open();
            QVERIFY(picker);
            QCOMPARE(picker->GridMain->currentIndex().siblingAtColumn(0).data().toString(),
                     QStringLiteral("C7"));
            QVERIFY2(picker->frameGeometry() == closed && area.contains(picker->frameGeometry()),
                     qPrintable(QStringLiteral("picker opening %1: %2, closed at %3")
                                    .arg(opening)
                                    .arg(Bounds(picker->frameGeometry()), Bounds(closed))));
            QVERIFY(pickLongName(picker));
            Close(picker);
        }
        Close(quotes.DocumentView());
    }

    // The orders list is open while a quote is converted into an order and while the
    // delivery-note issuing run makes an invoice with the invoices screen editing; each list
    // shows the new document without being asked. What another workstation stores shows
    // on the list's refresh.
    void anOpenListShowsWhatTheOtherScreensMakeAndARefreshWhatAnotherWorkstationMade() {
        const TTestMessages messages;
        TCustomDocumentsController& orders = Screen(QStringLiteral("TOrdersSlsController"));
        QCOMPARE(orders.ListRows()->rowCount(), 1);
        TCustomDocumentsController& quotes = Screen(QStringLiteral("TBudgetsSlsController"));
        QTest::mouseClick(quotes.DocumentView()->BtnConvert, Qt::LeftButton);
        QMenu* menu = quotes.DocumentView()->PopupMenuConvert;
        QAction* toOrder = menu->findChild<QAction*>(QStringLiteral("MenuItemConvertToOrder"));
        QVERIFY(toOrder && toOrder->isEnabled());
        menu->close();
        toOrder->trigger();
        const QStringList made =
            FDB->Column(QStringLiteral("SELECT ID_ORD_SLS FROM ORDERS_SLS WHERE ID_ORD_SLS <> 'O-1'"));
        QCOMPARE(made.size(), 1);
        QCOMPARE(orders.ListRows()->rowCount(), 2);
        QVERIFY(orders.ListRows()->ReadRowOfId(made.first()) >= 0);

        TCustomDocumentsController& invoices = Screen(QStringLiteral("TInvoicesSlsController"));
        QCOMPARE(invoices.ListRows()->rowCount(), 1);
        QTest::mouseClick(invoices.DocumentView()->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(invoices.DocumentView()->Mode(), TMode::fmEdit);
        InvoiceTheReadyNotes();
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM INVOICES_SLS")), 2);
        QCOMPARE(invoices.ListRows()->rowCount(), 1); // not while a document is edited
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(invoices.DocumentView()->BtnCancel, Qt::Key_Escape);
        QCOMPARE(invoices.DocumentView()->Mode(), TMode::fmView);
        QTRY_COMPARE(invoices.ListRows()->rowCount(), 2);

        // Another workstation stores an order: the list shows it once refreshed.
        const std::unique_ptr<TDBController> other = FDB->OpenController();
        PrintedQuote::StoreOrder(*other, QStringLiteral("O-9"), 900, Lines);
        QCOMPARE(orders.ListRows()->ReadRowOfId(QStringLiteral("O-9")), -1);
        QTest::mouseClick(orders.DocumentView()->ImageRefresh, Qt::LeftButton);
        QVERIFY(orders.ListRows()->ReadRowOfId(QStringLiteral("O-9")) >= 0);
        QCOMPARE(orders.ListRows()->rowCount(), 3);
    }

    // A schema made in the schema screen while a quote is edited is in the quote's list.
    void aPriceSchemaMadeMeanwhileIsOfferedAtOnce() {
        auto& quotes =
            static_cast<TPricedDocumentsController&>(Screen(QStringLiteral("TBudgetsSlsController")));
        QTest::mouseClick(quotes.DocumentView()->BtnQuickNew, Qt::LeftButton);
        TComboPair* schemas = quotes.Lookups().Find(QStringLiteral("PriceSchema"))->Pair;
        QCOMPARE(schemas->Codes->findText(QStringLiteral("NUEVO")), -1);
        auto& screen = static_cast<TPriceSchemaController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TPriceSchemaController")));
        TPriceSchemaView* view = screen.PriceSchemaView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_SCHEMA, QStringLiteral("NUEVO"));
        QTest::keyClicks(view->EditDS_SCHEMA, QStringLiteral("Nuevo esquema"));
        view->ComboBoxCD_TAX->setFocus();
        QTest::keyClick(view->ComboBoxCD_TAX, Qt::Key_Down);
        QTest::keyClick(view->ComboBoxCD_TAX, Qt::Key_F9);
        QVERIFY2(view->Mode() == TMode::fmView, qPrintable(view->StatusText()));
        QVERIFY(schemas->Codes->findText(QStringLiteral("NUEVO")) >= 0);
        QCOMPARE(quotes.DocumentView()->Mode(), TMode::fmEdit);
    }

private:
    // The settings of USER working in the enterprise, with its parameters and formats.
    std::unique_ptr<TSetup> Workstation() {
        auto setup = std::make_unique<TSetup>();
        setup->SetMainDBController(FSystem->OpenController());
        setup->SetDBController(FDB->OpenController());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(QStringLiteral("USER"));
        user->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
        user->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
        user->Post();
        setup->SetUserLogged(std::move(user));
        setup->SetLanguage(TLanguageLocation::es_ES);
        AppConfig = std::make_unique<TConfiguration>(*setup);
        AppConfig->ReloadParameters();
        AppConfig->ReloadConfigUser();
        return setup;
    }

    TCustomDocumentsController& Screen(const QString& AClass) {
        return static_cast<TCustomDocumentsController&>(OpenScreen(*FManager, *FSetup, AClass));
    }

    // The screen opened on its first document's edit page.
    TDocumentView* OpenDocuments(const QString& AClass) {
        TDocumentView* view = Screen(AClass).DocumentView();
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        Framed(view);
        return view;
    }

    // The first line shown in the line window; none when it does not open.
    TDocumentLinesView* OpenLine(TDocumentView* AView) {
        AView->TreeViewLines->setFocus();
        QTest::keyClick(AView->TreeViewLines, Qt::Key_Return);
        auto* line = AView->findChild<TDocumentLinesView*>();
        if (line) Framed(line);
        return line && line->isVisible() ? line : nullptr;
    }

    // A new document with a new line in its line window; none when it does not open.
    TDocumentLinesView* OpenNewLine(TCustomDocumentsController& ADocuments) {
        TDocumentView* view = ADocuments.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        if (!ADocuments.EditDocument()) return nullptr;
        if (const TOrmField* schema = ADocuments.EditDocument()->FindField(QStringLiteral("CD_SCHEMA"));
            schema && schema->AsString().isEmpty())
            static_cast<TPricedDocumentsController&>(ADocuments).SetPriceSchema(QStringLiteral("COMPRA"));
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        auto* line = view->findChild<TDocumentLinesView*>();
        if (line) Framed(line);
        return line && line->isVisible() ? line : nullptr;
    }

    void CheckLineWindow(const QString& AClass, bool AKeepsItsPlace) {
        TDocumentView* view = OpenDocuments(AClass);
        TDocumentLinesView* line = OpenLine(view);
        QVERIFY2(line, qPrintable(AClass));
        const QRect first = line->frameGeometry();
        const QRect area = line->screen()->availableGeometry();
        line->move(area.topLeft() + QPoint(10, 10));
        QTRY_COMPARE(line->frameGeometry().topLeft(), area.topLeft() + QPoint(10, 10));
        const QRect left = line->frameGeometry();
        Close(line);
        const QRect expected = AKeepsItsPlace ? left : first;
        for (int opening = 1; opening <= 10; ++opening) {
            line = OpenLine(view);
            QVERIFY(line);
            QVERIFY2(line->frameGeometry() == expected,
                     qPrintable(AClass + QStringLiteral(" line opening %1: %2, expected %3")
                                             .arg(opening)
                                             .arg(Bounds(line->frameGeometry()), Bounds(expected))));
            QVERIFY2(area.contains(line->frameGeometry()), qPrintable(AClass));
            Close(line);
        }
        Close(view);
    }

    void CheckBatchOrdersPicker() {
        TCustomDocumentsController& caller = Screen(QStringLiteral("TOrdersMnfController"));
        const auto open = [&] {
            const int index = FManager->Instantiate(
                TControllerClass::Named(QStringLiteral("TListOrdersForBatchesController")),
                TConfirmSearchEvent(&caller, [](TCustomController&, TCustomOrm*) {}), *FSetup, false);
            auto* picker = static_cast<TViewController&>(FManager->Controllers(index)).View();
            Framed(picker);
            return picker;
        };
        TFormCustomView* picker = open();
        const QRect area = picker->screen()->availableGeometry();
        const QRect placed = PlaceInside(area, picker->frameGeometry().size());
        picker->move(placed.topLeft());
        QTRY_COMPARE(picker->frameGeometry().topLeft(), placed.topLeft());
        const QRect closed = picker->frameGeometry();
        Close(picker);
        for (int opening = 1; opening <= 10; ++opening) {
            picker = open();
            QVERIFY2(picker->frameGeometry() == closed,
                     qPrintable(QStringLiteral("picker opening %1: %2, closed at %3")
                                    .arg(opening)
                                    .arg(Bounds(picker->frameGeometry()), Bounds(closed))));
            Close(picker);
        }
        Close(caller.DocumentView());
    }

    // The issuing tool invoices the notes in the state ready for it, one invoice each.
    void InvoiceTheReadyNotes() {
        auto& tool = static_cast<TIssuingDlnSlsController&>(
            OpenScreen(*FManager, *FSetup, TIssuingDlnSlsController::ClassName));
        TIssuingDlnSlsView* view = tool.IssuingView();
        QComboBox* states = view->ComboBoxDS_DOC_STATE;
        states->setFocus();
        if (states->currentIndex() < 0) QTest::keyClick(states, Qt::Key_Down);
        while (tool.Model().DocStates().at(states->currentIndex()).Code != QLatin1String("READY") &&
               states->currentIndex() + 1 < states->count())
            QTest::keyClick(states, Qt::Key_Down);
        QTest::mouseClick(view->BtnExecSelection, Qt::LeftButton);
        QTest::mouseClick(view->RadioBtnNotGrouped, Qt::LeftButton);
        QVERIFY(view->BtnInvoicing->isEnabled());
        QTest::mouseClick(view->BtnInvoicing, Qt::LeftButton);
        QVERIFY2(view->MemoResults->toPlainText().contains(QStringLiteral("Generada la Factura")),
                 qPrintable(view->MemoResults->toPlainText()));
    }

    std::unique_ptr<SystemCopy> FSystem;
    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(DocumentScreensTogetherTest)
#include "DocumentScreensTogetherTest.moc"
