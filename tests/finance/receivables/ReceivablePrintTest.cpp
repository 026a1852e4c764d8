// The receivable's shipped payment reminder printed to PDF through the datasets of the
// printed documents, as Print does on the receivables screen: the text holds the
// customer with the address it was issued to, the due date and the amount in the
// enterprise's formats and the enterprise's account, in Spanish and in English; another
// receivable of the same customer is not printed.
#include "FullWidthValues.h"
#include "ModelDocumentReports.h"
#include "ModelEventsCollection.h"
#include "RemittancesDatabase.h"
#include "ReportTestSupport.h"
#include "ShippedDocumentPrint.h"
#include "TextsInOrder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ReceivablePrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Out.isValid());
        Shown = Db.AddReceivable(4, "2026-03-01", "1234.5");
        Db.Exec("UPDATE EVENTS_COLLECTION SET DTE_DUE = '2026-04-30', ADDR_LINE_1 = 'Calle Mayor 3', "
                "POSTAL_CODE = '28001', CITY = 'Madrid', ID_FISCAL = 'B12345678', "
                "REF_DOCUMENT = 'F1-7', EMP_DS_BANK = 'Our bank', EMP_IBAN = 'ES9900001111222233334444', "
                "EMP_SWIFT = 'OURSWIFT' WHERE NM_EVT_COL = 4");
        Db.AddReceivable(5, "2026-03-01", "999");
    }

    QString Print(const QString& AId, TLanguageLocation ALanguage) {
        TEventsColModel receivables(Db.DB(), Formats, false);
        TDocumentReportsModel data(Db.DB(), Formats, EvtColKind(), receivables.ReportLookups());
        data.SetDocument(AId);
        data.InitializeReports();
        return ShippedDocument::Print(Db, Formats, ALanguage, QStringLiteral("EVT_COL_DOCUMS"), data,
                                      Out.path());
    }

    const TDisplayFormats Formats = ShippedDocument::EnterpriseFormats();
    RemittancesDatabase Db;
    QString Shown;
    QTemporaryDir Out;
};

TEST_F(ReceivablePrintTest, TheShownReceivablePrintsItsCustomerDueAmountAndAccountInBothLanguages) {
    const struct {
        TLanguageLocation Language;
        QStringList Heads;
    } cases[] = {
        {TLanguageLocation::es_ES, {"RECORDATORIO", "CLIENTE", "Vencimiento", "Importe", "TOTAL A PAGAR"}},
        {TLanguageLocation::en_GB, {"PAYMENT", "CUSTOMER", "Due date", "Amount due", "TOTAL DUE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageLocationToText(c.Language).toStdString());
        const QString pdf = Print(Shown, c.Language);
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = ReportTest::PdfText(pdf);
        ExpectTextsInOrder(text, {c.Heads.at(0), QStringLiteral("ES1-4"), QStringLiteral("01/03/2026"),
                                  c.Heads.at(1), QStringLiteral("C1"), QStringLiteral("First customer"),
                                  QStringLiteral("Calle Mayor 3"), QStringLiteral("28001 Madrid"),
                                  QStringLiteral("B12345678")});
        ExpectTextsInOrder(text, {c.Heads.at(2), c.Heads.at(3), QStringLiteral("F1-7"),
                                  QStringLiteral("30/04/2026"), QStringLiteral("1,234.50"), c.Heads.at(4),
                                  QStringLiteral("1,234.50"), QStringLiteral("Our bank"),
                                  QStringLiteral("ES9900001111222233334444"), QStringLiteral("OURSWIFT")});
        EXPECT_FALSE(text.contains(QStringLiteral("999.00")));
        EXPECT_FALSE(text.contains(QStringLiteral("ES1-5")));
    }
}

// The customer's values as the receivable holds them, the documents it comes from, the
// enterprise's account and the enterprise's values, each as wide as its column, print whole
// in both languages.
TEST_F(ReceivablePrintTest, CustomerAccountAndEnterpriseValuesAsWideAsTheirColumnsPrintWhole) {
    // Its letterhead shows the enterprise's name, address and tax id.
    const QStringList enterprise =
        FullWidth::Values(FullWidth::Only(FullWidth::SetEnterprise(Db.DB()), FullWidth::EnterpriseAddress()));
    const QString table = QStringLiteral("EVENTS_COLLECTION");
    // A reminder shows the customer's name, address and tax id, not how to reach him.
    auto values =
        FullWidth::Only(FullWidth::PartyValues(table, QStringLiteral("DS_CUSTOMER")),
                        {QStringLiteral("DS_CUSTOMER"), QStringLiteral("ADDR_LINE_1"),
                         QStringLiteral("ADDR_LINE_2"), QStringLiteral("POSTAL_CODE"), QStringLiteral("CITY"),
                         QStringLiteral("PROVINCE"), QStringLiteral("COUNTRY"), QStringLiteral("ID_FISCAL")});
    for (const auto& [column, seed] :
         {std::pair{"REF_DOCUMENT", "FV-2026/000123 Rectificativa"},
          std::pair{"HIS_DOCUMENT", "PO 2026 4471 A"},
          std::pair{"EMP_DS_BANK", "Caja Rural de Navarra y Gipuzkoa Oficina Principal"},
          std::pair{"EMP_IBAN", "ES76 2077 0024 0031 0257 5766"}, std::pair{"EMP_SWIFT", "CAJRESMMXXX"}})
        values.append(
            {QLatin1String(column), FullWidth::Value(table, QLatin1String(column), QString::fromUtf8(seed))});
    FullWidth::Store(Db.DB(), table, values, QStringLiteral("NM_EVT_COL = 4"));
    for (const TLanguageLocation language : {TLanguageLocation::es_ES, TLanguageLocation::en_GB}) {
        SCOPED_TRACE(LanguageLocationToText(language).toStdString());
        const QString pdf = Print(Shown, language);
        ASSERT_FALSE(pdf.isEmpty());
        FullWidth::ExpectWhole(pdf, FullWidth::Values(values) + enterprise);
    }
}

} // namespace
