// What a document adds up adds up on its paper, to the cent: the shipped layout of every
// priced kind, in Spanish and in English, prints tax bases that add up to the net, taxes and
// surcharges that add up to the taxes, a total that is the net plus the taxes, and a net that
// is the gross less the discounts. The
// document is one where rounding each figure alone would not add up: header discounts of
// 12 % and 3 % spread over three rates, each with its surcharge, and amounts ending in
// fractions of a cent.
#include "Corvelan.FixedCents.h"
#include "EnterpriseTables.h"
#include "ModelBudgetsPrs.h"
#include "ModelBudgetsSls.h"
#include "ModelDeliveryNPrs.h"
#include "ModelDeliveryNSls.h"
#include "ModelInvoicesPrs.h"
#include "ModelInvoicesSls.h"
#include "ModelOrdersMnfScreen.h"
#include "ModelOrdersPrs.h"
#include "ModelOrdersSls.h"
#include "PrintedQuote.h"
#include "ReportTestSupport.h"
#include "TestTemplates.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class TModel>
std::unique_ptr<TCustomDocumentsModel> ModelOf(TDBController& ADB, const TDisplayFormats& AFormats) {
    return std::make_unique<TModel>(ADB, AFormats, true);
}

template <class THeader> std::unique_ptr<THeaderOrm> HeaderOf(const TDisplayFormats& AFormats) {
    return std::make_unique<THeader>(AFormats);
}

struct TKind {
    const char* Code;
    const TDocumentKind& (*Kind)();
    std::unique_ptr<TCustomDocumentsModel> (*Model)(TDBController&, const TDisplayFormats&);
    std::unique_ptr<THeaderOrm> (*Header)(const TDisplayFormats&);
    const char* Party; // CUSTOMER or SUPPLIER
    const char* Series;
};

const TKind Kinds[] = {
    {"BDG_SLS", &BdgSlsKind, &ModelOf<TBudgetsSlsModel>, &HeaderOf<TBudgetSlsOrm>, "CUSTOMER", "BS1"},
    {"ORD_SLS", &OrdSlsKind, &ModelOf<TOrdSlsModel>, &HeaderOf<TOrderSlsOrm>, "CUSTOMER", "OS1"},
    {"DLN_SLS", &DlnSlsKind, &ModelOf<TDlnSlsModel>, &HeaderOf<TDeliveryNSlsOrm>, "CUSTOMER", "WS1"},
    {"INV_SLS", &InvSlsKind, &ModelOf<TInvSlsModel>, &HeaderOf<TInvoiceSlsOrm>, "CUSTOMER", "IS1"},
    {"ORD_MNF", &OrdMnfKind, &ModelOf<TOrdersMnfScreenModel>, &HeaderOf<TOrderMnfOrm>, "CUSTOMER", "OM1"},
    {"BDG_PRS", &BdgPrsKind, &ModelOf<TBudgetsPrsModel>, &HeaderOf<TBudgetPrsOrm>, "SUPPLIER", "BP1"},
    {"ORD_PRS", &OrdPrsKind, &ModelOf<TOrdPrsModel>, &HeaderOf<TOrderPrsOrm>, "SUPPLIER", "OP1"},
    {"DLN_PRS", &DlnPrsKind, &ModelOf<TDlnPrsModel>, &HeaderOf<TDeliveryNPrsOrm>, "SUPPLIER", "WP1"},
    {"INV_PRS", &InvPrsKind, &ModelOf<TInvPrsModel>, &HeaderOf<TInvoicePrsOrm>, "SUPPLIER", "IP1"},
};

struct TCase {
    const TKind* Kind;
    TLanguageLocation Language;
};

void PrintTo(const TCase& ACase, std::ostream* AOut) {
    *AOut << ACase.Kind->Code << ' ' << LanguageLocationToText(ACase.Language).toStdString();
}

std::vector<TCase> Cases() {
    std::vector<TCase> cases;
    for (const TKind& kind : Kinds)
        for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB})
            cases.push_back({&kind, language});
    return cases;
}

// Quantity, price, line discount (or variation), tax code and rate, surcharge rate.
struct TLine {
    const char* Quantity;
    const char* Price;
    const char* Discount;
    const char* Tax;
    const char* Rate;
    const char* Surcharge;
};

const TLine Lines[] = {
    {"1", "100", nullptr, "1", "21", "5.2"},  {"1", "50", nullptr, "2", "10", "1.4"},
    {"3", "12.345", "7.5", "1", "21", "5.2"}, {"1", "4409.3846", nullptr, "2", "10", "1.4"},
    {"7", "2.3457", "33", "3", "4", "0.5"},   {"2.5", "19.99", "10", "3", "4", "0.5"},
};

void SetText(TCustomOrm& ARecord, const QString& AColumn, const char* AValue) {
    if (TOrmField* field = ARecord.FindField(AColumn); field && AValue)
        field->SetAsString(QString::fromUtf8(AValue));
}

class PrintedFiguresTest : public ::testing::TestWithParam<TCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out.isValid());
        InsertRow(Db.DB(), QStringLiteral("CUSTOMERS"),
                  {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C7")},
                   {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Carpintería Ébano S.L.")}});
        InsertRow(Db.DB(), QStringLiteral("SUPPLIERS"),
                  {{QStringLiteral("CD_SUPPLIER"), QStringLiteral("P7")},
                   {QStringLiteral("DS_SUPPLIER"), QStringLiteral("Maderas del Duero S.A.")}});
    }

    const TKind& Kind() const { return *GetParam().Kind; }

    // The document stored as Accept stores it.
    void Store(const QString& AId) {
        const TDocumentKind& kind = Kind().Kind();
        auto document = Kind().Header(Formats);
        document->New();
        const QString party = QLatin1String(Kind().Party);
        const std::pair<QString, const char*> values[] = {
            {kind.IdColumn(), "D1"},
            {kind.NumberColumn(), "7"},
            {QStringLiteral("CD_SERIES"), Kind().Series},
            {QStringLiteral("CD_DOC_STATE"), "IN_COURSE"},
            {QStringLiteral("CD_") + party, party == QLatin1String("CUSTOMER") ? "C7" : "P7"},
            {QStringLiteral("DS_") + party, "Ébano"},
            {QStringLiteral("ACCOUNT_BLOCKED"), "N"},
            {QStringLiteral("IS_EXPORT"), "N"},
            {QStringLiteral("IS_URGENT"), "N"},
            {QStringLiteral("IS_CLAIM"), "N"},
            {QStringLiteral("PRICE_TYPE"), "N"},
            {QStringLiteral("WITHHOLDING_PAYED"), "N"},
            {QStringLiteral("VAT_REGIME"), "N"},
            {QStringLiteral("SURCHARGE"), "Y"},
            {QStringLiteral("CD_DISC_1"), "COM"},
            {QStringLiteral("PRC_DISC_1"), "12"},
            {QStringLiteral("CD_DISC_2"), "PPG"},
            {QStringLiteral("PRC_DISC_2"), "3"},
            {QStringLiteral("OVER_PREVIOUS_2"), "Y"}};
        for (const auto& [column, value] : values)
            SetText(*document, column, value);
        document->Field(kind.IdColumn()).SetAsString(AId);
        document->Field(kind.DateColumn()).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        document->Post();
        const bool manufacturing = kind.Code() == QLatin1String("ORD_MNF");
        for (const TLine& data : Lines) {
            auto line = document->NewLine();
            line->New();
            const std::pair<QString, const char*> lineValues[] = {
                {QStringLiteral("DESCRIPTION"), "Pieza"},
                {QStringLiteral("OK"), "N"},
                {QStringLiteral("ANNULLED"), "N"},
                {QStringLiteral("WHICH_DRAW"), "1"},
                {QStringLiteral("QTY_QUANTITY"), data.Quantity},
                {QStringLiteral("PRI_UNIT"), data.Price},
                {manufacturing ? QStringLiteral("PRC_VARIATION") : QStringLiteral("PRC_DISC"), data.Discount},
                {QStringLiteral("CD_TAX"), data.Tax},
                {QStringLiteral("PRC_TAX"), data.Rate},
                {QStringLiteral("APPLY_SURCHARGE"), "Y"},
                {QStringLiteral("PRC_SURCHARGE"), data.Surcharge}};
            for (const auto& [column, value] : lineValues)
                SetText(*line, column, value);
            line->Post();
            line->LineState = rsNew;
            document->AdoptLine(std::move(line));
        }
        PrintedQuote::CalculateAndStore(Db.DB(), kind, *document);
    }

    const TDisplayFormats Formats = EnterpriseFormats();
    EnterpriseCopy Db;
    QTemporaryDir Out;
};

TEST_P(PrintedFiguresTest, BasesTaxesAndTotalAddUpOnPaper) {
    Store(QStringLiteral("D1"));
    const bool spanish = IsSpanishLanguage(GetParam().Language);
    auto model = Kind().Model(Db.DB(), Formats);
    const ReportTest::TLanguageNumbers numbers(GetParam().Language);
    const QString pdf = PrintedQuote::PrintToPdf(
        Db.DB(), Formats, *model, Kind().Kind(), QStringLiteral("D1"),
        QLatin1String(Kind().Code) + QStringLiteral("_DOCUMS"), GetParam().Language, Out.path());
    ASSERT_FALSE(pdf.isEmpty());
    // After the breakdown's heading: base, tax and surcharge of each of the three rates, then
    // the sum of the lines, the discounts, the net, the taxes and the total.
    const QList<qint64> printed = ReportTest::PrintedAmountsAfter(
        ReportTest::PdfText(pdf), spanish ? QStringLiteral("Base imponible") : QStringLiteral("Tax base"),
        spanish);
    ASSERT_EQ(printed.size(), 14) << ::testing::PrintToString(
        std::vector<qint64>(printed.begin(), printed.end()));
    const qint64 net = printed[11];
    const qint64 taxes = printed[12];
    EXPECT_EQ(printed[0] + printed[3] + printed[6], net) << "the bases";
    EXPECT_EQ(printed[1] + printed[2] + printed[4] + printed[5] + printed[7] + printed[8], taxes)
        << "the taxes";
    EXPECT_EQ(net + taxes, printed[13]) << "the total";
    EXPECT_EQ(printed[9] + printed[10], net) << "the sum of the lines less the discounts";
    // The figures printed are the stored ones, to the cent.
    auto stored =
        Db.DB().GetQuery({QStringLiteral("SELECT IMP_NET, IMP_TAXES, IMP_TOTAL FROM %1 WHERE %2 = 'D1'")
                              .arg(Kind().Kind().HeaderTable(), Kind().Kind().IdColumn())});
    stored->Open();
    ASSERT_FALSE(stored->Eof());
    const auto cents = [&](const char* AColumn) {
        return FigureCents(TFixed::Parse(stored->AsString(QLatin1String(AColumn)))).ToScaled(2);
    };
    EXPECT_EQ(net, cents("IMP_NET"));
    EXPECT_EQ(taxes, cents("IMP_TAXES"));
    EXPECT_EQ(printed[13], cents("IMP_TOTAL"));
}

INSTANTIATE_TEST_SUITE_P(EveryPricedKind, PrintedFiguresTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TCase>& AInfo) {
                             return std::string(AInfo.param.Kind->Code) + '_' +
                                    (IsSpanishLanguage(AInfo.param.Language) ? "es" : "en");
                         });

} // namespace
