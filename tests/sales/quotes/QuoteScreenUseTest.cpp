// The shared document screen and its line window as a user meets them, on the quote:
// amounts in the enterprise's formats, a new or cloned document shown alone, the language
// reaching the open line window, typed values that are no number, the line window's
// place, and a whole quote typed, stored, changed and deleted with the keyboard alone.
#include "ControllerBudgetsSls.h"
#include "ControllerLinBdgSls.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Setup.h"
#include "QuoteScreenTestBase.h"
#include "QuoteTotals.h"
#include "QuotesDatabase.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewCustomDocuments.h"
#include "ViewDocumentLines.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The formats a new enterprise is built with.
TDisplayFormats EnterpriseFormats() {
    TDisplayFormats formats;
    const QString number = QStringLiteral("#,##0.00;-#,##0.00;");
    for (QString* format : {&formats.DecimalFormat, &formats.PriceFormat, &formats.ImportFormat,
                            &formats.QuantityFormat, &formats.DimensionsFormat, &formats.PositionsFormat})
        *format = number;
    formats.IntegerFormat = QStringLiteral("#,##0;-#,##0;");
    formats.PercentFormat = QStringLiteral("#,##0.00%;-#,##0.00%;");
    formats.DateFormat = QStringLiteral("dd/mm/yyyy");
    return formats;
}

QString Value(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

QWidget* Focused() {
    return QApplication::focusWidget();
}

// A key as the user presses it: to the control that has the focus.
void Press(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    QWidget* target = Focused() ? Focused() : QApplication::activeWindow();
    QTest::keyClick(target, static_cast<Qt::Key>(AKey), AModifiers);
}

void Type(const QString& AText) {
    QTest::keyClicks(Focused(), AText);
}

// Tab until the control has the focus; false when a whole round of the chain misses it.
bool TabTo(QWidget* AControl, QStringList* AVisited = nullptr) {
    for (int presses = 0; presses < 200; ++presses) {
        if (Focused() == AControl) return true;
        Press(Qt::Key_Tab);
        if (AVisited && Focused()) AVisited->append(Focused()->objectName());
    }
    return Focused() == AControl;
}

// The window has the keyboard (the one it stands on does not count).
bool HasKeyboard(const QWidget* AWindow) {
    return QTest::qWaitFor([AWindow] { return QGuiApplication::focusWindow() == AWindow->windowHandle(); });
}

bool Active(TFormCustomView* AWindow) {
    AWindow->BringToFront();
    return HasKeyboard(AWindow);
}

// Whether the label's whole text is in sight: on its one line, or wrapped within its height.
bool ShownWhole(const QLabel* ALabel) {
    const QRect area = ALabel->contentsRect();
    const QFontMetrics metrics(ALabel->font());
    if (!ALabel->wordWrap()) return metrics.horizontalAdvance(ALabel->text()) <= area.width();
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, ALabel->text());
    return needed.height() <= area.height() && needed.width() <= area.width();
}

// The left edge and the width of a text of a line row, as the lines show it.
std::pair<int, int> Column(const TDocumentLinesTree& ALines, const QWidget& ARow, const QString& AName) {
    const auto* text = ARow.findChild<QLabel*>(AName);
    return {text->mapTo(&ALines, QPoint(0, 0)).x(), text->width()};
}

} // namespace

class QuoteScreenUseTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        SetDisplayLocale(QLocale::c());
    }

    void init() {
        OpenDatabase();
        FDB->Exec("INSERT INTO TAXES VALUES ('G', 'General', 21, 5.2, '2020-01-01', NULL, 'N')");
    }

    void cleanup() { CloseScreens(); }

    void amountsShowInTheEnterprisesFormats() {
        const TDisplayFormats formats = EnterpriseFormats();
        AddQuote(QStringLiteral("Q1"), 1, {{"2", "1002.969"}});
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB, {}, formats);
        TDocumentView* view = quotes.DocumentView();
        const THeaderOrm& shown = *quotes.ShowDocument();
        const QString net = QStringLiteral("2,005.94");
        const QString total =
            FormatFixed(formats.ImportFormat, shown.Field(QStringLiteral("IMP_TOTAL")).AsFixed());
        QVERIFY(total.contains(u','));
        const auto listed = [&quotes](const char* AColumn) {
            for (int column = 0; column < quotes.ListRows()->columnCount(); ++column)
                if (quotes.ListRows()->headerData(column, Qt::Horizontal).toString() ==
                    QLatin1String(AColumn))
                    return quotes.ListRows()->index(0, column).data().toString();
            return QString();
        };
        QCOMPARE(listed("Import Net"), net);
        QCOMPARE(listed("Import Total"), total);
        QCOMPARE(listed("Date"), QStringLiteral("01/01/2024"));

        // The card, the lines, the economic tab and its tax breakdown.
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        QCOMPARE(view->DragTreeView->Text(QStringLiteral("textIMP_NETO")), net);
        QCOMPARE(view->DragTreeView->Text(QStringLiteral("textIMP_TOTAL")), total);
        const TDocumentLineRow& row = view->TreeViewLines->Row(0);
        QCOMPARE(row.Text(QStringLiteral("textQTY_CANTIDAD")), QStringLiteral("2.00"));
        QCOMPARE(row.Text(QStringLiteral("textPRI_UNIDAD")), QStringLiteral("1,002.97"));
        QCOMPARE(row.Text(QStringLiteral("textPRC_IVA")), QStringLiteral("21.00%"));
        QCOMPARE(row.Text(QStringLiteral("textIMP_NETO")), net);
        const auto edit = [view](const char* AName) {
            auto* control = view->findChild<QLineEdit*>(QLatin1String(AName));
            return control ? control->text() : QStringLiteral("(none)");
        };
        for (const char* name : {"EditIMP_NET", "EditIMP_NET_A", "EditIMP_NET_B", "EditIMP_BASE_TAX_1"})
            QCOMPARE(edit(name), net);
        QCOMPARE(edit("EditIMP_TOTAL"), total);
        QCOMPARE(edit("EditPRC_TAX_1"), QStringLiteral("21.00%"));
        QCOMPARE(edit("EditIMP_TAX_1"),
                 FormatFixed(formats.ImportFormat, shown.Field(QStringLiteral("IMP_TAX_1")).AsFixed()));
        QCOMPARE(edit("EditNM_BDG_SLS"), QStringLiteral("1"));
        QCOMPARE(edit("EditDTE_BDG_SLS").left(10), QStringLiteral("01/01/2024"));

        // Edited, the computed amounts keep their formats; the line window shows its
        // amounts formatted and a number plain while it is typed over.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(edit("EditIMP_TOTAL"), total);
        view->TreeViewLines->setFocus();
        QTest::keyClick(view->TreeViewLines, Qt::Key_Return);
        QVERIFY(quotes.LineWindow() && quotes.LineWindow()->IsOpen());
        TDocumentLinesView* form = quotes.LineWindow()->View();
        QVERIFY(Active(form));
        QCOMPARE(Focused(), form->EditQTY_QUANTITY);
        QCOMPARE(form->EditQTY_QUANTITY->text(), QStringLiteral("2"));
        QCOMPARE(form->EditPRI_UNIT->text(), QStringLiteral("1,002.97"));
        QCOMPARE(form->EditIMP_NET->text(), net);
        QCOMPARE(form->EditPRC_TAX->text(), QStringLiteral("21.00%"));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("EditIMP_RAW_B"))->text(), net);
        Press(Qt::Key_Tab);
        QCoreApplication::processEvents(); // the field left shows its format again
        QCOMPARE(Focused(), form->EditPRI_UNIT);
        QCOMPARE(form->EditPRI_UNIT->text(), QStringLiteral("1002.969"));
        QCOMPARE(form->EditQTY_QUANTITY->text(), QStringLiteral("2.00"));
        Press(Qt::Key_Escape);
        QVERIFY(!quotes.LineWindow()->IsOpen());
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void aNewOrClonedQuoteShowsOnlyItself() {
        TTestMessages messages;
        AddQuote(QStringLiteral("Q1"), 1, {{"1", "10"}});
        FDB->Exec("INSERT INTO BDG_SLS_STATES (ID_BDG_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES ('Q1', "
                  "'2024-01-01 10:00', 'IN_COURSE', 'ADMIN')");
        FDB->Exec(
            "INSERT INTO FILES_BDG_SLS (ID_BDG_SLS, DS_FILE_BDG_SLS, DTE_INSERT) VALUES ('Q1', 'plan.pdf', "
            "'2024-01-01')");
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        const auto shownAlone = [&](const QString& ANumber, const QString& ACustomer) {
            QCOMPARE(view->DragTreeView->Text(QStringLiteral("textNUM_DOC")), ANumber);
            QVERIFY2(view->DragTreeView->Text(QStringLiteral("textCD_CLIENTE")).startsWith(ACustomer),
                     qPrintable(view->DragTreeView->Text(QStringLiteral("textCD_CLIENTE"))));
        };
        shownAlone(QStringLiteral("1"), QStringLiteral("C1"));
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 1);
        QCOMPARE(view->ListBoxFILES->List->count(), 1);

        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        shownAlone(quotes.EditNM_BDG_SLS->text(), QStringLiteral("     -"));
        QVERIFY(quotes.EditNM_BDG_SLS->text() != QStringLiteral("1"));
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 0);
        QCOMPARE(view->ListBoxFILES->List->count(), 0);
        QCOMPARE(view->DragTreeView->Text(QStringLiteral("textSTATE")), QString());
        quotes.EditCD_CUSTOMER_H->setText(QStringLiteral("C2"));
        QTest::keyClick(quotes.EditCD_CUSTOMER_H, Qt::Key_Return);
        shownAlone(quotes.EditNM_BDG_SLS->text(), QStringLiteral("C2     -     Second customer"));

        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        shownAlone(QStringLiteral("1"), QStringLiteral("C1"));
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 1);
        QCOMPARE(view->ListBoxFILES->List->count(), 1);

        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        shownAlone(quotes.EditNM_BDG_SLS->text(), QStringLiteral("C1"));
        QVERIFY(quotes.EditNM_BDG_SLS->text() != QStringLiteral("1"));
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 0);
        QCOMPARE(view->ListBoxFILES->List->count(), 0);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->TreeViewPreviousStates->topLevelItemCount(), 1);
        view->close();
    }

    // The language changed from the menu reaches the open line window at once; its
    // messages and the keys' tooltips follow.
    void theLanguageReachesTheOpenLineWindow() {
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QCOMPARE(view->BtnNew->toolTip(), QStringLiteral("New (F4)"));
        QCOMPARE(view->BtnAccept->toolTip(), QStringLiteral("Accept (F9)"));
        QCOMPARE(view->BtnCancel->toolTip(), QStringLiteral("Cancel (Esc)"));
        QCOMPARE(view->BtnDelete->toolTip(), QStringLiteral("Delete (F2)"));
        QCOMPARE(view->BtnModify->toolTip(), QStringLiteral("Modify (F3)"));
        QCOMPARE(view->BtnReport->toolTip(), QStringLiteral("Report (F8)"));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        quotes.EditCD_CUSTOMER_H->setText(QStringLiteral("C1"));
        QTest::keyClick(quotes.EditCD_CUSTOMER_H, Qt::Key_Return);
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TDocumentLinesView* form = quotes.LineWindow()->View();
        const auto label = [form](const char* AName) {
            return form->findChild<QLabel*>(QLatin1String(AName))->text();
        };
        QCOMPARE(label("LabelQuantity"), QStringLiteral("Quantity"));
        QCOMPARE(form->BtnAcceptLine->toolTip(), QStringLiteral("Accept (F9, Enter)"));
        QCOMPARE(form->BtnCancelLine->toolTip(), QStringLiteral("Cancel (Esc)"));

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(label("LabelQuantity"), QStringLiteral("Cantidad"));
        QCOMPARE(label("LabelImportTotal"), QStringLiteral("IVA Incl."));
        QCOMPARE(form->PageControl->tabText(0), QStringLiteral("Linea"));
        QCOMPARE(form->BtnAcceptLine->text(), QStringLiteral("Aceptar"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Lineas de Presupuestos de Venta"));
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), form->BtnAcceptLine->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(form->BtnAcceptLine, &hover);
        QCOMPARE(form->BtnAcceptLine->toolTip(), QStringLiteral("Aceptar (F9, Enter)"));
        QCOMPARE(view->TabControlDetails->tabText(0), QStringLiteral("Lineas"));
        QVERIFY(Active(form));
        form->EditQTY_QUANTITY->setFocus();
        Type(QStringLiteral("abc"));
        Press(Qt::Key_Tab);
        QCOMPARE(form->StatusText(), QStringLiteral("«abc» no es un número válido para Cantidad."));

        // A line window opened afterwards starts in the new language too.
        form->EditQTY_QUANTITY->setText(QStringLiteral("1"));
        Press(Qt::Key_Escape);
        QVERIFY(!quotes.LineWindow()->IsOpen());
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        QCOMPARE(quotes.LineWindow()->View()->findChild<QLabel*>(QStringLiteral("LabelQuantity"))->text(),
                 QStringLiteral("Cantidad"));
        Press(Qt::Key_Escape);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // A text that reads as no number or date is refused, named by its caption, and stays
    // typed for correction; nothing is accepted while it stands.
    void aTypedTextThatIsNoNumberIsRefusedAndKept() {
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        quotes.EditCD_CUSTOMER_H->setText(QStringLiteral("C1"));
        QTest::keyClick(quotes.EditCD_CUSTOMER_H, Qt::Key_Return);
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TDocumentLinesView* form = quotes.LineWindow()->View();
        QVERIFY(Active(form));
        QCOMPARE(Focused(), form->EditCD_ITEM);
        Type(QStringLiteral("I1"));
        Press(Qt::Key_Return); // the item comes in; the quantity is next
        QCOMPARE(Focused(), form->EditQTY_QUANTITY);
        QCOMPARE(form->EditDESCRIPTION->text(), QStringLiteral("Table"));
        Type(QStringLiteral("abc"));
        Press(Qt::Key_Tab);
        const QString refusal = QStringLiteral("'abc' is not a valid number for Quantity.");
        QCOMPARE(form->StatusText(), refusal);
        QCOMPARE(form->EditQTY_QUANTITY->text(), QStringLiteral("abc"));
        QCOMPARE(Focused(), form->EditQTY_QUANTITY);
        QCOMPARE(Value(*quotes.LineWindow()->Line(), "QTY_QUANTITY"), QStringLiteral("1"));
        Press(Qt::Key_F9);
        QVERIFY(quotes.LineWindow()->IsOpen());
        QCOMPARE(quotes.EditDocument()->LineCount(), 0);
        QCOMPARE(form->EditQTY_QUANTITY->text(), QStringLiteral("abc"));
        QCOMPARE(form->StatusText(), refusal);
        form->EditQTY_QUANTITY->selectAll();
        Type(QStringLiteral("3"));
        Press(Qt::Key_Return);
        QVERIFY(!quotes.LineWindow()->IsOpen());
        QCOMPARE(quotes.EditDocument()->LineCount(), 1);
        QCOMPARE(Value(quotes.EditDocument()->LineAt(0), "QTY_QUANTITY"), QStringLiteral("3"));

        // A date of the header.
        QLineEdit* date = view->findChild<QLineEdit*>(QStringLiteral("EditDTE_HIS_DATE"));
        date->setText(QStringLiteral("31/02/x"));
        QTest::keyClick(date, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->StatusText(), QStringLiteral("'31/02/x' is not a valid date for His Date."));
        QCOMPARE(date->text(), QStringLiteral("31/02/x"));
        date->clear();
        QTest::keyClick(date, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_SLS WHERE QTY_QUANTITY = 3"), 1);
        view->close();
    }

    // A price is typed as the user's language writes numbers and stored exactly; a number
    // written the other way, or with more decimals than a price holds, is refused in words.
    void aPriceIsTypedAsTheLanguageWritesIt_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("shown");  // the line's price, or the refusal
        const auto row = [](const char* AName, bool ASpanish, const char* ATyped, const char* AStored,
                            const QString& AShown) {
            QTest::newRow(AName) << ASpanish << QString::fromUtf8(ATyped) << QString::fromUtf8(AStored)
                                 << AShown;
        };
        row("es grouped", true, "1.234,5", "1234.5000000", QStringLiteral("1.234,50"));
        row("es negative", true, "-1.234,5", "-1234.5000000", QStringLiteral("-1.234,50"));
        row("es no thousands", true, "1234,5", "1234.5000000", QStringLiteral("1.234,50"));
        row("es seven decimals", true, "0,1234567", "0.1234567", QStringLiteral("0,12"));
        row("es English form", true, "1,234.5", "",
            QStringLiteral("«1,234.5» no es un número válido para Precio/u."));
        row("es first group zero", true, "0.500", "",
            QStringLiteral("«0.500» no es un número válido para Precio/u."));
        row("es exponent", true, "1e3", "", QStringLiteral("«1e3» no es un número válido para Precio/u."));
        row("es too many decimals", true, "1,12345678", "",
            QStringLiteral("«1,12345678» tiene demasiados decimales para Precio/u.: como mucho 7."));
        row("en grouped", false, "1,234.5", "1234.5000000", QStringLiteral("1,234.50"));
        row("en negative", false, "-1,234.5", "-1234.5000000", QStringLiteral("-1,234.50"));
        row("en no thousands", false, "1234.5", "1234.5000000", QStringLiteral("1,234.50"));
        row("en Spanish form", false, "1.234,5", "",
            QStringLiteral("'1.234,5' is not a valid number for Price/u."));
        row("en first group zero", false, "0,500", "",
            QStringLiteral("'0,500' is not a valid number for Price/u."));
        row("en exponent", false, "1,5e2", "", QStringLiteral("'1,5e2' is not a valid number for Price/u."));
        row("en small exponent", false, "5e-3", "",
            QStringLiteral("'5e-3' is not a valid number for Price/u."));
        row("en too many decimals", false, "1.12345678", "",
            QStringLiteral("'1.12345678' has too many decimals for Price/u.: at most 7."));
    }

    void aPriceIsTypedAsTheLanguageWritesIt() {
        QFETCH(bool, spanish);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        TBudgetsSlsController& quotes =
            Open(QStringLiteral("ADMIN"), spanish ? TLanguageLocation::es_ES : TLanguageLocation::en_GB, {},
                 EnterpriseFormats());
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(quotes, QStringLiteral("C1"));
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TDocumentLinesView* form = quotes.LineWindow()->View();
        QVERIFY(Active(form));
        Type(QStringLiteral("I1"));
        Press(Qt::Key_Return);
        QVERIFY(TabTo(form->EditPRI_UNIT));
        form->EditPRI_UNIT->selectAll();
        Type(typed);
        Press(Qt::Key_Tab);
        if (stored.isEmpty()) {
            QCOMPARE(form->StatusText(), shown);
            QCOMPARE(form->EditPRI_UNIT->text(), typed);
            Press(Qt::Key_F9);
            QVERIFY(quotes.LineWindow()->IsOpen());
            QCOMPARE(quotes.EditDocument()->LineCount(), 0);
            Press(Qt::Key_Escape);
            QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
            view->close();
            return;
        }
        QCOMPARE(form->StatusText(), QString());
        Press(Qt::Key_F9);
        QCOMPARE(quotes.EditDocument()->LineCount(), 1);
        QCOMPARE(view->TreeViewLines->Row(0).Text(QStringLiteral("textPRI_UNIDAD")), shown);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CAST(PRI_UNIT AS VARCHAR(30)) FROM LIN_BDG_SLS"), QStringList{stored});
        view->close();
    }

    // A refusal of the line shows in the line window, where the user works, and a long one
    // goes on in more lines of its status line instead of being cut at the window's edge.
    void aRefusedLineIsSaidWholeInTheLineWindow() {
        TBudgetsSlsController& quotes =
            Open(QStringLiteral("ADMIN"), TLanguageLocation::es_ES, {}, EnterpriseFormats());
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(quotes, QStringLiteral("C1"));
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TDocumentLinesView* form = quotes.LineWindow()->View();
        QVERIFY(Active(form));
        QVERIFY(TabTo(form->EditQTY_QUANTITY));
        form->EditQTY_QUANTITY->selectAll();
        Type(QStringLiteral("2"));
        Press(Qt::Key_F9);
        QVERIFY(quotes.LineWindow()->IsOpen());
        QCOMPARE(form->StatusText(), QStringLiteral("El código de Artículo no existe en la base de datos"));
        QCOMPARE(quotes.EditDocument()->LineCount(), 0);

        form->resize(form->minimumSizeHint().width(), form->height());
        QVERIFY(TabTo(form->EditPRI_UNIT));
        form->EditPRI_UNIT->selectAll();
        Type(QStringLiteral("1,12345678"));
        Press(Qt::Key_Tab);
        const QString refusal =
            QStringLiteral("«1,12345678» tiene demasiados decimales para Precio/u.: como mucho 7.");
        QCOMPARE(form->StatusText(), refusal);
        QLabel* status = form->TextMessages();
        QVERIFY2(QFontMetrics(status->font()).horizontalAdvance(refusal) > form->width(),
                 "the refusal is longer than the window is wide");
        QTRY_VERIFY2(
            ShownWhole(status),
            qPrintable(QStringLiteral("%1 wide, %2 high").arg(status->width()).arg(status->height())));
        QTRY_VERIFY(status->mapTo(form, QPoint(0, status->height())).y() <= form->height());
        Press(Qt::Key_Escape);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // Headings name the lines' columns, each over its column, in the user's language.
    void theLinesHaveColumnHeadingsInTheUsersLanguage() {
        AddQuote(QStringLiteral("Q1"), 1, {{"2", "10"}});
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        TDocumentLinesTree* lines = view->TreeViewLines;
        QCOMPARE(lines->Count(), 1);
        TDocumentLineRow* heading = lines->HeadingRow();
        QVERIFY(heading && heading->isVisible());
        const QStringList english{"Code",    "Description",  "Quantity", "Price/u.",
                                  "% Disc.", "Import Disc.", "% Tax",    "Import Net"};
        const QStringList spanish{"Código", "Descripción", "Cantidad", "Precio/u.",
                                  "% Dto.", "Imp. Dto.",   "% IVA",    "Importe Neto"};
        for (qsizetype i = 0; i < TDocumentLineRow::TextNames.size(); ++i) {
            const QString& name = TDocumentLineRow::TextNames[i];
            QCOMPARE(heading->Text(name), english[i]);
            QTRY_COMPARE(Column(*lines, *heading, name), Column(*lines, lines->Row(0), name));
        }
        QCOMPARE(lines->Row(0).Text(QStringLiteral("textDESCRIPCION")), QStringLiteral("Table"));

        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        for (qsizetype i = 0; i < TDocumentLineRow::TextNames.size(); ++i)
            QCOMPARE(lines->HeadingRow()->Text(TDocumentLineRow::TextNames[i]), spanish[i]);
        view->close();
    }

    // To the right of the quote at its top, or against the screen's right edge when it does
    // not fit there; inside the screen either way.
    void theLineWindowOpensBesideTheQuoteInsideTheScreen() {
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        const QRect area = view->screen()->availableGeometry();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        quotes.EditCD_CUSTOMER_H->setText(QStringLiteral("C1"));
        QTest::keyClick(quotes.EditCD_CUSTOMER_H, Qt::Key_Return);
        for (const QPoint& place :
             {QPoint(area.right() - 150, area.top() + 20), QPoint(area.left(), area.top())}) {
            view->resize(qMin(600, area.width()), qMin(500, area.height()));
            view->move(place);
            QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
            TDocumentLinesView* form = quotes.LineWindow()->View();
            const QRect line = form->frameGeometry();
            QVERIFY2(area.contains(line), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(line.x())
                                                         .arg(line.y())
                                                         .arg(line.width())
                                                         .arg(line.height())));
            const QRect quote = view->frameGeometry();
            QCOMPARE(line.top(), quote.top());
            const bool fits = quote.right() + 1 + line.width() <= area.right();
            QCOMPARE(line.left(), fits ? quote.right() + 2 : area.right() + 1 - line.width());
            QVERIFY(fits || place != area.topLeft() || area.width() < quote.width() + line.width() + 1);
            QTest::keyClick(form->EditCD_ITEM, Qt::Key_Escape);
            QVERIFY(!quotes.LineWindow()->IsOpen());
        }
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void aQuoteIsTypedStoredChangedAndDeletedWithTheKeyboardAlone() {
        TTestMessages messages;
        TTestClock clock;
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QVERIFY(Active(view));
        view->GridMain->setFocus();
        QVERIFY(TabTo(view->BtnQuickNew));
        Press(Qt::Key_Space);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Focused(), quotes.EditCD_CUSTOMER_H);
        Type(QStringLiteral("C1"));
        Press(Qt::Key_Return);
        QCOMPARE(Value(*quotes.EditDocument(), "DS_CUSTOMER"), QStringLiteral("First customer"));

        // From the header, Tab reaches the new-line button and then the lines, never a
        // frame or a line's own button.
        QStringList visited;
        QVERIFY(TabTo(view->BtnNewLine, &visited));
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), view->TreeViewLines);
        QVERIFY2(!visited.contains(QStringLiteral("ScrollTabControlDetails")),
                 qPrintable(visited.join(u' ')));
        // The lines are shown from their top: the button above them stays in sight.
        QVERIFY(!view->BtnNewLine->visibleRegion().isEmpty());
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(), view->BtnNewLine);
        // One round of Tab goes through the buttons below and back through the header.
        QStringList round;
        QVERIFY(TabTo(view->BtnAccept));
        QVERIFY(TabTo(view->BtnNewLine, &round));
        QVERIFY2(round.count(QStringLiteral("qt_tabwidget_tabbar")) == 1, qPrintable(round.join(u' ')));
        for (const char* name : {"BtnCancel", "EditHIS_DOCUMENT", "EditCD_CUSTOMER_H"})
            QVERIFY2(round.contains(QLatin1String(name)), qPrintable(round.join(u' ')));
        // The series numbers on its own: its number is no tab stop.
        QVERIFY2(!round.contains(QStringLiteral("EditNM_BDG_SLS")), qPrintable(round.join(u' ')));
        QVERIFY(round.indexOf(QStringLiteral("EditHIS_DOCUMENT")) <
                round.indexOf(QStringLiteral("qt_tabwidget_tabbar")));

        const auto typeLine = [&](const QString& AItem, const QString& AQuantity, const QString& APrice) {
            TDocumentLinesView* form = quotes.LineWindow()->View();
            QVERIFY(HasKeyboard(form));
            QCOMPARE(Focused(), form->EditCD_ITEM);
            Type(AItem);
            Press(Qt::Key_Return);
            QCOMPARE(Focused(), form->EditQTY_QUANTITY);
            Type(AQuantity);
            Press(Qt::Key_Tab);
            QCOMPARE(Focused(), form->EditPRI_UNIT);
            Type(APrice);
            Press(Qt::Key_Return);
        };
        Press(Qt::Key_Space);
        typeLine(QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("10"));
        QVERIFY(!quotes.LineWindow()->IsOpen());
        QVERIFY(HasKeyboard(view));
        QCOMPARE(Focused(), view->TreeViewLines);
        Press(Qt::Key_Insert);
        typeLine(QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("5"));
        QCOMPARE(view->TreeViewLines->Count(), 2);
        QVERIFY(HasKeyboard(view));
        Press(Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_SLS"), 2);
        QCOMPARE(FDB->Column("SELECT SUM(QTY_QUANTITY * PRI_UNIT) FROM LIN_BDG_SLS").value(0).toDouble(),
                 25.0);

        // Modified: the second line's quantity, through the lines' own keys.
        Press(Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(HasKeyboard(view));
        QVERIFY(TabTo(view->TreeViewLines));
        Press(Qt::Key_Down);
        QCOMPARE(view->TreeViewLines->CurrentIndex(), 1);
        Press(Qt::Key_Return);
        TDocumentLinesView* form = quotes.LineWindow()->View();
        QVERIFY(HasKeyboard(form));
        QCOMPARE(Focused(), form->EditQTY_QUANTITY);
        Type(QStringLiteral("4"));
        Press(Qt::Key_Return);
        // The window goes on with a fresh line, as after every changed line; Esc leaves it.
        QVERIFY(quotes.LineWindow()->IsOpen());
        QVERIFY(quotes.LineWindow()->Line()->LineState == rsNew);
        Press(Qt::Key_Escape);
        QVERIFY(!quotes.LineWindow()->IsOpen());
        QVERIFY(HasKeyboard(view));
        Press(Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT QTY_QUANTITY FROM LIN_BDG_SLS WHERE CD_ITEM = 'I2'").value(0).toDouble(),
                 4.0);

        // Deleted after Yes.
        messages->Answer(TModalResult::mrYes);
        Press(Qt::Key_F2);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_SLS"), 0);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_SLS"), 0);
        view->close();
    }

    // While a quote is edited its date shows in the enterprise's date format alone, and
    // a date typed in that format is what the quote stores.
    void theDateIsTypedInTheEnterprisesDateFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::newRow("day first") << "dd/mm/yyyy"
                                   << "01/01/2024"
                                   << "15/02/2024";
        QTest::newRow("year first") << "yyyy.mm.dd"
                                    << "2024.01.01"
                                    << "2024.02.15";
    }

    void theDateIsTypedInTheEnterprisesDateFormat() {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        TDisplayFormats formats = EnterpriseFormats();
        formats.DateFormat = format;
        AddQuote(QStringLiteral("Q1"), 1, {{"1", "10"}});
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB, {}, formats);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        QCOMPARE(quotes.EditDTE_BDG_SLS->text(), shown);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(quotes.EditDTE_BDG_SLS->text(), shown);
        quotes.EditDTE_BDG_SLS->setFocus();
        quotes.EditDTE_BDG_SLS->selectAll();
        QTest::keyClicks(quotes.EditDTE_BDG_SLS, typed);
        QTest::keyClick(quotes.EditDTE_BDG_SLS, Qt::Key_Tab);
        QCOMPARE(quotes.EditDTE_BDG_SLS->text(), typed);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Column("SELECT EXTRACT(YEAR FROM DTE_BDG_SLS) * 10000 + EXTRACT(MONTH FROM DTE_BDG_SLS) * "
                        "100 + EXTRACT(DAY FROM DTE_BDG_SLS) FROM BUDGETS_SLS"),
            QStringList{QStringLiteral("20240215")});
        QCOMPARE(quotes.EditDTE_BDG_SLS->text(), typed);
        view->close();
    }

    // A line of a quote only shown opens read-only, by a double click or Enter, without
    // Accept and Cancel; editing the quote puts the line window back in edit.
    void aLineOfAShownQuoteOpensReadOnly() {
        AddQuote(QStringLiteral("Q1"), 1, {{"2", "10"}, {"3", "1250.5"}});
        TBudgetsSlsController& quotes =
            Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB, {}, EnterpriseFormats());
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->TreeViewLines->Count(), 2);
        QTest::mouseDClick(&view->TreeViewLines->Row(1), Qt::LeftButton);
        QVERIFY(quotes.LineWindow() && quotes.LineWindow()->IsOpen());
        TDocumentLinesView* form = quotes.LineWindow()->View();
        QVERIFY(form->isVisible());
        QVERIFY(form->BtnAcceptLine->isHidden());
        QVERIFY(form->BtnCancelLine->isHidden());
        QCOMPARE(form->EditQTY_QUANTITY->text(), QStringLiteral("3.00"));
        QCOMPARE(form->EditPRI_UNIT->text(), QStringLiteral("1,250.50"));
        QCOMPARE(form->EditIMP_NET->text(), QStringLiteral("3,751.50"));
        QVERIFY(form->EditQTY_QUANTITY->isReadOnly() || !form->EditQTY_QUANTITY->isEnabled());
        QTest::keyClicks(form->EditQTY_QUANTITY, QStringLiteral("9"));
        QCOMPARE(Value(quotes.ShowDocument()->LineAt(1), "QTY_QUANTITY"), QStringLiteral("3"));
        QVERIFY(view->Pages->isEnabled());

        // Enter on another line shows that one in the same way.
        view->TreeViewLines->SetCurrentIndex(0);
        QTest::keyClick(view->TreeViewLines, Qt::Key_Return);
        QVERIFY(quotes.LineWindow()->IsOpen());
        QCOMPARE(quotes.LineWindow()->View()->EditQTY_QUANTITY->text(), QStringLiteral("2.00"));

        // Modify closes it; the line window of the edited quote has Accept and Cancel again.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!quotes.LineWindow() || !quotes.LineWindow()->IsOpen());
        view->TreeViewLines->setFocus();
        view->TreeViewLines->SetCurrentIndex(1);
        QTest::keyClick(view->TreeViewLines, Qt::Key_Return);
        QVERIFY(quotes.LineWindow()->IsOpen());
        form = quotes.LineWindow()->View();
        QVERIFY(!form->BtnAcceptLine->isHidden());
        QVERIFY(!form->EditQTY_QUANTITY->isReadOnly() && form->EditQTY_QUANTITY->isEnabled());
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_Escape);
        QVERIFY(!quotes.LineWindow()->IsOpen());
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        view->close();
    }

    // A discount's description, as wide as its column, goes whole into the quote's slot,
    // its editor and the stored quote.
    void aDiscountKeepsItsWholeDescription() {
        const QString description = QStringLiteral("Spring fair discount on tables, chairs and shelves");
        QCOMPARE(description.size(), 50);
        FDB->Exec(
            QStringLiteral(
                "INSERT INTO DISCOUNTS (CD_DISCOUNT, DS_DISCOUNT, PRC_DISCOUNT, OVER_PREVIOUS, FINANCIAL) "
                "VALUES ('D9', '%1', 4, 'N', 'N')")
                .arg(description));
        AddQuote(QStringLiteral("Q1"), 1, {{"1", "10"}});
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        quotes.SetDiscount(QStringLiteral("D9"));
        QCOMPARE(Value(*quotes.EditDocument(), "DS_DISC_1"), description);
        QCOMPARE(view->findChild<QLineEdit*>(QStringLiteral("EditDS_DISC_1"))->text(), description);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT DS_DISC_1 FROM BUDGETS_SLS"), QStringList{description});
        QCOMPARE(view->findChild<QLineEdit*>(QStringLiteral("EditDS_DISC_1"))->text(), description);
        view->close();
    }

    // A stored quote (its lines computed with four decimals, stored with three) opened,
    // its lines opened and accepted or left, and accepted again unchanged keeps every
    // figure it stored; a line changed for good computes the totals again.
    void aQuoteAcceptedAgainUnchangedKeepsItsFigures() {
        AddQuote(QStringLiteral("Q1"), 1, {{"3", "12.345"}, {"2.5", "19.99"}, {"7", "1.2345"}});
        const auto figures = [this] {
            return FDB->Column(
                       "SELECT IMP_RAW || ' ' || IMP_NET || ' ' || IMP_BASE_TAX_1 || ' ' || IMP_TAX || "
                       "' ' || IMP_TOTAL FROM BUDGETS_SLS") +
                   FDB->Column(
                       "SELECT IMP_NET || ' ' || IMP_TAX || ' ' || IMP_TOTAL || ' ' || IMP_REAL_NET || "
                       "' ' || PRI_REAL_UNIT FROM LIN_BDG_SLS ORDER BY LN_BDG_SLS");
        };
        const QStringList stored = figures();
        QCOMPARE(stored.first(), QStringLiteral("95.652 95.652 95.652 20.087 115.738"));
        TBudgetsSlsController& quotes = Open(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnGoEdition, Qt::LeftButton);
        const auto modify = [&] {
            QTest::keyClick(view->BtnModify, Qt::Key_F3);
            QCOMPARE(view->Mode(), TMode::fmEdit);
        };
        const auto accept = [&] {
            QTest::keyClick(view->BtnAccept, Qt::Key_F9);
            QCOMPARE(view->Mode(), TMode::fmView);
        };
        // Enter on a line opens it; Enter in the line window accepts it, Esc leaves it.
        const auto line = [&](int ARow, Qt::Key AKey, const QString& AQuantity = QString()) {
            view->TreeViewLines->setFocus();
            view->TreeViewLines->SetCurrentIndex(ARow);
            QTest::keyClick(view->TreeViewLines, Qt::Key_Return);
            QVERIFY(quotes.LineWindow()->IsOpen());
            QLineEdit* quantity = quotes.LineWindow()->View()->EditQTY_QUANTITY;
            if (!AQuantity.isEmpty()) {
                quantity->selectAll();
                QTest::keyClicks(quantity, AQuantity);
            }
            QTest::keyClick(quantity, AKey);
            if (quotes.LineWindow()->IsOpen())
                QTest::keyClick(quotes.LineWindow()->View()->EditQTY_QUANTITY, Qt::Key_Escape);
            QVERIFY(!quotes.LineWindow()->IsOpen());
        };

        modify();
        accept();
        QCOMPARE(figures(), stored);

        modify();
        line(0, Qt::Key_Return);
        line(2, Qt::Key_Escape);
        accept();
        QCOMPARE(figures(), stored);

        modify();
        line(1, Qt::Key_Return, QStringLiteral("3"));
        accept();
        // The net prints as 105,65 and its tax as 22,19 (21 % of 105,65): the total is their
        // sum, 127,84, where the four-decimal 127.833 would print 127,83.
        QCOMPARE(FDB->Column("SELECT IMP_NET || ' ' || IMP_TOTAL FROM BUDGETS_SLS"),
                 QStringList{QStringLiteral("105.647 127.840")});
        view->close();
    }

private:
    // A stored quote of customer C1 in schema S1, its lines (quantity, unit price) of item I1
    // taxed "G".
    void AddQuote(const QString& AId, int ANumber, const QList<std::pair<QString, QString>>& ALines) {
        QList<TStoredLine> lines;
        for (const auto& [quantity, price] : ALines)
            lines.append({QStringLiteral("I1"),
                          QStringLiteral("Table"),
                          quantity,
                          {{"PRI_UNIT", price}, {"CD_TAX", "G"}, {"PRC_TAX", "21"}}});
        QuoteScreenTestBase::AddQuote(AId, ANumber, QStringLiteral("IN_COURSE"), lines,
                                      {{"CD_SCHEMA", "S1"}});
    }
};

QTEST_MAIN(QuoteScreenUseTest)
#include "QuoteScreenUseTest.moc"
