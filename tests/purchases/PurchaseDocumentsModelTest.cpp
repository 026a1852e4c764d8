// The purchase orders, delivery notes and invoices on the priced-document model: the
// insert of a new document with its line numbers, the save inside the caller's
// transaction, and the load.
#include "ControllerSeries.h"
#include "Corvelan.DBController.h"
#include "DocumentsDatabase.h"
#include "ModelDeliveryNPrs.h"
#include "ModelInvoicesPrs.h"
#include "ModelOrdersPrs.h"
#include "PurchaseQuoteTestData.h"
#include "SalesDocumentTestData.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const TDisplayFormats Formats;

template <class TModelType, class THeaderType, const TDocumentKind& (*AKind)()> struct PurchaseKindOf {
    using Model = TModelType;
    using Header = THeaderType;
    static const TDocumentKind& Kind() { return AKind(); }
};

template <class TKind> class PurchaseDocumentsModelTest : public ::testing::Test {
protected:
    using Model = typename TKind::Model;
    using Header = typename TKind::Header;

    static const TDocumentKind& Kind() { return TKind::Kind(); }
    static QString Code() { return Kind().Code(); }

    void SetUp() override {
        Db.AddNumberKey(Code());
        CreatePurchaseQuoteTables(Db);
        AddTestWorkflow(Db, Code());
        Db.Exec(
            QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, "
                           "IS_MANUAL, VAT_REGIME, ACTIVE) VALUES ('K', '%1', 'Kind', 1, 10, 'N', 'N', 'Y')")
                .arg(Code()));
        // A line described "Fail" is refused by the database.
        Db.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION E_LINE_REFUSED 'Line refused'"));
        Db.DB().ExecuteDirect(
            QStringLiteral("CREATE TRIGGER REFUSE_LINE FOR %1 BEFORE INSERT AS BEGIN "
                           "IF (NEW.DESCRIPTION = 'Fail') THEN EXCEPTION E_LINE_REFUSED; END")
                .arg(Kind().LinesTable));
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        DocModel = std::make_unique<Model>(*Setup->DBController(), Formats, true);
    }

    // A posted header of supplier P1 in series K, numbered after the last one made, its
    // lines numbered as given (none for null).
    std::unique_ptr<Header> NewDocument(const QString& id, const QList<std::optional<int>>& numbers,
                                        const QStringList& descriptions = {}) {
        auto document = std::make_unique<Header>(Formats);
        FillTestPurchaseHeader(*document, Kind(), id, "K", ++Numbered);
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            TCustomOrm& line = AddTestSalesLine(
                *document,
                i < descriptions.size() ? descriptions.at(i) : QStringLiteral("Line %1").arg(i + 1), "1",
                "10");
            line.Edit();
            if (numbers.at(i))
                line.Field(Kind().LineNumberColumn).SetAsInteger(*numbers.at(i));
            else
                line.Field(Kind().LineNumberColumn).Clear();
            line.Post();
        }
        CalculateTestDocument(*document, Kind());
        return document;
    }
    // The stored lines of the document as "number:description", in line order.
    QStringList StoredLines(const QString& id) {
        return Db.Column(
            QStringLiteral("SELECT %1 || ':' || DESCRIPTION FROM %2 WHERE %3 = :prmID ORDER BY %1")
                .arg(Kind().LineNumberColumn, Kind().LinesTable, Kind().IdColumn()),
            {{"prmID", id}});
    }
    qint64 Headers() { return Db.Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Kind().HeaderTable())); }
    qint64 AllLines() { return Db.Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Kind().LinesTable)); }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<Model> DocModel;
    int Numbered = 0;
};

using PurchaseKinds = ::testing::Types<PurchaseKindOf<TOrdPrsModel, TOrderPrsOrm, &OrdPrsKind>,
                                       PurchaseKindOf<TDlnPrsModel, TDeliveryNPrsOrm, &DlnPrsKind>,
                                       PurchaseKindOf<TInvPrsModel, TInvoicePrsOrm, &InvPrsKind>>;
TYPED_TEST_SUITE(PurchaseDocumentsModelTest, PurchaseKinds);

// A line without a number takes one above the highest of the document at its turn; a
// numbered one keeps its number.
TYPED_TEST(PurchaseDocumentsModelTest, InsertDocumentNumbersOnlyTheLinesWithoutNumber) {
    const struct {
        QList<std::optional<int>> Given;
        QStringList Stored;
    } cases[] = {
        {{-1, -1, 7}, {"1:Line 1", "2:Line 2", "7:Line 3"}},
        {{7, -1, std::nullopt}, {"7:Line 1", "8:Line 2", "9:Line 3"}},
        {{std::nullopt, 3, -1}, {"1:Line 1", "3:Line 2", "4:Line 3"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString id = QStringLiteral("D%1").arg(++n);
        auto document = this->NewDocument(id, c.Given);
        this->DocModel->InsertDocument(*document);
        EXPECT_EQ(this->StoredLines(id), c.Stored) << n;
        for (qsizetype i = 0; i < document->LineCount(); ++i) {
            EXPECT_EQ(QString::number(document->LineAt(i).Field(this->Kind().LineNumberColumn).AsInteger()) +
                          ':' + document->LineAt(i).Field("DESCRIPTION").AsString(),
                      c.Stored.at(i))
                << n;
            EXPECT_EQ(document->LineAt(i).LineState, rsUnchanged) << n;
        }
        // Loaded back in line order.
        auto loaded = this->DocModel->LoadDocument(id);
        ASSERT_EQ(loaded->LineCount(), 3) << n;
        EXPECT_EQ(loaded->LineAt(2).Field("DESCRIPTION").AsString(), QStringLiteral("Line 3")) << n;
        EXPECT_EQ(loaded->Field("CD_SUPPLIER").AsString(), QStringLiteral("P1")) << n;
    }
}

TYPED_TEST(PurchaseDocumentsModelTest, AFailedLineLeavesNoHeaderAndTheLinesAsGiven) {
    auto document = this->NewDocument("D1", {-1, -1, 7}, {"Line 1", "Line 2", "Fail"});
    EXPECT_THROW(this->DocModel->InsertDocument(*document), Exception);
    EXPECT_EQ(this->Headers(), 0);
    EXPECT_EQ(this->AllLines(), 0);
    EXPECT_EQ(document->LineAt(0).Field(this->Kind().LineNumberColumn).AsInteger(), -1);
    EXPECT_EQ(document->LineAt(2).Field(this->Kind().LineNumberColumn).AsInteger(), 7);
    EXPECT_EQ(document->LineAt(0).LineState, rsNew);

    // The same document stores once the line is accepted.
    WriteInEdit(document->LineAt(2), [&] { document->LineAt(2).Field("DESCRIPTION").SetAsString("Line 3"); });
    this->DocModel->InsertDocument(*document);
    EXPECT_EQ(this->StoredLines("D1"), (QStringList{"1:Line 1", "2:Line 2", "7:Line 3"}));
}

TYPED_TEST(PurchaseDocumentsModelTest, LoadingAnUnknownDocumentNamesIt) {
    EXPECT_EQ(MessageOf([&] { this->DocModel->LoadDocument(QStringLiteral("X")); }),
              QStringLiteral("Original document not found! X"));
}

TYPED_TEST(PurchaseDocumentsModelTest, SaveDocumentInsideARolledBackTransactionStoresNothing) {
    auto document = this->NewDocument("D1", {-1, -1});
    TestFixture::Model::SetNewSerialNumber(*this->Series, *document, "K");
    {
        // Numbering reads committed: so does the caller's transaction.
        TTransaction outer(*this->Setup->DBController(), TIsolation::ReadCommitted);
        this->DocModel->SaveDocument(*this->Series, *document, TNumbering::nmFix, true);
        // not committed: the caller's transaction is rolled back
    }
    EXPECT_EQ(this->Headers(), 0);
    EXPECT_EQ(this->AllLines(), 0);
    EXPECT_EQ(this->Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'K'"), 10);

    // Committed by the caller, header, lines and number are stored together.
    auto again = this->NewDocument("D2", {-1, -1});
    TestFixture::Model::SetNewSerialNumber(*this->Series, *again, "K");
    {
        TTransaction outer(*this->Setup->DBController(), TIsolation::ReadCommitted);
        this->DocModel->SaveDocument(*this->Series, *again, TNumbering::nmFix, true);
        outer.Commit();
    }
    EXPECT_EQ(this->StoredLines("D2"), (QStringList{"1:Line 1", "2:Line 2"}));
    EXPECT_EQ(this->Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'K'"), 11);
}

// Lines added to a stored document: one without a number goes above the highest stored,
// a number the document has is refused and nothing of that save is kept.
TYPED_TEST(PurchaseDocumentsModelTest, NewLinesOfAStoredDocumentKeepTheirNumberUnlessTaken) {
    auto document = this->NewDocument("D1", {-1, 5});
    this->DocModel->InsertDocument(*document);
    AddTestSalesLine(*document, "Added", "1", "10");
    WriteInEdit(document->LineAt(2),
                [&] { document->LineAt(2).Field(this->Kind().LineNumberColumn).SetAsInteger(-1); });
    AddTestSalesLine(*document, "Kept", "1", "10");
    WriteInEdit(document->LineAt(3),
                [&] { document->LineAt(3).Field(this->Kind().LineNumberColumn).SetAsInteger(3); });
    CalculateTestDocument(*document, this->Kind());
    this->DocModel->SaveDocument(*this->Series, *document, TNumbering::nmKeep, false);
    EXPECT_EQ(this->StoredLines("D1"), (QStringList{"1:Line 1", "3:Kept", "5:Line 2", "6:Added"}));

    AddTestSalesLine(*document, "Clash", "1", "10");
    WriteInEdit(document->LineAt(4),
                [&] { document->LineAt(4).Field(this->Kind().LineNumberColumn).SetAsInteger(5); });
    AddTestSalesLine(*document, "Lost", "1", "10");
    CalculateTestDocument(*document, this->Kind());
    const QString refused =
        MessageOf([&] { this->DocModel->SaveDocument(*this->Series, *document, TNumbering::nmKeep, false); });
    EXPECT_TRUE(refused.contains(QStringLiteral("5"))) << refused.toStdString();
    EXPECT_EQ(this->StoredLines("D1"), (QStringList{"1:Line 1", "3:Kept", "5:Line 2", "6:Added"}));
    EXPECT_EQ(document->LineAt(4).LineState, rsNew);
}

TEST(PurchaseDocumentKindsTest, EachKindNamesItsTablesAndTheDocumentsAfterIt) {
    const struct {
        const TDocumentKind& Kind;
        QString Header, Lines, Caption;
        QStringList Later;
    } kinds[] = {
        {OrdPrsKind(), "ORDERS_PRS", "LIN_ORD_PRS", "Pedido (com)", {"LIN_DLN_PRS", "LIN_INV_PRS"}},
        {DlnPrsKind(), "DELIVERYN_PRS", "LIN_DLN_PRS", "Albarán (com)", {"LIN_INV_PRS"}},
        {InvPrsKind(), "INVOICES_PRS", "LIN_INV_PRS", "Factura (com)", {}},
    };
    for (const auto& k : kinds) {
        EXPECT_EQ(k.Kind.HeaderTable(), k.Header);
        EXPECT_EQ(k.Kind.LinesTable, k.Lines);
        EXPECT_EQ(k.Kind.Caption, k.Caption);
        EXPECT_EQ(k.Kind.LaterLineTables, k.Later) << k.Header.toStdString();
    }
    // The order's lines price by points; the received documents' by their unit price only.
    const TLinOrdPrsOrm order(Formats);
    const TLinDlnPrsOrm note(Formats);
    const TLinInvPrsOrm invoice(Formats);
    for (const char* name : {"PRI_POINTS", "PRI_WITH_TAX", "PRI_UNIT", "IMP_REAL_NET", "PRI_REAL_UNIT",
                             "ID_BDG_PRS", "LN_BDG_PRS"})
        EXPECT_NE(order.FindField(QLatin1String(name)), nullptr) << name;
    for (const TCustomOrm* line :
         {static_cast<const TCustomOrm*>(&note), static_cast<const TCustomOrm*>(&invoice)}) {
        EXPECT_EQ(line->FindField("PRI_POINTS"), nullptr);
        EXPECT_EQ(line->FindField("PRI_WITH_TAX"), nullptr);
        EXPECT_NE(line->FindField("PRI_UNIT"), nullptr);
        EXPECT_NE(line->FindField("ID_ORD_PRS"), nullptr);
    }
    EXPECT_NE(invoice.FindField("ID_DLN_PRS"), nullptr);
    EXPECT_NE(TInvoicePrsOrm(Formats).FindField("ID_DLN_PRS"), nullptr);
    EXPECT_NE(TOrderPrsOrm(Formats).FindField("PRI_POINT_VALUE"), nullptr);
}

} // namespace
