// The sample documents of an enterprise database: the shipped catalogue, the optional
// catalogues and a few invented customers and suppliers first, then documents of nine
// kinds through their models, in the step and through the real database program.

#include "CalcsDocuments.h"
#include "CatalogueTemplate.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.ShuttleFiles.h"
#include "DB_Invoicing_AuxiliaryData.h"
#include "DB_Invoicing_DataOnDocuments.h"
#include "DB_Invoicing_DataOnTables.h"
#include "DocumentStore.h"
#include "EmbeddedRequest.h"
#include "ORMBudgetPrs.h"
#include "ORMBudgetSls.h"
#include "ORMDeliveryNPrs.h"
#include "ORMDeliveryNSls.h"
#include "ORMInvoicePrs.h"
#include "ORMInvoiceSls.h"
#include "ORMOrderMnf.h"
#include "ORMOrderPrs.h"
#include "ORMOrderSls.h"
#include "QtPrinters.h"
#include "RecordingProgress.h"
#include "SampleRandom.h"
#include "SchemaQueries.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Database = QStringLiteral("ENT_01");

// The enterprise with the catalogue, every optional catalogue, four customers and four
// suppliers, built once for the program and copied by each test.
class SampleMasters {
public:
    static QString File() {
        static SampleMasters masters;
        return masters.FBase.Path();
    }

private:
    SampleMasters() : FBase(true) {
        SampleRandom::FixSeed(20261221);
        TDB_Invoicing_AuxiliaryData catalogues;
        Hand(catalogues);
        std::array<bool, 14> flags{};
        flags.fill(true);
        catalogues.SetSwitches(flags);
        catalogues.Execute();
        TDB_Invoicing_DataOnTables parties;
        Hand(parties);
        parties.SetChoices({true, true, false, false, false, false}, {3, 3, -1, -1, -1, -1});
        parties.Execute();
        SampleRandom::FixSeed(std::nullopt);
        FBase.DB().Disconnect();
    }
    void Hand(TDB_CreationStep& step) {
        step.FLanguage = QStringLiteral("es_ES");
        step.FDBType = TDBType::dbtFirebird;
        step.FDB = &FBase.DB();
        step.FDBController = &FBase.DB();
    }
    CatalogueCopy FBase;
};

// One kind as the tests look at it: its tables, and its header totals recomputed over
// its stored lines.
struct TKindCase {
    QString Code;
    const TDocumentKind& (*Kind)();
    bool Sales;
    std::function<void(TDBController&, const QString& Id)> Recompute;
};

// Loads the stored document, recomputes the header totals over its stored lines and
// expects every total as it was stored.
template <class THeader, void (*ACalc)(THeaderOrm&)>
void ExpectTotalsRecompute(TDBController& db, const TDocumentKind& kind, const QString& id) {
    static const TDisplayFormats formats;
    THeader header(formats);
    TDocumentStore store(db, kind);
    ASSERT_TRUE(store.Load(id, header)) << id.toStdString();
    QMap<QString, QString> stored;
    for (auto it = header.Fields().cbegin(); it != header.Fields().cend(); ++it)
        if (it.key().startsWith(QLatin1String("IMP_"))) stored[it.key()] = it.value()->AsString();
    ASSERT_FALSE(stored.isEmpty());
    header.Edit();
    ACalc(header);
    // Amounts are computed with four decimals and stored with three, and the header rounds
    // each line's amount to the cent: a header computed over the lines in memory may be up to
    // half a cent per line away from one computed over the lines as stored.
    const double tolerance = 0.005 * static_cast<double>(header.LineCount() + 1) + 1e-9;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const TOrmField& recomputed = header.Field(it.key());
        bool number = false;
        const double value = it.value().toDouble(&number);
        if (!number || recomputed.IsNull()) {
            EXPECT_EQ(recomputed.AsString(), it.value())
                << kind.Code().toStdString() << " " << it.key().toStdString();
            continue;
        }
        EXPECT_NEAR(recomputed.AsFixed().ToDouble(), value, tolerance)
            << kind.Code().toStdString() << " " << it.key().toStdString();
    }
}

template <class THeader, void (*ACalc)(THeaderOrm&)>
std::function<void(TDBController&, const QString&)> Recompute(const TDocumentKind& (*AKind)()) {
    return [AKind](TDBController& db, const QString& id) {
        ExpectTotalsRecompute<THeader, ACalc>(db, AKind(), id);
    };
}

const QList<TKindCase>& Kinds() {
    static const QList<TKindCase> kinds{
        {"BDG_PRS", &BdgPrsKind, false,
         Recompute<TBudgetPrsOrm, &TCalcsDocuments::CalcDocBudgetPurchases>(&BdgPrsKind)},
        {"BDG_SLS", &BdgSlsKind, true,
         Recompute<TBudgetSlsOrm, &TCalcsDocuments::CalcDocBudgetSales>(&BdgSlsKind)},
        {"ORD_PRS", &OrdPrsKind, false,
         Recompute<TOrderPrsOrm, &TCalcsDocuments::CalcDocOrderPurchases>(&OrdPrsKind)},
        {"ORD_SLS", &OrdSlsKind, true,
         Recompute<TOrderSlsOrm, &TCalcsDocuments::CalcDocOrderSales>(&OrdSlsKind)},
        {"ORD_MNF", &OrdMnfKind, true,
         Recompute<TOrderMnfOrm, &TCalcsDocuments::CalcDocOrderManufacturing>(&OrdMnfKind)},
        {"DLN_PRS", &DlnPrsKind, false,
         Recompute<TDeliveryNPrsOrm, &TCalcsDocuments::CalcDocDeliveryNPurchases>(&DlnPrsKind)},
        {"DLN_SLS", &DlnSlsKind, true,
         Recompute<TDeliveryNSlsOrm, &TCalcsDocuments::CalcDocDeliveryNSales>(&DlnSlsKind)},
        {"INV_PRS", &InvPrsKind, false,
         Recompute<TInvoicePrsOrm, &TCalcsDocuments::CalcDocInvoicePurchases>(&InvPrsKind)},
        {"INV_SLS", &InvSlsKind, true,
         Recompute<TInvoiceSlsOrm, &TCalcsDocuments::CalcDocInvoiceSales>(&InvSlsKind)},
    };
    return kinds;
}

class DataOnDocuments : public ::testing::Test {
protected:
    DataOnDocuments() : FDatabase(Database, SampleMasters::File()) {}
    void SetUp() override { SampleRandom::FixSeed(20261222); }
    void TearDown() override { SampleRandom::FixSeed(std::nullopt); }

    TDBController& DB() { return FDatabase.DB(); }
    qint64 Count(const QString& sql) { return FDatabase.Count(sql); }
    QStringList Column(const QString& sql) { return FDatabase.Column(sql); }
    qint64 Counter(const QString& serie) {
        return Count(QStringLiteral("SELECT COUNTER FROM SERIES WHERE CD_SERIES = '%1'").arg(serie));
    }

    // The step with every kind of the map generated with its count, none of the others.
    void Hand(TDB_Invoicing_DataOnDocuments& step) {
        step.FLanguage = QStringLiteral("es_ES");
        step.FDBType = TDBType::dbtFirebird;
        step.FDB = &DB();
        step.FDBController = &DB();
        step.FProgress = &FProgress;
    }
    void Generate(const QMap<QString, int>& counts, const std::function<void()>& beforeTax = {}) {
        TDB_Invoicing_DataOnDocuments step;
        Hand(step);
        step.FBeforeTaxLookup = beforeTax;
        std::array<bool, 9> switches{};
        std::array<int, 9> counts9{};
        for (size_t i = 0; i < DocumentFlagKeys.size(); ++i) {
            const QString code = QLatin1String(DocumentFlagKeys[i]);
            switches[i] = counts.contains(code);
            counts9[i] = counts.value(code, -1);
        }
        step.SetChoices(switches, counts9);
        step.Execute();
    }
    qint64 Documents(const TKindCase& kind) {
        return Count("SELECT COUNT(*) FROM " + kind.Kind().HeaderTable());
    }
    qint64 AllDocuments() {
        qint64 total = 0;
        for (const TKindCase& kind : Kinds())
            total += Documents(kind) + Count("SELECT COUNT(*) FROM " + kind.Kind().LinesTable);
        return total + Count(QStringLiteral("SELECT COUNT(*) FROM CMP_ORD_MNF"));
    }

    TestDatabase FDatabase;
    TRecordingProgress FProgress;
};

QMap<QString, int> EveryKind(int count) {
    QMap<QString, int> counts;
    for (const TKindCase& kind : Kinds())
        counts[kind.Code] = count;
    return counts;
}

} // namespace

TEST_F(DataOnDocuments, EveryKindIsTotalledInItsInitialStateWithItsTaxes) {
    Generate(EveryKind(2));
    for (const TKindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.Code.toStdString());
        const TDocumentKind& k = kind.Kind();
        const QString header = k.HeaderTable();
        const QString lines = k.LinesTable;
        const QString id = k.IdColumn();
        EXPECT_EQ(Documents(kind), 3);
        for (const QString& document : Column("SELECT " + id + " FROM " + header))
            kind.Recompute(DB(), document);
        // The initial state of the kind's workflow.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM " + header + " H JOIN DOC_TYPES T ON T.CD_DOC_TYPE = '" +
                        kind.Code + "' WHERE H.CD_DOC_STATE IS DISTINCT FROM T.INITIAL_STATE"),
                  0);
        // Each line's tax rate is its tax's, or none without a tax.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM " + lines + " L LEFT JOIN TAXES T ON T.CD_TAX = L.CD_TAX " +
                        "WHERE L.PRC_TAX IS DISTINCT FROM T.PRC_TAX"),
                  0);
        // Lines: 1 to 12, 0 to 11 for purchase quotes.
        const int least = kind.Code == QLatin1String("BDG_PRS") ? 0 : 1;
        for (const QString& n : Column("SELECT (SELECT COUNT(*) FROM " + lines + " L WHERE L." + id +
                                       " = H." + id + ") FROM " + header + " H")) {
            EXPECT_GE(n.toInt(), least);
            EXPECT_LE(n.toInt(), least + 11);
        }
        // Numbered one after the other in the kind's first active series.
        if (kind.Code != QLatin1String("ORD_MNF")) {
            EXPECT_EQ(Column("SELECT DISTINCT CD_SERIES FROM " + header).size(), 1);
        }
        const QString party = kind.Sales ? QStringLiteral("CD_CUSTOMER") : QStringLiteral("CD_SUPPLIER");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM " + header + " WHERE " + party + " IS NULL"), 0);
    }
    // Each manufacturing-order line has its stored tree, under its item's members.
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM LIN_ORD_MNF L WHERE NOT EXISTS (SELECT 1 FROM CMP_ORD_MNF C "
              "WHERE C.ID_ORD_MNF = L.ID_ORD_MNF AND C.LN_ORD_MNF = L.LN_ORD_MNF AND C.LN_PARENT = -1)"),
        0);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM LIN_ORD_MNF L WHERE L.CD_COLOR IS NULL OR NOT EXISTS (SELECT 1 FROM "
              "CONFIGURATIONS C WHERE C.CD_PARENT = L.CD_ITEM)"),
        0);
    // Ten steps announced in order, each kind's progress lines under it.
    const QStringList announced = FProgress.Events.filter(QRegularExpression("^(Inserting  |Generating )"));
    ASSERT_EQ(announced.size(), 10);
    for (const QString& text : announced)
        EXPECT_EQ(text.size(), 51) << text.toStdString();
    EXPECT_EQ(FProgress.Events.first(), QStringLiteral("max 10"));
    EXPECT_EQ(FProgress.Events.filter(QStringLiteral("BUDGETS SALES : ")).size(), 3);
}

TEST_F(DataOnDocuments, NumbersFollowTheCounterOfTheKindsFirstSeriesOnly) {
    FDatabase.Exec(QStringLiteral("UPDATE SERIES SET COUNTER = 7 WHERE CD_SERIES = 'BS1'"));
    const qint64 bs2 = Counter(QStringLiteral("BS2"));
    const qint64 ip2 = Counter(QStringLiteral("IP2"));
    const QStringList quoteCounters =
        Column(QStringLiteral("SELECT COUNTER FROM SERIES WHERE DOCUMENT = 'BDG_PRS'"));
    Generate({{"BDG_SLS", 1}, {"INV_PRS", 2}});
    EXPECT_EQ(Column(QStringLiteral("SELECT NM_BDG_SLS FROM BUDGETS_SLS ORDER BY NM_BDG_SLS")),
              (QStringList{"8", "9"}));
    EXPECT_EQ(Counter(QStringLiteral("BS1")), 9);
    EXPECT_EQ(Counter(QStringLiteral("BS2")), bs2);
    EXPECT_EQ(Column(QStringLiteral("SELECT DISTINCT CD_SERIES FROM INVOICES_PRS")), QStringList{"IP1"});
    EXPECT_EQ(Counter(QStringLiteral("IP2")), ip2);
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNTER FROM SERIES WHERE DOCUMENT = 'BDG_PRS'")), quoteCounters);
}

TEST_F(DataOnDocuments, SalesTakeTheCustomersSurchargeAndPurchasesNever) {
    FDatabase.Exec(QStringLiteral("UPDATE CUSTOMERS SET APPLY_SURCHARGE = 'Y'"));
    Generate(EveryKind(1));
    for (const TKindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.Code.toStdString());
        const QString expected = kind.Sales ? QStringLiteral("Y") : QStringLiteral("N");
        EXPECT_EQ(Column("SELECT DISTINCT SURCHARGE FROM " + kind.Kind().HeaderTable()),
                  QStringList{expected});
        const QStringList lines = Column("SELECT DISTINCT APPLY_SURCHARGE FROM " + kind.Kind().LinesTable);
        if (!lines.isEmpty()) {
            EXPECT_EQ(lines, QStringList{expected});
        }
    }
}

TEST_F(DataOnDocuments, ItemsWithoutAPriceGiveEmptyPricesAndZeroAmounts) {
    FDatabase.Exec(QStringLiteral("DELETE FROM PRICE_LIST"));
    Generate({{"BDG_SLS", 1}, {"INV_SLS", 1}, {"DLN_PRS", 1}});
    for (const QString& lines :
         {QStringLiteral("LIN_BDG_SLS"), QStringLiteral("LIN_INV_SLS"), QStringLiteral("LIN_DLN_PRS")}) {
        SCOPED_TRACE(lines.toStdString());
        EXPECT_GT(Count("SELECT COUNT(*) FROM " + lines), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM " + lines + " WHERE PRI_UNIT IS NOT NULL OR IMP_TOTAL <> 0"),
                  0);
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS")), 2);
}

TEST_F(DataOnDocuments, ManufacturingOrdersUseTheSeriesThereAreWithTheirRegime) {
    FDatabase.Exec(QStringLiteral("UPDATE SERIES SET ACTIVE = 'N' WHERE CD_SERIES = 'OM2'"));
    FDatabase.Exec(QStringLiteral("UPDATE SERIES SET VAT_REGIME = 'E' WHERE CD_SERIES = 'OM1'"));
    Generate({{"ORD_MNF", 9}});
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF")), 10);
    EXPECT_EQ(Column(QStringLiteral("SELECT DISTINCT CD_SERIES FROM ORDERS_MNF")), QStringList{"OM1"});
    EXPECT_EQ(Column(QStringLiteral("SELECT DISTINCT VAT_REGIME FROM ORDERS_MNF")), QStringList{"E"});
    EXPECT_EQ(Count(QStringLiteral(
                  "SELECT COUNT(*) FROM LIN_ORD_MNF WHERE PRC_TAX IS NOT NULL OR CD_TAX IS NOT NULL")),
              0);
}

TEST_F(DataOnDocuments, NothingIsWrittenWithEverySwitchOff) {
    const qint64 before = AllDocuments();
    const QStringList counters = Column(QStringLiteral("SELECT COUNTER FROM SERIES ORDER BY CD_SERIES"));
    Generate({});
    EXPECT_EQ(AllDocuments(), before);
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNTER FROM SERIES ORDER BY CD_SERIES")), counters);
    EXPECT_EQ(FProgress.Events.size(), 11);
}

// An empty pick list names what is missing; the document is not stored and its counter
// does not move.
TEST_F(DataOnDocuments, AnEmptyPickListIsNamedAndNothingIsStored) {
    using TStep = TDB_Invoicing_DataOnDocuments;
    struct TCase {
        QStringList TStep::*List;
        void (TStep::*Generator)(qint32);
        const char* Serie;
        const char* Message;
    };
    const QList<TCase> cases{
        {&TStep::FListCustomers, &TStep::InsertData_BDG_SLS, "BS1",
         "Sample documents need at least one customer"},
        {&TStep::FListSuppliers, &TStep::InsertData_INV_PRS, "IP1",
         "Sample documents need at least one supplier"},
        {&TStep::FListItems, &TStep::InsertData_DLN_SLS, "WS1", "Sample documents need at least one item"},
        {&TStep::FListPriceSchemas, &TStep::InsertData_ORD_PRS, "OP1",
         "Sample documents need at least one price schema"},
        {&TStep::FListItemsManufacturing, &TStep::InsertData_ORD_MNF, "OM1",
         "Sample documents need at least one final product with members"},
        {&TStep::FListColors, &TStep::InsertData_ORD_MNF, "OM1", "Sample documents need at least one colour"},
    };
    TStep step;
    Hand(step);
    step.DocumentPreparation();
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Message);
        const QStringList kept = step.*test.List;
        step.*test.List = QStringList();
        const qint64 counter = Counter(QLatin1String(test.Serie));
        const qint64 before = AllDocuments();
        try {
            (step.*test.Generator)(0);
            ADD_FAILURE() << "no failure";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QLatin1String(test.Message));
        }
        EXPECT_EQ(AllDocuments(), before);
        EXPECT_EQ(Counter(QLatin1String(test.Serie)), counter);
        step.*test.List = kept;
    }
    step.DocumentReleasing();
}

TEST_F(DataOnDocuments, AFailingLineLeavesItsDocumentUnstoredAndKeepsTheOnesBefore) {
    const qint64 counter = Counter(QStringLiteral("BS1"));
    const auto third = [this] {
        if (Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS")) == 2)
            throw Exception(QStringLiteral("tax lookup failed"));
    };
    try {
        Generate({{"BDG_SLS", 5}, {"INV_SLS", 1}}, third);
        ADD_FAILURE() << "no failure";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("tax lookup failed"));
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS")), 2);
    EXPECT_EQ(Counter(QStringLiteral("BS1")), counter + 2);
    EXPECT_EQ(Count(QStringLiteral(
                  "SELECT COUNT(*) FROM LIN_BDG_SLS L WHERE NOT EXISTS (SELECT 1 FROM BUDGETS_SLS H "
                  "WHERE H.ID_BDG_SLS = L.ID_BDG_SLS)")),
              0);
    // The run ended there: no later kind.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM INVOICES_SLS")), 0);
}

// The third quote's header and counter are written before its first line is refused.
TEST_F(DataOnDocuments, AStoreRefusedMidwayLeavesNothingOfItsDocument) {
    DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION THIRD_QUOTE_REFUSED 'third quote refused'"));
    DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER REFUSE_THIRD_QUOTE FOR LIN_BDG_SLS BEFORE INSERT AS "
                                      "BEGIN IF ((SELECT COUNT(*) FROM BUDGETS_SLS) > 2) THEN "
                                      "EXCEPTION THIRD_QUOTE_REFUSED; END"));
    const qint64 counter = Counter(QStringLiteral("BS1"));
    try {
        Generate({{"BDG_SLS", 5}});
        ADD_FAILURE() << "no failure";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("third quote refused"))) << e.what();
    }
    EXPECT_FALSE(DB().InTransaction());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS")), 2);
    EXPECT_EQ(Counter(QStringLiteral("BS1")), counter + 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM LIN_BDG_SLS L WHERE NOT EXISTS (SELECT 1 FROM "
                                   "BUDGETS_SLS H WHERE H.ID_BDG_SLS = L.ID_BDG_SLS)")),
              0);
}

TEST(DataOnDocumentsSeries, AnUnknownKindAndMissingSeriesAreNamed) {
    TestDatabase database(Database, SampleMasters::File());
    database.Exec(QStringLiteral("UPDATE SERIES SET ACTIVE = 'N' WHERE DOCUMENT = 'ORD_SLS'"));
    database.Exec(QStringLiteral("UPDATE SERIES SET PRIORITY = 30 WHERE CD_SERIES = 'OM1'"));
    TDB_Invoicing_DataOnDocuments step;
    step.FLanguage = QStringLiteral("es_ES");
    step.FDB = &database.DB();
    step.FDBController = &database.DB();
    step.DocumentPreparation();
    EXPECT_EQ(step.GetFirstSerie(QStringLiteral("ORD_MNF")), QStringLiteral("OM2"));
    EXPECT_EQ(step.GetSecondSerie(QStringLiteral("ORD_MNF")), QStringLiteral("OM1"));
    const QList<QPair<QString, QString>> failures{
        {"EVT_COL", "The name of the document for Series Generation, is bad assigned"},
        {"ORD_SLS", "Sample documents need an active series of ORD_SLS"},
    };
    for (const auto& [code, message] : failures) {
        try {
            step.GetFirstSerie(code);
            ADD_FAILURE() << code.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    // Numbering: proposed without writing, settled past a number taken.
    database.Exec(QStringLiteral("UPDATE SERIES SET COUNTER = 7 WHERE CD_SERIES = 'BS1'"));
    EXPECT_EQ(step.GetNewSerialNumber(QStringLiteral("BS1")), 8);
    EXPECT_EQ(database.Count(QStringLiteral("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'BS1'")), 7);
    EXPECT_EQ(step.FixDocumentNumber(QStringLiteral("BS1"), 8), 8);
    EXPECT_EQ(database.Count(QStringLiteral("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'BS1'")), 8);
    // The manufacturing list holds final products with members only.
    for (const QString& item : step.FListItemsManufacturing)
        EXPECT_EQ(
            database.Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS I WHERE I.CD_ITEM = '%1' AND "
                                          "I.CD_ITEM_TYPE = '001' AND EXISTS (SELECT 1 FROM CONFIGURATIONS C "
                                          "WHERE C.CD_PARENT = I.CD_ITEM)")
                               .arg(item)),
            1);
    EXPECT_FALSE(step.FListItemsManufacturing.isEmpty());
    step.DocumentReleasing();
    // The connection stays the caller's, open.
    EXPECT_EQ(database.Count(QStringLiteral("SELECT COUNT(*) FROM SERIES WHERE CD_SERIES = 'BS1'")), 1);
}

TEST(DataOnDocumentsDiscount, AboutOneLineInFiveHasOneBelowTwenty) {
    SampleRandom::FixSeed(7);
    SampleRandom::Reseed();
    int some = 0;
    int decimals = 0;
    for (int i = 0; i < 20000; ++i) {
        const QVariant discount = TDB_Invoicing_DataOnDocuments::DrawDiscount();
        if (discount.isNull()) continue;
        ++some;
        const double value = discount.toDouble();
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 20.0);
        if (value != static_cast<int>(value)) ++decimals;
    }
    SampleRandom::FixSeed(std::nullopt);
    EXPECT_NEAR(some / 20000.0, 0.19, 0.02);
    EXPECT_NEAR(decimals / static_cast<double>(some), 0.19 * 0.99, 0.04);
}

// The real program: the documents asked for, no log; a missing master ends it with 1.
TEST(DataOnDocumentsProgram, TheRequestStoresTheDocumentsOrEndsWithTheClearError) {
    for (const bool withCustomers : {true, false}) {
        TestDatabase database(Database, SampleMasters::File());
        if (!withCustomers) database.Exec(QStringLiteral("DELETE FROM CUSTOMERS"));
        TShuttleDataChoices choices;
        choices.SheetCounts.fill(-1);
        choices.DocumentCounts.fill(-1);
        choices.Documents[0] = true; // BDG_SLS
        choices.DocumentCounts[0] = 1;
        choices.Documents[4] = true; // ORD_MNF
        choices.DocumentCounts[4] = 0;
        const QString request = QDir(database.Folder()).filePath(QStringLiteral("Shuttle.INI"));
        CreateShuttleFile(request,
                          EmbeddedRequestKeys(QStringLiteral("INSERT_DOCUMS_DATA"), database.Name(),
                                              database.Folder(), QStringLiteral("es_ES")),
                          choices);
        const TShuttleRunResult result = RunDBShuttle(QStringLiteral(SHUTTLE_PROGRAM), request, {50, 120000});
        EXPECT_EQ(QDir(database.Folder()).entryList({QStringLiteral("Log*")}, QDir::Files), QStringList());
        if (withCustomers) {
            ASSERT_TRUE(result.Ok) << result.Error.toStdString();
            EXPECT_EQ(database.Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS")), 2);
            EXPECT_EQ(database.Count(QStringLiteral("SELECT COUNT(*) FROM ORDERS_MNF")), 1);
        } else {
            EXPECT_EQ(result.ExitCode, 1);
            EXPECT_TRUE(result.Error.contains("Sample documents need at least one customer"))
                << result.Error.toStdString();
            EXPECT_EQ(database.Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS")), 0);
        }
    }
}
