// The purchase quote's shipped templates printed for a quote stored on a new enterprise,
// through the datasets of the printed documents and the report store, as Print does: the
// PDF's text holds the supplier, the lines and the total in the enterprise's formats, in
// Spanish and in English, and nothing of another quote.
#include "DB_ShippedReports.h"
#include "DocumentStore.h"
#include "EnterpriseTables.h"
#include "ModelBudgetsPrs.h"
#include "ModelDocumentReports.h"
#include "ModelReporting.h"
#include "PrintedQuote.h"
#include "ReportTestSupport.h"
#include "TestTemplates.h"
#include "TextsInOrder.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class BudgetsPrsPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out.isValid());
        InsertRow(Db.DB(), QStringLiteral("SUPPLIERS"),
                  {{QStringLiteral("CD_SUPPLIER"), QStringLiteral("P7")},
                   {QStringLiteral("DS_SUPPLIER"), QStringLiteral("Maderas del Duero S.A.")}});
    }

    // A quote of P7 in series BP1 dated 2 March 2026, with lines of (description,
    // quantity, price) at 21 %.
    void Store(const QString& AId, int ANumber, const QList<QStringList>& ALines) {
        TBudgetPrsOrm quote(Formats);
        quote.New();
        for (const auto& [column, value] :
             QList<std::pair<const char*, QString>>{{"ID_BDG_PRS", AId},
                                                    {"CD_SERIES", QStringLiteral("BP1")},
                                                    {"NM_BDG_PRS", QString::number(ANumber)},
                                                    {"CD_DOC_STATE", QStringLiteral("IN_COURSE")},
                                                    {"CD_SUPPLIER", QStringLiteral("P7")},
                                                    {"DS_SUPPLIER", QStringLiteral("Maderas del Duero S.A.")},
                                                    {"ADDR_LINE_1", QStringLiteral("Camino del Pinar 3")},
                                                    {"POSTAL_CODE", QStringLiteral("47001")},
                                                    {"CITY", QStringLiteral("Valladolid")},
                                                    {"SURCHARGE", QStringLiteral("N")},
                                                    {"IS_EXPORT", QStringLiteral("N")},
                                                    {"PRICE_TYPE", QStringLiteral("N")},
                                                    {"WITHHOLDING_PAYED", QStringLiteral("N")},
                                                    {"VAT_REGIME", QStringLiteral("N")}})
            quote.Field(QLatin1String(column)).SetAsString(value);
        quote.Field(QStringLiteral("DTE_BDG_PRS")).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        quote.Post();
        for (const QStringList& data : ALines) {
            auto line = std::make_unique<TLinBdgPrsOrm>(Formats);
            line->New();
            line->Field(QStringLiteral("DESCRIPTION")).SetAsString(data.at(0));
            line->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(data.at(1));
            line->Field(QStringLiteral("PRI_UNIT")).SetAsString(data.at(2));
            line->Field(QStringLiteral("APPLY_SURCHARGE")).SetAsString(QStringLiteral("N"));
            line->Field(QStringLiteral("CD_TAX")).SetAsString(QStringLiteral("1"));
            line->Field(QStringLiteral("PRC_TAX")).SetAsString(QStringLiteral("21"));
            line->Post();
            line->LineState = rsNew;
            quote.AddLine(std::move(line));
        }
        // The totals as the editor computes them.
        for (qsizetype i = 0; i < quote.LineCount(); ++i) {
            TCustomOrm& line = quote.LineAt(i);
            line.Edit();
            BdgPrsKind().CalcLine(line, quote);
            line.Post();
        }
        quote.Edit();
        BdgPrsKind().CalcDoc(quote);
        quote.Post();
        TTransaction transaction(Db.DB());
        TDocumentStore(Db.DB(), BdgPrsKind()).Store(quote, true);
        transaction.Commit();
    }

    // The quote printed to PDF with the group's only template in that language; answers
    // the PDF's text.
    QString PrintedText(const QString& AId, TLanguageLocation ALanguage) {
        Db.Exec(QStringLiteral("DELETE FROM REPORTS_USERS"));
        Db.Exec(QStringLiteral("DELETE FROM REPORTS"));
        for (const TBoundStatement& statement : ShippedReportRows(ALanguage, QStringLiteral("DEFAULT")))
            Db.Exec(statement.SQL.join(u' '), statement.Values);
        TBudgetsPrsModel quotes(Db.DB(), Formats, true);
        TDocumentReportsModel data(Db.DB(), Formats, BdgPrsKind(), quotes.ReportLookups());
        data.SetDocument(AId);
        data.InitializeReports();
        TReportingModel reports(Db.DB(), Formats, false);
        reports.Language = ALanguage;
        reports.SetReportGroup(QStringLiteral("BDG_PRS_DOCUMS"));
        reports.SetReportUser(QStringLiteral("DEFAULT"));
        reports.DoInitialize();
        EXPECT_EQ(reports.RowCount(), 1);
        if (reports.TableIsEmpty()) return {};
        reports.LoadReport(*reports.GetCurrent());
        reports.AssignDataToReport(nullptr, &data);
        reports.Output().SetOutputFolder(Out.path());
        reports.Output().SetFileOpener([](const QString&) {});
        const QString pdf = reports.ShowReport(TPrintMethod::pmPDF, false, false, 1);
        EXPECT_EQ(ReportTest::PdfPageCount(pdf), 1);
        return ReportTest::PdfText(pdf);
    }

    const TDisplayFormats Formats = PrintedQuote::EnterpriseFormats();
    EnterpriseCopy Db;
    QTemporaryDir Out;
};

TEST_F(BudgetsPrsPrintTest, TheShownQuoteWithItsSupplierLinesAndTotalInBothLanguages) {
    Store(QStringLiteral("B1"), 7,
          {{QStringLiteral("Oak boards 2 m"), QStringLiteral("12"), QStringLiteral("25.5")},
           {QStringLiteral("Beech dowels"), QStringLiteral("300"), QStringLiteral("0.35")}});
    Store(QStringLiteral("B2"), 8,
          {{QStringLiteral("Walnut veneer"), QStringLiteral("1"), QStringLiteral("99")}});
    const struct {
        TLanguageLocation Language;
        QString Title, Supplier, Description;
    } cases[] = {
        {TLanguageLocation::es_ES, QStringLiteral("PRESUPUESTO DE COMPRA"), QStringLiteral("PROVEEDOR"),
         QStringLiteral("Descripción")},
        {TLanguageLocation::en_GB, QStringLiteral("PURCHASE QUOTE"), QStringLiteral("SUPPLIER"),
         QStringLiteral("Description")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageLocationToText(c.Language).toStdString());
        const QString text = PrintedText(QStringLiteral("B1"), c.Language);
        ASSERT_FALSE(text.isEmpty());
        ExpectTextsInOrder(
            text, {c.Title, QStringLiteral("7"), QStringLiteral("02/03/2026"), QStringLiteral("BP1")});
        ExpectTextsInOrder(text, {c.Supplier, QStringLiteral("Maderas del Duero S.A."), QStringLiteral("P7"),
                                  QStringLiteral("Camino del Pinar 3"), QStringLiteral("47001 Valladolid")});
        // 306.00 + 105.00 = 411.00, and 21 % of it.
        ExpectTextsInOrder(text,
                           {c.Description, QStringLiteral("Oak boards 2 m"), QStringLiteral("12.00"),
                            QStringLiteral("25.50"), QStringLiteral("306.00"), QStringLiteral("Beech dowels"),
                            QStringLiteral("300.00"), QStringLiteral("0.35"), QStringLiteral("105.00"),
                            QStringLiteral("411.00"), QStringLiteral("86.31"), QStringLiteral("TOTAL"),
                            QStringLiteral("497.31")});
        EXPECT_FALSE(text.contains(QStringLiteral("Walnut veneer")));
    }
}

} // namespace
