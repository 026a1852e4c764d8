// Every priced document kind keeps the figures it stored: computed on lines of four
// decimals and stored with three, a document read back and accepted without a change (its
// lines opened and accepted too) stores the same amounts; so does one of its lines changed
// and put back; and every conversion the kind has carries them into the next document.
#include "CalcsDocuments.h"
#include "ControllerConversions.h"
#include "ControllerSeries.h"
#include "ConversionMembers.h"
#include "ConversionsTestData.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "DocumentLinesEditing.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsPrs.h"
#include "ModelBudgetsSls.h"
#include "ModelDeliveryNPrs.h"
#include "ModelDeliveryNSls.h"
#include "ModelInvoicesPrs.h"
#include "ModelInvoicesSls.h"
#include "ModelOrdersMnf.h"
#include "ModelOrdersPrs.h"
#include "ModelOrdersSls.h"
#include "PurchaseQuoteTestData.h"
#include "QtPrinters.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

const TDisplayFormats Formats;

// The line amounts of a stored document as text, by column.
using TFigures = QMap<QString, QString>;

template <class TModel, class THeader>
void UpdateWith(TSetup& ASetup, TSeriesController& ASeries, THeaderOrm& ADocument) {
    TModel model(*ASetup.DBController(), Formats, true);
    model.SaveDocument(ASeries, dynamic_cast<THeader&>(ADocument), TNumbering::nmKeep, false);
}

// A kind, where it is numbered and stored again, and the conversions it has.
struct TKindCase {
    const char* Name;
    const TConversionSide& (*Side)();
    void (*Update)(TSetup&, TSeriesController&, THeaderOrm&);
    const char* Series;
    QStringList Conversions;
};

// A line of three decimals whose amounts have four: 3 x 12.345 less 7.5 % is 34.2574.
struct TLineInput {
    const char* Quantity;
    const char* Price;
    const char* Discount; // nullptr for none
    const char* Tax;
    const char* TaxRate;
    const char* Surcharge;
};

const TLineInput Lines[] = {
    {"3", "12.345", "7.5", "G", "21", "5.2"},    {"2.5", "19.99", "10", "R", "10", "1.4"},
    {"1", "7.777", nullptr, "S", "4", "0.5"},    {"4", "3.1111", "2.5", "G", "21", "5.2"},
    {"1.5", "45.678", "12.5", "R", "10", "1.4"}, {"7", "2.3457", "33", "S", "4", "0.5"},
};

bool Manufacturing(const TDocumentKind& AKind) {
    return AKind.Code() == DocumentTypes::OrdMnf;
}

bool Purchase(const TDocumentKind& AKind) {
    return AKind.Code().endsWith(QLatin1String("_PRS"));
}

void SetText(TCustomOrm& ARecord, const char* AColumn, const char* AValue) {
    if (AValue)
        ARecord.Field(QLatin1String(AColumn)).SetAsString(QLatin1String(AValue));
    else
        ARecord.Field(QLatin1String(AColumn)).Clear();
}

// A document of the kind with three tax rates and their surcharges, line discounts (a
// manufacturing line's variation) unless told otherwise, and the header discounts COM
// 12 % and PPG 3 % on what COM left.
std::unique_ptr<THeaderOrm> NewDocument(const TConversionSide& ASide, const QString& AId,
                                        const QString& ASeries, bool ALineDiscounts = true) {
    const TDocumentKind& kind = ASide.Kind();
    std::unique_ptr<THeaderOrm> document = ASide.NewHeader(Formats);
    if (Manufacturing(kind))
        FillTestOrderMnfHeader(dynamic_cast<TOrderMnfOrm&>(*document), AId, ASeries, 1);
    else if (Purchase(kind))
        FillTestPurchaseHeader(*document, kind, AId, ASeries, 1);
    else
        FillTestSalesHeader(*document, kind, AId, ASeries);
    document->Edit();
    for (const auto& [column, value] : {std::pair{"SURCHARGE", "Y"},
                                        {"CD_DISC_1", "COM"},
                                        {"PRC_DISC_1", "12"},
                                        {"CD_DISC_2", "PPG"},
                                        {"PRC_DISC_2", "3"},
                                        {"OVER_PREVIOUS_2", "Y"}})
        SetText(*document, column, value);
    document->Post();
    for (const TLineInput& input : Lines) {
        std::unique_ptr<TCustomOrm> line = document->NewLine();
        if (Manufacturing(kind)) {
            TOrdersMnfModel::SetDefaultLineValues(dynamic_cast<TLinOrdMnfOrm&>(*line), AId);
            line->Edit();
            line->Field(QStringLiteral("LN_ORD_MNF")).Clear();
        } else {
            line->New();
        }
        SetText(*line, "DESCRIPTION", "Piece");
        SetText(*line, "QTY_QUANTITY", input.Quantity);
        SetText(*line, "PRI_UNIT", input.Price);
        SetText(*line, Manufacturing(kind) ? "PRC_VARIATION" : "PRC_DISC",
                ALineDiscounts ? input.Discount : nullptr);
        SetText(*line, "CD_TAX", input.Tax);
        SetText(*line, "PRC_TAX", input.TaxRate);
        SetText(*line, "APPLY_SURCHARGE", "Y");
        SetText(*line, "PRC_SURCHARGE", input.Surcharge);
        line->Post();
        line->LineState = rsNew;
        document->AdoptLine(std::move(line));
    }
    CalculateTestDocument(*document, kind);
    return document;
}

} // namespace

class StoredFiguresTest : public ::testing::Test {
protected:
    void Open() {
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Service = std::make_unique<TConversionsController>(*Setup);
    }

    // The amounts, percentages and prices of the stored header (H.) and its lines (L<n>.).
    TFigures Stored(const TDocumentKind& AKind, const QString& AId) {
        TFigures figures;
        const auto read = [&](const QString& ATable, const QString& AOrder, bool ALines) {
            auto query =
                Setup->DBController()->GetQuery({QStringLiteral("SELECT * FROM %1 WHERE %2 = :prmID%3")
                                                     .arg(ATable, AKind.IdColumn(), AOrder)});
            query->SetParam(QStringLiteral("prmID"), AId);
            int row = 0;
            for (query->Open(); !query->Eof(); query->Next(), ++row)
                for (int i = 0; i < query->FieldCount(); ++i) {
                    const QString name = query->FieldName(i);
                    if (name.startsWith(QLatin1String("IMP_")) || name.startsWith(QLatin1String("PRC_")) ||
                        name.startsWith(QLatin1String("PRI_")))
                        figures.insert((ALines ? QStringLiteral("L%1.").arg(row) : QStringLiteral("H.")) +
                                           name,
                                       query->Value(i).toString());
                }
        };
        read(AKind.HeaderTable(), QString(), false);
        read(AKind.LinesTable, QStringLiteral(" ORDER BY ") + AKind.LineNumberColumn, true);
        return figures;
    }

    // The figures of the target that the source has too, and the source's of those.
    static void ExpectCarried(const TFigures& ASource, const TFigures& ATarget, const QStringList& AOnly,
                              const std::string& AWhat) {
        int compared = 0;
        for (auto figure = ATarget.cbegin(); figure != ATarget.cend(); ++figure) {
            if (!ASource.contains(figure.key())) continue;
            const QString column = figure.key().section(QLatin1Char('.'), 1);
            if (!figure.key().startsWith(QLatin1String("H.")) && !AOnly.isEmpty() && !AOnly.contains(column))
                continue;
            EXPECT_EQ(figure.value(), ASource.value(figure.key()))
                << AWhat << " " << qPrintable(figure.key());
            ++compared;
        }
        EXPECT_GT(compared, 40) << AWhat;
    }

    // Stores the document, reads it back, accepts it unchanged as the screen does (every
    // line opened and accepted too, one opened and cancelled) and stores it again.
    void StoreAndAcceptUnchanged(const TKindCase& ACase, THeaderOrm& ADocument) {
        const TConversionSide& side = ACase.Side();
        const TDocumentKind& kind = side.Kind();
        side.SaveNew(*Setup, *Series, ADocument);
        const QString id = ADocument.Field(kind.IdColumn()).AsString();
        const TFigures first = Stored(kind, id);

        std::unique_ptr<THeaderOrm> read = side.Load(*Setup, id);
        // What the fault was: totals computed again from the stored lines differ.
        {
            std::unique_ptr<THeaderOrm> again = side.Load(*Setup, id);
            again->Edit();
            kind.CalcDoc(*again);
            QStringList moved;
            for (auto figure = first.cbegin(); figure != first.cend(); ++figure)
                if (figure.key().startsWith(QLatin1String("H.")) &&
                    again->Field(figure.key().mid(2)).SQLValue().toString() != figure.value())
                    moved << figure.key();
            EXPECT_FALSE(moved.isEmpty()) << ACase.Name << ": the fixture shows no difference";
        }
        TDocumentLinesEditing editing(kind, *read, TLanguageLocation::es_ES);
        read->Edit();
        for (qsizetype i = 0; i < read->LineCount(); ++i) {
            editing.ModifyLine(i);
            EXPECT_TRUE(editing.Accept()) << ACase.Name;
            EXPECT_EQ(read->LineAt(i).LineState, rsModified) << ACase.Name;
        }
        editing.ModifyLine(1);
        editing.Cancel();
        editing.DocumentCalculate();
        read->Post();
        ACase.Update(*Setup, *Series, *read);
        EXPECT_EQ(Stored(kind, id), first) << ACase.Name;
    }

    // Changes the quantity of the second line and back in the line editor: the stored
    // figures come back.
    void ChangeALineAndBack(const TKindCase& ACase, const QString& AId) {
        const TConversionSide& side = ACase.Side();
        const TDocumentKind& kind = side.Kind();
        const TFigures before = Stored(kind, AId);
        std::unique_ptr<THeaderOrm> read = side.Load(*Setup, AId);
        TDocumentLinesEditing editing(kind, *read, TLanguageLocation::es_ES);
        read->Edit();
        for (const char* quantity : {"9", "2.5"}) {
            TCustomOrm& line = editing.ModifyLine(1);
            line.Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QLatin1String(quantity));
            editing.LineCalculate();
            ASSERT_TRUE(editing.Accept()) << ACase.Name;
        }
        read->Post();
        ACase.Update(*Setup, *Series, *read);
        EXPECT_EQ(Stored(kind, AId), before) << ACase.Name;
    }

    // Changes a line for good (the others keep their stored three decimals), then converts
    // along every conversion of the kind: each target stores the source's figures.
    void ChangeALineThenConvert(const TKindCase& ACase, const QString& AId) {
        const TConversionSide& side = ACase.Side();
        const TDocumentKind& kind = side.Kind();
        std::unique_ptr<THeaderOrm> read = side.Load(*Setup, AId);
        TDocumentLinesEditing editing(kind, *read, TLanguageLocation::es_ES);
        read->Edit();
        TCustomOrm& line = editing.ModifyLine(0);
        line.Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QStringLiteral("3.5"));
        editing.LineCalculate();
        ASSERT_TRUE(editing.Accept()) << ACase.Name;
        read->Post();
        ACase.Update(*Setup, *Series, *read);
        const TFigures source = Stored(kind, AId);
        for (const QString& name : ACase.Conversions) {
            const TConversionMember& member = *FindConversionMember(name);
            const TIdDocument made = Service->Convert(member, AId);
            // A line priced from its net carries no variation: its gross and price are new.
            const QStringList only =
                member.UnitPriceFromNet
                    ? QStringList{"IMP_NET", "PRC_TAX", "PRC_SURCHARGE", "IMP_REAL_NET", "PRI_REAL_UNIT"}
                    : QStringList();
            const TFigures target = Stored(member.Target->Kind(), made.ID_DOC_TARGET);
            if (IntoASalesOrder(member)) {
                ExpectOwnTotals(source, target, name.toStdString());
                const TFigures lines = WithoutHeader(source);
                ExpectCarried(lines, WithoutHeader(target), only, name.toStdString());
                continue;
            }
            ExpectCarried(source, target, only, name.toStdString());
        }
    }

    // A sales order rounds its gross to cents line by line, as no other kind does: made from
    // another kind it takes the lines as they are and computes its own totals.
    static bool IntoASalesOrder(const TConversionMember& AMember) {
        return AMember.Target->Kind().CalcDoc == &TCalcsDocuments::CalcDocOrderSales &&
               AMember.Source->Kind().CalcDoc != AMember.Target->Kind().CalcDoc;
    }

    static TFigures WithoutHeader(const TFigures& AFigures) {
        TFigures lines;
        for (auto figure = AFigures.cbegin(); figure != AFigures.cend(); ++figure)
            if (!figure.key().startsWith(QLatin1String("H."))) lines.insert(figure.key(), figure.value());
        return lines;
    }

    // The order's gross is a sum of cents, where the source's (of fractions of a cent here)
    // is not: the order computed its own totals.
    static void ExpectOwnTotals(const TFigures& ASource, const TFigures& ATarget, const std::string& AWhat) {
        const QString gross = ATarget.value(QStringLiteral("H.IMP_RAW"));
        EXPECT_TRUE(gross.endsWith(QLatin1Char('0'))) << AWhat << " " << qPrintable(gross);
        EXPECT_NE(gross, ASource.value(QStringLiteral("H.IMP_RAW")))
            << AWhat << ": the fixture shows no difference";
    }

    void Run(const TKindCase& ACase, const QString& AId) {
        std::unique_ptr<THeaderOrm> document = NewDocument(ACase.Side(), AId, QLatin1String(ACase.Series));
        StoreAndAcceptUnchanged(ACase, *document);
        ChangeALineAndBack(ACase, AId);
        ChangeALineThenConvert(ACase, AId);
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TConversionsController> Service;
};

class StoredSalesFiguresTest : public StoredFiguresTest {
protected:
    void SetUp() override {
        PrepareConversionsDatabase(Db);
        Db.AddNumberKey(DocumentTypes::OrdMnf);
        AddConversionSeries(Db, "MF", "ORD_MNF", "", "D", "F");
        Open();
    }
};

class StoredPurchaseFiguresTest : public StoredFiguresTest {
protected:
    void SetUp() override {
        CreatePurchaseQuoteTables(Db);
        for (const QString& type : {DocumentTypes::OrdPrs, DocumentTypes::DlnPrs, DocumentTypes::InvPrs}) {
            Db.AddNumberKey(type);
            AddTestWorkflow(Db, type);
        }
        AddConversionSeries(Db, "PQ", "BDG_PRS", "PO", "PD", "PF");
        AddConversionSeries(Db, "PO", "ORD_PRS", "", "PD", "PF");
        AddConversionSeries(Db, "PD", "DLN_PRS", "", "", "PF");
        AddConversionSeries(Db, "PF", "INV_PRS");
        Open();
    }
};

TEST_F(StoredSalesFiguresTest, EveryKindKeepsItsFiguresAndItsConversionsCarryThem) {
    const TKindCase cases[] = {
        {"sales quote",
         &BudgetSlsSide,
         &UpdateWith<TBudgetsSlsModel, TBudgetSlsOrm>,
         "Q",
         {"BudgetSlsToOrderSls", "BudgetSlsToDeliveryNSls", "BudgetSlsToInvoiceSls"}},
        {"sales order",
         &OrderSlsSide,
         &UpdateWith<TOrdSlsModel, TOrderSlsOrm>,
         "P",
         {"OrderSlsToDeliveryNSls", "OrderSlsToInvoiceSls"}},
        {"sales delivery note",
         &DeliveryNSlsSide,
         &UpdateWith<TDlnSlsModel, TDeliveryNSlsOrm>,
         "D",
         {"DeliveryNSlsToInvoiceSls"}},
        {"sales invoice", &InvoiceSlsSide, &UpdateWith<TInvSlsModel, TInvoiceSlsOrm>, "F", {}},
        {"manufacturing order",
         &OrderMnfSide,
         &UpdateWith<TOrdersMnfModel, TOrderMnfOrm>,
         "MF",
         {"OrderMnfToDeliveryNSls", "OrderMnfToInvoiceSls"}},
    };
    int n = 0;
    for (const TKindCase& c : cases)
        Run(c, QStringLiteral("DOC-%1").arg(++n));
}

// A manufacturing line takes no line discount: the quote without them carries its figures.
TEST_F(StoredSalesFiguresTest, AQuoteWithoutLineDiscountsCarriesItsFiguresIntoAManufacturingOrder) {
    std::unique_ptr<THeaderOrm> quote = NewDocument(BudgetSlsSide(), "QUOTE-M", "Q", false);
    BudgetSlsSide().SaveNew(*Setup, *Series, *quote);
    const TIdDocument made = Service->BudgetSlsToOrderMnf("QUOTE-M");
    ExpectCarried(Stored(BdgSlsKind(), "QUOTE-M"), Stored(OrdMnfKind(), made.ID_DOC_TARGET), {},
                  "quote into manufacturing order");
}

TEST_F(StoredPurchaseFiguresTest, EveryKindKeepsItsFiguresAndItsConversionsCarryThem) {
    const TKindCase cases[] = {
        {"purchase quote",
         &BudgetPrsSide,
         &UpdateWith<TBudgetsPrsModel, TBudgetPrsOrm>,
         "PQ",
         {"BudgetPrsToOrderPrs", "BudgetPrsToDeliveryNPrs", "BudgetPrsToInvoicePrs"}},
        {"purchase order",
         &OrderPrsSide,
         &UpdateWith<TOrdPrsModel, TOrderPrsOrm>,
         "PO",
         {"OrderPrsToDeliveryNPrs", "OrderPrsToInvoicePrs"}},
        {"purchase delivery note",
         &DeliveryNPrsSide,
         &UpdateWith<TDlnPrsModel, TDeliveryNPrsOrm>,
         "PD",
         {"DeliveryNPrsToInvoicePrs"}},
        {"purchase invoice", &InvoicePrsSide, &UpdateWith<TInvPrsModel, TInvoicePrsOrm>, "PF", {}},
    };
    int n = 0;
    for (const TKindCase& c : cases)
        Run(c, QStringLiteral("PDOC-%1").arg(++n));
}

// A target series of another tax regime takes the lines' taxes away: the target computes
// its own totals.
TEST_F(StoredSalesFiguresTest, ATargetWithOtherFiguresComputesItsOwn) {
    std::unique_ptr<THeaderOrm> quote = NewDocument(BudgetSlsSide(), "QUOTE-E", "Q");
    BudgetSlsSide().SaveNew(*Setup, *Series, *quote);
    Db.Exec("UPDATE SERIES SET VAT_REGIME = 'E' WHERE CD_SERIES = 'F'");
    const TIdDocument made = Service->BudgetSlsToInvoiceSls("QUOTE-E");
    const TFigures invoice = Stored(InvSlsKind(), made.ID_DOC_TARGET);
    EXPECT_EQ(invoice.value("H.IMP_TAXES"), QString());
    EXPECT_EQ(invoice.value("H.IMP_TOTAL"), invoice.value("H.IMP_NET"));
    EXPECT_EQ(invoice.value("H.IMP_NET"), Stored(BdgSlsKind(), "QUOTE-E").value("H.IMP_NET"));
}
