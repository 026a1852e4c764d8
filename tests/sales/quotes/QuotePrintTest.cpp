// The quote's shipped templates printed for quotes stored on a new enterprise, through the
// datasets of the printed documents and the report store, as Print does: the text of the PDF
// holds the enterprise, the customer, every line, the tax breakdown and the total to the cent,
// in Spanish and in English; a long quote runs over several pages with its column heads on
// each and one total at the end.
#include "Corvelan.ReportTemplate.h"
#include "DB_ShippedReports.h"
#include "ModelBudgetsSls.h"
#include "ModelDocumentReports.h"
#include "ModelReporting.h"
#include "PrintedQuote.h"
#include "ReportTestSupport.h"
#include "TestTemplates.h"
#include "TextsInOrder.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace PrintedQuote;

QString Amount(const TOrmField& AField) {
    return FormatFixed(EnterpriseFormats().ImportFormat, AField.AsFixed());
}

class QuotePrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddCustomer(Db.DB());
        ASSERT_TRUE(Out.isValid());
    }

    // The quote printed to PDF with the group's only template, as the user USER of the new
    // enterprise finds it in the list; the language's template is added first when the
    // enterprise (a Spanish one) lacks it. Answers the PDF's file.
    QString Print(const QString& AId, TLanguageLocation ALanguage) {
        if (!IsSpanishLanguage(ALanguage)) UseOnly(ALanguage);
        TBudgetsSlsModel quotes(Db.DB(), Formats, true);
        int found = 0;
        const QString pdf = PrintToPdf(Db.DB(), Formats, quotes, BdgSlsKind(), AId,
                                       QStringLiteral("BDG_SLS_DOCUMS"), ALanguage, Out.path(), &found);
        EXPECT_EQ(found, 1);
        return pdf;
    }

    // The enterprise's reports replaced by the shipped ones of another language.
    void UseOnly(TLanguageLocation ALanguage) {
        Db.Exec(QStringLiteral("DELETE FROM REPORTS_USERS"));
        Db.Exec(QStringLiteral("DELETE FROM REPORTS"));
        for (const TBoundStatement& statement : ShippedReportRows(ALanguage, QStringLiteral("DEFAULT")))
            Db.Exec(statement.SQL.join(u' '), statement.Values);
    }

    static QString PdfText(const QString& APath) { return ReportTest::PdfText(APath); }

    const TDisplayFormats Formats = EnterpriseFormats();
    EnterpriseCopy Db;
    QTemporaryDir Out;
};

const QList<TLine> ThreeLines{
    {QStringLiteral("Oak table, oiled, 180 x 90 cm"), QStringLiteral("2"), QStringLiteral("150.5"),
     QStringLiteral("1")},
    {QStringLiteral("Beech chair"), QStringLiteral("4"), QStringLiteral("35.25"), QStringLiteral("1")},
    {QStringLiteral("Assembly guide"), QStringLiteral("1"), QStringLiteral("12.1"), QStringLiteral("2")}};

TEST_F(QuotePrintTest, AThreeLineQuoteShowsItsCustomerLinesTaxesAndTotalInBothLanguages) {
    Store(Db.DB(), QStringLiteral("Q3"), 7, ThreeLines);
    const struct {
        TLanguageLocation Language;
        QStringList Heads;
        QString Taxes;
        QString Total;
    } cases[] = {
        {TLanguageLocation::es_ES,
         {QStringLiteral("PRESUPUESTO"), QStringLiteral("Código"), QStringLiteral("Descripción"),
          QStringLiteral("Importe")},
         QStringLiteral("Base imponible"),
         QStringLiteral("TOTAL")},
        {TLanguageLocation::en_GB,
         {QStringLiteral("QUOTE"), QStringLiteral("Code"), QStringLiteral("Description"),
          QStringLiteral("Amount")},
         QStringLiteral("Tax base"),
         QStringLiteral("TOTAL")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageLocationToText(c.Language).toStdString());
        const QString pdf = Print(QStringLiteral("Q3"), c.Language);
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(ReportTest::PdfPageCount(pdf), 1);
        const QString text = PdfText(pdf);
        ExpectTextsInOrder(text, {c.Heads.at(0), QStringLiteral("7"), QStringLiteral("02/03/2026"),
                                  QStringLiteral("BS1"), QStringLiteral("Carpintería Ébano S.L."),
                                  QStringLiteral("Calle del Roble 12"), QStringLiteral("42001 Soria"),
                                  QStringLiteral("B42123456")});
        ExpectTextsInOrder(text, c.Heads.mid(1) +
                                     QStringList{QStringLiteral("Oak table, oiled, 180 x 90 cm"),
                                                 QStringLiteral("2.00"), QStringLiteral("150.50"),
                                                 QStringLiteral("301.00"), QStringLiteral("Beech chair"),
                                                 QStringLiteral("4.00"), QStringLiteral("35.25"),
                                                 QStringLiteral("141.00"), QStringLiteral("Assembly guide"),
                                                 QStringLiteral("12.10")});
        // 442.00 at 21 % and 12.10 at 10 %, highest rate first; 454.10 + 94.03.
        ExpectTextsInOrder(text, {c.Taxes, QStringLiteral("442.00"), QStringLiteral("21.00%"),
                                  QStringLiteral("92.82"), QStringLiteral("12.10"), QStringLiteral("10.00%"),
                                  QStringLiteral("1.21"), QStringLiteral("454.10"), QStringLiteral("94.03"),
                                  c.Total, QStringLiteral("548.13")});
        EXPECT_TRUE(text.contains(QStringLiteral("Delivery within three weeks.")));
        EXPECT_TRUE(text.contains(QStringLiteral("Test Data Enterprise")) ||
                    text.contains(QStringLiteral("Empresa para pruebas")));
    }
}

// A header discount and a surcharge bring their own rows and the sum before the discounts.
TEST_F(QuotePrintTest, HeaderDiscountsAndSurchargesArePrintedWithTheirAmounts) {
    const auto quote = Store(
        Db.DB(), QStringLiteral("QD"), 9,
        {{QStringLiteral("Walnut sideboard"), QStringLiteral("1"), QStringLiteral("980"), QStringLiteral("1"),
          QStringLiteral("5.2")},
         {QStringLiteral("Fitting guide"), QStringLiteral("2"), QStringLiteral("7.5"), QStringLiteral("2")}},
        {{"SURCHARGE", QStringLiteral("Y")},
         {"CD_DISC_1", QStringLiteral("LOY")},
         {"DS_DISC_1", QStringLiteral("Loyal customer")},
         {"PRC_DISC_1", QStringLiteral("10")}});
    const auto amount = [&quote](const char* AColumn) {
        return Amount(quote->Field(QLatin1String(AColumn)));
    };
    ASSERT_NE(amount("IMP_DISC_1"), QStringLiteral("0.00"));
    ASSERT_NE(amount("IMP_SURCHARGE_1"), QStringLiteral("0.00"));
    const struct {
        TLanguageLocation Language;
        QString SumOfLines, Discounts, Surcharge;
    } cases[] = {
        {TLanguageLocation::es_ES, QStringLiteral("Suma de líneas"), QStringLiteral("Descuentos"),
         QStringLiteral("Recargo")},
        {TLanguageLocation::en_GB, QStringLiteral("Sum of lines"), QStringLiteral("Discounts"),
         QStringLiteral("Surcharge")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageLocationToText(c.Language).toStdString());
        const QString pdf = Print(QStringLiteral("QD"), c.Language);
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = PdfText(pdf);
        ExpectTextsInOrder(text, {QStringLiteral("Loyal customer"), amount("IMP_BASE_DISC_1"),
                                  QStringLiteral("10.00%"), amount("IMP_DISC_1")});
        ExpectTextsInOrder(text, {c.Surcharge, amount("IMP_BASE_TAX_1"), QStringLiteral("21.00%"),
                                  amount("IMP_TAX_1"), QStringLiteral("5.20%"), amount("IMP_SURCHARGE_1")});
        ExpectTextsInOrder(text, {c.SumOfLines, amount("IMP_RAW"), c.Discounts,
                                  QStringLiteral("-") + amount("IMP_DISCS"), amount("IMP_NET"),
                                  QStringLiteral("TOTAL"), amount("IMP_TOTAL")});
    }
}

TEST_F(QuotePrintTest, ALongQuoteRunsOverPagesWithItsHeadsOnEachAndOneTotal) {
    const auto quote = Store(Db.DB(), QStringLiteral("Q120"), 8, NumberedLines(120));
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB}) {
        SCOPED_TRACE(LanguageLocationToText(language).toStdString());
        const QString pdf = Print(QStringLiteral("Q120"), language);
        ASSERT_FALSE(pdf.isEmpty());
        const int pages = ReportTest::PdfPageCount(pdf);
        EXPECT_GE(pages, 3);
        const QString head =
            IsSpanishLanguage(language) ? QStringLiteral("Descripción") : QStringLiteral("Description");
        for (int page = 1; page <= pages; ++page) {
            const QString text = ReportTest::PdfPageText(pdf, page);
            // A page of lines shows their heads; the taxes and totals, kept together, may
            // begin a last page of their own.
            if (text.contains(QStringLiteral("Line ")))
                EXPECT_TRUE(text.contains(head)) << "page " << page;
            else
                EXPECT_EQ(page, pages);
            const QString numbers = IsSpanishLanguage(language) ? QStringLiteral("Página %1 de %2")
                                                                : QStringLiteral("Page %1 of %2");
            EXPECT_TRUE(text.contains(numbers.arg(page).arg(pages))) << "page " << page;
        }
        const QString text = PdfText(pdf);
        QStringList order;
        for (int i = 1; i <= 120; ++i)
            order << QStringLiteral("Line %1").arg(i, 3, 10, QLatin1Char('0'));
        ExpectTextsInOrder(text, order);
        const QString total = Amount(quote->Field(QStringLiteral("IMP_TOTAL")));
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\bTOTAL\\b"))), 1);
        ExpectTextsInOrder(ReportTest::PdfPageText(pdf, pages),
                           {Amount(quote->Field(QStringLiteral("IMP_BASE_TAX_1"))),
                            Amount(quote->Field(QStringLiteral("IMP_TAX_1"))),
                            Amount(quote->Field(QStringLiteral("IMP_BASE_TAX_2"))),
                            Amount(quote->Field(QStringLiteral("IMP_TAX_2"))), QStringLiteral("TOTAL"),
                            total});
    }
}

TEST_F(QuotePrintTest, TheNewEnterpriseListsTheQuoteTemplateForEveryUser) {
    for (const QString& user : {QStringLiteral("USER"), QStringLiteral("ANA")}) {
        TReportingModel reports(Db.DB(), Formats, false);
        reports.Language = TLanguageLocation::es_ES;
        reports.SetReportGroup(QStringLiteral("BDG_SLS_DOCUMS"));
        reports.SetReportUser(user);
        reports.DoInitialize();
        ASSERT_EQ(reports.RowCount(), 1) << user.toStdString();
        const auto report = reports.GetCurrent();
        EXPECT_EQ(report->FCD_REPORT->AsString(), QStringLiteral("Presupuesto.fr3"));
        EXPECT_EQ(report->FDS_REPORT->AsString(), QStringLiteral("Presupuesto A4"));
        ASSERT_TRUE(report->HasTemplate());
        EXPECT_EQ(TReportTemplate::FromXml(report->FREPORT->AsBytes()).Name, QStringLiteral("Presupuesto"));
        EXPECT_TRUE(reports.ReportIsActiveForThisUser(QStringLiteral("Presupuesto.fr3"), user));
    }
    // What a user has once chosen stays: no report of the group comes back by itself.
    TReportingModel mine(Db.DB(), Formats, false);
    mine.SetReportGroup(QStringLiteral("BDG_SLS_DOCUMS"));
    mine.SetReportUser(QStringLiteral("ANA"));
    mine.DoInitialize();
    TReportOrm own(Formats);
    own.New();
    mine.SetDefaultValues(own);
    own.Post();
    mine.Insert(own);
    for (const QString& shipped : {QStringLiteral("Presupuesto.fr3"), QStringLiteral("Quote.fr3")})
        mine.DesactivateReportForThisUser(shipped, QStringLiteral("ANA"));
    mine.DoInitialize();
    EXPECT_EQ(mine.RowCount(), 1);
    EXPECT_FALSE(mine.ReportIsActiveForThisUser(QStringLiteral("Presupuesto.fr3"), QStringLiteral("ANA")));
}

} // namespace
