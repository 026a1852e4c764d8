// The sales invoice's lines on an embedded database: a line typed in the line window and
// the stored totals, the header's discounts, a fourth tax rate refused on the invoice and on
// the quote, a line duplicated, and the delivery-note lines still to invoice brought in.
#include "CalcsDocuments.h"
#include "ControllerGetLinsDlnSls.h"
#include "ControllerInvoicesSls.h"
#include "ControllerLargeProcessMonitor.h"
#include "ControllerLinInvSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.Setup.h"
#include "DMGetLinsDlnSls.h"
#include "DocumentsControllers.h"
#include "InvoiceLinesFromNotes.h"
#include "MastersScreens.h"
#include "ModelDeliveryNSls.h"
#include "NumbersByHand.h"
#include "QuoteScreenTestBase.h"
#include "SalesDocumentTestData.h"
#include "TestServices.h"
#include "ViewDocumentLines.h"
#include "ViewGetLinsDlnSls.h"
#include "ViewLargeProcessMonitor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TLanguageLocation)

namespace {

const TDisplayFormats Formats;
const QString TooManyTaxes = QStringLiteral("No se permiten más de tres IMPUESTOS diferentes por documento");

QString Value(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

// Typed into its active window and left with Tab (Enter would accept the line).
void TypeIn(QLineEdit* AEdit, const QString& AText) {
    AEdit->window()->activateWindow();
    QVERIFY(QTest::qWaitFor([AEdit] { return QApplication::activeWindow() == AEdit->window(); }));
    AEdit->setFocus();
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
    QTest::keyClick(AEdit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

} // namespace

class InvoiceLinesTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterDocumentsControllers();
    }

    void init() {
        OpenDatabase();
        FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES ('INV_SLS', "
                  "'Sales invoices', 'IN_COURSE')");
        FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES ('DLN_SLS', "
                  "'Sales delivery notes', 'IN_COURSE')");
        for (const char* type : {"INV_SLS", "DLN_SLS"})
            FDB->Exec(
                "INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES (:t, 'IN_COURSE', 1)",
                {{"t", QLatin1String(type)}});
        for (const auto& [code, rate] : QList<QPair<QString, int>>{{"G", 21}, {"R", 10}, {"S", 4}, {"X", 2}})
            FDB->Exec("INSERT INTO TAXES VALUES (:c, :c, :r, 0, '2020-01-01', NULL, 'N')",
                      {{"c", code}, {"r", rate}});
        FDB->Exec("UPDATE ITEMS SET CD_TAX = IIF(CD_ITEM = 'I1', 'G', 'R')");
        // National customers: their invoices take the items' taxes.
        FDB->Exec("UPDATE CUSTOMERS SET VAT_REGIME = 'N'");
        FDB->Exec("INSERT INTO ITEMS (CD_ITEM, DS_ITEM, CD_TAX, ACTIVE) VALUES ('I3', 'Shelf', 'S', 'Y')");
        FDB->Exec("INSERT INTO ITEMS (CD_ITEM, DS_ITEM, CD_TAX, ACTIVE) VALUES ('I4', 'Stool', 'X', 'Y')");
    }

    void cleanup() { CloseScreens(); }

    // Quantity 3 at 12.50 less 10 % with 21 % tax: 40.8375, stored as 40.838 (half to even);
    // the stored header is what the invoice totals make of the stored lines.
    void aLineTypedInTheLineWindowAndTheStoredTotals() {
        TInvoicesSlsController& invoices = OpenInvoices();
        TDocumentView* view = invoices.DocumentView();
        TLinInvSlsController* lines = NewInvoiceLine(invoices);
        QVERIFY(lines);
        TDocumentLinesView* form = lines->View();
        QCOMPARE(form->objectName(), QStringLiteral("LinInvSlsView"));
        // No item picker in this program: its button is off, a typed code still works.
        QVERIFY(!form->BtnListItems->isEnabled());
        TypeIn(form->EditCD_ITEM, QStringLiteral("I1"));
        QCOMPARE(Value(*lines->Line(), "CD_ITEM"), QStringLiteral("I1"));
        QCOMPARE(Value(*lines->Line(), "CD_TAX"), QStringLiteral("G"));
        TypeIn(form->EditQTY_QUANTITY, QStringLiteral("3"));
        TypeIn(form->EditPRI_UNIT, QStringLiteral("12.50"));
        TypeIn(form->EditPRC_DISC, QStringLiteral("10"));
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QCOMPARE(invoices.EditDocument()->LineCount(), 1);
        QCOMPARE(view->TreeViewLines->Count(), 1);
        QCOMPARE(view->TreeViewLines->Row(0).objectName(), QStringLiteral("FraVtaLineStyle"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CAST(IMP_TOTAL AS VARCHAR(20)) FROM LIN_INV_SLS").value(0).toDouble(),
                 40.838);

        TInvSlsModel model(FDB->DB(), Formats, true);
        TInvoiceSlsOrm stored(Formats);
        model.LoadDocument(invoices.ShownId(), stored);
        TInvoiceSlsOrm computed(Formats);
        model.LoadDocument(invoices.ShownId(), computed);
        computed.Edit();
        TCalcsDocuments::CalcDocInvoiceSales(computed);
        computed.Post();
        // The stored columns keep the decimals of their scale.
        for (const char* column : {"IMP_RAW", "IMP_NET", "IMP_TAXES", "IMP_TOTAL", "PRC_TAX_1", "IMP_TAX_1"})
            QVERIFY2(qAbs(stored.Field(QLatin1String(column)).AsFixed().ToDouble() -
                          computed.Field(QLatin1String(column)).AsFixed().ToDouble()) < 0.0006,
                     column);
        QVERIFY(qAbs(stored.Field(QStringLiteral("IMP_TOTAL")).AsFixed().ToDouble() - 40.8375) < 0.0006);
        QCOMPARE(stored.Field(QStringLiteral("IMP_NET")).AsFixed().ToDouble(), 33.75);
        view->close();
    }

    // The description is a memo of a long text: filled from the item, typed and left with
    // Tab as an edit is, enlarged by its button to read it and shrunk again.
    void theDescriptionIsAnExpandableMemo() {
        TInvoicesSlsController& invoices = OpenInvoices();
        TDocumentView* view = invoices.DocumentView();
        TLinInvSlsController* lines = NewInvoiceLine(invoices);
        QVERIFY(lines);
        TDocumentLinesView* form = lines->View();
        QVERIFY(!form->EditDESCRIPTION);
        QPlainTextEdit* memo = form->MemoDESCRIPTION;
        QVERIFY(memo && form->BtnDSExpand);
        QCOMPARE(form->BtnDSExpand->parentWidget(), memo);
        TypeIn(form->EditCD_ITEM, QStringLiteral("I1"));
        QCOMPARE(memo->toPlainText(), Value(*lines->Line(), "DESCRIPTION"));
        QVERIFY(!memo->toPlainText().isEmpty());

        QCOMPARE(memo->size(), QSize(261, 22));
        QTest::mouseClick(form->BtnDSExpand, Qt::LeftButton);
        QCOMPARE(memo->size(), QSize(453, 116));
        memo->setFocus();
        memo->selectAll();
        const QString text = QStringLiteral("Oak table, two drawers, ") + QString(150, u'x');
        QTest::keyClicks(memo, text);
        QTest::keyClick(memo, Qt::Key_Tab);
        QVERIFY(!memo->hasFocus());
        QCOMPARE(Value(*lines->Line(), "DESCRIPTION"), text);
        QTest::mouseClick(form->BtnDSExpand, Qt::LeftButton);
        QCOMPARE(memo->size(), QSize(261, 22));
        TypeIn(form->EditQTY_QUANTITY, QStringLiteral("2"));
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT DESCRIPTION FROM LIN_INV_SLS"), QStringList{text});
        view->close();
    }

    // Many lines shown at once and then one more: every row is shown in a shown list with
    // its texts, the current row stays, and fewer lines hide the rest.
    void manyLinesShownAtOnceAndThenOneMore() {
        TInvoicesSlsController& invoices = OpenInvoices();
        TDocumentView* view = invoices.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(invoices, QStringLiteral("C2"));
        const auto add = [&invoices](int ANumber) {
            TCustomOrm& line = invoices.LinesEditing()->NewLine();
            line.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("I1"));
            line.Field(QStringLiteral("DESCRIPTION")).SetAsString(QStringLiteral("Line %1").arg(ANumber));
            line.Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QStringLiteral("1"));
            line.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("10"));
            QVERIFY(invoices.LinesEditing()->Accept());
        };
        for (int n = 0; n < 40; ++n)
            add(n);
        invoices.LinesChanged();
        TDocumentLinesTree* tree = view->TreeViewLines;
        QCOMPARE(tree->Count(), 40);
        tree->SetCurrentIndex(25);
        add(40);
        invoices.LinesChanged();
        QCOMPARE(tree->Count(), 41);
        QCOMPARE(tree->CurrentIndex(), 25);
        for (int i = 0; i < 41; ++i) {
            QVERIFY2(tree->Row(i).isVisible(), qPrintable(QString::number(i)));
            QCOMPARE(tree->Row(i).Text(QStringLiteral("textDESCRIPCION")), QStringLiteral("Line %1").arg(i));
        }
        // The rows are laid out one under the other.
        QVERIFY(tree->Row(40).y() > tree->Row(39).y());
        invoices.LinesEditing()->DeleteLine(40);
        invoices.LinesEditing()->DeleteLine(39);
        invoices.LinesChanged();
        QCOMPARE(tree->Count(), 39);
        QVERIFY(tree->Row(38).isVisible());
        QVERIFY(tree->Row(39).isHidden());
        QVERIFY(tree->Row(40).isHidden());
        QCOMPARE(invoices.EditDocument()->Field(QStringLiteral("IMP_RAW")).AsFixed().ToDouble(), 390.0);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // At the window's least width, in either language, the lines keep a readable start of
    // the description beside whole codes and amounts, under their headings.
    void atItsNarrowestTheLinesKeepAReadableDescription_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::newRow("English") << TLanguageLocation::en_GB;
        QTest::newRow("Castellano") << TLanguageLocation::es_ES;
    }

    void atItsNarrowestTheLinesKeepAReadableDescription() {
        QFETCH(TLanguageLocation, language);
        TInvoicesSlsController& invoices = OpenInvoices(language);
        TDocumentView* view = invoices.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(invoices, QStringLiteral("C2"));
        TCustomOrm& line = invoices.LinesEditing()->NewLine();
        line.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("I1"));
        line.Field(QStringLiteral("DESCRIPTION"))
            .SetAsString(QStringLiteral("Cajonera de tres cajones en roble"));
        line.Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QStringLiteral("1250"));
        line.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("1234.56"));
        line.Field(QStringLiteral("PRC_DISC")).SetAsString(QStringLiteral("12.5"));
        QVERIFY(invoices.LinesEditing()->Accept());
        invoices.LinesChanged();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        view->resize(1, view->height());
        QTRY_COMPARE(view->width(), view->minimumWidth());
        TDocumentLinesTree* tree = view->TreeViewLines;
        QTRY_VERIFY(tree->Row(0).TextLabel(QStringLiteral("textDESCRIPCION"))->width() >=
                    TDocumentLinesTree::ReadableDescription * tree->fontMetrics().averageCharWidth());
        for (const QString& name : TDocumentLineRow::TextNames) {
            const auto* value = qobject_cast<const TElidedLabel*>(tree->Row(0).TextLabel(name));
            QVERIFY2(value, qPrintable(name));
            if (name != QLatin1String("textDESCRIPCION"))
                QVERIFY2(!value->IsElided(), qPrintable(name + QStringLiteral(": ") + value->text()));
            QCOMPARE(tree->HeadingRow()->TextLabel(name)->width(), value->width());
        }
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // 10 % and then 5 % over it on a gross of 300: 30 and 13.50, a net of 256.50. A typed
    // discount code that does not exist is refused and leaves the slots.
    void theHeaderDiscountsCascade() {
        TInvoicesSlsController& invoices = OpenInvoices();
        TDocumentView* view = invoices.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(invoices, QStringLiteral("C1"));
        AddLine(invoices, QStringLiteral("I1"), QStringLiteral("3"), QStringLiteral("100"));
        const THeaderOrm& invoice = *invoices.EditDocument();
        const auto amount = [&invoice](const char* AColumn) {
            return invoice.Field(QLatin1String(AColumn)).AsFixed().ToDouble();
        };
        QCOMPARE(Value(invoice, "CD_DISC_1"), QStringLiteral("D1"));
        QCOMPARE(Value(invoice, "CD_DISC_2"), QStringLiteral("D2"));
        QCOMPARE(amount("IMP_RAW"), 300.0);
        QCOMPARE(amount("IMP_DISC_1"), 30.0);
        QCOMPARE(amount("IMP_DISC_2"), 13.5);
        QCOMPARE(amount("IMP_NET"), 256.5);

        invoices.SetDiscount(QStringLiteral("ZZ"));
        QCOMPARE(view->StatusText(), QStringLiteral("The discount indicated not is in the database"));
        QVERIFY(invoice.Field(QStringLiteral("CD_DISC_3")).IsNull());
        QCOMPARE(amount("IMP_NET"), 256.5);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void aFourthTaxRateIsRefusedOnTheLineForm_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("invoice") << QStringLiteral("TInvoicesSlsController");
        QTest::newRow("quote") << QStringLiteral("TBudgetsSlsController");
    }

    // Three rates in, a line of a fourth: the text on the line form, the line left out and
    // still open; a changed line taking a fourth rate goes back as it was. The document
    // keeps its totals and is stored.
    void aFourthTaxRateIsRefusedOnTheLineForm() {
        QFETCH(QString, screen);
        TTestMessages messages;
        auto& document = static_cast<TSalesDocumentsController&>(OpenScreenNamed(screen));
        TDocumentView* view = document.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(document, QStringLiteral("C2"));
        for (const auto& [item, tax] :
             {std::pair{"I1", "G"}, std::pair{"I2", "R"}, std::pair{"I3", "S"}, std::pair{"I1", "G"}})
            AddTaxedLine(document, QLatin1String(item), QLatin1String(tax));
        const THeaderOrm& header = *document.EditDocument();
        const QString total = Value(header, "IMP_TOTAL");
        QCOMPARE(header.Field(QStringLiteral("IMP_TOTAL")).AsFixed().ToDouble(), 10 * 4 + 2.1 * 2 + 1 + 0.4);

        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TPricedLinesController* lines = document.PricedLineWindow();
        TDocumentLinesView* form = lines->View();
        TypeIn(form->EditCD_ITEM, QStringLiteral("I4"));
        TypeIn(form->EditPRI_UNIT, QStringLiteral("10"));
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QCOMPARE(form->StatusText(), TooManyTaxes);
        QVERIFY(lines->IsOpen());
        QCOMPARE(header.LineCount(), 4);
        QCOMPARE(Value(header, "IMP_TOTAL"), total);
        QCOMPARE(Value(*lines->Line(), "CD_ITEM"), QStringLiteral("I4"));
        QCOMPARE(Value(*lines->Line(), "CD_TAX"), QStringLiteral("X"));
        QTest::mouseClick(form->BtnCancelLine, Qt::LeftButton);
        QVERIFY(!lines->IsOpen());

        // A line moved to a fourth rate is put back.
        QTest::mouseClick(view->TreeViewLines->Row(3).BtnModifyLine, Qt::LeftButton);
        form = lines->View();
        form->ComboCD_TAX->setFocus();
        QTest::keyClick(form->ComboCD_TAX, Qt::Key_X);
        QCOMPARE(Value(header.LineAt(3), "CD_TAX"), QStringLiteral("X"));
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QCOMPARE(form->StatusText(), TooManyTaxes);
        QVERIFY(lines->IsOpen());
        QCOMPARE(Value(header.LineAt(3), "CD_TAX"), QStringLiteral("G"));
        QCOMPARE(Value(header.LineAt(3), "PRC_TAX").toDouble(), 21.0);
        QCOMPARE(Value(header, "IMP_TOTAL"), total);
        QTest::mouseClick(form->BtnCancelLine, Qt::LeftButton);

        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        const QString table = screen.startsWith(QLatin1String("TInv")) ? "LIN_INV_SLS" : "LIN_BDG_SLS";
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM " + table), 4);
        view->close();
    }

    // Delivered 8, invoiced 5: listed with 3 left, brought in as one new line of 3 with its
    // note and the note line's older origins; not listed again, before or after Accept. Its
    // duplicate has the same item and amounts and no origin.
    void aPendingNoteLineIntoTheInvoice() {
        AddNote(QStringLiteral("N-1"), 7, QDate(2026, 3, 1), {{"I1", "8", "12.5"}, {"I2", "2", "40"}});
        FDB->Exec("UPDATE LIN_DLN_SLS SET ID_ORD_SLS = NULL, LN_BDG_SLS = 4 WHERE LN_DLN_SLS = 1");
        AddInvoicedLine(QStringLiteral("V-0"), QStringLiteral("N-1"), 1, QStringLiteral("5"));
        AddInvoicedLine(QStringLiteral("V-9"), QStringLiteral("N-1"), 2, QStringLiteral("2"));

        TInvoicesSlsController& invoices = OpenInvoices();
        TDocumentView* view = invoices.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(invoices, QStringLiteral("C2"));
        QVERIFY(invoices.BtnLinesFromDeliveryN->isEnabled());
        QTest::mouseClick(invoices.BtnLinesFromDeliveryN, Qt::LeftButton);
        TGetLinsDlnSlsController& tool = Tool();
        TGetLinsDlnSlsView* form = tool.LinesView();
        QCOMPARE(form->windowTitle(), QStringLiteral("Lineas de Albarán Pendientes de Facturar"));
        QVERIFY(form->BtnImport->isVisible());
        QCOMPARE(Value(*tool.Filter(), "CD_CUSTOMER"), QStringLiteral("C2"));
        QVERIFY(form->CheckBoxSeries->isChecked());
        QVERIFY(!form->CheckBoxDteBefore->isChecked());
        QCOMPARE(tool.Lines().size(), size_t{1});
        const TGetLinDlnSlsOrm& pending = *tool.Lines().front();
        QCOMPARE(Value(pending, "QTY_ORIGIN").toDouble(), 8.0);
        QCOMPARE(Value(pending, "QTY_TARGET").toDouble(), 5.0);
        QCOMPARE(form->ListLines->topLevelItemCount(), 1);
        QCOMPARE(form->ListLines->topLevelItem(0)->text(0), QStringLiteral("I1"));

        QTest::mouseClick(form->BtnImport, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(FManager->Search(TGetLinsDlnSlsController::ClassName), -1);
        const THeaderOrm& invoice = *invoices.EditDocument();
        QCOMPARE(invoice.LineCount(), 1);
        const TCustomOrm& line = invoice.LineAt(0);
        QCOMPARE(line.LineState, rsNew);
        QCOMPARE(Value(line, "ID_DLN_SLS"), QStringLiteral("N-1"));
        QCOMPARE(Value(line, "LN_DLN_SLS"), QStringLiteral("1"));
        QCOMPARE(Value(line, "LN_BDG_SLS"), QStringLiteral("4"));
        QCOMPARE(Value(line, "NM_DLN_SLS"), QStringLiteral("7"));
        QCOMPARE(Value(line, "CD_ITEM"), QStringLiteral("I1"));
        QCOMPARE(line.Field(QStringLiteral("QTY_QUANTITY")).AsFixed().ToDouble(), 3.0);
        QCOMPARE(line.Field(QStringLiteral("PRI_UNIT")).AsFixed().ToDouble(), 12.5);
        QCOMPARE(Value(line, "CD_TAX"), QStringLiteral("G"));
        QCOMPARE(line.Field(QStringLiteral("IMP_NET")).AsFixed().ToDouble(), 37.5);
        QCOMPARE(view->TreeViewLines->Count(), 1);
        QCOMPARE(invoice.Field(QStringLiteral("IMP_NET")).AsFixed().ToDouble(), 37.5);

        // Reopened before Accept: the line the invoice holds is left out.
        QTest::mouseClick(invoices.BtnLinesFromDeliveryN, Qt::LeftButton);
        QVERIFY(Tool().Lines().empty());
        Tool().LinesView()->close();
        FlushDeletes();

        // Its duplicate comes from no note.
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDuplicateLine, Qt::LeftButton);
        QCOMPARE(invoice.LineCount(), 2);
        const TCustomOrm& copy = invoice.LineAt(1);
        QCOMPARE(copy.LineState, rsNew);
        QCOMPARE(Value(copy, "CD_ITEM"), QStringLiteral("I1"));
        QCOMPARE(Value(copy, "IMP_NET"), Value(line, "IMP_NET"));
        QCOMPARE(Value(copy, "QTY_QUANTITY"), Value(line, "QTY_QUANTITY"));
        for (const char* column : {"ID_DLN_SLS", "LN_DLN_SLS", "LN_BDG_SLS", "NM_DLN_SLS"})
            QVERIFY2(copy.Field(QLatin1String(column)).IsNull(), column);
        QCOMPARE(invoice.Field(QStringLiteral("IMP_NET")).AsFixed().ToDouble(), 75.0);

        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_INV_SLS WHERE ID_DLN_SLS = 'N-1' AND LN_DLN_SLS = 1"),
                 2);
        // After Accept the note line is invoiced whole.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QTest::mouseClick(invoices.BtnLinesFromDeliveryN, Qt::LeftButton);
        QVERIFY(Tool().Lines().empty());
        Tool().LinesView()->close();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // The marks: all, none, swapped, one toggled by a double click; Cancel imports nothing.
    void marksAndCancel() {
        AddNote(QStringLiteral("N-1"), 1, QDate(2026, 3, 1),
                {{"I1", "1", "10"}, {"I2", "2", "20"}, {"I1", "3", "30"}});
        TInvoicesSlsController& invoices = OpenInvoices();
        TDocumentView* view = invoices.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(invoices, QStringLiteral("C2"));
        QTest::mouseClick(invoices.BtnLinesFromDeliveryN, Qt::LeftButton);
        TGetLinsDlnSlsController& tool = Tool();
        TGetLinsDlnSlsView* form = tool.LinesView();
        const auto marks = [&tool] {
            QString shown;
            for (const auto& line : tool.Lines())
                shown += Value(*line, "SELECTED");
            return shown;
        };
        QCOMPARE(marks(), QStringLiteral("YYY"));
        QTest::mouseClick(form->BtnUnselectAll, Qt::LeftButton);
        QCOMPARE(marks(), QStringLiteral("NNN"));
        const QPoint second = form->ListLines->visualItemRect(form->ListLines->topLevelItem(1)).center();
        QTest::mouseClick(form->ListLines->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(form->ListLines->viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(marks(), QStringLiteral("NYN"));
        QCOMPARE(form->ListLines->topLevelItem(1)->text(16), QStringLiteral("Y"));
        QTest::mouseClick(form->BtnSwapSelection, Qt::LeftButton);
        QCOMPARE(marks(), QStringLiteral("YNY"));
        QTest::mouseClick(form->BtnSelectAll, Qt::LeftButton);
        QCOMPARE(marks(), QStringLiteral("YYY"));
        QTest::mouseClick(form->BtnCancel, Qt::LeftButton);
        FlushDeletes();
        QCOMPARE(invoices.EditDocument()->LineCount(), 0);

        // Two marked of three: two lines, in the note's order.
        QTest::mouseClick(invoices.BtnLinesFromDeliveryN, Qt::LeftButton);
        Tool().ToggleLine(1);
        QTest::mouseClick(Tool().LinesView()->BtnImport, Qt::LeftButton);
        QCOMPARE(invoices.EditDocument()->LineCount(), 2);
        QCOMPARE(Value(invoices.EditDocument()->LineAt(1), "LN_DLN_SLS"), QStringLiteral("3"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // Flags other than exactly "Y" switch nothing on; "Anteriores a..." keeps the notes of
    // that day and before; the customer always counts; the series sets nothing.
    void theConditionsOfTheFilter() {
        AddNote(QStringLiteral("N-1"), 1, QDate(2026, 2, 1), {{"I1", "1", "10"}},
                {{"ADDR_LINE_1", "Mill Lane"}});
        AddNote(QStringLiteral("N-2"), 2, QDate(2026, 3, 1), {{"I1", "1", "10"}});
        AddNote(QStringLiteral("N-3"), 3, QDate(2026, 3, 2), {{"I1", "1", "10"}});
        TInvoicesSlsController& invoices = OpenInvoices();
        TGetLinsDlnSlsModel model(FDB->DB(), Formats, true);
        const auto notes = [&](const QList<std::pair<const char*, QString>>& AValues) {
            TFilterDlnSlsOrm filter(Formats);
            filter.New();
            filter.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C2"));
            filter.Field(QStringLiteral("CD_SERIES")).SetAsString(QStringLiteral("ZZ"));
            filter.Field(QStringLiteral("USE_SERIES")).SetAsString(QStringLiteral("Y"));
            filter.Field(QStringLiteral("DTE_BEFORE"))
                .SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
            filter.Field(QStringLiteral("ADDRESS")).SetAsString(QStringLiteral("Mill Lane"));
            for (const auto& [name, value] : AValues)
                value.isNull() ? filter.Field(QLatin1String(name)).Clear()
                               : filter.Field(QLatin1String(name)).SetAsString(value);
            filter.Post();
            QStringList ids;
            for (const auto& line : model.GetPendingLines(filter, *FSetup, *FManager))
                ids << Value(*line, "ID_DLN_SLS");
            return ids.join(QLatin1Char(' '));
        };
        QCOMPARE(notes({}), QStringLiteral("N-1 N-2 N-3"));
        QCOMPARE(notes({{"USE_DTE_BEFORE", "y"}, {"USE_ADDRESS", ""}}), QStringLiteral("N-1 N-2 N-3"));
        QCOMPARE(notes({{"USE_DTE_BEFORE", "Y"}}), QStringLiteral("N-1 N-2"));
        QCOMPARE(notes({{"USE_ADDRESS", "Y"}}), QStringLiteral("N-1"));
        QCOMPARE(notes({{"CD_CUSTOMER", QString()}}), QString());
        QCOMPARE(notes({{"CD_CUSTOMER", "c2"}}), QString());
        // A check box installs a new filter whose flags follow the boxes, and reads again.
        QTest::mouseClick(invoices.DocumentView()->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(invoices, QStringLiteral("C2"));
        QTest::mouseClick(invoices.BtnLinesFromDeliveryN, Qt::LeftButton);
        TGetLinsDlnSlsController& tool = Tool();
        QCOMPARE(tool.Lines().size(), size_t{3});
        const TFilterDlnSlsOrm* before = tool.Filter();
        tool.LinesView()->CheckBoxDteBefore->setChecked(true);
        QVERIFY(tool.Filter() != before);
        QCOMPARE(Value(*tool.Filter(), "USE_DTE_BEFORE"), QStringLiteral("Y"));
        QCOMPARE(Value(*tool.Filter(), "USE_SERIES"), QStringLiteral("Y"));
        QCOMPARE(Value(*tool.Filter(), "USE_AGENT"), QStringLiteral("N"));
        // The invoice is dated today: every note is before it.
        QCOMPARE(tool.Lines().size(), size_t{3});
        tool.LinesView()->close();
        QTest::keyClick(invoices.DocumentView()->BtnCancel, Qt::Key_Escape);
        invoices.DocumentView()->close();
    }

    // Delivered 10: invoiced 4 leaves QTY_TARGET 4; 4 + 3 lists it once with 7; 4 + 6 not
    // at all; never invoiced: QTY_TARGET null. A second note's lines of the same numbers
    // count their own invoice lines only.
    void theInvoicedQuantities() {
        AddNote(QStringLiteral("N-1"), 1, QDate(2026, 3, 1),
                {{"I1", "10", "1"}, {"I1", "10", "1"}, {"I1", "10", "1"}, {"I1", "10", "1"}});
        AddNote(QStringLiteral("N-2"), 2, QDate(2026, 3, 2), {{"I1", "10", "1"}, {"I1", "10", "1"}});
        AddInvoicedLine(QStringLiteral("V-1"), QStringLiteral("N-1"), 1, QStringLiteral("4"));
        AddInvoicedLine(QStringLiteral("V-2"), QStringLiteral("N-1"), 2, QStringLiteral("4"));
        AddInvoicedLine(QStringLiteral("V-3"), QStringLiteral("N-1"), 2, QStringLiteral("3"));
        AddInvoicedLine(QStringLiteral("V-4"), QStringLiteral("N-1"), 3, QStringLiteral("4"));
        AddInvoicedLine(QStringLiteral("V-5"), QStringLiteral("N-1"), 3, QStringLiteral("6"));
        AddInvoicedLine(QStringLiteral("V-6"), QStringLiteral("N-2"), 2, QStringLiteral("10"));
        OpenInvoices();
        TGetLinsDlnSlsModel model(FDB->DB(), Formats, true);
        TFilterDlnSlsOrm filter(Formats);
        filter.New();
        filter.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C2"));
        filter.Post();
        QStringList shown;
        for (const auto& line : model.GetPendingLines(filter, *FSetup, *FManager))
            shown << Value(*line, "ID_DLN_SLS") + QLatin1Char('.') + Value(*line, "LN_DLN_SLS") +
                         QLatin1Char(':') +
                         QString::number(line->Field(QStringLiteral("QTY_ORIGIN")).AsFixed().ToDouble()) +
                         QLatin1Char('/') +
                         (line->Field(QStringLiteral("QTY_TARGET")).IsNull()
                              ? QStringLiteral("null")
                              : QString::number(
                                    line->Field(QStringLiteral("QTY_TARGET")).AsFixed().ToDouble()));
        QCOMPARE(shown, (QStringList{"N-1.1:10/4", "N-1.2:10/7", "N-1.4:10/null", "N-2.1:10/null"}));
    }

    // Cancel in the progress window after 100 rows gives an empty list, not a part of one.
    void cancelInTheProgressWindow() {
        QList<QStringList> lines;
        for (int i = 0; i < 150; ++i)
            lines << QStringList{"I1", "1", "1"};
        AddNote(QStringLiteral("N-1"), 1, QDate(2026, 3, 1), lines);
        TTestClock clock;
        OpenInvoices();
        TGetLinsDlnSlsModel model(FDB->DB(), Formats, true);
        TFilterDlnSlsOrm filter(Formats);
        filter.New();
        filter.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C2"));
        filter.Post();
        // An outer window, already shown, that the reading joins; the user cancels at row 100.
        TLargeProcessMonitorScope outer(*FManager, *FSetup, QStringLiteral("Outer"), 1);
        clock->Advance(3000);
        outer->StepUp();
        QTimer cancel;
        int stepped = 0;
        connect(&cancel, &QTimer::timeout, this, [&] {
            stepped = outer->Position();
            if (stepped >= 100) {
                cancel.stop();
                outer->MonitorView()->BtnCancel->click();
            }
        });
        cancel.start(0);
        const TGetLinDlnSlsList read = model.GetPendingLines(filter, *FSetup, *FManager);
        QVERIFY(stepped >= 100);
        QVERIFY(model.Canceled());
        QVERIFY(read.empty());
        QCOMPARE(outer->Title(), TGetLinsDlnSlsModel::ProgressTitle);
    }

    // The statement on SQL Server, as the engine reads it.
    void theSqlServerStatement() {
        TFilterDlnSlsOrm filter(Formats);
        filter.New();
        filter.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C1"));
        filter.Field(QStringLiteral("USE_AGENT")).SetAsString(QStringLiteral("Y"));
        filter.Field(QStringLiteral("CD_AGENT")).SetAsString(QStringLiteral("A1"));
        filter.Field(QStringLiteral("USE_SERIES")).SetAsString(QStringLiteral("Y"));
        filter.Post();
        const DMGetLinsDlnSls::TStatement statement =
            DMGetLinsDlnSls::PendingLines(filter, TDBType::dbtMSSQL);
        const QString invoiced = QStringLiteral(
            "(SELECT SUM(INV.QTY_QUANTITY) FROM LIN_INV_SLS INV WHERE INV.ID_DLN_SLS = LIN.ID_DLN_SLS AND "
            "INV.LN_DLN_SLS = LIN.LN_DLN_SLS)");
        QCOMPARE(
            statement.SQL.join(QLatin1Char('\n')),
            QStringList(
                {"SELECT DLN.CD_SERIES, DLN.ID_DLN_SLS, DLN.NM_DLN_SLS, LIN.LN_DLN_SLS, DLN.DTE_DLN_SLS,",
                 "LIN.CD_ITEM, LIN.DESCRIPTION, LIN.QTY_QUANTITY, LIN.PRI_UNIT, LIN.PRC_DISC, LIN.PRC_TAX,",
                 "LIN.IMP_NET, LIN.IMP_TOTAL, DLN.CD_DOC_STATE, DLN.DTE_HIS_DATE, DLN.HIS_DOCUMENT,",
                 "DLN.CD_CUSTOMER, DLN.DS_CUSTOMER, DLN.ID_FISCAL, DLN.ADDR_LINE_1, DLN.CITY, "
                 "DLN.SURCHARGE,",
                 "DLN.CD_AGENT, DLN.CD_PAYMENT_FORM, DLN.CD_TRANSPORT, DLN.CD_CURRENCY,",
                 "QTY_TARGET = " + invoiced + ",", "LIN.QTY_QUANTITY AS QTY_ORIGIN", "FROM LIN_DLN_SLS LIN",
                 "INNER JOIN DELIVERYN_SLS DLN ON DLN.ID_DLN_SLS = LIN.ID_DLN_SLS",
                 "WHERE DLN.CD_CUSTOMER = :prmCD_CUSTOMER",
                 "AND COALESCE(" + invoiced + ", LIN.QTY_QUANTITY - 1) < LIN.QTY_QUANTITY",
                 "AND DLN.CD_AGENT = :prmCD_AGENT", "ORDER BY DLN.CD_SERIES, DLN.NM_DLN_SLS, LN_DLN_SLS"})
                .join(QLatin1Char('\n')));
        QCOMPARE(statement.Params, (QVariantMap{{"prmCD_CUSTOMER", QStringLiteral("C1")},
                                                {"prmCD_AGENT", QStringLiteral("A1")}}));
    }

private:
    // One of the item at 10, taxed by the code, through the editing the line form drives.
    // A new invoice of customer C2 with its line window open on a new line; null when it is not.
    static TLinInvSlsController* NewInvoiceLine(TInvoicesSlsController& AInvoices) {
        QTest::mouseClick(AInvoices.DocumentView()->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(AInvoices, QStringLiteral("C2"));
        QTest::mouseClick(AInvoices.DocumentView()->BtnNewLine, Qt::LeftButton);
        TLinInvSlsController* lines = AInvoices.LineWindow();
        return lines && lines->IsOpen() ? lines : nullptr;
    }

    static void AddTaxedLine(TSalesDocumentsController& AScreen, const QString& AItem, const QString& ATax) {
        TCustomOrm& line = AScreen.LinesEditing()->NewLine();
        for (const auto& [name, value] :
             {std::pair{"CD_ITEM", AItem}, std::pair{"DESCRIPTION", AItem},
              std::pair{"QTY_QUANTITY", QStringLiteral("1")}, std::pair{"PRI_UNIT", QStringLiteral("10")},
              std::pair{"CD_TAX", ATax}})
            line.Field(QLatin1String(name)).SetAsString(value);
        QVERIFY(AScreen.LinesEditing()->Accept());
        AScreen.LinesChanged();
    }

    TInvoicesSlsController& OpenInvoices(TLanguageLocation ALanguage = TLanguageLocation::en_GB) {
        return static_cast<TInvoicesSlsController&>(
            OpenScreenNamed(QStringLiteral("TInvoicesSlsController"), ALanguage));
    }

    TCustomController& OpenScreenNamed(const QString& AClass,
                                       TLanguageLocation ALanguage = TLanguageLocation::en_GB) {
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), ALanguage);
        FManager = std::make_unique<TControllersManager>();
        return OpenScreen(*FManager, *FSetup, AClass);
    }

    TGetLinsDlnSlsController& Tool() const {
        const int index = FManager->Search(TGetLinsDlnSlsController::ClassName);
        [&] { QVERIFY(index >= 0); }();
        return static_cast<TGetLinsDlnSlsController&>(FManager->Controllers(index));
    }

    // A stored delivery note of customer C2 in series F1; each line is item, quantity and
    // price, at tax G.
    void AddNote(const QString& AId, int ANumber, const QDate& ADate, const QList<QStringList>& ALines,
                 const QList<std::pair<const char*, QString>>& AValues = {}) {
        auto setup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDlnSlsModel model(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        TDeliveryNSlsOrm note(Formats);
        FillTestSalesHeader(note, DlnSlsKind(), AId, QStringLiteral("F1"));
        note.Edit();
        note.Field(QStringLiteral("NM_DLN_SLS")).SetAsInteger(ANumber);
        note.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C2"));
        note.Field(QStringLiteral("DTE_DLN_SLS")).SetAsDateTime(QDateTime(ADate, QTime(0, 0)));
        for (const auto& [name, value] : AValues)
            note.Field(QLatin1String(name)).SetAsString(value);
        note.Post();
        for (const QStringList& values : ALines) {
            TCustomOrm& line = AddTestSalesLine(note, values.at(0), values.at(1), values.at(2));
            line.Edit();
            line.Field(QStringLiteral("CD_ITEM")).SetAsString(values.at(0));
            line.Post();
        }
        CalculateTestDocument(note, DlnSlsKind());
        WithNumbersByHand(model.DBController(), note.Field(QStringLiteral("CD_SERIES")).AsString(),
                          [&] { model.SaveDocument(series, note, TNumbering::nmKeep, true); });
    }

    // A stored invoice of one line taking the quantity of the note's line.
    void AddInvoicedLine(const QString& AId, const QString& ANote, int ALine, const QString& AQuantity) {
        static int number = 100;
        auto setup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TInvSlsModel model(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        TInvoiceSlsOrm invoice(Formats);
        FillTestSalesHeader(invoice, InvSlsKind(), AId, QStringLiteral("F1"));
        SetTestText(invoice, "NM_INV_SLS", QString::number(++number));
        TCustomOrm& line = AddTestSalesLine(invoice, QStringLiteral("Table"), AQuantity, QStringLiteral("1"));
        line.Edit();
        line.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("I1"));
        line.Field(QStringLiteral("ID_DLN_SLS")).SetAsString(ANote);
        line.Field(QStringLiteral("LN_DLN_SLS")).SetAsInteger(ALine);
        line.Post();
        CalculateTestDocument(invoice, InvSlsKind());
        WithNumbersByHand(model.DBController(), invoice.Field(QStringLiteral("CD_SERIES")).AsString(),
                          [&] { model.SaveDocument(series, invoice, TNumbering::nmKeep, true); });
    }
};

QTEST_MAIN(InvoiceLinesTest)
#include "InvoiceLinesTest.moc"
