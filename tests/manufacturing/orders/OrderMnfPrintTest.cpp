// The manufacturing order's shipped layouts printed to PDF, Spanish and English, as Print
// prints the shown order: the customer's and the enterprise's values as wide as their
// columns print whole, and the taxes and totals after the cut list stay together where a
// page ends.
#include "DocumentStore.h"
#include "FullWidthValues.h"
#include "ModelDocumentReports.h"
#include "ModelOrdersMnf.h"
#include "ModelOrdersMnfScreen.h"
#include "OrdersMnfDatabase.h"
#include "PrintedQuote.h"
#include "ReportTestSupport.h"
#include "ShippedDocumentPrint.h"
#include "ShippedReportCatalogue.h"
#include "TestTemplates.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class OrderMnfPrintTest : public ::testing::TestWithParam<TLanguageLocation> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out.isValid());
        PrintedQuote::AddCustomer(Db.DB());
        Db.Exec("UPDATE OR INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, COUNTER, ACTIVE, IS_MANUAL) "
                "VALUES ('OM', 'ORD_MNF', 'Orders', 0, 'Y', 'N') MATCHING (CD_SERIES)");
        Db.Exec(
            "UPDATE OR INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES ('IN_COURSE', 'In course') "
            "MATCHING (CD_DOC_STATE)");
    }

    bool Spanish() const { return IsSpanishLanguage(GetParam()); }

    // An order of customer C7 with that many lines, each with one piece to cut, its rate
    // 21 % or 10 % by turns; the party's values stand in for the usual ones where given.
    std::unique_ptr<TOrderMnfOrm> Store(const QString& AId, int ALines,
                                        const FullWidth::TColumnValues& AParty = {}) {
        auto order = NewOrder(AId);
        WriteInEdit(*order, [&] {
            order->Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C7"));
            order->Field(QStringLiteral("DS_CUSTOMER")).SetAsString(QStringLiteral("Carpintería Ébano S.L."));
            order->Field(QStringLiteral("NM_ORD_MNF")).SetAsInteger(12);
            order->Field(QStringLiteral("CD_SCHEMA")).Clear();
            for (const auto& [column, value] : AParty)
                order->Field(column).SetAsString(value);
        });
        for (int i = 1; i <= ALines; ++i) {
            TLinOrdMnfOrm& line = AddLine(*order, QStringLiteral("Wardrobe %1").arg(i));
            // The new enterprise has no items nor stations.
            WriteInEdit(line, [&] {
                line.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("%1.5").arg(1000 + i));
                line.Field(QStringLiteral("CD_ITEM")).Clear();
                line.Field(QStringLiteral("CD_MNF_STATION")).Clear();
                line.Field(QStringLiteral("CD_TAX"))
                    .SetAsString(i % 2 ? QStringLiteral("1") : QStringLiteral("2"));
                line.Field(QStringLiteral("PRC_TAX"))
                    .SetAsString(i % 2 ? QStringLiteral("21") : QStringLiteral("10"));
            });
            GiveOnePieceToCut(line);
        }
        Calculate(*order);
        TDocumentStore(Db.DB(), OrdMnfKind()).Save(*order, true);
        return order;
    }

    QString Print(const QString& AId) {
        TOrdersMnfScreenModel orders(Db.DB(), Formats, true);
        TDocumentReportsModel data(Db.DB(), Formats, OrdMnfKind(), orders.ReportLookups());
        data.SetDocument(AId);
        data.InitializeReports();
        return ShippedDocument::Print(Db, Formats, GetParam(), QStringLiteral("ORD_MNF_DOCUMS"), data,
                                      Out.path());
    }

    // As the program's locale in force writes it.
    QString Amount(const TOrderMnfOrm& AOrder, const char* AColumn) const {
        return FormatFixed(Formats.ImportFormat, AOrder.Field(QLatin1String(AColumn)).AsFixed());
    }

    const TDisplayFormats Formats = PrintedQuote::EnterpriseFormats();
    EnterpriseCopy Db;
    QTemporaryDir Out;
};

TEST_P(OrderMnfPrintTest, CustomerAndEnterpriseValuesAsWideAsTheirColumnsPrintWhole) {
    const QStringList enterprise = FullWidth::Values(FullWidth::SetEnterprise(Db.DB()));
    auto party = FullWidth::PartyValues(QStringLiteral("ORDERS_MNF"), QStringLiteral("DS_CUSTOMER"));
    // An order shows the customer's web address nowhere.
    party.removeIf([](const auto& AColumn) { return AColumn.first == QLatin1String("WEB_ADDRESS"); });
    ASSERT_EQ(party.size(), 11);
    Store(QStringLiteral("P1"), 2, party);
    Db.Exec("UPDATE ORDERS_MNF SET DTE_ESTIMATED = '2026-12-20'");
    const QString pdf = Print(QStringLiteral("P1"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(ReportTest::PdfPageCount(pdf), 1);
    FullWidth::ExpectWhole(pdf, FullWidth::Values(party) + enterprise);
}

// After the lines, the cut list: one group of one piece per line. As many lines as leave
// room at the end of the first page for the taxes' head and rows but not for the totals
// under them: the taxes and the totals print together on the second page.
TEST_P(OrderMnfPrintTest, TheTaxesAndTotalsAfterTheCutListStayTogetherWhereThePageEnds) {
    const auto& shipped = ShippedReports(GetParam());
    const auto it = std::find_if(shipped.begin(), shipped.end(), [](const TShippedReport& AReport) {
        return AReport.Group == QLatin1String("ORD_MNF_DOCUMS");
    });
    ASSERT_NE(it, shipped.end());
    const TReportTemplate layout = TReportTemplate::FromXml(it->Template);
    ASSERT_TRUE(layout.ReportTitle && layout.PageFooter && layout.Summary);
    ASSERT_EQ(layout.Data.size(), 5u);
    const TReportDataSection &lines = layout.Data[0], &cut = layout.Data[1], &taxes = layout.Data[4];
    ASSERT_EQ(cut.Dataset, QStringLiteral("CUT_LIST"));
    ASSERT_EQ(taxes.Dataset, QStringLiteral("TAX_BREAKDOWN"));
    const double room = layout.Page.Height - layout.Page.Top - layout.Page.Bottom -
                        layout.PageFooter->Height - layout.ReportTitle->Height -
                        lines.Groups[0].Header->Height - lines.Groups[0].Footer->Height -
                        cut.Groups[0].Header->Height;
    const double perLine = lines.Row.Height + cut.Groups[1].Header->Height + cut.Row.Height;
    const double taxRows = taxes.Groups[0].Header->Height + 2 * taxes.Row.Height;
    const int count = int((room - taxRows) / perLine);
    const double left = room - count * perLine;
    ASSERT_GE(count, 2);
    ASSERT_LT(left, taxRows + layout.Summary->Height);
    const auto order = Store(QStringLiteral("P1"), count);
    const QString pdf = Print(QStringLiteral("P1"));
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(ReportTest::PdfPageCount(pdf), 2);
    const QString first = ReportTest::PdfPageText(pdf, 1), second = ReportTest::PdfPageText(pdf, 2);
    EXPECT_TRUE(first.contains(QStringLiteral("Wardrobe %1").arg(count))) << first.toStdString();
    const QString taxHead = Spanish() ? QStringLiteral("Base imponible") : QStringLiteral("Tax base");
    for (const QString& text : {taxHead, QStringLiteral("TOTAL"), Amount(*order, "IMP_TAX_1"),
                                Amount(*order, "IMP_TAX_2"), Amount(*order, "IMP_TOTAL")}) {
        EXPECT_FALSE(first.contains(text)) << text.toStdString();
        EXPECT_TRUE(second.contains(text)) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, OrderMnfPrintTest,
                         ::testing::Values(TLanguageLocation::es_ES, TLanguageLocation::en_GB),
                         [](const ::testing::TestParamInfo<TLanguageLocation>& AInfo) {
                             return IsSpanishLanguage(AInfo.param) ? std::string("es") : std::string("en");
                         });

} // namespace
