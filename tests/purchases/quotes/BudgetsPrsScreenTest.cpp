// The purchase quote screen on an embedded database: the edit cycle with a supplier and
// its discounts, a referenced quote, the workflow's rights, the line form, a manual
// series, drops on the header and the attached files.
#include "ControllerBudgetsPrs.h"
#include "ControllerLinBdgPrs.h"
#include "ControllerReporting.h"
#include "ControllerShowTargetDocument.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "DocumentCommandsSupport.h"
#include "DocumentsControllers.h"
#include "EnterpriseTables.h"
#include "IntlDocumentServices.h"
#include "MastersScreens.h"
#include "ModelSuppliers.h"
#include "NumbersByHand.h"
#include "PartyScreens.h"
#include "PurchasesControllers.h"
#include "QuoteScreenTestBase.h"
#include "RecordDrops.h"
#include "ReportTestSupport.h"
#include "SalesDocumentTestData.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewDocumentLines.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <tuple>

namespace {

void SetValue(TCustomOrm& ARecord, const char* AField, const QString& AValue) {
    ARecord.Field(QLatin1String(AField)).SetAsString(AValue);
}

QString Value(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

bool Editable(QWidget* AEdit) {
    auto* edit = qobject_cast<QLineEdit*>(AEdit);
    return AEdit->isEnabled() && !(edit && edit->isReadOnly());
}

// The three discount slots of the edited quote, "-" for an empty one.
QStringList Slots(const TBudgetsPrsController& AQuotes) {
    QStringList filled;
    for (int n = 1; n <= 3; ++n) {
        const QString code = AQuotes.EditDocument()->Field(QStringLiteral("CD_DISC_%1").arg(n)).AsString();
        filled << (code.isEmpty() ? QStringLiteral("-") : code);
    }
    return filled;
}

class TFailingConverter : public TDocumentConverter {
public:
    TIdDocument Convert(TDBController&, const QString&) override {
        throw Exception(QStringLiteral("The supplier's system is down"));
    }
};

} // namespace

class BudgetsPrsScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareScreens();
        RegisterDocumentsControllers();
        RegisterPurchasesControllers();
    }

    // The quotes database with suppliers P01 (schema S1, fixed discount D1) and P02 (both
    // discounts), the purchase quote's workflow, series Q1 and the files' counter.
    void init() {
        OpenDatabase();
        CreateEnterpriseTables(FDB->DB(), {QStringLiteral("SUPPLIERS")});
        InsertRow(FDB->DB(), QStringLiteral("SUPPLIERS"),
                  {{"CD_SUPPLIER", "P01"},
                   {"DS_SUPPLIER", "Oak timber"},
                   {"ID_FISCAL", "B400"},
                   {"CD_SCHEMA", "S1"},
                   {"CD_PAYMENT_FORM", "P1"},
                   {"CD_DISCOUNT_FIX", "D1"}});
        InsertRow(FDB->DB(), QStringLiteral("SUPPLIERS"),
                  {{"CD_SUPPLIER", "P02"},
                   {"DS_SUPPLIER", "Hinges"},
                   {"CD_SCHEMA", "S1"},
                   {"CD_DISCOUNT_FIX", "D1"},
                   {"CD_DISCOUNT_PP", "D2"}});
        FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES ('BDG_PRS', "
                  "'Purchase quotes', 'IN_COURSE')");
        for (const auto& [state, step] : QList<QPair<QString, int>>{{"IN_COURSE", 1}, {"READY", 2}})
            FDB->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('BDG_PRS', :s, :n)",
                      {{"s", state}, {"n", step}});
        FDB->Exec("INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, ALLOW_CLONE, "
                  "ALLOW_DELETE) VALUES ('BDG_PRS', 'READY', 'U1', 'N', 'Y', 'Y')");
        FDB->Exec("INSERT INTO SERIES (CD_SERIES, DS_SERIES, DOCUMENT, ACTIVE, PRIORITY, IS_MANUAL) "
                  "VALUES ('Q1', 'Quotes', 'BDG_PRS', 'Y', 1, 'N')");
        FDB->DB().ExecuteDirect(QStringLiteral("CREATE GENERATOR SQ_TEST_FILES_BDG_PRS"));
        FDB->DB().ExecuteDirect(QStringLiteral(
            "CREATE TRIGGER TR_TEST_FILES_BDG_PRS FOR FILES_BDG_PRS ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
            "IF (NEW.ID_FILE_BDG_PRS IS NULL) THEN NEW.ID_FILE_BDG_PRS = GEN_ID(SQ_TEST_FILES_BDG_PRS, 1); "
            "END"));
    }

    void cleanup() {
        for (const char* name : {"BudgetPrsToOrderPrs", "BudgetPrsToDeliveryNPrs", "BudgetPrsToInvoicePrs"})
            DocumentConversions::Register(QLatin1String(name), nullptr);
        CloseScreens();
        AppConfig.reset();
    }

    // New with the supplier typed in lower case, two lines through the line form, Accept;
    // a quantity changed; a clone with its files; a delete after the question.
    void newModifyCloneAndDeleteAQuote() {
        TTestMessages messages;
        TTestClock clock;
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = quotes.DocumentView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Presupuestos (Gestión)"));
        QCOMPARE(view->objectName(), QStringLiteral("BudgetsPrsView"));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(quotes.EditCD_SERIES->text(), QStringLiteral("Q1"));
        QCOMPARE(quotes.EditNM_BDG_PRS->text(), QStringLiteral("1"));
        TypeSupplier(quotes, QStringLiteral("p01"));
        QCOMPARE(Value(*quotes.EditDocument(), "CD_SUPPLIER"), QStringLiteral("P01"));
        QCOMPARE(quotes.EditDS_SUPPLIER_H->text(), QStringLiteral("Oak timber"));
        QCOMPARE(Slots(quotes), (QStringList{"D1", "-", "-"}));
        AddLineThroughTheForm(quotes, QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("10"));
        AddLineThroughTheForm(quotes, QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("5"));
        QTest::keyClick(quotes.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_PRS"), 1);
        QCOMPARE(FDB->Column("SELECT CD_ITEM || ' ' || CAST(IMP_NET AS NUMERIC(15,2)) FROM LIN_BDG_PRS "
                             "ORDER BY LN_BDG_PRS"),
                 (QStringList{QStringLiteral("I1 20.00"), QStringLiteral("I2 5.00")}));
        // 25 less the supplier's 10 %.
        QCOMPARE(FDB->Column("SELECT CAST(IMP_NET AS NUMERIC(15,2)) FROM BUDGETS_PRS").value(0),
                 QStringLiteral("22.50"));
        QCOMPARE(quotes.ListRows()->rowCount(), 1);
        QCOMPARE(view->DragTreeView->objectName(), QStringLiteral("PtoComStyle"));
        QCOMPARE(view->DragTreeView->Text(QStringLiteral("textCD_CLIENTE")),
                 QStringLiteral("P01     -     Oak timber"));
        const QString id = quotes.ShownId();

        // A quantity changed: the stored totals follow.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        quotes.LinesEditing()->ModifyLine(1);
        SetValue(*quotes.LinesEditing()->Current(), "QTY_QUANTITY", QStringLiteral("3"));
        quotes.LinesEditing()->FieldChanged();
        QVERIFY(quotes.LinesEditing()->Accept());
        quotes.LinesChanged();
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CAST(IMP_NET AS NUMERIC(15,2)) FROM BUDGETS_PRS").value(0),
                 QStringLiteral("31.50"));

        // A clone with its files: a new identifier, today, the initial state, the next number.
        FDB->Exec("UPDATE BUDGETS_PRS SET CD_DOC_STATE = 'READY'");
        FDB->Exec("INSERT INTO FILES_BDG_PRS (ID_BDG_PRS, DS_FILE_BDG_PRS, DTE_INSERT) VALUES (:id, "
                  "'offer.pdf', '2024-01-01')",
                  {{"id", id}});
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QVERIFY(view->GroupBoxClone->isVisible());
        view->CheckBoxCloneDocuments->setChecked(true);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        const QString clone =
            FDB->Column("SELECT ID_BDG_PRS FROM BUDGETS_PRS WHERE ID_BDG_PRS <> :id", {{"id", id}}).value(0);
        QCOMPARE(clone.size(), 32);
        QCOMPARE(FDB->Column("SELECT NM_BDG_PRS || ' ' || CD_DOC_STATE || ' ' || CAST(DTE_BDG_PRS AS DATE) "
                             "FROM BUDGETS_PRS WHERE ID_BDG_PRS = :id",
                             {{"id", clone}}),
                 QStringList{QStringLiteral("2 IN_COURSE ") + clock->Now().date().toString(Qt::ISODate)});
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_PRS WHERE ID_BDG_PRS = :id", {{"id", clone}}), 2);
        QCOMPARE(
            FDB->Column("SELECT DS_FILE_BDG_PRS FROM FILES_BDG_PRS WHERE ID_BDG_PRS = :id", {{"id", clone}}),
            QStringList{QStringLiteral("offer.pdf")});

        // Delete after the question: lines, files and states go too.
        FDB->Exec("INSERT INTO BDG_PRS_STATES (ID_BDG_PRS, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES (:id, "
                  "'2024-01-01 10:00', 'IN_COURSE', 'ADMIN')",
                  {{"id", clone}});
        QCOMPARE(quotes.ShownId(), clone);
        messages->Answer(TModalResult::mrYes);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        for (const char* table : {"BUDGETS_PRS", "LIN_BDG_PRS", "FILES_BDG_PRS", "BDG_PRS_STATES"})
            QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_BDG_PRS = :id").arg(table),
                                {{"id", clone}}),
                     0);
        QCOMPARE(quotes.ListRows()->rowCount(), 1);
        view->close();
    }

    // A quote a purchase order copied: Delete names the table and deletes nothing; Modify
    // keeps the general tab's supplier code, its header twin stays editable. A user the
    // workflow forbids to edit in READY is refused with the reason.
    void aReferencedQuoteAndTheRightsOfTheUser() {
        TTestMessages messages;
        AddPurchaseQuote(QStringLiteral("BP-1"), QStringLiteral("IN_COURSE"));
        FDB->Exec("INSERT INTO LIN_ORD_PRS (ID_ORD_PRS, LN_ORD_PRS, ID_BDG_PRS, LN_BDG_PRS, APPLY_SURCHARGE) "
                  "VALUES ('O1', 1, 'BP-1', 1, 'N')");
        {
            TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
            TDocumentView* view = quotes.DocumentView();
            view->ShowEditPage();
            QTest::keyClick(view->BtnDelete, Qt::Key_F2);
            QCOMPARE(view->StatusText(),
                     QStringLiteral("Value with reference in the table LIN_ORD_PRS. Can't be deleted"));
            QVERIFY(messages->Asked().empty());
            QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BUDGETS_PRS"), 1);
            QTest::keyClick(view->BtnModify, Qt::Key_F3);
            QCOMPARE(view->Mode(), TMode::fmEdit);
            QVERIFY(!Editable(view->findChild<QLineEdit*>(QStringLiteral("EditCD_SUPPLIER"))));
            QVERIFY(Editable(quotes.EditCD_SUPPLIER_H));
            QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
            view->close();
            FManager.reset();
            FlushDeletes();
        }
        FDB->Exec("DELETE FROM LIN_ORD_PRS");
        FDB->Exec("UPDATE BUDGETS_PRS SET CD_DOC_STATE = 'READY'");
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("U1"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY2(view->StatusText().contains(QStringLiteral("Ready")) &&
                     view->StatusText().contains(QStringLiteral("not allowed")),
                 qPrintable(view->StatusText()));
        QVERIFY(!quotes.EditDocument());
        view->close();
    }

    void theLineFormShowsThePriceOfTheSchemasType_data() {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("editable");
        QTest::newRow("N") << QStringLiteral("S1") << QStringLiteral("EditPRI_UNIT");
        QTest::newRow("P") << QStringLiteral("S2") << QStringLiteral("EditPRI_POINTS");
        QTest::newRow("T") << QStringLiteral("S3") << QStringLiteral("EditPRI_WITH_TAX");
    }

    void theLineFormShowsThePriceOfTheSchemasType() {
        QFETCH(QString, schema);
        QFETCH(QString, editable);
        FDB->Exec("INSERT INTO PRICE_SCHEMA (CD_SCHEMA, DS_SCHEMA, PRICE_TYPE, APPLY_TO, ACTIVE, IS_DEFAULT) "
                  "VALUES ('S3', 'With tax', 'T', 'B', 'Y', 'N')");
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeSupplier(quotes, QStringLiteral("P01"));
        quotes.SetPriceSchema(schema);
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        TDocumentLinesView* form = quotes.LineWindow()->View();
        QCOMPARE(form->objectName(), QStringLiteral("LinBdgPrsView"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Lineas de Presupuestos de Compra"));
        for (QLineEdit* price : {form->EditPRI_UNIT, form->EditPRI_POINTS, form->EditPRI_WITH_TAX})
            QCOMPARE(Editable(price), price->objectName() == editable);
        quotes.LineWindow()->CloseIt();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // A stored line deleted twice; another line opened while one is edited; the first of
    // three unsaved lines deleted leaves the others on their own lines.
    void deletingAndOpeningLines() {
        TTestMessages messages;
        AddPurchaseQuote(QStringLiteral("BP-1"), QStringLiteral("IN_COURSE"));
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDeleteLine, Qt::LeftButton);
        QCOMPARE(view->TreeViewLines->Row(0).ShownState(), QStringLiteral("img_deleted"));
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDeleteLine, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Esta línea ya se eliminó"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        QTest::mouseClick(view->BtnNew, Qt::LeftButton);
        TypeSupplier(quotes, QStringLiteral("P01"));
        for (const char* item : {"I1", "I2", "I1"})
            AddLineThroughTheForm(quotes, QLatin1String(item), QStringLiteral("1"), QStringLiteral("1"));
        QTest::mouseClick(view->TreeViewLines->Row(1).BtnModifyLine, Qt::LeftButton);
        QVERIFY(quotes.LineWindow()->IsOpen());
        // The quote's rows are out of reach while a line is open; asked through the line
        // window, both forms refuse and the open line stays.
        quotes.LineWindow()->ModifyLine(2);
        QCOMPARE(view->StatusText(), QStringLiteral("Antes debe Aceptar o Cancelar la línea actual"));
        QCOMPARE(quotes.LineWindow()->View()->StatusText(),
                 QStringLiteral("Antes debe Aceptar o Cancelar la línea actual"));
        QCOMPARE(quotes.LineWindow()->View()->EditCD_ITEM->text(), QStringLiteral("I2"));
        quotes.LineWindow()->CloseIt();

        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDeleteLine, Qt::LeftButton);
        QCOMPARE(view->TreeViewLines->Count(), 2);
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnModifyLine, Qt::LeftButton);
        QCOMPARE(quotes.LineWindow()->View()->EditCD_ITEM->text(), QStringLiteral("I2"));
        quotes.LineWindow()->CloseIt();
        QTest::mouseClick(view->TreeViewLines->Row(1).BtnModifyLine, Qt::LeftButton);
        QCOMPARE(quotes.LineWindow()->View()->EditCD_ITEM->text(), QStringLiteral("I1"));
        quotes.LineWindow()->CloseIt();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // A supplier with both discounts fills slots 1 and 2 with the totals recalculated;
    // a removal answered No keeps the slot; an unknown supplier code is refused.
    void theSuppliersDiscounts() {
        TTestMessages messages;
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::es_ES);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeSupplier(quotes, QStringLiteral("NOBODY"));
        QCOMPARE(view->StatusText(), QStringLiteral("El proveedor indicado no está en la base de datos"));
        QVERIFY(quotes.EditDocument()->Field(QStringLiteral("CD_SUPPLIER")).IsNull());
        AddLine(quotes, QStringLiteral("I1"), QStringLiteral("1"), QStringLiteral("100"));
        TSuppliersModel suppliers(*FSetup->DBController(), TDisplayFormats(), false);
        auto both = suppliers.GetCurrent(QStringLiteral("P02"));
        quotes.OnClick_OK_Suppliers(both.get());
        QCOMPARE(Slots(quotes), (QStringList{"D1", "D2", "-"}));
        // 100 less 10 %, then 5 % over it.
        QCOMPARE(quotes.EditDocument()->Field(QStringLiteral("IMP_NET")).AsFixed().ToDouble(), 85.5);
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(quotes.BtnRemoveDiscount, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("¿Desea eliminar el segundo descuento? Será definitivo."));
        QCOMPARE(Slots(quotes), (QStringList{"D1", "D2", "-"}));
        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(quotes.BtnRemoveDiscount, Qt::LeftButton);
        QCOMPARE(Slots(quotes), (QStringList{"D1", "-", "-"}));
        QCOMPARE(quotes.EditDocument()->Field(QStringLiteral("IMP_NET")).AsFixed().ToDouble(), 90.0);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // Unknown schema and discount codes say so and change nothing; Cancel shows the
    // quote's own stored lines again; closing the program while editing asks first.
    void unknownCodesCancelAndClosingWhileEditing() {
        TTestMessages messages;
        AddPurchaseQuote(QStringLiteral("BP-1"), QStringLiteral("IN_COURSE"));
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        quotes.SetPriceSchema(QStringLiteral("XX"));
        QCOMPARE(view->StatusText(), QStringLiteral("The price schema indicated not is in the database"));
        QCOMPARE(Value(*quotes.EditDocument(), "CD_SCHEMA"), QStringLiteral("S1"));
        quotes.SetDiscount(QStringLiteral("ZZ"));
        QCOMPARE(view->StatusText(), QStringLiteral("The discount indicated not is in the database"));
        QCOMPARE(Slots(quotes), (QStringList{"-", "-", "-"}));

        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDeleteLine, Qt::LeftButton);
        AddLine(quotes, QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("5"));
        QCOMPARE(view->TreeViewLines->Count(), 2);
        messages->Answer(TModalResult::mrNo);
        QVERIFY(!quotes.QueryProgramClose());
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->TreeViewLines->Count(), 1);
        QCOMPARE(view->TreeViewLines->Row(0).ShownState(), QStringLiteral("img_unchanged"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM LIN_BDG_PRS"), 1);
        QVERIFY(quotes.QueryProgramClose());
        view->close();
    }

    // A manual series and a number already taken: the next free one, with the message.
    void aTakenNumberOfAManualSeries() {
        FDB->Exec("INSERT INTO SERIES (CD_SERIES, DS_SERIES, DOCUMENT, ACTIVE, PRIORITY, IS_MANUAL) "
                  "VALUES ('QM', 'Manual', 'BDG_PRS', 'Y', 9, 'Y')");
        AddPurchaseQuote(QStringLiteral("BP-1"), QStringLiteral("IN_COURSE"), QStringLiteral("QM"), 7);
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeSupplier(quotes, QStringLiteral("P01"));
        quotes.ChooseSeries(QStringLiteral("QM"));
        QVERIFY(Editable(quotes.EditNM_BDG_PRS));
        quotes.EditNM_BDG_PRS->setText(QStringLiteral("7"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The number finally assigned differs from the assigned initally"));
        QCOMPARE(FDB->Column("SELECT NM_BDG_PRS FROM BUDGETS_PRS WHERE ID_BDG_PRS <> 'BP-1'"),
                 QStringList{"8"});
        view->close();
    }

    // An item card on the header is refused; a supplier card on the supplier field sets it
    // while editing; outside editing nothing is taken.
    void dropsOnTheHeader() {
        AddPurchaseQuote(QStringLiteral("BP-1"), QStringLiteral("IN_COURSE"));
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QVERIFY(!DropRecord(quotes.EditCD_SUPPLIER_H, QStringLiteral("TSupplierOrm"), QStringLiteral("P02")));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(!DropRecord(view->PanelHeader, QStringLiteral("TItemOrm"), QStringLiteral("I1")));
        QVERIFY(!DropRecord(quotes.EditCD_SUPPLIER_H, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QVERIFY(DropRecord(quotes.EditCD_SUPPLIER_H, QStringLiteral("TSupplierOrm"), QStringLiteral("P02")));
        QCOMPARE(Value(*quotes.EditDocument(), "CD_SUPPLIER"), QStringLiteral("P02"));
        QCOMPARE(quotes.EditDS_SUPPLIER_H->text(), QStringLiteral("Hinges"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(FDB->Column("SELECT CD_SUPPLIER FROM BUDGETS_PRS"), QStringList{"P01"});
        view->close();
    }

    // A supplier type made in its screen is offered in the header once that screen tells
    // it changed; a change of the customer types leaves the list as it was.
    void theSupplierTypesFollowTheirOwnScreen() {
        AddPurchaseQuote(QStringLiteral("BP-1"), QStringLiteral("IN_COURSE"));
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        view->TabControlDetails->setCurrentWidget(view->TabGeneral);
        auto* types = view->findChild<TComboPair*>(QStringLiteral("PairSupplierType"));
        QVERIFY(types);
        InsertRow(FDB->DB(), QStringLiteral("SUPPLIER_TYPES"),
                  {{QStringLiteral("CD_SUPPLIER_TYPE"), QStringLiteral("HRD")},
                   {QStringLiteral("DS_SUPPLIER_TYPE"), QStringLiteral("Hardware")}});
        QCOMPARE(types->Codes->findText(QStringLiteral("HRD")), -1);
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amCustomer_Types),
                                   TControllersManager::MsgRowChanged);
        QCOMPARE(types->Codes->findText(QStringLiteral("HRD")), -1);
        FManager->BroadcastMessage(static_cast<int>(TAppModule::amSupplier_Types),
                                   TControllersManager::MsgRowChanged);
        QVERIFY(types->Codes->findText(QStringLiteral("HRD")) >= 0);
        view->close();
    }

    // The same name again asks to replace it; No keeps the first file.
    void anAttachedFileOfTheSameName() {
        AddPurchaseQuote(QStringLiteral("BP-1"), QStringLiteral("IN_COURSE"));
        const TTestDialogs dialogs;
        TTestMessages messages;
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        TAttachmentsPanel* panel = view->ListBoxFILES;
        view->ShowEditPage();
        const QString offer = WriteFile(FFiles.path(), QStringLiteral("offer.pdf"), "first");
        dialogs->AnswerFile(offer);
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("A file imported."));
        WriteFile(FFiles.path(), QStringLiteral("offer.pdf"), "second");
        messages->Answer(TModalResult::mrNo);
        dialogs->AnswerFile(offer);
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QVERIFY(messages->Asked().back().Text.contains(QStringLiteral("offer.pdf")));
        QCOMPARE(view->StatusText(), QStringLiteral("Import canceled."));
        QCOMPARE(FDB->Column("SELECT CAST(BLOB_FILE AS VARCHAR(20)) FROM FILES_BDG_PRS WHERE ID_BDG_PRS = "
                             "'BP-1'"),
                 QStringList{"first"});
        view->close();
    }

    // The permitted next states in step order; a state another user changed first is
    // refused, the quote shown as stored and no history row written; a change writes one.
    void theNextStatesAndAStateChangedMeanwhile() {
        AddPurchaseQuote(QStringLiteral("B1"), QStringLiteral("IN_COURSE"));
        for (const auto& [state, next, position] : QList<std::tuple<const char*, const char*, int>>{
                 {"IN_COURSE", "ACCEPTED", 2}, {"IN_COURSE", "READY", 1}, {"READY", "IN_COURSE", 1}})
            FDB->Exec("INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, NEXT_STATE, NM_STATE) VALUES "
                      "('BDG_PRS', :s, :x, :n)",
                      {{"s", QLatin1String(state)}, {"x", QLatin1String(next)}, {"n", position}});
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QMenu* menu = view->PopupMenuNextState;
        QCOMPARE(MenuItemNames(menu), (QStringList{"MenuItemSetStateREADY", "MenuItemSetStateACCEPTED"}));
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Set state Ready"));
        menu->hide();

        MoveAsAnotherUser(QStringLiteral("B1"), QStringLiteral("IN_COURSE"), QStringLiteral("READY"));
        const qint64 history = History();
        MenuItem(menu, "MenuItemSetStateACCEPTED")->trigger();
        QCOMPARE(view->StatusText(),
                 TIntlDocumentServices(TLanguageLocation::en_GB).TextChangedByAnotherUser);
        QCOMPARE(StateOf(QStringLiteral("B1")), QStringLiteral("READY"));
        QCOMPARE(History(), history);
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("Ready"));

        QTest::mouseClick(view->BtnNextState, Qt::LeftButton);
        QCOMPARE(MenuItemNames(menu), QStringList{"MenuItemSetStateIN_COURSE"});
        menu->hide();
        const qint64 byAdmin = FDB->Count("SELECT COUNT(*) FROM BDG_PRS_STATES WHERE CD_USER = 'ADMIN'");
        MenuItem(menu, "MenuItemSetStateIN_COURSE")->trigger();
        QCOMPARE(StateOf(QStringLiteral("B1")), QStringLiteral("IN_COURSE"));
        QCOMPARE(History(), history + 1);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM BDG_PRS_STATES WHERE CD_USER = 'ADMIN'"), byAdmin + 1);
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("In course"));
        view->close();
    }

    void theConversionsCheckAskAndHandTheDocumentOver_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("converter");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("blocking");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("asking");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("notReady");
        QTest::newRow("order")
            << "MenuItemConvertToPedido"
            << "BudgetPrsToOrderPrs" << 1 << "LIN_INV_PRS"
            << "Ya existen líneas de este PRESUPUESTO en alguna FACTURA. No es posible continuar."
            << "LIN_ORD_PRS"
            << "Ya existen líneas de este PRESUPUESTO en algún PEDIDO ¿Continuar?"
            << "Para generar la PEDIDO el estado debe ser Accepted.";
        QTest::newRow("delivery note")
            << "MenuItemConvertToAlbaran"
            << "BudgetPrsToDeliveryNPrs" << 2 << "LIN_ORD_PRS"
            << "Ya existen líneas de este PRESUPUESTO en algún PEDIDO. No es posible continuar."
            << "LIN_DLN_PRS"
            << "Ya existen líneas de este PRESUPUESTO en algún ALBARAN ¿Continuar?"
            << "Para generar la ALBARÁN el estado debe ser Accepted.";
        QTest::newRow("invoice")
            << "MenuItemConvertToFactura"
            << "BudgetPrsToInvoicePrs" << 3 << "LIN_DLN_PRS"
            << "Ya existen líneas de este PRESUPUESTO en algún ALBARAN. No es posible continuar."
            << "LIN_INV_PRS"
            << "Ya existen líneas de este PRESUPUESTO en alguna FACTURA ¿Continuar?"
            << "Para generar la FACTURA el estado debe ser Accepted.";
    }

    // Each conversion: refused by lines of a later document, asked (No converts nothing),
    // refused outside its ready state; converted with the slot's converted state and the
    // new document in the target window; a failing converter changes no state.
    void theConversionsCheckAskAndHandTheDocumentOver() {
        QFETCH(QString, item);
        QFETCH(QString, converter);
        QFETCH(int, slot);
        QFETCH(QString, blocking);
        QFETCH(QString, refusal);
        QFETCH(QString, asking);
        QFETCH(QString, question);
        QFETCH(QString, notReady);
        TTestMessages messages;
        AddPurchaseQuote(QStringLiteral("B1"), QStringLiteral("READY"));
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        QMenu* menu = view->PopupMenuConvert;
        QCOMPARE(MenuItemNames(menu), (QStringList{"MenuItemConvertToPedido", "MenuItemConvertToAlbaran",
                                                   "MenuItemConvertToFactura"}));
        QCOMPARE(MenuItem(menu, "MenuItemConvertToAlbaran")->text(), QStringLiteral("Convertir en Albarán"));
        // Until its target registers it, a conversion is offered disabled.
        QTest::mouseClick(view->BtnConvert, Qt::LeftButton);
        QVERIFY(!MenuItem(menu, qPrintable(item))->isEnabled());
        menu->hide();
        auto recording = std::make_shared<TRecordingConverter>(TAppModule::amOrdersPrs);
        DocumentConversions::Register(converter, recording);
        QTest::mouseClick(view->BtnConvert, Qt::LeftButton);
        QVERIFY(MenuItem(menu, qPrintable(item))->isEnabled());
        menu->hide();
        QAction* convert = MenuItem(menu, qPrintable(item));

        const auto laterLine = [this](const QString& ATable) {
            const QString kind = ATable.mid(4);
            FDB->Exec(QStringLiteral("INSERT INTO %1 (ID_%2, LN_%2, ID_BDG_PRS, LN_BDG_PRS, APPLY_SURCHARGE) "
                                     "VALUES ('T9', 1, 'B1', 1, 'N')")
                          .arg(ATable, kind));
        };
        laterLine(blocking);
        convert->trigger();
        QCOMPARE(view->StatusText(), refusal);
        QVERIFY(messages->Asked().empty());
        FDB->Exec(QStringLiteral("DELETE FROM %1").arg(blocking));
        laterLine(asking);
        messages->Answer(TModalResult::mrNo);
        convert->trigger();
        QCOMPARE(messages->Asked().back().Text, question);
        QCOMPARE(messages->Asked().back().Focused, QStringLiteral("btnYes"));
        QVERIFY(recording->Called.isEmpty());
        FDB->Exec(QStringLiteral("DELETE FROM %1").arg(asking));

        const QString ready = QStringLiteral("CD_STATE_READY_FOR_0%1").arg(slot);
        const QString converted = QStringLiteral("CD_STATE_CONVERTED_0%1").arg(slot);
        FDB->Exec(
            QStringLiteral("UPDATE DOC_TYPES SET %1 = 'ACCEPTED' WHERE CD_DOC_TYPE = 'BDG_PRS'").arg(ready));
        convert->trigger();
        QCOMPARE(messages->Asked().back().Text, notReady);
        QVERIFY(recording->Called.isEmpty());

        FDB->Exec(
            QStringLiteral("UPDATE DOC_TYPES SET %1 = NULL, %2 = 'CONVERTED' WHERE CD_DOC_TYPE = 'BDG_PRS'")
                .arg(ready, converted));
        const qint64 history = History();
        convert->trigger();
        QCOMPARE(recording->Called, QStringList{"B1"});
        QCOMPARE(StateOf(QStringLiteral("B1")), QStringLiteral("CONVERTED"));
        QCOMPARE(History(), history + 1);
        QCOMPARE(view->EditDS_DOC_STATE->text(), QStringLiteral("Converted"));
        QCOMPARE(TargetWindowDocuments(*FManager), 1);

        // A converter that fails leaves the state as it was.
        FDB->Exec("UPDATE BUDGETS_PRS SET CD_DOC_STATE = 'READY'");
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        DocumentConversions::Register(converter, std::make_shared<TFailingConverter>());
        QStringList failures;
        TExceptionGuard::SetHandler(
            [&failures](const TFailureReport& AReport) { failures << AReport.Message; });
        convert->trigger();
        TExceptionGuard::SetHandler({});
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.at(0).contains(QStringLiteral("The supplier's system is down")),
                 qPrintable(failures.at(0)));
        QCOMPARE(StateOf(QStringLiteral("B1")), QStringLiteral("READY"));
        QCOMPARE(History(), history + 1);
        DocumentConversions::Register(converter, nullptr);
        view->close();
    }

    // Direct print with no copies set: one PDF of one copy in the private folder, opened
    // once, the screen usable; a second report window is refused.
    void printingDirectlyAndOneReportWindowAtATime() {
        TTestXPlatform desktop;
        AddPurchaseQuote(QStringLiteral("B1"), QStringLiteral("READY"));
        const QString group = QStringLiteral("BDG_PRS_DOCUMS");
        InsertRow(FDB->DB(), QStringLiteral("REPORT_GROUPS"), {{QStringLiteral("CD_REPORTGROUP"), group}});
        InsertRow(FDB->DB(), QStringLiteral("REPORTS"),
                  {{QStringLiteral("CD_REPORTGROUP"), group},
                   {QStringLiteral("CD_REPORT"), QStringLiteral("Quote")},
                   {QStringLiteral("DS_REPORT"), QStringLiteral("The quote")},
                   {QStringLiteral("VERSION"), QStringLiteral("01.00")},
                   {QStringLiteral("ORDER_POSITION"), 1},
                   {QStringLiteral("REPORT"), QByteArrayLiteral(R"(<CorvelanReport version="1" name="Quote">
  <PageHeader height="20">
    <Text left="0" top="0" width="150" height="6">Quote [BUDGETS_PRS.ID_BDG_PRS] of supplier [BUDGETS_PRS.CD_SUPPLIER]</Text>
  </PageHeader>
</CorvelanReport>
)")}});
        InsertRow(FDB->DB(), QStringLiteral("REPORTS_USERS"),
                  {{QStringLiteral("CD_REPORTGROUP"), group},
                   {QStringLiteral("CD_REPORT"), QStringLiteral("Quote")},
                   {QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        view->ShowEditPage();
        UseUserPrintSettings(*FSetup, QStringLiteral("BDG_PRS"), QStringLiteral("N"), QStringLiteral("Quote"),
                             0);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 1);
        const QFileInfo pdf(desktop->Opened.back());
        QCOMPARE(pdf.absolutePath(), QFileInfo(FSetup->GetTemporalFolder()).absoluteFilePath());
        QCOMPARE(ReportTest::PdfPageCount(pdf.absoluteFilePath()), 1);
        QVERIFY(ReportTest::PdfPageText(pdf.absoluteFilePath(), 1)
                    .contains(QStringLiteral("Quote B1 of supplier P01")));
        QVERIFY(view->Pages->isEnabled());
        QVERIFY(!quotes.DocumsList());

        UseUserPrintSettings(*FSetup, QStringLiteral("BDG_PRS"), QStringLiteral("Y"), QStringLiteral("Quote"),
                             0);
        QTest::mouseClick(view->BtnPrint, Qt::LeftButton);
        QVERIFY(quotes.DocumsList());
        QCOMPARE(quotes.DocumsList()->Model().ReportGroup(), group);
        quotes.OnClick_Print();
        QCOMPARE(view->StatusText(), QStringLiteral("Only one Reporting Form is allowed at a time"));
        QCOMPARE(desktop->Opened.size(), 1);
        quotes.DocumsList()->CloseViewList();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        view->close();
        AppConfig.reset();
    }

    // The supplier's filter and order: a supplier and a date since list its quotes of
    // that day on; an impossible date keeps the old one; clearing one item searches only
    // once the panel closes.
    void theSuppliersFilterAndOrder() {
        const QList<std::tuple<const char*, const char*, QDateTime>> quotesStored{
            {"B1", "P01", QDateTime(QDate(2026, 2, 28), QTime(18, 0))},
            {"B2", "P01", QDateTime(QDate(2026, 3, 1), QTime(14, 30))},
            {"B3", "P02", QDateTime(QDate(2026, 3, 5), QTime(9, 0))},
            {"B4", "P01", QDateTime(QDate(2026, 3, 10), QTime(0, 0))}};
        int number = 0;
        for (const auto& [id, supplier, moment] : quotesStored) {
            AddPurchaseQuote(QLatin1String(id), QStringLiteral("IN_COURSE"), QStringLiteral("Q1"), ++number);
            FDB->Exec("UPDATE BUDGETS_PRS SET CD_SUPPLIER = :s, DTE_BDG_PRS = :d WHERE ID_BDG_PRS = :i",
                      {{"s", QLatin1String(supplier)}, {"d", moment}, {"i", QLatin1String(id)}});
        }
        TBudgetsPrsController& quotes = OpenQuotes(QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDocumentView* view = quotes.DocumentView();
        TFilterDocsSlsPanel* filter = quotes.FilterPanel();
        TOrderByDocsSlsPanel* order = quotes.OrderByPanel();
        QVERIFY(filter && order);
        QCOMPARE(quotes.ListRows()->rowCount(), 4);
        QVERIFY(filter->CodeCombo(QStringLiteral("SUPPLIER")));
        QVERIFY(!filter->CodeCombo(QStringLiteral("CUSTOMER")));
        QCOMPARE(filter->PickerClass(QStringLiteral("SUPPLIER")), QStringLiteral("TSuppliersController"));
        QCOMPARE(filter->PickerClass(QStringLiteral("SERIES")), QStringLiteral("TSeriesBdgPrsController"));

        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        QComboBox* suppliers = filter->CodeCombo(QStringLiteral("SUPPLIER"));
        suppliers->setCurrentIndex(suppliers->findData(QStringLiteral("P01")));
        {
            const TTestDialogs dialogs;
            dialogs->AnswerText(QStringLiteral("01/03/2026"));
            dialogs->AnswerText(QStringLiteral("31/02/2026"));
            QTest::mouseClick(filter->EditFilterDTE_SINCE, Qt::LeftButton);
            QTest::mouseClick(filter->EditFilterDTE_SINCE, Qt::LeftButton);
        }
        QCOMPARE(view->StatusText(), QStringLiteral("Not entered a valid date."));
        QCOMPARE(filter->EditFilterDTE_SINCE->text(), QStringLiteral("01/03/2026"));
        QCOMPARE(quotes.ListRows()->rowCount(), 4);
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(filter->TextFilter->text(), QStringLiteral(" | Fecha >= 01/03/2026 | Proveedor = P01 | "));
        QCOMPARE(Listed(quotes), (QStringList{"B2", "B4"}));

        // Clearing the date alone searches nothing until the panel closes.
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        QTest::mouseClick(filter->findChild<QToolButton*>(QStringLiteral("BtnClearFilterDTE_SINCE")),
                          Qt::LeftButton);
        QCOMPARE(Listed(quotes), (QStringList{"B2", "B4"}));
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(Listed(quotes), (QStringList{"B1", "B2", "B4"}));

        QCOMPARE(order->RadioBtnOrderByCD_SUPPLIER->objectName(),
                 QStringLiteral("RadioBtnOrderByCD_SUPPLIER"));
        QCOMPARE(order->RadioBtnOrderByCD_SUPPLIER->text(), QStringLiteral("Supplier Code"));
        QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
        order->RadioBtnOrderByDTE_DOCUMENT->click();
        QTest::mouseClick(order->BtnRollupOrderBy, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Ordenado por Fecha del Documento"));
        QCOMPARE(order->TextOrderBy->text(), QStringLiteral("Fecha"));
        QTest::mouseClick(view->BtnClearFilter, Qt::LeftButton);
        QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
        order->RadioBtnOrderByCD_SUPPLIER->click();
        QTest::mouseClick(order->BtnRollupOrderBy, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Ordenado por Código de Proveedor"));
        QCOMPARE(Listed(quotes).back(), QStringLiteral("B3"));
        view->close();
    }

private:
    TBudgetsPrsController& OpenQuotes(const QString& AUser, TLanguageLocation ALanguage) {
        FSetup = SetupOf(*FSystem, FDB->NewController(), AUser, ALanguage);
        UseDocumentFilter(*FSetup, QStringLiteral("Word|*.doc|PDF|*.pdf"));
        FManager = std::make_unique<TControllersManager>();
        return static_cast<TBudgetsPrsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TBudgetsPrsController")));
    }

    // The supplier's code typed into the header and confirmed with Enter.
    static void TypeSupplier(TBudgetsPrsController& AQuotes, const QString& ACode) {
        AQuotes.EditCD_SUPPLIER_H->setFocus();
        AQuotes.EditCD_SUPPLIER_H->clear();
        QTest::keyClicks(AQuotes.EditCD_SUPPLIER_H, ACode);
        QTest::keyClick(AQuotes.EditCD_SUPPLIER_H, Qt::Key_Return);
    }

    // The line form's work, done through the editing it drives.
    static void AddLine(TBudgetsPrsController& AQuotes, const QString& AItem, const QString& AQuantity,
                        const QString& APrice) {
        TCustomOrm& line = AQuotes.LinesEditing()->NewLine();
        for (const auto& [name, value] :
             {std::pair{"CD_ITEM", AItem}, std::pair{"DESCRIPTION", AItem},
              std::pair{"QTY_QUANTITY", AQuantity}, std::pair{"PRI_UNIT", APrice}})
            line.Field(QLatin1String(name)).SetAsString(value);
        QVERIFY(AQuotes.LinesEditing()->Accept());
        AQuotes.LinesChanged();
    }

    // A line typed into the quote's line window and accepted with F9.
    static void AddLineThroughTheForm(TBudgetsPrsController& AQuotes, const QString& AItem,
                                      const QString& AQuantity, const QString& APrice) {
        QTest::mouseClick(AQuotes.DocumentView()->BtnNewLine, Qt::LeftButton);
        QVERIFY(AQuotes.LineWindow() && AQuotes.LineWindow()->IsOpen());
        TDocumentLinesView* form = AQuotes.LineWindow()->View();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        const auto type = [](QLineEdit* AEdit, const QString& AText, Qt::Key AKey = Qt::Key_Tab) {
            AEdit->setFocus();
            AEdit->selectAll();
            QTest::keyClicks(AEdit, AText);
            QTest::keyClick(AEdit, AKey);
        };
        // Enter after the code brings the item in, priced by the quote's schema.
        type(form->EditCD_ITEM, AItem, Qt::Key_Return);
        type(form->EditQTY_QUANTITY, AQuantity);
        type(form->EditPRI_UNIT, APrice);
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_F9);
        QVERIFY(!AQuotes.LineWindow()->IsOpen());
    }

    // A stored quote of supplier P01 (schema S1) in the series, with one line of item I1.
    void AddPurchaseQuote(const QString& AId, const QString& AState,
                          const QString& ASeries = QStringLiteral("Q1"), int ANumber = 1) {
        const TDisplayFormats formats;
        auto setup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TBudgetsPrsModel model(*setup->DBController(), formats, true);
        TSeriesController series(*setup);
        TBudgetPrsOrm quote(formats);
        quote.New();
        for (const auto& [name, value] :
             QList<std::pair<const char*, QString>>{{"ID_BDG_PRS", AId},
                                                    {"CD_SERIES", ASeries},
                                                    {"NM_BDG_PRS", QString::number(ANumber)},
                                                    {"CD_DOC_STATE", AState},
                                                    {"CD_SUPPLIER", "P01"},
                                                    {"DS_SUPPLIER", "Oak timber"},
                                                    {"CD_SCHEMA", "S1"},
                                                    {"PRICE_TYPE", "N"},
                                                    {"SURCHARGE", "N"},
                                                    {"IS_EXPORT", "N"},
                                                    {"WITHHOLDING_PAYED", "N"},
                                                    {"VAT_REGIME", "N"}})
            SetValue(quote, name, value);
        quote.Field(QStringLiteral("DTE_BDG_PRS")).SetAsDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        quote.Post();
        auto line = std::make_unique<TLinBdgPrsOrm>(formats);
        line->New();
        for (const auto& [name, value] : QList<std::pair<const char*, QString>>{{"CD_ITEM", "I1"},
                                                                                {"DESCRIPTION", "Table"},
                                                                                {"QTY_QUANTITY", "1"},
                                                                                {"PRI_UNIT", "10"},
                                                                                {"APPLY_SURCHARGE", "N"}})
            SetValue(*line, name, value);
        line->Post();
        line->LineState = rsNew;
        quote.AddLine(std::move(line));
        CalculateTestDocument(quote, BdgPrsKind());
        WithNumbersByHand(model.DBController(), quote.Field(QStringLiteral("CD_SERIES")).AsString(),
                          [&] { model.SaveDocument(series, quote, TNumbering::nmKeep, true); });
    }

    // U2 moves the quote on a connection of his own.
    void MoveAsAnotherUser(const QString& AId, const QString& AFrom, const QString& ATo) {
        auto other = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("U2"), TLanguageLocation::en_GB);
        TWorkflowsController theirs(*other);
        theirs.SetDocumentType(QStringLiteral("BDG_PRS"));
        QVERIFY(theirs.ChangeStateTo(AFrom, AId, ATo));
    }

    QString StateOf(const QString& AId) {
        return FDB->Column("SELECT CD_DOC_STATE FROM BUDGETS_PRS WHERE ID_BDG_PRS = :i", {{"i", AId}})
            .value(0);
    }
    qint64 History() { return FDB->Count("SELECT COUNT(*) FROM BDG_PRS_STATES"); }

    // The identifiers the list shows, in its order.
    static QStringList Listed(TBudgetsPrsController& AQuotes) {
        AQuotes.ListRows()->FetchAll();
        QStringList ids;
        for (int row = 0; row < AQuotes.ListRows()->rowCount(); ++row)
            ids << AQuotes.ListRows()->IdAt(row);
        return ids;
    }

    QTemporaryDir FFiles;
};

QTEST_MAIN(BudgetsPrsScreenTest)
#include "BudgetsPrsScreenTest.moc"
