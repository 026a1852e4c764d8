// Every priced document kind keeps the figures it stored: computed on lines of four
// decimals and stored with three, a document read back and accepted without a change (its
// lines opened and accepted too) stores the same amounts; so does one of its lines changed
// and put back; and every conversion into a kind of the same rule carries them into the next
// document, while one into a kind of another rule computes its own.
#include "CalcsDocuments.h"
#include "CalcsStoredTotals.h"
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

// The first line's net, 0.1346, is stored as 0.135: a sales order's gross in cents from the
// stored line is 0.14, from the computed one 0.13.
const TLineInput Lines[] = {
    {"1", "0.1346", nullptr, "S", "4", "0.5"}, {"3", "12.345", "7.5", "G", "21", "5.2"},
    {"2.5", "19.99", "10", "R", "10", "1.4"},  {"1", "7.777", nullptr, "S", "4", "0.5"},
    {"4", "3.1111", "2.5", "G", "21", "5.2"},  {"1.5", "45.678", "12.5", "R", "10", "1.4"},
    {"7", "2.3457", "33", "S", "4", "0.5"},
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

// A line as it is typed: its texts by column, a null text for an empty box.
struct TTypedLine {
    QString Quantity, Price, Discount, Tax, TaxRate, Surcharge;
};

std::vector<TTypedLine> FixtureLines(bool ALineDiscounts) {
    std::vector<TTypedLine> lines;
    for (const TLineInput& input : Lines)
        lines.push_back({QLatin1String(input.Quantity), QLatin1String(input.Price),
                         ALineDiscounts && input.Discount ? QLatin1String(input.Discount) : QString(),
                         QLatin1String(input.Tax), QLatin1String(input.TaxRate),
                         QLatin1String(input.Surcharge)});
    return lines;
}

void SetText(TCustomOrm& ARecord, const char* AColumn, const QString& AValue) {
    if (AValue.isNull())
        ARecord.Field(QLatin1String(AColumn)).Clear();
    else
        ARecord.Field(QLatin1String(AColumn)).SetAsString(AValue);
}

// A document of the kind with the header discounts COM 12 % and PPG 3 % on what COM left,
// the surcharge, and the lines typed in as given.
std::unique_ptr<THeaderOrm> NewDocument(const TConversionSide& ASide, const QString& AId,
                                        const QString& ASeries, const std::vector<TTypedLine>& ALines) {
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
    for (const TTypedLine& input : ALines) {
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
        SetText(*line, Manufacturing(kind) ? "PRC_VARIATION" : "PRC_DISC", input.Discount);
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

// A document of the kind with three tax rates and their surcharges and line discounts (a
// manufacturing line's variation) unless told otherwise.
std::unique_ptr<THeaderOrm> NewDocument(const TConversionSide& ASide, const QString& AId,
                                        const QString& ASeries, bool ALineDiscounts = true) {
    return NewDocument(ASide, AId, ASeries, FixtureLines(ALineDiscounts));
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
                              const std::string& AWhat, int AAtLeast = 40) {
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
        EXPECT_GT(compared, AAtLeast) << AWhat;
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
        for (const char* quantity : {"9", "3"}) {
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
            if (ComputesItsOwn(member)) {
                // The lines as they came; their real values come with the target's own totals.
                ExpectOwnTotals(member, made.ID_DOC_TARGET);
                QStringList lineFigures = only;
                lineFigures.removeAll(QStringLiteral("IMP_REAL_NET"));
                lineFigures.removeAll(QStringLiteral("PRI_REAL_UNIT"));
                ExpectCarried(WithoutRealValues(WithoutHeader(source)), WithoutHeader(target), lineFigures,
                              name.toStdString(), 20);
                continue;
            }
            ExpectCarried(source, target, only, name.toStdString());
        }
    }

    // A sales order rounds its gross to cents line by line, as no other kind does: a document
    // made from one of another rule takes the lines as they are and computes its own totals.
    // So does one whose lines are priced from the source's nets.
    static bool ComputesItsOwn(const TConversionMember& AMember) {
        return AMember.Target->Kind().TotalsRule != AMember.Source->Kind().TotalsRule ||
               AMember.UnitPriceFromNet;
    }

    static TFigures WithoutRealValues(TFigures AFigures) {
        for (auto figure = AFigures.begin(); figure != AFigures.end();)
            if (figure.key().endsWith(QLatin1String(".IMP_REAL_NET")) ||
                figure.key().endsWith(QLatin1String(".PRI_REAL_UNIT")))
                figure = AFigures.erase(figure);
            else
                ++figure;
        return AFigures;
    }

    static TFigures WithoutHeader(const TFigures& AFigures) {
        TFigures lines;
        for (auto figure = AFigures.cbegin(); figure != AFigures.cend(); ++figure)
            if (!figure.key().startsWith(QLatin1String("H."))) lines.insert(figure.key(), figure.value());
        return lines;
    }

    // An order's gross is a sum of cents, where the other kinds' (of fractions of a cent here)
    // is not; the target's figures are those its kind computes from the lines it took.
    void ExpectOwnTotals(const TConversionMember& AMember, const QString& ATargetId) {
        const std::string what = AMember.Name.toStdString();
        const TDocumentKind& target = AMember.Target->Kind();
        const TFigures own = Computed(target, ATargetId);
        const QString gross = own.value(QStringLiteral("H.IMP_RAW"));
        if (target.TotalsRule == TTotalsRule::PricedGrossInCents) {
            EXPECT_TRUE(gross.endsWith(QLatin1Char('0'))) << what << " " << qPrintable(gross);
        }
        EXPECT_EQ(own, TypedAsNew(*AMember.Target, ATargetId)) << what;
    }

    // The figures of the lines of a stored document typed into a new one of its kind.
    TFigures TypedAsNew(const TConversionSide& ASide, const QString& AId) {
        const QString typedId = AId.left(24) + QStringLiteral("-T");
        std::unique_ptr<THeaderOrm> typed =
            NewDocument(ASide, typedId, SeriesOf(ASide.Kind()), StoredLines(ASide.Kind(), AId));
        ASide.SaveNew(*Setup, *Series, *typed);
        return Computed(ASide.Kind(), typedId);
    }

    // The typed inputs of a stored document's lines, in order.
    std::vector<TTypedLine> StoredLines(const TDocumentKind& AKind, const QString& AId) {
        const QString discount =
            Manufacturing(AKind) ? QStringLiteral("PRC_VARIATION") : QStringLiteral("PRC_DISC");
        auto query = Setup->DBController()->GetQuery(
            {QStringLiteral("SELECT QTY_QUANTITY, PRI_UNIT, %1, CD_TAX, PRC_TAX, PRC_SURCHARGE FROM %2")
                 .arg(discount, AKind.LinesTable),
             QStringLiteral("WHERE %1 = :prmID ORDER BY %2").arg(AKind.IdColumn(), AKind.LineNumberColumn)});
        query->SetParam(QStringLiteral("prmID"), AId);
        const auto text = [&](int AColumn) {
            const QVariant value = query->Value(AColumn);
            return value.isNull() ? QString() : value.toString().trimmed();
        };
        std::vector<TTypedLine> lines;
        for (query->Open(); !query->Eof(); query->Next())
            lines.push_back({text(0), text(1), text(2), text(3), text(4), text(5)});
        return lines;
    }

    // What the kind's rule computes of a stored document: its totals and each line's amounts.
    TFigures Computed(const TDocumentKind& AKind, const QString& AId) {
        const TTotalsColumns& totals = *TotalsColumnsOf(AKind.TotalsRule);
        const QStringList lineFigures =
            totals.LineFigures + QStringList{"IMP_RAW", "IMP_DISC",      "IMP_VARIATION", "IMP_NET",
                                             "IMP_TAX", "IMP_SURCHARGE", "IMP_TOTAL"};
        TFigures computed;
        const TFigures stored = Stored(AKind, AId);
        for (auto figure = stored.cbegin(); figure != stored.cend(); ++figure) {
            const QString column = figure.key().section(QLatin1Char('.'), 1);
            if (figure.key().startsWith(QLatin1String("H.")) ? totals.HeaderFigures.contains(column)
                                                             : lineFigures.contains(column))
                computed.insert(figure.key(), figure.value());
        }
        return computed;
    }

    static QString SeriesOf(const TDocumentKind& AKind) {
        static const QMap<QString, QString> series{{"BDG_SLS", "Q"},  {"ORD_SLS", "P"},  {"DLN_SLS", "D"},
                                                   {"INV_SLS", "F"},  {"ORD_MNF", "MF"}, {"BDG_PRS", "PQ"},
                                                   {"ORD_PRS", "PO"}, {"DLN_PRS", "PD"}, {"INV_PRS", "PF"}};
        return series.value(AKind.Code());
    }

    // Each conversion made from a document just typed in stores what its target's kind computes
    // from the lines it took: the figures of the same lines typed into a new document of that
    // kind. Where the target computes its own, the source's figures are not those.
    void ExpectConvertedAsTyped(const QList<TConversionMember>& AMembers, const QString& APrefix) {
        int n = 0;
        for (const TConversionMember& member : AMembers) {
            const QString what = member.Name;
            const QString source = QStringLiteral("%1-%2").arg(APrefix).arg(++n);
            std::unique_ptr<THeaderOrm> document =
                NewDocument(*member.Source, source, SeriesOf(member.Source->Kind()));
            member.Source->SaveNew(*Setup, *Series, *document);
            const TIdDocument made = Service->Convert(member, source);
            const TFigures converted = Computed(member.Target->Kind(), made.ID_DOC_TARGET);
            EXPECT_GT(converted.size(), 40) << qPrintable(what);
            EXPECT_EQ(converted, TypedAsNew(*member.Target, made.ID_DOC_TARGET)) << qPrintable(what);
            if (ComputesItsOwn(member)) {
                EXPECT_NE(converted.value("H.IMP_RAW"),
                          Stored(member.Source->Kind(), source).value("H.IMP_RAW"))
                    << qPrintable(what) << ": the fixture shows no difference";
            }
        }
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

TEST_F(StoredSalesFiguresTest, EveryConversionStoresWhatItsTargetComputesFromItsLines) {
    ExpectConvertedAsTyped(SalesConversionMembers() + ManufacturingConversionMembers(),
                           QStringLiteral("SLS"));
}

TEST_F(StoredPurchaseFiguresTest, EveryConversionStoresWhatItsTargetComputesFromItsLines) {
    ExpectConvertedAsTyped(PurchaseConversionMembers(), QStringLiteral("PRS"));
}

// A delivery note's lines added to a stored invoice: the invoice stores what its kind computes
// from all its lines, the same as when those lines are added to it on its screen (its own lines
// keep their stored decimals either way).
TEST_F(StoredSalesFiguresTest, NoteLinesAddedToAnInvoiceStoreWhatTheSameLinesAddedOnItsScreenDo) {
    const std::vector<TTypedLine> lines = FixtureLines(true);
    const std::vector<TTypedLine> first(lines.begin(), lines.begin() + 3);
    const std::vector<TTypedLine> others(lines.begin() + 3, lines.end());
    for (const char* id : {"INV-ADD", "INV-SCREEN"}) {
        std::unique_ptr<THeaderOrm> invoice = NewDocument(InvoiceSlsSide(), id, "F", first);
        InvoiceSlsSide().SaveNew(*Setup, *Series, *invoice);
    }
    std::unique_ptr<THeaderOrm> note = NewDocument(DeliveryNSlsSide(), "DLN-ADD", "D", others);
    DeliveryNSlsSide().SaveNew(*Setup, *Series, *note);
    const TFigures before = Computed(InvSlsKind(), "INV-ADD");
    Service->DeliveryNSlsAddLinesToInvoiceSls("INV-ADD", "DLN-ADD");

    std::unique_ptr<THeaderOrm> read = InvoiceSlsSide().Load(*Setup, "INV-SCREEN");
    TDocumentLinesEditing editing(InvSlsKind(), *read, TLanguageLocation::es_ES);
    read->Edit();
    for (const TTypedLine& input : others) {
        TCustomOrm& line = editing.NewLine();
        SetText(line, "DESCRIPTION", "Piece");
        SetText(line, "QTY_QUANTITY", input.Quantity);
        SetText(line, "PRI_UNIT", input.Price);
        SetText(line, "PRC_DISC", input.Discount);
        SetText(line, "CD_TAX", input.Tax);
        SetText(line, "PRC_TAX", input.TaxRate);
        SetText(line, "APPLY_SURCHARGE", "Y");
        SetText(line, "PRC_SURCHARGE", input.Surcharge);
        editing.LineCalculate();
        ASSERT_TRUE(editing.Accept());
    }
    read->Post();
    UpdateWith<TInvSlsModel, TInvoiceSlsOrm>(*Setup, *Series, *read);

    const TFigures added = Computed(InvSlsKind(), "INV-ADD");
    EXPECT_GT(added.size(), before.size());
    EXPECT_EQ(added, Computed(InvSlsKind(), "INV-SCREEN"));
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
