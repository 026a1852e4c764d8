// The shipped layouts of the sales order and the delivery note printed for documents stored
// on a new enterprise, as Print does: the text of the PDF holds the title, number, date and
// series, the customer, every line, the tax breakdown and the total to the cent in the
// enterprise's formats, in Spanish and in English, and nothing of another document.
#include "DB_ShippedReports.h"
#include "ModelDeliveryNSls.h"
#include "ModelOrdersSls.h"
#include "ModelReporting.h"
#include "PrintedQuote.h"
#include "ReportTestSupport.h"
#include "TestTemplates.h"
#include "TextsInOrder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace PrintedQuote;

const QList<TLine> ThreeLines{
    {QStringLiteral("Oak table, oiled, 180 x 90 cm"), QStringLiteral("2"), QStringLiteral("150.5"),
     QStringLiteral("1")},
    {QStringLiteral("Beech chair"), QStringLiteral("4"), QStringLiteral("35.25"), QStringLiteral("1")},
    {QStringLiteral("Assembly guide"), QStringLiteral("1"), QStringLiteral("12.1"), QStringLiteral("2")}};

class OrderNotePrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddCustomer(Db.DB());
        ASSERT_TRUE(Out.isValid());
    }

    // The enterprise's reports replaced by the shipped ones of that language.
    void UseOnly(TLanguageLocation ALanguage) {
        Db.Exec(QStringLiteral("DELETE FROM REPORTS_USERS"));
        Db.Exec(QStringLiteral("DELETE FROM REPORTS"));
        for (const TBoundStatement& statement : ShippedReportRows(ALanguage, QStringLiteral("DEFAULT")))
            Db.Exec(statement.SQL.join(u' '), statement.Values);
    }

    const TDisplayFormats Formats = EnterpriseFormats();
    EnterpriseCopy Db;
    QTemporaryDir Out;
};

TEST_F(OrderNotePrintTest, TheOrderAndTheNoteShowTheirCustomerLinesTaxesAndTotalInBothLanguages) {
    StoreOrder(Db.DB(), QStringLiteral("P3"), 7, ThreeLines);
    StoreOrder(Db.DB(), QStringLiteral("P4"), 8,
               {{QStringLiteral("Other order's line"), QStringLiteral("1"), QStringLiteral("1"),
                 QStringLiteral("1")}});
    StoreDeliveryNote(Db.DB(), QStringLiteral("A3"), 5, ThreeLines);
    TOrdSlsModel orders(Db.DB(), Formats, true);
    TDlnSlsModel notes(Db.DB(), Formats, true);
    const struct {
        TLanguageLocation Language;
        bool Order;
        QString Title, Number, Series, Code, Taxes;
    } cases[] = {
        {TLanguageLocation::es_ES, true, QStringLiteral("PEDIDO"), QStringLiteral("7"), QStringLiteral("OS1"),
         QStringLiteral("Código"), QStringLiteral("Base imponible")},
        {TLanguageLocation::en_GB, true, QStringLiteral("ORDER"), QStringLiteral("7"), QStringLiteral("OS1"),
         QStringLiteral("Code"), QStringLiteral("Tax base")},
        {TLanguageLocation::es_ES, false, QStringLiteral("ALBARÁN"), QStringLiteral("5"),
         QStringLiteral("WS1"), QStringLiteral("Código"), QStringLiteral("Base imponible")},
        {TLanguageLocation::en_GB, false, QStringLiteral("DELIVERY NOTE"), QStringLiteral("5"),
         QStringLiteral("WS1"), QStringLiteral("Code"), QStringLiteral("Tax base")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.Title + u' ' + LanguageLocationToText(c.Language)).toStdString());
        UseOnly(c.Language);
        int found = 0;
        const QString pdf =
            c.Order ? PrintToPdf(Db.DB(), Formats, orders, OrdSlsKind(), QStringLiteral("P3"),
                                 QStringLiteral("ORD_SLS_DOCUMS"), c.Language, Out.path(), &found)
                    : PrintToPdf(Db.DB(), Formats, notes, DlnSlsKind(), QStringLiteral("A3"),
                                 QStringLiteral("DLN_SLS_DOCUMS"), c.Language, Out.path(), &found);
        EXPECT_EQ(found, 1);
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(ReportTest::PdfPageCount(pdf), 1);
        const QString text = ReportTest::PdfText(pdf);
        ExpectTextsInOrder(text,
                           {c.Title, c.Number, QStringLiteral("02/03/2026"), c.Series,
                            QStringLiteral("Carpintería Ébano S.L."), QStringLiteral("Calle del Roble 12"),
                            QStringLiteral("42001 Soria"), QStringLiteral("B42123456")});
        ExpectTextsInOrder(text, {c.Code, QStringLiteral("Oak table, oiled, 180 x 90 cm"),
                                  QStringLiteral("2.00"), QStringLiteral("150.50"), QStringLiteral("301.00"),
                                  QStringLiteral("Beech chair"), QStringLiteral("141.00"),
                                  QStringLiteral("Assembly guide"), QStringLiteral("12.10")});
        // 442.00 at 21 % and 12.10 at 10 %; 454.10 + 94.03.
        ExpectTextsInOrder(text, {c.Taxes, QStringLiteral("442.00"), QStringLiteral("21.00%"),
                                  QStringLiteral("92.82"), QStringLiteral("12.10"), QStringLiteral("10.00%"),
                                  QStringLiteral("1.21"), QStringLiteral("454.10"), QStringLiteral("94.03"),
                                  QStringLiteral("TOTAL"), QStringLiteral("548.13")});
        EXPECT_FALSE(text.contains(QStringLiteral("Other order's line")));
    }
}

TEST_F(OrderNotePrintTest, TheNewEnterpriseListsBothLayoutsForEveryUser) {
    const struct {
        const char* Group;
        const char* Report;
        const char* Description;
    } layouts[] = {{"ORD_SLS_DOCUMS", "Pedido.fr3", "Pedido A4"},
                   {"DLN_SLS_DOCUMS", "Albaran.fr3", "Albarán A4"}};
    for (const auto& layout : layouts)
        for (const QString& user : {QStringLiteral("USER"), QStringLiteral("ANA")}) {
            SCOPED_TRACE((QLatin1String(layout.Group) + u' ' + user).toStdString());
            TReportingModel reports(Db.DB(), Formats, false);
            reports.Language = TLanguageLocation::es_ES;
            reports.SetReportGroup(QLatin1String(layout.Group));
            reports.SetReportUser(user);
            reports.DoInitialize();
            ASSERT_EQ(reports.RowCount(), 1);
            const auto report = reports.GetCurrent();
            EXPECT_EQ(report->FCD_REPORT->AsString(), QLatin1String(layout.Report));
            EXPECT_EQ(report->FDS_REPORT->AsString(), QString::fromUtf8(layout.Description));
            EXPECT_TRUE(report->HasTemplate());
        }
}

} // namespace
